/*
 * Shows the project's pipeline profile with the calibration results drawn over it, beside scenario
 * tick boxes, a section choice, a legend and the OK and Help buttons. Form_Load resets the year
 * and gradeline in ctx.view, fills the Begin and End lists from the store's node distances and
 * ticks each scenario that has a measured section, then draws. DrawRoughnessProfilePlot solves the
 * view hydraulics and draws into picGraph. On success it keeps the frame used by the mouse
 * read-out and the header and solved flag used by printing; a refused section is explained in a
 * message. OK shows the calibration window again and unloads this view.
 */
#include "calibration/frmViewRoughness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "app/AppContext.h"
#include "app/PendingEdits.h"
#include "app/PrintCopies.h"
#include "app/WorkingViews.h"
#include "engine/ConvertInputToSI.h"
#include "engine/EngineMath.h"
#include "engine/NumberFormat.h"
#include "engine/ViewHydraulics.h"
#include "graphs/GraphPictures.h"
#include "graphs/GraphPieces.h"
#include "graphs/LegendKeys.h"
#include "graphs/ProfilePlot.h"
#include "pages/PrintRoughnessProfilePlot.h"
#include "platform/ControlBuilders.h"
#include "platform/KeyCodes.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "platform/TimesFont.h"
#include "platform/Twips.h"
#include "project/ProjectYears.h"

