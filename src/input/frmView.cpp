/*
 * Shows the profile window. It lays out a plot surface, read-out labels, a year scroll bar, begin
 * and end lists of node distances, and buttons, then wires each control to its handler.
 * ShowProfile resets the year to 1 and the gradeline to shown, fills both lists from the project's
 * plot data, and draws. Every later drawing goes through DrawProfilePlot, which solves the
 * hydraulics again, clamps the year and draws the chosen section. The year, the gradeline switch
 * and the section choice live in ctx.view and the lists, and take effect at the next drawing. OK
 * and the close box both unload the window and return to the input window.
 */
#include "input/frmView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "app/AppContext.h"
#include "app/PrintCopies.h"
#include "app/WorkingViews.h"
#include "engine/AnalysisRun.h"
#include "engine/ConvertInputToSI.h"
#include "engine/EngineMath.h"
#include "engine/NumberFormat.h"
#include "engine/ViewHydraulics.h"
#include "graphs/ProfilePlot.h"
#include "pages/ViewProfilePage.h"
#include "platform/ControlBuilders.h"
#include "platform/KeyCodes.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Screen.h"
#include "platform/ScrollBar.h"
#include "platform/TimesFont.h"
#include "platform/Twips.h"
#include "project/ProjectYears.h"

namespace vemora {

namespace {

// MakeLabel plus an object name; it serves the labels whose text is written later, while fixed
// captions go through MakeLabel alone.
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                   int width)
{
    QLabel* label = MakeLabel(parent, text, left, top, width);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

frmView::frmView(AppContext& context, QWidget* parent) : QWidget(parent), ctx(context)
{
    setObjectName(QStringLiteral("frmView"));
    setWindowTitle(QStringLiteral("  VIEW PROFILE"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // Sizes and places are given in twips through setTwipsGeometry: the window is 10605 by 7095
    // twips, and every child below is placed the same way.
    setTwipsGeometry(this, 0, 0, 10605, 7095);

    picGraph = new PictureBox(this);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    picGraph->setToolTip(QStringLiteral("Pipeline profile"));
    picGraph->surface().setBackColor(vbcolor::White);
    picGraph->surface().setFontName(TimesNewRoman());
    picGraph->setCrossHair(true);
    setTwipsGeometry(picGraph, 60, 60, 10485, 5280);

    // The year's figures: empty until a drawing writes them.
    lblKs = NamedLabel(this, "lblKs", QString(), 120, 5400, 3000);
    lblFlowrate = NamedLabel(this, "lblFlowrate", QString(), 3240, 5400, 3600);
    lblPumping = NamedLabel(this, "lblPumping", QString(), 6960, 5400, 3500);
    MakeLabel(this, QStringLiteral("Distance :"), 120, 5700, 900);
    // Out of range until the mouse first crosses the plot.
    const QString outside = QString::fromLatin1(kOutOfRange);
    lblX = NamedLabel(this, "lblX", outside, 1020, 5700, 1800);
    MakeLabel(this, QStringLiteral("Elevation :"), 120, 5970, 900);
    lblY = NamedLabel(this, "lblY", outside, 1020, 5970, 1800);

    chkHydraulic = new QCheckBox(QStringLiteral("View hydraulic gradeline"), this);
    chkHydraulic->setObjectName(QStringLiteral("chkHydraulic"));
    chkHydraulic->setToolTip(QStringLiteral("Select to view the hydraulic gradeline"));
    // Checked to match HideGradeline being false; chkHydraulic_Click toggles the flag rather than
    // reading the box, so the two must start in step.
    chkHydraulic->setChecked(true);
    setTwipsGeometry(chkHydraulic, 120, 6300, 2700, 285);

    // This range is replaced by 1 to LastShownYear in ShowProfile and in every DrawProfilePlot.
    hscYears = MakeScrollBar(this, "hscYears", 1, 100, 1, 3000, 5760, 2400, true);
    hscYears->setToolTip(QStringLiteral("Select the year to view"));
    lblYear = NamedLabel(this, "lblYear", QString(), 3000, 6030, 1200);
    sscChangeView = MakeTipButton(this, "sscChangeView", QStringLiteral("&Year"),
                                  QStringLiteral("Click to view the profile for the selected year"),
                                  4320, 6030, 1080);

    // The lists take the frame's width, so that long distances show whole;
    // the buttons stand below them.
    Frame3 = MakeFrame(this, "Frame3", QStringLiteral("View section"), 5520, 5700, 3300, 1335);
    MakeLabel(Frame3, QStringLiteral("Begin"), 120, 255, 600);
    comBegin = new QComboBox(Frame3);
    comBegin->setObjectName(QStringLiteral("comBegin"));
    comBegin->setToolTip(QStringLiteral("Select the beginning of the section to be viewed"));
    setTwipsGeometry(comBegin, 720, 225, 2460, 315);
    MakeLabel(Frame3, QStringLiteral("End"), 120, 600, 600);
    comEnd = new QComboBox(Frame3);
    comEnd->setObjectName(QStringLiteral("comEnd"));
    comEnd->setToolTip(QStringLiteral("Select the end of the section to be viewed"));
    setTwipsGeometry(comEnd, 720, 570, 2460, 315);
    sscView = MakeTipButton(Frame3, "sscView", QStringLiteral("&View"),
                            QStringLiteral("View the selected section"), 720, 915, 1170);
    sscPrintView =
        MakeTipButton(Frame3, "sscPrintView", QStringLiteral("&Print View"),
                      QStringLiteral("Print the currently viewed section"), 2010, 915, 1170);

    sscOK = MakeTipButton(this, "sscOK", QStringLiteral("&OK"),
                          QStringLiteral("Click on OK to return to the program"), 8940, 5760, 1560);
    sscHelp = MakeTipButton(this, "sscHelp", QStringLiteral("Help"), QStringLiteral("Help"), 8940,
                            6270, 1560);

    connect(chkHydraulic, &QAbstractButton::clicked, this, &frmView::chkHydraulic_Click);
    connect(hscYears, &ScrollBar::Change, this, &frmView::hscYears_Change);
    connect(sscChangeView, &QAbstractButton::clicked, this, &frmView::sscChangeView_Click);
    connect(sscView, &QAbstractButton::clicked, this, &frmView::sscView_Click);
    connect(sscPrintView, &QAbstractButton::clicked, this, &frmView::sscPrintView_Click);
    connect(sscOK, &QAbstractButton::clicked, this, &frmView::sscOK_Click);
    connect(sscHelp, &QAbstractButton::clicked, this, &frmView::sscHelp_Click);
    connect(picGraph, &PictureBox::MouseMove, this, &frmView::picGraph_MouseMove);
    connect(picGraph, &PictureBox::MouseDown, this, &frmView::picGraph_MouseDown);
}

void frmView::ShowProfile()
{
    // Each opening starts from year 1 with the gradeline shown, whatever the last opening left in
    // ctx.view.
    ctx.view.SelectedYear = 1;
    ctx.view.HideGradeline = false;
    chkHydraulic->setChecked(true);
    placeAtWorkAreaCorner(this);
    ShowWorkingWindow(ctx, this);
    const ProfilePlotData plot = PrepareProfilePlotData(ctx.store);
    comBegin->clear();
    comEnd->clear();
    // PlotDistance is read from index 1 to NodeCount, so list item i-1 stands for node i;
    // chosenNode maps it back.
    for (int i = 1; i <= plot.NodeCount; ++i) {
        const QString distance =
            QString::fromStdString(FormatFixed(plot.PlotDistance[static_cast<size_t>(i)], 3));
        comBegin->addItem(distance);
        comEnd->addItem(distance);
    }
    // Begin takes the first node and End the last, so the whole pipeline shows first; with no
    // nodes both get -1, which chosenNode turns into 0.
    comBegin->setCurrentIndex(plot.NodeCount > 0 ? 0 : -1);
    comEnd->setCurrentIndex(plot.NodeCount - 1);
    {
        // Blocked so that hscYears_Change does not run while the range and value are reset; the
        // year label is written once below instead.
        const QSignalBlocker quiet(hscYears);
        hscYears->setMin(1);
        hscYears->setMax(LastShownYear(ctx.store));
        hscYears->setValue(1);
    }
    lblYear->setText(QString::number(OperatingCalendarYear(ctx.store, 1)));
    DrawProfilePlot();
}

int frmView::chosenNode(const QComboBox* list) const
{
    // An index of -1 (nothing chosen) gives 0, otherwise the index plus one: the third distance,
    // index 2, is node 3.
    return list->currentIndex() < 0 ? 0 : list->currentIndex() + 1;
}

bool frmView::DrawProfilePlot()
{
    // The input is converted and the hydraulics solved afresh on each call; a failed solution does
    // not stop the drawing, it is passed on as solved false.
    const bool unitsKnown = ConvertInputToSI(ctx.store, ctx.results);
    const ViewHydraulics solution = SolveViewHydraulics(ctx.store, ctx.results, unitsKnown);
    const bool solved = solution.Status == HydraulicsStatus::Ok;
    // The solver's message shows only when SolutionMessage gives one; the drawing goes ahead
    // either way.
    if (const auto message = SolutionMessage(solution, SolutionWording::ByOutcome))
        showMessage(*message);

    hscYears->setMin(1);
    hscYears->setMax(LastShownYear(ctx.store));
    // The stored year may lie past the last shown year: year 40 against a last year of 25 draws
    // year 25, and ctx.view.SelectedYear itself stays 40.
    const int year = std::clamp<int>(ctx.view.SelectedYear, 1, LastShownYear(ctx.store));
    const ProfileView view{chosenNode(comBegin), chosenNode(comEnd), year, ctx.view.HideGradeline,
                           false};
    const ProfilePlotResult drawn = vemora::DrawProfilePlot(picGraph->surface(), picGraphFrame,
                                                            ctx.store, ctx.results, view, solved);
    // Only a completed drawing updates solved_, the print header and the three figure labels;
    // after a failure they keep the last drawing's values.
    if (drawn.Status == ProfileStatus::Drawn) {
        solved_ = solved;
        drawnHeader_ = HeaderTextsOf(ctx.store);
        lblKs->setText(QString::fromStdString(drawn.Roughness));
        lblFlowrate->setText(QString::fromStdString(drawn.Captions.FlowRate));
        lblPumping->setText(QString::fromStdString(drawn.Captions.PumpingHead));
        return true;
    }
    showMessage(*SectionMessage(drawn.Status));
    if (drawn.Status == ProfileStatus::NoSection) {
        comBegin->setCurrentIndex(comBegin->count() > 0 ? 0 : -1);
        comEnd->setCurrentIndex(comEnd->count() - 1);
    }
    return false;
}

void frmView::showMessage(const ProfileMessage& message)
{
    ctx.ui.msgBox(QString::fromUtf8(message.Text), MsgButtons::OK, MsgIcon::Exclamation,
                  QString::fromUtf8(message.Title), this);
}

void frmView::chkHydraulic_Click()
{
    // Toggles the stored flag instead of reading the check box, and redraws at once, unlike the
    // year scroll bar.
    ctx.view.HideGradeline = !ctx.view.HideGradeline;
    DrawProfilePlot();
}

// Chooses the year only; the plot waits for a View.
void frmView::hscYears_Change()
{
    // The label shows the calendar year that OperatingCalendarYear gives for the scroll bar's
    // operating year; the year is stored narrowed to int16_t.
    lblYear->setText(QString::number(OperatingCalendarYear(ctx.store, hscYears->Value())));
    ctx.view.SelectedYear = static_cast<int16_t>(hscYears->Value());
}

// Year and View redraw the same way: the year and section come from ctx.view and the lists, not
// from the button pressed.
void frmView::sscChangeView_Click()
{
    HourglassScope hourglass(ctx.ui);
    DrawProfilePlot();
}

void frmView::sscView_Click()
{
    HourglassScope hourglass(ctx.ui);
    DrawProfilePlot();
}

void frmView::sscPrintView_Click()
{
    // PrintRedrawnView gets a redraw that reports success and a builder for the job. The builder
    // copies the section texts and drawnHeader_, and the page callback prints the graph's drawing
    // with solved_, so the page matches the last completed drawing.
    PrintRedrawnView(
        ctx, [this] { return DrawProfilePlot(); },
        [this]() -> PrintJob {
            const QString begin = comBegin->currentText();
            const QString end = comEnd->currentText();
            return {QStringLiteral("the pipeline profile"), PageOrientation::Landscape,
                    [this, begin, end](PageRun& run, ReportPrinter& printer) {
                        PrintViewProfilePlot(ctx, run, printer, picGraph->drawing(), begin, end,
                                             solved_);
                    },
                    drawnHeader_};
        });
}

void frmView::sscOK_Click()
{
    // ctx is taken into a local reference first, because Unload may end this window, after which
    // its members must not be read.
    AppContext& c = ctx;
    c.windows.profileView.Unload();
    ShowWorkingWindow(c, c.windows.input.Get());
}

// The calibration item is visible only while this view is open: however the
// view goes (OK, its close box, a command or button that unloads it), the
// item goes with it.
frmView::~frmView()
{
    ctx.mainWindow().setRoughnessMenuVisible(false);
}

void frmView::closeEvent(QCloseEvent* e)
{
    // Ignored so Qt keeps the window for now; sscOK_Click runs once control is back in the event
    // loop, and it unloads the window and shows the input window.
    e->ignore();
    // OK unloads this window: that waits until the close event is over.
    QTimer::singleShot(0, this, &frmView::sscOK_Click);
}

void frmView::sscHelp_Click()
{
    ctx.ui.showHelp(HelpTopic);
}

void frmView::picGraph_MouseMove(int, int, double x, double y)
{
    // ReadProfile maps the plot coordinates through picGraphFrame, the frame handed to each
    // drawing, into distance and elevation texts.
    const ProfileReadOut at = ReadProfile(picGraphFrame, ctx.store, x, y);
    lblX->setText(QString::fromStdString(at.Distance));
    lblY->setText(QString::fromStdString(at.Elevation));
}

void frmView::picGraph_MouseDown(int button, int, double, double)
{
    // Only the right button copies the graph; any other button does nothing.
    if (button != mousebutton::Right) return;
    picGraph->copyToClipboard(
        ctx.ui, QStringLiteral("The pipeline profile was copied to the clipboard"), this);
}

} // namespace vemora
