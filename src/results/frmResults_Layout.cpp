// The controls of the results window's three pages, placed in twips.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "graphs/GraphPictures.h"
#include "graphs/GraphPieces.h"
#include "graphs/LegendKeys.h"
#include "graphs/PumpGraphs.h"
#include "graphs/SystemGraphs.h"
#include "platform/ControlBuilders.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "platform/TimesFont.h"
#include "platform/Twips.h"
#include "results/frmResults.h"

namespace vemora {

namespace {

// Every frame of a page that pops up over it takes the whole page.
constexpr int PageFrameLeft = 45;
// fraPlot and the pop-up frames fraTable, fraDuty and fraViewTable all take this rectangle, so a
// pop-up that shows covers the whole page.
constexpr int PageFrameTop = 15;
constexpr int PageFrameWidth = 10350;
constexpr int PageFrameHeight = 6450;

// The graphs of the first two pages and the column of controls beside them.
constexpr int GraphWidth = 7680;
// The graph at left 120 and 7680 wide ends at 7800, leaving 120 twips before the side column at
// 7920; 7920 plus 2310 ends at 10230, 120 short of the frame's width of 10350.
constexpr int GraphHeight = 4860;
constexpr int SideLeft = 7920;
constexpr int SideWidth = 2310;

// The system graphs have a column per year, up to 100 of them, so their
// picture takes the page's width and its controls stand below it, right of
// the legends.
constexpr int SystemGraphWidth = PageFrameWidth - 240;
// 10350 - 240 gives 10110; at left 45 + 120 = 165 the picture ends at 10275, 120 in from the
// frame's right edge at 10395. SystemBandTop is 15 + 5100 = 5115, below the graph's bottom at 135
// + 4860 = 4995.
constexpr int SystemBandTop = PageFrameTop + 5100;
constexpr int SystemLegendWidth = 5640;
// Traced: options left = 45 + 120 + 5640 + 90 = 5895, buttons left = 5895 + 2220 + 90 = 8205,
// buttons width = 45 + 10350 - 60 - 8205 = 2130, so each column stands 90 twips from the one
// before.
constexpr int SystemOptionsLeft = PageFrameLeft + 120 + SystemLegendWidth + 90;
constexpr int SystemOptionsWidth = 2220;
constexpr int SystemButtonsLeft = SystemOptionsLeft + SystemOptionsWidth + 90;
constexpr int SystemButtonsWidth = PageFrameLeft + PageFrameWidth - 60 - SystemButtonsLeft;

// A frame's caption takes a line of its own above its contents here, so the
// legends' entries stand that much lower than designed.
constexpr int LegendCaptionLine = 165;

// The blue of the page titles and the navy of the legend texts.
const QColor TitleBlue(0, 0, 255);
const QColor LegendNavy(0, 0, 128);

// Every check box starts ticked and 285 twips high; FillDistanceCombos ticks both again when the
// profile is loaded.
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, const QString& tip,
                     int left, int top, int width)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    box->setChecked(true);
    setTwipsGeometry(box, left, top, width, 285);
    return box;
}

// A picture the drawings or printed pages take from the window; never shown.
QLabel* MakeHolder(QWidget* parent, const char* name, const QPixmap& picture)
{
    // Placed at 0,0, since a holder that never shows needs no place.
    QLabel* image = MakeImage(parent, name, picture, 0, 0);
    image->hide();
    return image;
}

