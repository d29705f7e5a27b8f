/*
 * Runs the roughness calibration window: a scroll bar picks one of the calibration scenarios, a
 * grid takes the accumulated length, elevation and measured pressure of each measuring point, and
 * boxes take the scenario's flow and its units. Scrolling refills the grid and boxes from
 * ctx.calibration. Calculate reads them back through StoreScenario, reruns CalibrateRoughness over
 * every scenario against the project profile and fills the results grid for the scenario on
 * screen. A choice list of the profile's node distances floats over the accumulated-length cell
 * last clicked. View graph hides this window behind the calibration's profile view, and Previous
 * screen returns to the profile view and unloads this window.
 */
#include "calibration/frmRoughness.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "app/AppContext.h"
#include "app/PendingEdits.h"
#include "app/WorkingViews.h"
#include "engine/AnalysisTexts.h"
#include "engine/CalibrationUnits.h"
#include "engine/ConvertInputToSI.h"
#include "engine/NumberFormat.h"
#include "engine/RoughnessCalibration.h"
#include "graphs/ProfileGraph.h"
#include "platform/ControlBuilders.h"
#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/PictureButton.h"
#include "platform/Screen.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "project/ProjectNumbers.h"
#include "project/UnitTables.h"

namespace vemora {

namespace {

constexpr int PointCount = CalibrationPointCount;
constexpr int SectionCount = CalibrationSectionCount;
constexpr int DefaultUnitCode = 2; // "m³/s" and "kilo Pascals (kPa)"

// Row headings of the measurement grid, indexed by grid row; row 0 is the corner cell above the
// point numbers.
const char* const MeasurementHeadings[] = {"Pressure measuring point", "Accumulated length",
                                           "Elevation", "Measured pressure"};
// Row headings of the results grid, row 0 being the corner; ShowResults puts CalibrationGridTexts
// entries 0 to 6 into rows 1 to 7, so entry 0 lands under Colebrook-White and entry 6 under
// Reynolds number.
const char* const ResultHeadings[] = {"Calculated between",     "Colebrook-White (ks in mm)",
                                      "Barr (ks in mm)",        "Karman-Prandtl (ks in mm)",
                                      "Hazen Williams (C)",     "Average diameter (mm)",
                                      "Average velocity (m/s)", "Reynolds number"};

// What each measurement row holds, for the messages about its cells.
const char* const RowQuantities[] = {"", "accumulated length", "elevation", "measured pressure"};

// An empty optional gives empty text, which ReadEntry reads back as not entered; a value is
// narrowed to float before formatting, so the cell shows float precision rather than the stored
// double.
QString ValueText(const std::optional<double>& value)
{
    return value ? QString::fromUtf8(FormatGeneral(static_cast<float>(*value))) : QString();
}

// Writes by moving the grid's current cell, so each layout function sets Row and Col back to (1,
// 1) after its headings.
void SetHeading(FlexGrid* grid, int row, int col, const QString& text)
{
    grid->setRow(row);
    grid->setCol(col);
    grid->setCellFontBold(true);
    grid->setText(text);
}

// A cell or box text: empty is "not entered"; otherwise it must be a number.
bool ReadEntry(const QString& text, std::optional<double>& value)
{
    // Surrounding spaces are ignored: "  " is not entered, and " 12.5 " reads as 12.5.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        value.reset();
        return true;
    }
    double read = 0;
    // On a refusal `value` keeps what it held; StoreScenario reads into a fresh scenario, so
    // nothing half-read reaches the store. A leading minus is accepted.
    if (!ReadStrictNumber(trimmed.toStdString(), read, MinusSign::Allowed)) return false;
    value = read;
    return true;
}

} // namespace