namespace vemora {

namespace {

// The side panel's column: the scenario, section and legend frames and the OK button all share
// this left edge.
constexpr int SideLeft = 7500;
constexpr int SideWidth = 2940;

// Shows a picture at its own size, converted from pixels to twips for the layout.
QLabel* MakeImage(QWidget* parent, const QPixmap& picture, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    setTwipsGeometry(label, left, top, pixelsToTwips(picture.width()),
                     pixelsToTwips(picture.height()));
    return label;
}

QLabel* MakeNamedLabel(QWidget* parent, const char* name, int left, int top, int width)
{
    QLabel* label = MakeLabel(parent, QString(), left, top, width);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

frmViewRoughness::frmViewRoughness(AppContext& context, QWidget* parent)
    : QWidget(parent), ctx(context)
{
    setObjectName(QStringLiteral("frmViewRoughness"));
    setWindowTitle(QStringLiteral("  VIEW PROFILE WITH ROUGHNESS VALUES"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setTwipsGeometry(this, 0, 0, 10605, 7455);
    BuildControls();
    Form_Load();
}

void frmViewRoughness::BuildControls()
{
    picGraph = new PictureBox(this);
    picGraph->setObjectName(QStringLiteral("picGraph"));
    picGraph->surface().setBackColor(vbcolor::White);
    picGraph->surface().setFontName(TimesNewRoman());
    picGraph->setCrossHair(true);
    picGraph->setToolTip(QStringLiteral("Pipeline profile"));
    setTwipsGeometry(picGraph, 120, 120, 7260, 5040);

    MakeLabel(this, QStringLiteral("Distance :"), 120, 5280, 900);
    lblX = MakeNamedLabel(this, "lblX", 1020, 5280, 1800);
    MakeLabel(this, QStringLiteral("Elevation :"), 2880, 5280, 900);
    lblY = MakeNamedLabel(this, "lblY", 3780, 5280, 1800);
    // Both read-outs start as out-of-range text until the mouse moves over the drawing.
    lblX->setText(QString::fromLatin1(kOutOfRange));
    lblY->setText(QString::fromLatin1(kOutOfRange));

    // The range starts as 1 to 1; Form_Load and every drawing set the maximum to LastShownYear.
    hscYears = MakeScrollBar(this, "hscYears", 1, 1, 1, 120, 5640, 2400, true);
    hscYears->setToolTip(QStringLiteral("Select the year to view"));
    lblYear = MakeNamedLabel(this, "lblYear", 2640, 5640, 600);
    sscChangeView = MakeButton(this, "sscChangeView", QString(), 3240, 5580, 540);
    sscChangeView->setPicture(ChangeViewPicture());
    sscChangeView->setToolTip(QStringLiteral("Click to view the profile for the selected year"));
    chkHydraulic = new QCheckBox(QStringLiteral("View hydraulic gradeline"), this);
    chkHydraulic->setObjectName(QStringLiteral("chkHydraulic"));
    chkHydraulic->setToolTip(QStringLiteral("Select to view the hydraulic gradeline"));
    // Starts ticked to match HideGradeline being false after Form_Load; chkHydraulic_Click toggles
    // that flag instead of reading the box.
    chkHydraulic->setChecked(true);
    setTwipsGeometry(chkHydraulic, 3960, 5640, 2700, 285);

    lblKs = MakeNamedLabel(this, "lblKs", 120, 6000, 4500);
    lblFlowrate = MakeNamedLabel(this, "lblFlowrate", 120, 6300, 4500);
    lblPumping = MakeNamedLabel(this, "lblPumping", 120, 6600, 4500);

    BuildSideControls();

    connect(chkHydraulic, &QAbstractButton::clicked, this, &frmViewRoughness::chkHydraulic_Click);
    connect(hscYears, &ScrollBar::Change, this, &frmViewRoughness::hscYears_Change);
    connect(sscChangeView, &QAbstractButton::clicked, this, &frmViewRoughness::sscChangeView_Click);
    connect(sscView, &QAbstractButton::clicked, this, &frmViewRoughness::sscView_Click);
    connect(sscPrintView, &QAbstractButton::clicked, this, &frmViewRoughness::sscPrintView_Click);
    connect(sscOK, &QAbstractButton::clicked, this, &frmViewRoughness::sscOK_Click);
    connect(sscHelp, &QAbstractButton::clicked, this, &frmViewRoughness::sscHelp_Click);
    connect(picGraph, &PictureBox::MouseMove, this, &frmViewRoughness::picGraph_MouseMove);
    connect(picGraph, &PictureBox::MouseDown, this, &frmViewRoughness::picGraph_MouseDown);
}

void frmViewRoughness::BuildSideControls()
{
    fraScenarios =
        MakeFrame(this, "fraScenarios", QStringLiteral("Scenarios"), SideLeft, 60, SideWidth, 2700);
    // One tick box per scenario, 300 twips apart, each beside the colour its scenario has on the
    // graph; box s serves scenario s + 1.
    for (int s = 0; s < CalibrationScenarioCount; ++s) {
        auto* box = new QCheckBox(fraScenarios);
        box->setObjectName(QStringLiteral("chkScenario%1").arg(s));
        setTwipsGeometry(box, 120, 270 + s * 300, 2400, 285);
        // The scenario's colour beside its box, as on the graph.
        MakeImage(fraScenarios,
                  QPixmap::fromImage(LineKey(ScenarioColours[static_cast<size_t>(s)], 2, 20)), 2540,
                  270 + s * 300 + 30);
        chkScenario[static_cast<size_t>(s)] = box;
    }

    QGroupBox* section = MakeFrame(this, "fraSection", QStringLiteral("View section"), SideLeft,
                                   2820, SideWidth, 1620);
    MakeLabel(section, QStringLiteral("Begin"), 120, 300, 600);
    comBegin = MakeUnitList(section, "comBegin", 720, 270, 1800);
    comBegin->setToolTip(QStringLiteral("Select the beginning of the section to be viewed"));
    MakeLabel(section, QStringLiteral("End"), 120, 690, 600);
    comEnd = MakeUnitList(section, "comEnd", 720, 660, 1800);
    comEnd->setToolTip(QStringLiteral("Select the end of the section to be viewed"));
    sscView = MakeButton(section, "sscView", QStringLiteral("&View"), 120, 1110, 1080);
    sscView->setToolTip(QStringLiteral("View the selected section"));
    sscPrintView =
        MakeButton(section, "sscPrintView", QStringLiteral("&Print View"), 1260, 1110, 1260);
    sscPrintView->setToolTip(QStringLiteral("Print the currently viewed section"));

    QGroupBox* legend =
        MakeFrame(this, "fraLegend", QStringLiteral("Legend"), SideLeft, 4500, SideWidth, 2100);
    const struct
    {
        int type; // node type, 0 for a line sample
        uint32_t colour;
        const char* text;
    } entries[] = {{0, graphcolor::Ground, "Pipeline profile"},
                   {0, graphcolor::Gradeline, "Hydraulic gradeline"},
                   {5, 0, "Air valve"},
                   {3, 0, "Isolating"},
                   {4, 0, "Non-return"},
                   {1, 0, "Reservoir"},
                   {2, 0, "Pumpstation"}};
    // Each legend row is 255 twips tall and its picture is centred in it; e.g. a 135-twip picture
    // sits 60 twips below the row's top.
    int top = 270;
    for (const auto& entry : entries) {
        // Type 0 draws a line sample in the entry's colour; any other type is a node type drawn as
        // its component symbol, and the colour goes unused.
        const QPixmap picture = entry.type == 0 ? QPixmap::fromImage(LineKey(entry.colour, 1))
                                                : QPixmap::fromImage(ComponentSymbol(entry.type));
        MakeImage(legend, picture, 120, top + (255 - pixelsToTwips(picture.height())) / 2);
        MakeLabel(legend, QString::fromLatin1(entry.text), 840, top, 1700);
        top += 255;
    }

    sscOK = MakeButton(this, "sscOK", QStringLiteral("&OK"), SideLeft, 6720, 1260);
    sscOK->setToolTip(QStringLiteral("Click on OK to return to the program"));
    sscHelp = MakeButton(this, "sscHelp", QStringLiteral("Help"), SideLeft + 1380, 6720, 1260);
}

// Every opening starts from year 1, the whole profile, the gradeline shown
// and the scenario boxes as the last Calculate left the scenarios.
void frmViewRoughness::Form_Load()
{
    ctx.view.SelectedYear = 1;
    ctx.view.HideGradeline = false;
    TakeInputOnScreen(ctx);
    // Whether the units converted is kept for every later drawing, which solves on these SI values
    // without converting again.
    unitsKnown_ = ConvertInputToSI(ctx.store, ctx.results);
    const ProfilePlotData plot = PrepareProfilePlotData(ctx.store);
    comBegin->clear();
    comEnd->clear();
    for (int i = 1; i <= plot.NodeCount; ++i) {
        const QString text =
            QString::fromUtf8(FormatThreeDecimals(plot.PlotDistance[static_cast<size_t>(i)]));
        comBegin->addItem(text);
        comEnd->addItem(text);
    }
    // Begin starts on the first node and End on the last, the whole profile; with no nodes both
    // lists have nothing chosen.
    comBegin->setCurrentIndex(plot.NodeCount > 0 ? 0 : -1);
    comEnd->setCurrentIndex(plot.NodeCount - 1);

    hscYears->setMin(1);
    hscYears->setMax(LastShownYear(ctx.store));
    hscYears->setValue(1);
    // The label shows the calendar year of operating year 1, not the scroll value itself.
    lblYear->setText(QString::number(OperatingCalendarYear(ctx.store, 1)));

    for (int s = 0; s < CalibrationScenarioCount; ++s) {
        const ScenarioCalibration& result = ctx.calibration.results[static_cast<size_t>(s)];
        // A scenario counts as calculated when any of its sections was measured; its flow appears
        // in the label only then, and only if the result holds one.
        const bool calculated =
            std::any_of(result.sections.begin(), result.sections.end(),
                        [](const CalibrationSection& section) { return section.measured; });
        QString flow;
        if (calculated && result.flow) flow = QString::fromUtf8(FormatThreeDecimals(*result.flow));
        QCheckBox* box = chkScenario[static_cast<size_t>(s)];
        box->setText(calculated ? QStringLiteral("Scenario %1 (Q = %2 m³/s)").arg(s + 1).arg(flow)
                                : QStringLiteral("Scenario %1 (Q =  m³/s)").arg(s + 1));
        // A scenario without results is unticked and disabled, so the user cannot tick it for
        // drawing.
        box->setChecked(calculated);
        box->setEnabled(calculated);
    }
    DrawRoughnessProfilePlot();
}

bool frmViewRoughness::DrawRoughnessProfilePlot()
{
    // On the SI values of the opening, which the calibration's Calculate reads too.
    const ViewHydraulics solution = SolveViewHydraulics(ctx.store, ctx.results, unitsKnown_);
    // A failed solution does not stop the drawing; it goes ahead with !solved passed on, after the
    // message below.
    const bool solved = solution.Status == HydraulicsStatus::Ok;
    // The year is clamped to 1..LastShownYear, e.g. a SelectedYear of 0 draws year 1; the scroll
    // bar's maximum is set again on every drawing.
    const int year = std::clamp<int>(ctx.view.SelectedYear, 1, LastShownYear(ctx.store));
    hscYears->setMax(LastShownYear(ctx.store));
    // The calibration compares its measurements with the project's gradeline,
    // so whatever stopped the solution (a missed pump curve, too large a flow)
    // is told as that gradeline not determined, the reason below it.
    if (const auto message = SolutionMessage(solution, SolutionWording::AsGradeline))
        showMessage(*message);

    ProfileView view;
    // List positions are 0-based and node numbers 1-based: position 0 is node 1, and an empty
    // choice gives node 0.
    view.BeginNode = comBegin->currentIndex() + 1;
    view.EndNode = comEnd->currentIndex() + 1;
    view.Year = year;
    view.HideGradeline = ctx.view.HideGradeline;
    view.HideComponents = false;
    // One flag per scenario box, taken as the boxes stand at this drawing.
    ScenarioTicks ticked{};
    for (int s = 0; s < CalibrationScenarioCount; ++s)
        ticked[static_cast<size_t>(s)] = chkScenario[static_cast<size_t>(s)]->isChecked();

    const RoughnessProfileResult drawn =
        DrawRoughnessProfile(picGraph->surface(), frame_, ctx.store, ctx.results, view,
                             ctx.calibration.results, ticked, !solved);
    // Only a successful drawing replaces solved_, the printed header and the captions; a refused
    // one leaves those of the last drawing for printing.
    if (drawn.Status == ProfileStatus::Drawn) {
        solved_ = solved;
        drawnHeader_ = HeaderTextsOf(ctx.store);
        lblKs->setText(QString::fromUtf8(RoughnessCaption(ctx.store, ctx.results, year, solved)));
        lblFlowrate->setText(QString::fromUtf8(drawn.Captions.FlowRate));
        lblPumping->setText(QString::fromUtf8(drawn.Captions.PumpingHead));
        return true;
    }
    showMessage(*SectionMessage(drawn.Status));
    // An empty section puts Begin and End back on the first and last node.
    if (drawn.Status == ProfileStatus::NoSection) {
        comBegin->setCurrentIndex(comBegin->count() > 0 ? 0 : -1);
        comEnd->setCurrentIndex(comEnd->count() - 1);
    }
    return false;
}

void frmViewRoughness::showMessage(const ProfileMessage& message)
{
    ctx.ui.msgBox(QString::fromUtf8(message.Text), MsgButtons::OK, MsgIcon::Exclamation,
                  QString::fromUtf8(message.Title), this);
}

void frmViewRoughness::chkHydraulic_Click()
{
    // Redraws at once, unlike a year change.
    ctx.view.HideGradeline = !ctx.view.HideGradeline;
    DrawRoughnessProfilePlot();
}

// The year changes at once; the drawing follows at the next redraw.
void frmViewRoughness::hscYears_Change()
{
    lblYear->setText(QString::number(OperatingCalendarYear(ctx.store, hscYears->Value())));
    ctx.view.SelectedYear = static_cast<int16_t>(hscYears->Value());
}

void frmViewRoughness::sscChangeView_Click()
{
    // Both redraw buttons draw under an hourglass, and the year set by hscYears_Change takes
    // effect here.
    HourglassScope hourglass(ctx.ui);
    DrawRoughnessProfilePlot();
}

void frmViewRoughness::sscView_Click()
{
    HourglassScope hourglass(ctx.ui);
    DrawRoughnessProfilePlot();
}

void frmViewRoughness::sscPrintView_Click()
{
    // PrintRedrawnView is handed both the redraw and the job builder; PrintViewJob reads
    // drawnHeader_ when it is called, so the header is that of the last successful drawing at that
    // moment.
    PrintRedrawnView(
        ctx, [this] { return DrawRoughnessProfilePlot(); }, [this] { return PrintViewJob(); });
}

PrintJob frmViewRoughness::PrintViewJob()
{
    // The page callback captures this window, so the page reads the lists and the picture as they
    // stand when it prints.
    return {QStringLiteral("the calibration profile"), PageOrientation::Landscape,
            [this](PageRun& run, ReportPrinter& printer) { PrintPage(run, printer); },
            drawnHeader_};
}

void frmViewRoughness::PrintPage(PageRun& run, ReportPrinter& printer)
{
    RoughnessProfilePage page;
    // The distances printed are the list texts as they stand now, while solved_ comes from the
    // last successful drawing.
    page.BeginDistance = comBegin->currentText();
    page.EndDistance = comEnd->currentText();
    page.Picture = picGraph->drawing(); // the picture as it stands on screen
    page.Solved = solved_;
    PrintRoughnessProfilePlot(printer, ctx, run, page);
}

void frmViewRoughness::sscOK_Click()
{
    // The calibration window, hidden by its View graph button, is shown again if it is loaded;
    // this view is unloaded either way.
    if (RoughnessWindow* calibration = ctx.windows.roughness.Get())
        ShowWorkingWindow(ctx, calibration);
    ctx.windows.roughnessView.Unload();
}

void frmViewRoughness::sscHelp_Click()
{
    ctx.ui.showHelp(HelpTopic);
}

void frmViewRoughness::picGraph_MouseMove(int, int, double x, double y)
{
    // The read-out maps the mouse position through frame_, the frame of the last drawing, so it
    // matches the picture on screen.
    const ProfileReadOut at = ReadProfile(frame_, ctx.store, x, y);
    lblX->setText(QString::fromUtf8(at.Distance));
    lblY->setText(QString::fromUtf8(at.Elevation));
}

void frmViewRoughness::picGraph_MouseDown(int button, int, double, double)
{
    // Only a right click copies the picture; other buttons do nothing.
    if (button != mousebutton::Right) return;
    picGraph->copyToClipboard(
        ctx.ui, QStringLiteral("The pipeline profile was copied to the clipboard"), this);
}

} // namespace vemora