QLabel* MakeNamedLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                       int width, int height = 255)
{
    // The same as MakeLabel, but the label also gets an object name.
    QLabel* label = MakeLabel(parent, text, left, top, width, height);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void SetColour(QWidget* w, const QColor& colour)
{
    // Only the text role is changed on a copy of the palette, so every other role stays as the
    // widget had it.
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

// A frame that pops up over other controls hides what lies beneath it.
QGroupBox* MakePopupFrame(QWidget* parent, const char* name, const QString& title, int left,
                          int top, int width, int height)
{
    QGroupBox* frame = MakeFrame(parent, name, title, left, top, width, height);
    // Without a filled background the controls under the frame would show through it.
    frame->setAutoFillBackground(true);
    return frame;
}

PictureBox* MakePicture(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* picture = new PictureBox(parent);
    picture->setObjectName(QString::fromLatin1(name));
    // White, as every graph is drawn and printed, also the pump and system
    // curves, which the duty-point warning window draws alike.
    picture->surface().setBackColor(vbcolor::White);
    // The drawings write their texts in Times New Roman.
    picture->surface().setFontName(TimesNewRoman());
    setTwipsGeometry(picture, left, top, width, height);
    return picture;
}

} // namespace

// ---- Page "Hydraulic analysis" ----------------------------------------------

QWidget* frmResults::BuildHydraulicPage()
{
    // Each page is made with the window as its parent, so it has the window's font from the start.
    auto* page = new QWidget(this); // the window's font from the start
    page->setObjectName(QStringLiteral("pageHydraulic"));
    // The order counts: Qt stacks a later sibling above an earlier one, so chkComponents, made
    // after fraPlot on the page, stays above it, and the pop-up frames made next stack above both.
    BuildPlotArea(page);
    // Page coordinates 4005,5715 put the box just under chkGradeline, which sits at 3960,5400
    // inside fraPlot.
    chkComponents = MakeCheck(page, "chkComponents", QStringLiteral(" View components"),
                              QStringLiteral("Select to view the pipeline components"),
                              PageFrameLeft + 3960, PageFrameTop + 5700, 2700);
    BuildNodeTableFrame(page);
    BuildDutyFrame(page);
    BuildPrintLegend(page);
    return page;
}

void frmResults::BuildPlotArea(QWidget* page)
{
    fraPlot = MakeFrame(page, "fraPlot", QString(), PageFrameLeft, PageFrameTop, PageFrameWidth,
                        PageFrameHeight);
    picHydraulic = MakePicture(fraPlot, "picHydraulic", 120, 120, GraphWidth, GraphHeight);
    // The cross hair marks the point the Distance and Elevation read-out gives.
    picHydraulic->setCrossHair(true);

    MakeLabel(fraPlot, QStringLiteral("Distance :"), 120, 5040, 900);
    // Both read-outs show the out-of-range text until the cursor moves over a drawn profile.
    lblX = MakeNamedLabel(fraPlot, "lblX", QString::fromLatin1(kOutOfRange), 1020, 5040, 1800);
    MakeLabel(fraPlot, QStringLiteral("Elevation :"), 2880, 5040, 900);
    lblY = MakeNamedLabel(fraPlot, "lblY", QString::fromLatin1(kOutOfRange), 3780, 5040, 1800);

    // The year bar starts at 1 within 1..100.
    hscYears = MakeScrollBar(fraPlot, "hscYears", 1, 100, 1, 120, 5400, 2400);
    lblYear = MakeNamedLabel(fraPlot, "lblYear", QString(), 2640, 5400, 600);
    sscChangeView = MakeButton(fraPlot, "sscChangeView", QString(), 3240, 5340, 540);
    sscChangeView->setPicture(ChangeViewPicture());
    sscChangeView->setToolTip(QStringLiteral("Click to view the profile for the selected year"));
    chkGradeline =
        MakeCheck(fraPlot, "chkGradeline", QStringLiteral(" View hydraulic gradeline"),
                  QStringLiteral("Select to view the hydraulic gradeline"), 3960, 5400, 2700);
    lblMaxFlow = MakeNamedLabel(fraPlot, "lblMaxFlow", QString(), 120, 5760, 3780);
    lblPumping = MakeNamedLabel(fraPlot, "lblPumping", QString(), 120, 6060, 3780);

    // The side column stacks top down: Frame1 from 60 to 2100, fraNew from 2160 to 3540, then
    // three buttons 450 twips apart at 3660, 4110 and 4560.
    Frame1 =
        MakeFrame(fraPlot, "Frame1", QStringLiteral("View section"), SideLeft, 60, SideWidth, 2040);
    MakeLabel(Frame1, QStringLiteral("Begin"), 120, 270, 1000);
    comBegin = MakeUnitList(Frame1, "comBegin", 120, 510, 2070);
    comBegin->setToolTip(QStringLiteral("Select the begin of the section to be viewed"));
    MakeLabel(Frame1, QStringLiteral("End"), 120, 870, 1000);
    comEnd = MakeUnitList(Frame1, "comEnd", 120, 1110, 2070);
    comEnd->setToolTip(QStringLiteral("Select the end of the section to be viewed"));
    sscView = MakeTipButton(Frame1, "sscView", QStringLiteral("&View"),
                            QStringLiteral("View the selected profile section"), 120, 1530, 960);
    sscPrintView = MakeTipButton(Frame1, "sscPrintView", QStringLiteral("&Print View"),
                                 QStringLiteral("Print the currently viewed profile section"), 1140,
                                 1530, 1050);

    fraNew =
        MakeFrame(fraPlot, "fraNew", QStringLiteral("Legend"), SideLeft, 2160, SideWidth, 1380);
    // The legend keys take the same colours the profile drawing uses for the ground line and the
    // gradeline.
    imgPipelineWater = MakeImage(fraNew, "imgPipelineWater",
                                 QPixmap::fromImage(LineKey(graphcolor::Ground)), 120, 300);
    MakeLabel(fraNew, QStringLiteral("Pipeline profile"), 840, 285, 1400);
    imgGradeline = MakeImage(fraNew, "imgGradeline",
                             QPixmap::fromImage(LineKey(graphcolor::Gradeline)), 120, 615);
    MakeLabel(fraNew, QStringLiteral("Hydraulic gradeline"), 840, 600, 1400);
    sscComponents = MakeTipButton(fraNew, "sscComponents", QStringLiteral("&Components"),
                                  QStringLiteral("View the components legend"), 120, 930, 2070);

    sscViewHydraulicTable =
        MakeTipButton(fraPlot, "sscViewHydraulicTable", QStringLiteral("View &table"),
                      QStringLiteral("View table of profile details"), SideLeft, 3660, SideWidth);
    sscDutypoint = MakeTipButton(fraPlot, "sscDutypoint", QStringLiteral("&Duty point"),
                                 QStringLiteral("View the duty point"), SideLeft, 4110, SideWidth);
    sscHelp1 = MakeButton(fraPlot, "sscHelp1", QStringLiteral("Help"), SideLeft, 4560, SideWidth);

    // The components legend pops up over the graph's upper right corner.
    fraComponents =
        MakePopupFrame(fraPlot, "fraComponents", QStringLiteral("Pipeline system components"), 5460,
                       180, 2280, 2460);
    // The legend's symbols by node type, air valve first.
    const struct
    {
        // The node type code handed to ComponentSymbol; the entries are in the legend's order, not
        // in type order.
        int type;
        const char* name;
    } entries[] = {{5, "Air valve"},
                   {4, "Non-return valve"},
                   {3, "Isolating valve"},
                   {1, "Reservoir"},
                   {2, "Pumpstation"}};
    // k runs from 1 to 5 so the symbols fill imgCP[1..5] and imgCP[0] stays null; the rows are 330
    // apart, at tops 300, 630, 960, 1290 and 1620.
    for (int k = 1; k <= 5; ++k) {
        const int top = 300 + (k - 1) * 330;
        const QPixmap symbol = QPixmap::fromImage(ComponentSymbol(entries[k - 1].type));
        // The symbol is centred on its 255-twip text row: if it measures 225 twips, it sits (255 -
        // 225) / 2 = 15 twips below the row's top.
        const int imageTop = top + (255 - pixelsToTwips(symbol.height())) / 2;
        // All five images share the object name "imgCP"; only their index in imgCP tells them
        // apart.
        imgCP[k] = MakeImage(fraComponents, "imgCP", symbol, 120, imageTop);
        MakeLabel(fraComponents, QString::fromUtf8(entries[k - 1].name), 600, top, 1600);
    }
    sscHide = MakeTipButton(fraComponents, "sscHide", QStringLiteral("&Hide components legend"),
                            QStringLiteral("Hide components legend"), 120, 1965, 2040);
    // Hidden until sscComponents shows it; sscHide hides it again.
    fraComponents->hide();
}

void frmResults::BuildNodeTableFrame(QWidget* page)
{
    // The table frame covers the whole plot area while it shows; the grid below it is 8640 by 5160
    // twips.
    fraTable = MakePopupFrame(page, "fraTable", QStringLiteral("Hydraulic Analysis"), PageFrameLeft,
                              PageFrameTop, PageFrameWidth, PageFrameHeight);
    lblYear1 = MakeNamedLabel(fraTable, "lblYear1", QString(), 120, 330, 3000);
    sscHideHydraulicTable =
        MakeTipButton(fraTable, "sscHideHydraulicTable", QStringLiteral("&Hide table"),
                      QStringLiteral("Click to hide the analysis table"), 120, 5940, 1800);
    msgHydraulic = MakeGrid(fraTable, "msgHydraulic", 120, 660, 8640, 5160);
    fraTable->hide();
}

void frmResults::BuildDutyFrame(QWidget* page)
{
    fraDuty = MakePopupFrame(page, "fraDuty", QStringLiteral("Duty point"), PageFrameLeft,
                             PageFrameTop, PageFrameWidth, PageFrameHeight);
    // Table on the left, curves on the right: the grid ends at 120 + 4620 = 4740 and the picture
    // starts 120 twips later at 4860.
    msgDuty = MakeGrid(fraDuty, "msgDuty", 120, 300, 4620, 6000);
    picDuty = MakePicture(fraDuty, "picDuty", 4860, 300, 5370, 4500);
    // The bar starts at 1 within 1..100; FillDutyPointTable narrows it to the design life.
    hscDuty = MakeScrollBar(fraDuty, "hscDuty", 1, 100, 1, 4860, 4920, 2400);
    lblDutyYear = MakeNamedLabel(fraDuty, "lblDutyYear", QString(), 7380, 4920, 1800);
    MakeImage(fraDuty, "imgPumpCurve", QPixmap::fromImage(PumpCurveKey()), 4860, 5370);
    MakeLabel(fraDuty, QStringLiteral("Pump curve"), 5580, 5355, 1500);
    MakeImage(fraDuty, "imgSystemCurve", QPixmap::fromImage(SecondCurveKey()), 7380, 5370);
    MakeLabel(fraDuty, QStringLiteral("System curve"), 8100, 5355, 1500);
    sscHideDuty =
        MakeTipButton(fraDuty, "sscHideDuty", QStringLiteral("&Hide duty point"),
                      QStringLiteral("Click to hide the analysis table"), 4860, 5820, 2400);
    sscPrintDutyYear = MakeTipButton(fraDuty, "sscPrintDutyYear", QStringLiteral("&Print View"),
                                     QStringLiteral("Print the currently viewed profile section"),
                                     7380, 5820, 2400);
    fraDuty->hide();
}

void frmResults::BuildPrintLegend(QWidget* page)
{
    // Frame4 and its contents only serve printed pages and are never shown on screen.
    Frame4 = MakePopupFrame(page, "Frame4", QStringLiteral("Legend"), PageFrameLeft, PageFrameTop,
                            2400, 2100);
    // A holder with an empty picture until a printed page needs one.
    picPrintView = MakeHolder(Frame4, "picPrintView", QPixmap());
    const struct
    {
        int type;
        const char* name;
    } entries[] = {{5, "Air valve"},
                   {4, "Non-return"},
                   {3, "Isolating"},
                   {1, "Reservoir"},
                   {2, "Pumpstation"}};
    // Unlike the on-screen legend, the symbols are not centred on their rows and are kept in no
    // member.
    for (int k = 0; k < 5; ++k) {
        const int top = 300 + k * 330;
        MakeImage(Frame4, "imgPrintCP", QPixmap::fromImage(ComponentSymbol(entries[k].type)), 120,
                  top);
        MakeLabel(Frame4, QString::fromUtf8(entries[k].name), 600, top, 1600);
    }
    Frame4->hide();
}

// ---- Page "System analysis" -------------------------------------------------

QWidget* frmResults::BuildSystemPage()
{
    auto* page = new QWidget(this); // the window's font from the start
    page->setObjectName(QStringLiteral("pageSystem"));
    // The picture stands at 165,135 on the page itself, the same inset fraPlot gives the profile
    // picture, but with no frame around it.
    picSystem = MakePicture(page, "picSystem", PageFrameLeft + 120, PageFrameTop + 120,
                            SystemGraphWidth, GraphHeight);

    Frame2 = MakeFrame(page, "Frame2", QStringLiteral("Graph options"), SystemOptionsLeft,
                       SystemBandTop, SystemOptionsWidth, 1020);
    // In Qt a caption's "&&" shows as a single ampersand.
    ssoDemandCapacity =
        MakeOption(Frame2, "ssoDemandCapacity", QStringLiteral("Demand && Capacity"), 120, 300,
                   SystemOptionsWidth - 150);
    ssoDemandCapacity->setToolTip(QStringLiteral("Select to view the Demand && Capacity graph"));
    ssoIncomeExpenditure =
        MakeOption(Frame2, "ssoIncomeExpenditure", QStringLiteral("Income && Expenditure"), 120,
                   630, SystemOptionsWidth - 150);
    ssoIncomeExpenditure->setToolTip(
        QStringLiteral("Select to view the Income && Expenditure graph"));
    // The page opens on demand and capacity, matching fraDemandLegend showing and fraIncomeLegend
    // hidden.
    ssoDemandCapacity->setChecked(true);

    const int side = SystemButtonsLeft;
    // The three buttons stand 420 twips apart, at tops 5175, 5595 and 6015.
    sscViewTable = MakeTipButton(page, "sscViewTable", QStringLiteral("&View table format"),
                                 QStringLiteral("View results in table format"), side,
                                 SystemBandTop + 60, SystemButtonsWidth);
    sscPrintSystem = MakeTipButton(page, "sscPrintSystem", QStringLiteral("&Print View"),
                                   QStringLiteral("Print the currently viewed graph"), side,
                                   SystemBandTop + 480, SystemButtonsWidth);
    sscHelp2 = MakeButton(page, "sscHelp2", QStringLiteral("Help"), side, SystemBandTop + 900,
                          SystemButtonsWidth);

    BuildSystemLegends(page);

    // Made after the graph, options, buttons and legends, the table frame stacks above them all
    // when shown.
    fraViewTable = MakePopupFrame(page, "fraViewTable", QStringLiteral("System Analysis"),
                                  PageFrameLeft, PageFrameTop, PageFrameWidth, PageFrameHeight);
    msgSystem = MakeGrid(fraViewTable, "msgSystem", 120, 300, 10110, 5520);
    sscHideTable =
        MakeTipButton(fraViewTable, "sscHideTable", QStringLiteral("&Hide table"),
                      QStringLiteral("Click to hide the analysis table"), 120, 5940, 1800);
    fraViewTable->hide();
    return page;
}

void frmResults::BuildSystemLegends(QWidget* page)
{
    const int left = PageFrameLeft + 120;
    const int top = SystemBandTop;
    // Both legend frames take the same rectangle, 1140 + 165 = 1305 twips high, and only one shows
    // at a time.
    fraDemandLegend =
        MakeFrame(page, "fraDemandLegend", QStringLiteral("Demand && Capacity Legend"), left, top,
                  SystemLegendWidth, 1140 + LegendCaptionLine);
    SetColour(fraDemandLegend, TitleBlue);
    // The swatch shows both the supplied and the shortage colours, as the bars of the demand graph
    // do.
    Image6 = MakeImage(fraDemandLegend, "Image6",
                       Swatch(vbColor(barcolor::Supplied), 18, 18, vbColor(barcolor::Shortage), 6),
                       120, 285 + LegendCaptionLine);
    // The first line's words follow one another as wide as each is.
    int x = 480;
    // Each word is placed at x and x moves on by its measured width plus 60; a word 600 twips wide
    // at 480 gets a label from 480 to 1110, and the next word starts at 1140.
    const auto word = [&](const char* name, const QString& text, const QColor& colour) {
        const int width = pixelsToTwips(fraDemandLegend->fontMetrics().horizontalAdvance(text));
        QLabel* label =
            MakeNamedLabel(fraDemandLegend, name, text, x, 300 + LegendCaptionLine, width + 30);
        SetColour(label, colour);
        x += width + 60;
        return label;
    };
    Label9 = word("Label9", QStringLiteral("Demand ("), LegendNavy);
    Label12 = word("Label12", QStringLiteral("Supplied"), vbColor(barcolor::Supplied));
    Label14 = word("Label14", QStringLiteral("+"), LegendNavy);
    Label13 = word("Label13", QStringLiteral("shortage"), vbColor(barcolor::Shortage));
    // The last part takes the rest of the line, up to 180 twips short of the frame's right edge.
    lblDemand = MakeNamedLabel(fraDemandLegend, "lblDemand", QStringLiteral(") (M/day)"), x,
                               300 + LegendCaptionLine, SystemLegendWidth - 180 - x);
    SetColour(lblDemand, LegendNavy);
    Image7 = MakeImage(fraDemandLegend, "Image7", Swatch(vbColor(barcolor::Yield), 18, 18), 120,
                       700 + LegendCaptionLine);
    lblYield = MakeNamedLabel(fraDemandLegend, "lblYield", QStringLiteral("Yield (Ml/day)"), 480,
                              715 + LegendCaptionLine, SystemLegendWidth - 660);
    SetColour(lblYield, LegendNavy);

    fraIncomeLegend =
        MakeFrame(page, "fraIncomeLegend", QStringLiteral("Income && Expenditure Legend"), left,
                  top, SystemLegendWidth, 1140 + LegendCaptionLine);
    // label points to the member that receives the entry's caption label.
    struct Entry
    {
        const char* name;
        QColor colour;
        int swatchLeft, swatchTop;
        QLabel** label;
        const char* labelName;
        const char* caption;
        int labelLeft, labelTop;
    };
    // Two columns: Income and Capital at left 120, the three cost entries at left 2880 with their
    // captions at 3240.
    const Entry entries[] = {
        {"Shape1", vbColor(barcolor::Income), 120, 290, &lblIncome, "lblIncome", "Income (R/year)",
         470, 310},
        {"Shape2", vbColor(barcolor::Capital), 120, 700, &lblCapitalExpenditure,
         "lblCapitalExpenditure", "Capital expenditure (R/year)", 465, 720},
        {"Shape3", vbColor(barcolor::Maintenance), 2880, 170, &lblMaintenance, "lblMaintenance",
         "Maintenance costs (R/year)", 3240, 200},
        {"Shape4", vbColor(barcolor::Operational), 2880, 470, &lblOperational, "lblOperational",
         "Operational costs (R/year)", 3240, 500},
        {"Shape5", vbColor(barcolor::Energy), 2880, 770, &lblEnergy, "lblEnergy",
         "Energy costs (R/year)", 3240, 800},
    };
    // k starts at 1, so the swatches fill Shape[1..5] and Shape[0] stays null.
    int k = 1;
    for (const Entry& e : entries) {
        QLabel* swatch = MakeNamedLabel(fraIncomeLegend, e.name, QString(), e.swatchLeft,
                                        e.swatchTop + LegendCaptionLine, 255, 255);
        // With the background filled in the entry's colour, the empty label shows as a 255-twip
        // square.
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, e.colour);
        swatch->setPalette(palette);
        Shape[k++] = swatch;
        *e.label = MakeNamedLabel(fraIncomeLegend, e.labelName, QString::fromLatin1(e.caption),
                                  e.labelLeft, e.labelTop + LegendCaptionLine,
                                  std::min(2700, SystemLegendWidth - 60 - e.labelLeft));
    }
    // Hidden at the start, as the demand and capacity option is the one checked.
    fraIncomeLegend->hide();
}