// BuildControls must run before Form_Load, which fills the lists and grids it creates.
frmRoughness::frmRoughness(AppContext& context, QWidget* parent) : QWidget(parent), ctx(context)
{
    setObjectName(QStringLiteral("frmRoughness"));
    setWindowTitle(QStringLiteral("  ROUGHNESS CALCULATION"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    setTwipsGeometry(this, 0, 0, 10605, 7455);
    BuildControls();
    Form_Load();
}

void frmRoughness::BuildControls()
{
    Label6 = MakeLabel(this,
                       QStringLiteral("Select the scenario and enter the data for each pressure "
                                      "measuring point"),
                       240, 150, 8000);
    lblScenario1 = MakeLabel(this, QStringLiteral("Scenario"), 240, 540, 900);
    lblScenario = MakeLabel(this, QStringLiteral("1"), 1140, 540, 400);
    // Only the scenario number is drawn red, through its own palette.
    QPalette red = lblScenario->palette();
    red.setColor(QPalette::WindowText, vbColor(vbcolor::Red));
    lblScenario->setPalette(red);
    // Scenarios 1 to CalibrationScenarioCount; hscScenario_Change follows every change of value.
    hscScenario =
        MakeScrollBar(this, "hscScenario", 1, CalibrationScenarioCount, 1, 1560, 525, 2400);

    fraScenario = MakeFrame(this, "fraScenario", QStringLiteral("Measuring data (for scenario 1)"),
                            120, 900, 10365, 2820);
    MakeLabel(fraScenario, QStringLiteral("Flow rate"), 240, 375, 900);
    txtFlowrate = new TextBox(fraScenario);
    txtFlowrate->setObjectName(QStringLiteral("txtFlowrate"));
    setTwipsGeometry(txtFlowrate, 1140, 330, 1200, 315);
    txtFlowrate->setToolTip(QStringLiteral("Enter the flow rate for this scenario "));
    comFlowrateUnits = MakeUnitList(fraScenario, "comFlowrateUnits", 2460, 330, 2100);
    comFlowrateUnits->setToolTip(QStringLiteral("Select the flow rate units"));
    MakeLabel(fraScenario, QStringLiteral("Pressure units"), 4800, 375, 1200);
    comPressureUnits = MakeUnitList(fraScenario, "comPressureUnits", 6000, 330, 4200);
    comPressureUnits->setToolTip(QStringLiteral("Select the pressure units"));

    msgRoughness = MakeGrid(fraScenario, "msgRoughness", 240, 840, 8070, 1620);
    msgRoughness->setToolTip(QStringLiteral("Enter the measured pressures for this scenario"));
    // The choice list starts hidden; msgRoughness_Click places and shows it over a length cell.
    comAccLength = new QComboBox(fraScenario);
    comAccLength->setObjectName(QStringLiteral("comAccLength"));
    comAccLength->setToolTip(QStringLiteral("Select the measuring point accumulated length"));
    comAccLength->hide();
    txtCell = MakeCellEditor(fraScenario, "txtCell");

    fraResults = MakeFrame(this, "fraResults", QStringLiteral("Results (for Scenario 1)"), 120,
                           3840, 7320, 3360);
    msgRoughnessResults = MakeGrid(fraResults, "msgRoughnessResults", 240, 330, 6870, 2870);

    sscCalculate = MakeButton(this, "sscCalculate", QStringLiteral("&Calculate"), 7800, 4080, 2400);
    sscCalculate->setToolTip(QStringLiteral("Click to calculate yhe roughness parameters"));
    sscViewGraph =
        MakeButton(this, "sscViewGraph", QStringLiteral("&View graph"), 7800, 4620, 2400);
    sscViewGraph->setToolTip(
        QStringLiteral("Click to view the pipeline profile graph with measured data "));
    sscPrevious =
        MakeButton(this, "sscPrevious", QStringLiteral("&Previous screen"), 7800, 5160, 2400);
    sscPrevious->setToolTip(QStringLiteral("Click to return to the profile viewing screen"));
    sscHelp = MakeButton(this, "sscHelp", QStringLiteral("Help"), 7800, 5700, 2400);

    // Rows 2 and 3 take only digits and "."; the first key on an accumulated
    // length goes in as typed, its editor then takes only digits and ".".
    CellEditRules rules;
    rules.f2Columns = {1, 2, 3, 4, 5};
    rules.f2Rows = {ElevationRow, PressureRow};
    rules.filterRows = {ElevationRow, PressureRow};
    rules.editorFilterRows = {LengthRow};
    cells = new GridCellEditor(msgRoughness, txtCell, rules, [] {});
    // A paste is trimmed; the flow rate takes any typed key, so only the
    // cells refuse one.
    cells->setStatusLine(WindowStatusLine(ctx, this));
    new NumberGuard(txtFlowrate, NumberGuard::Keys::Unfiltered, WindowStatusLine(ctx, this));

    // The handlers share ctx with the other windows: the scroll bar and Calculate both write
    // ctx.calibration.CalibScenario, which StoreScenario and ShowResults use as their scenario
    // index.
    connect(hscScenario, &ScrollBar::Change, this, &frmRoughness::hscScenario_Change);
    connect(msgRoughness, &FlexGrid::Click, this, &frmRoughness::msgRoughness_Click);
    connect(msgRoughness, &FlexGrid::LeaveCell, this, &frmRoughness::msgRoughness_LeaveCell);
    connect(comAccLength, &QComboBox::activated, this, &frmRoughness::comAccLength_Click);
    connect(txtCell, &TextBox::Change, comAccLength, &QWidget::hide);
    connect(sscCalculate, &QAbstractButton::clicked, this, &frmRoughness::sscCalculate_Click);
    connect(sscViewGraph, &QAbstractButton::clicked, this, &frmRoughness::sscViewGraph_Click);
    connect(sscPrevious, &QAbstractButton::clicked, this, &frmRoughness::sscPrevious_Click);
    connect(sscHelp, &QAbstractButton::clicked, this, &frmRoughness::sscHelp_Click);
}

// The window opens empty on scenario 1 whatever is stored; the stored data
// show when the user scrolls to a scenario.
void frmRoughness::Form_Load()
{
    // The choice list's items are the store's node distances after ConvertInputToSI, read from
    // PlotDistance indexes 1 to NodeCount; with no nodes the list is empty and nothing is current.
    TakeInputOnScreen(ctx);
    ConvertInputToSI(ctx.store, ctx.results);
    const ProfilePlotData plot = PrepareProfilePlotData(ctx.store);
    comAccLength->clear();
    for (int i = 1; i <= plot.NodeCount; ++i)
        comAccLength->addItem(
            QString::fromUtf8(FormatThreeDecimals(plot.PlotDistance[static_cast<size_t>(i)])));
    comAccLength->setCurrentIndex(plot.NodeCount > 0 ? 0 : -1);

    // Both unit lists start on code 2; a scenario's stored units replace that only when it is
    // scrolled to.
    for (const Unit& unit : FlowUnits)
        comFlowrateUnits->addItem(QString::fromUtf8(unit.Text));
    for (std::string_view text : CalibrationPressureUnitTexts())
        comPressureUnits->addItem(QString::fromUtf8(text));
    comFlowrateUnits->setCurrentIndex(DefaultUnitCode);
    comPressureUnits->setCurrentIndex(DefaultUnitCode);

    LayOutMeasurementGrid();
    LayOutResultsGrid();
}

void frmRoughness::LayOutMeasurementGrid()
{
    FlexGrid* g = msgRoughness;
    g->Clear();
    // A heading row plus one row each for length, elevation and pressure, matching LengthRow to
    // PressureRow; column 0 holds the headings and columns 1 to PointCount the points.
    g->setRows(4);
    g->setCols(PointCount + 1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeight(0, 500);
    for (int r = 1; r < 4; ++r)
        g->setRowHeight(r, 350);
    g->setColWidth(0, 2000);
    g->setColAlignment(0, FlexAlign::LeftCenter);
    for (int c = 1; c <= PointCount; ++c) {
        g->setColWidth(c, 1200);
        g->setColAlignment(c, FlexAlign::CenterCenter);
    }
    for (int r = 0; r < 4; ++r)
        SetHeading(g, r, 0, QString::fromLatin1(MeasurementHeadings[r]));
    for (int c = 1; c <= PointCount; ++c)
        SetHeading(g, 0, c, QString::number(c));
    // SetHeading left the current cell on the last heading written, so it is moved back to the
    // first data cell.
    g->setRow(1);
    g->setCol(1);
    g->FitToCells();
    g->Refresh();
}

void frmRoughness::LayOutResultsGrid()
{
    FlexGrid* g = msgRoughnessResults;
    g->Clear();
    g->setRows(8);
    // One column per section between consecutive measuring points: column 1 is headed "1 to 2",
    // column 4 "4 to 5".
    g->setCols(SectionCount + 1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int r = 0; r < 8; ++r)
        g->setRowHeight(r, 350);
    g->setColWidth(0, 2800);
    g->setColAlignment(0, FlexAlign::LeftCenter);
    for (int c = 1; c <= SectionCount; ++c) {
        g->setColWidth(c, 1000);
        g->setColAlignment(c, FlexAlign::CenterCenter);
    }
    for (int r = 0; r < 8; ++r)
        SetHeading(g, r, 0, QString::fromLatin1(ResultHeadings[r]));
    for (int c = 1; c <= SectionCount; ++c)
        SetHeading(g, 0, c, QStringLiteral("%1 to %2").arg(c).arg(c + 1));
    g->setRow(1);
    g->setCol(1);
    g->FitToCells();
    g->Refresh();
}

void frmRoughness::ShowRoughnessMeasurements()
{
    // A CalibScenario outside the scroll bar's range shows the nearest scenario, e.g. 0 shows
    // scenario 1.
    const int s = std::clamp(ctx.calibration.CalibScenario, 1, CalibrationScenarioCount);
    const CalibrationScenario& stored = ctx.calibration.scenarios[static_cast<size_t>(s - 1)];
    // The cell editor is abandoned and the choice list hidden before the cells change under them.
    cells->Abandon();
    comAccLength->hide();
    for (int p = 1; p <= PointCount; ++p) {
        const MeasuringPoint& point = stored.points[static_cast<size_t>(p - 1)];
        msgRoughness->setTextMatrix(LengthRow, p, ValueText(point.chainage));
        msgRoughness->setTextMatrix(ElevationRow, p, ValueText(point.elevation));
        msgRoughness->setTextMatrix(PressureRow, p, ValueText(point.pressure));
    }
    // The previous scenario's results are cleared; they come back only with the next Calculate.
    for (int r = 1; r < 8; ++r)
        for (int c = 1; c <= SectionCount; ++c)
            msgRoughnessResults->setTextMatrix(r, c, QString());
    txtFlowrate->setText(ValueText(stored.flow));
    // A stored unit code past the list's end selects nothing.
    comFlowrateUnits->setCurrentIndex(stored.flowUnit < comFlowrateUnits->count() ? stored.flowUnit
                                                                                  : -1);
    comPressureUnits->setCurrentIndex(
        stored.pressureUnit < comPressureUnits->count() ? stored.pressureUnit : -1);
}

void frmRoughness::hscScenario_Change()
{
    // Cells typed for the scenario being left and not yet calculated are overwritten, as
    // ShowRoughnessMeasurements refills every cell from ctx.calibration.
    const int v = hscScenario->Value();
    lblScenario->setText(QString::number(v));
    fraScenario->setTitle(QStringLiteral("Measuring data (for scenario %1)").arg(v));
    fraResults->setTitle(QStringLiteral("Results (for scenario %1)").arg(v));
    ctx.calibration.CalibScenario = v;
    ShowRoughnessMeasurements();
}

// The choice list lies exactly over a cell of the accumulated-length row
// while that cell is current, showing the cell's own text: the item it
// holds, or the text typed into it when that is no item. It hides as soon as
// its cell stops being current, when the cell is typed into and when another
// scenario fills the grid, so that what it shows is what the cell holds.
void frmRoughness::msgRoughness_Click()
{
    FlexGrid* g = msgRoughness;
    // The clicked cell is remembered so that comAccLength_Click writes into it even after the
    // grid's current cell moves.
    GridRow = static_cast<int16_t>(g->Row());
    GridCol = static_cast<int16_t>(g->Col());
    comAccLength->hide();
    // Only data cells of the accumulated-length row get the list; row 0 and column 0 are headings.
    if (GridRow != LengthRow || GridCol < 1) return;
    const QRect place = twipsGeometry(g);
    // The grid's place in fraScenario plus the cell's offset inside the grid gives the cell's
    // place in fraScenario, which is the list's parent.
    setTwipsGeometry(comAccLength, place.x() + g->CellLeft(), place.y() + g->CellTop(),
                     g->CellWidth(), g->CellHeight());
    const QString cellText = g->Text();
    // findText gives -1 for typed text that is no item, so the list shows the placeholder, the
    // cell's own text, instead of an item.
    comAccLength->setPlaceholderText(cellText);
    comAccLength->setCurrentIndex(comAccLength->findText(cellText));
    comAccLength->raise();
    comAccLength->show();
}

void frmRoughness::msgRoughness_LeaveCell()
{
    comAccLength->hide();
}

// A pick goes into the cell the list lies over.
void frmRoughness::comAccLength_Click()
{
    // Guards against a pick arriving before any length cell was clicked, when GridRow is still 0.
    if (GridRow == LengthRow && GridCol >= 1)
        msgRoughness->setTextMatrix(GridRow, GridCol, comAccLength->currentText());
}

void frmRoughness::Refuse(const QString& what, const QString& text)
{
    // Example: Refuse("flow rate in the Flow rate box", "abc") shows: The flow rate in the Flow
    // rate box "abc" is not a number. Nothing was calculated.
    ctx.ui.msgBox(
        QStringLiteral("The %1 \"%2\" is not a number. Nothing was calculated.").arg(what, text),
        MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Vemora"), this);
}

bool frmRoughness::StoreScenario()
{
    cells->Close();
    // Everything is read into a local scenario that is copied into the store only at the end, so
    // any refusal leaves the stored scenario as it was.
    CalibrationScenario entered;
    if (!ReadEntry(txtFlowrate->Text(), entered.flow)) {
        Refuse(QStringLiteral("flow rate in the Flow rate box"), txtFlowrate->Text());
        txtFlowrate->setFocus();
        return false;
    }
    // The unit codes are list positions; -1 is stored when nothing is chosen.
    entered.flowUnit = comFlowrateUnits->currentIndex();
    entered.pressureUnit = comPressureUnits->currentIndex();
    for (int p = 1; p <= PointCount; ++p) {
        MeasuringPoint& point = entered.points[static_cast<size_t>(p - 1)];
        // Indexed by grid row, so row 2 reads into elevation; the entry at 0 stays unused because
        // r starts at LengthRow.
        std::optional<double>* fields[] = {nullptr, &point.chainage, &point.elevation,
                                           &point.pressure};
        for (int r = LengthRow; r <= PressureRow; ++r) {
            const QString text = msgRoughness->TextMatrix(r, p);
            if (!ReadEntry(text, *fields[r])) {
                // Example: "x" in the pressure row of point 3 gives: The measured pressure of
                // measuring point 3 "x" is not a number. Nothing was calculated.
                Refuse(QStringLiteral("%1 of measuring point %2")
                           .arg(QString::fromLatin1(RowQuantities[r]))
                           .arg(p),
                       text);
                cells->FocusCell(r, p);
                return false;
            }
        }
    }
    // A non-zero partly.point names a point with some values but not all; the message gives that
    // point, the scenario and the missing quantity, and the focus goes to the missing cell.
    if (const PartlyEnteredPoint partly = FindPartlyEnteredPoint(entered); partly.point) {
        const std::string message =
            Worded(AnalysisText::PointPartlyEntered,
                   {std::to_string(partly.point), std::to_string(ctx.calibration.CalibScenario),
                    RowQuantities[partly.missing]});
        ctx.ui.msgBox(QString::fromStdString(message), MsgButtons::OK, MsgIcon::Exclamation,
                      QStringLiteral("Vemora"), this);
        cells->FocusCell(partly.missing, partly.point);
        return false;
    }
    // Indexed by CalibScenario without a clamp; sscCalculate_Click sets it from the scroll bar
    // just before calling this.
    ctx.calibration.scenarios[static_cast<size_t>(ctx.calibration.CalibScenario - 1)] = entered;
    return true;
}

void frmRoughness::sscCalculate_Click()
{
    // Makes the index used by StoreScenario and ShowResults the scenario on screen.
    ctx.calibration.CalibScenario = hscScenario->Value();
    if (!StoreScenario()) return;
    // Every scenario is recalibrated, not only the one just stored, against the profile of all
    // NodeCount nodes built from the store and results.
    const CalibrationProfile profile =
        CalibrationProfileOf(ctx.store, ctx.results, ctx.store.NodeCount);
    ctx.calibration.results = CalibrateRoughness(ctx.calibration.scenarios, profile);
    ShowResults();
}

// The scenario on screen; a section without results shows empty cells.
void frmRoughness::ShowResults()
{
    const ScenarioCalibration& shown =
        ctx.calibration.results[static_cast<size_t>(ctx.calibration.CalibScenario - 1)];
    for (int j = 1; j <= SectionCount; ++j) {
        const CalibrationSection& section = shown.sections[static_cast<size_t>(j - 1)];
        // Row r takes entry r - 1: row 1 (Colebrook-White) gets entry 0 and row 7 (Reynolds
        // number) gets entry 6.
        const auto texts = CalibrationGridTexts(section);
        for (int r = 1; r < 8; ++r)
            msgRoughnessResults->setTextMatrix(
                r, j,
                section.measured ? QString::fromUtf8(texts[static_cast<size_t>(r - 1)])
                                 : QString());
    }
    // The current cell goes back to the first result cell before the redraw.
    msgRoughnessResults->setCol(1);
    msgRoughnessResults->setRow(1);
    msgRoughnessResults->Refresh();
}

// The view opens beside this window, which only hides so that the grid
// keeps what was typed.
void frmRoughness::sscViewGraph_Click()
{
    cells->Close();
    // A null from Load means the view is not loaded, and this window then stays as it is.
    RoughnessViewWindow* view = ctx.windows.roughnessView.Load();
    if (!view) return;
    ShowWorkingWindow(ctx, view);
    placeAtWorkAreaCorner(view->widget());
    HideWorkingWindow(ctx, this);
}

void frmRoughness::sscPrevious_Click()
{
    // The profile view is shown only if it is still loaded; this window is unloaded either way, so
    // the grid's typed text goes while ctx.calibration keeps the stored scenarios.
    if (ProfileViewWindow* profile = ctx.windows.profileView.Get()) ShowWorkingWindow(ctx, profile);
    ctx.windows.roughness.Unload();
}

void frmRoughness::sscHelp_Click()
{
    ctx.ui.showHelp(HelpTopic);
}

} // namespace vemora