void frmResults::PlaceIncomeLegendEntry(QWidget* entry, int top)
{
    // Only the top changes; the caption line is added, so a top of 290 as designed lands at 455.
    const QRect at = twipsGeometry(entry);
    setTwipsGeometry(entry, at.left(), top + LegendCaptionLine, at.width(), at.height());
}

// ---- Page "Cost analysis" -----------------------------------------------------

QWidget* frmResults::BuildCostPage()
{
    auto* page = new QWidget(this); // the window's font from the start
    page->setObjectName(QStringLiteral("pageCost"));
    // The cost page has its own font, 9-point Times, for its grids and labels.
    page->setFont(TimesFont(9, false));
    const QFont title = TimesFont(12, true);
    const QFont caption = TimesFont(9.75, true);

    Label10 =
        MakeNamedLabel(page, "Label10", QStringLiteral("Total capital cost"), 165, 135, 4500, 360);
    Label10->setFont(title);
    SetColour(Label10, TitleBlue);
    msgCost = MakeGrid(page, "msgCost", 165, 495, 4620, 5205);
    msgCost->setRows(15);
    msgCost->setCols(2);

    Frame5 = MakeFrame(page, "Frame5", QString(), 4965, 75, 5400, 3540);
    Label11 =
        MakeNamedLabel(Frame5, "Label11", QStringLiteral("Annual costs"), 120, 105, 3000, 330);
    Label11->setFont(title);
    SetColour(Label11, TitleBlue);
    Label17 =
        MakeNamedLabel(Frame5, "Label17", QStringLiteral("Select life cycle year"), 120, 480, 2100);
    Label17->setFont(caption);
    // The year bar starts at 1 within 1..100, as lblAnnual's "Year : 1" says.
    hsbAnnual = MakeScrollBar(Frame5, "hsbAnnual", 1, 100, 1, 2280, 480, 975);
    lblAnnual = MakeNamedLabel(Frame5, "lblAnnual", QStringLiteral("Year : 1"), 3360, 480, 1500);
    lblAnnual->setFont(caption);
    msgAnnualCost = MakeGrid(Frame5, "msgAnnualCost", 120, 840, 4695, 1740);
    msgAnnualCost->setRows(5);
    msgAnnualCost->setCols(3);
    // The first two of the three columns are fixed, so only the amounts column scrolls.
    msgAnnualCost->setFixedCols(2);
    sscHelp3 = MakeButton(Frame5, "sscHelp3", QStringLiteral("Help"), 120, 3060, 1200);

    // Frame3 starts at 3735, 120 twips below Frame5's bottom at 75 + 3540 = 3615.
    Frame3 = MakeFrame(page, "Frame3", QStringLiteral("Life cycle costs"), 4965, 3735, 5400, 2700);
    // Each caption label is made and given the caption font in one step.
    MakeLabel(Frame3, QStringLiteral("Design life :"), 120, 330, 2400)->setFont(caption);
    lblDesignLife = MakeNamedLabel(Frame3, "lblDesignLife", QString(), 2640, 330, 2640);
    MakeLabel(Frame3, QStringLiteral("NPV of expenditure :"), 120, 690, 2400)->setFont(caption);
    lblNPVE = MakeNamedLabel(Frame3, "lblNPVE", QString(), 2640, 690, 2640);
    MakeLabel(Frame3, QStringLiteral("NPV of income :"), 120, 1050, 2400)->setFont(caption);
    lblNPVI = MakeNamedLabel(Frame3, "lblNPVI", QString(), 2640, 1050, 2640);
    MakeLabel(Frame3, QStringLiteral("Internal rate of return :"), 120, 1410, 2400)
        ->setFont(caption);
    lblIRR = MakeNamedLabel(Frame3, "lblIRR", QString(), 2640, 1410, 2640);
    sscIRR = MakeTipButton(Frame3, "sscIRR", QStringLiteral("&View IRR"),
                           QStringLiteral("Click to view the IRR graph"), 120, 1950, 2040);
    return page;
}

} // namespace vemora
