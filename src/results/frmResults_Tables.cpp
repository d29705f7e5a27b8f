// The result tables (demand and yield, income and expenditure, node table)
// and the cost tables (capital cost build-up, annual costs of one year).
#include <QLabel>
#include <algorithm>

#include "app/AppContext.h"
#include "engine/CapitalCostLines.h"
#include "engine/EngineMath.h"
#include "engine/NumberFormat.h"
#include "graphs/GraphUnits.h"
#include "graphs/ProfileGraph.h"
#include "platform/FlexGrid.h"
#include "platform/ScrollBar.h"
#include "platform/Twips.h"
#include "project/Currency.h"
#include "project/NodeTypes.h"
#include "project/ProjectOptions.h"
#include "project/ProjectYears.h"
#include "project/SystemType.h"
#include "results/frmResults.h"

namespace vemora {

namespace {

// Result tables: column 0 1050 twips wide and the others 1450, every column
// centred, heading rows 500 twips high and data rows 350.
constexpr int YearColumnWidth = 1050;
constexpr int ValueColumnWidth = 1450;
constexpr int HeadingRowHeight = 500;
constexpr int DataRowHeight = 350;

// Converts the engine's std::string results to the QString that every grid cell takes.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// An amount after the currency symbol, with thousands separators.
QString Amount(const QString& symbol, float value, int decimals)
{
    // The decimals differ by table: whole units in the income and capital tables, two places in
    // the annual cost table.
    return symbol + Text(FormatThousands(value, decimals));
}

// Clears the grid and gives it the result tables' layout.
void LayOutResultTable(FlexGrid* g, int rows, int cols, int headingRows)
{
    // Clear comes first so that text left by the table shown before does not survive into the new
    // layout; cells a fill leaves unwritten read blank.
    g->Clear();
    g->setRows(rows);
    g->setFixedRows(headingRows);
    g->setCols(cols);
    g->setFixedCols(1);
    for (int c = 0; c < cols; ++c) {
        g->setColAlignment(c, FlexAlign::CenterCenter);
        g->setColWidth(c, c == 0 ? YearColumnWidth : ValueColumnWidth);
    }
    // Rows below headingRows are the fixed heading rows; with two, rows 0 and 1 get 500 twips and
    // rows from 2 on get 350.
    for (int r = 0; r < rows; ++r)
        g->setRowHeight(r, r < headingRows ? HeadingRowHeight : DataRowHeight);
}

// A bold cell, made current, as heading cells are written.
void BoldCell(FlexGrid* g, int r, int c, const QString& text)
{
    // Setting row and column makes this the current cell, so the bold font and the text go to it
    // alone.
    g->setRow(r);
    g->setCol(c);
    g->setCellFontBold(true);
    g->setText(text);
}

} // namespace

// ---- Result tables -------------------------------------------------------------

// A table filled afresh shows its first rows and columns, wherever the
// table it replaced was scrolled to.
void frmResults::FinishTable(FlexGrid* g, int row)
{
    // The current cell lands in the first value column, on the row the caller names as its first
    // data row: 2 for demand and yield, 1 for the other tables.
    g->setRow(row);
    g->setCol(1);
    // TopRow and LeftCol are set to the first scrollable row and column, which is what undoes the
    // scroll position of the table replaced.
    g->setTopRow(g->FixedRows());
    g->setLeftCol(g->FixedCols());
    g->Refresh();
}

void frmResults::FillDemandYieldTable()
{
    const ProjectStore& s = ctx.store;
    const ResultsStore& r = ctx.results;
    const int years = UsedDesignLife(s);
    const bool pumping = IsPumping(s);
    FlexGrid* g = msgSystem;
    // There are two heading rows, captions in row 0 and the flow unit in row 1, so year y goes to
    // row y + 1 and the rows run to years + 1; the pumping-hours column exists only for pumping
    // systems.
    LayOutResultTable(g, years + 2, pumping ? 5 : 4, 2);

    BoldCell(g, 0, 0, QStringLiteral("Year"));
    BoldCell(g, 0, 1, QStringLiteral("Yield"));
    BoldCell(g, 0, 2, QStringLiteral("Demand supplied"));
    BoldCell(g, 0, 3, QStringLiteral("Demand shortage"));
    if (pumping) BoldCell(g, 0, 4, QStringLiteral("Pumping hours"));
    const QString unit = Text(DemandFlowUnit(s).Text);
    // Only the three flow columns get a unit; the pumping-hours column's second heading row stays
    // empty.
    for (int c = 1; c <= 3; ++c)
        BoldCell(g, 1, c, unit);

    for (int y = 1; y <= years; ++y) {
        const float flow = r.YearFlow[y];
        // For pumping, the yearly flow is scaled by the share of the day pumped and then converted
        // to the demand unit; e.g. 12 pumping hours, a flow of 48 and a factor of 2 give 12 × 48 /
        // 24 / 2 = 12. Gravity flow is only converted.
        const float yield =
            pumping ? static_cast<float>(s.PumpingHours) * flow / 24.0f / r.DemandUnitFactor
                    : flow / r.DemandUnitFactor;
        // Supplied is that year's demand less its shortage, so the supplied and shortage columns
        // add up to the demand.
        const float demand = HasVaryingDemand(s) ? s.YearDemand[y] : s.FixedDemand;
        const float supplied = demand - r.YearShortage[y];
        // Column 0 shows the calendar year of operating year y, not the index.
        g->setTextMatrix(y + 1, 0, QString::number(OperatingCalendarYear(s, y)));
        g->setTextMatrix(y + 1, 1, Text(FormatFixed(yield, 3)));
        g->setTextMatrix(y + 1, 2, Text(FormatFixed(supplied, 3)));
        g->setTextMatrix(y + 1, 3, Text(FormatFixed(r.YearShortage[y], 3)));
        if (pumping) g->setTextMatrix(y + 1, 4, Text(FormatFixed(r.YearPumpingHours[y], 2)));
    }
    FinishTable(g, 2);
}

void frmResults::FillIncomeExpenditureTable()
{
    const ProjectStore& s = ctx.store;
    const ResultsStore& r = ctx.results;
    // Construction years before the first operating year, none when the
    // supply would start before the base year; the rows stop at the last
    // year the series hold.
    const int construction = std::clamp(s.SupplyStartYear - s.BaseYear, 0, MaxYears);
    // Example: supply starting 2 years after the base year with a 20-year design life gives 22
    // rows, rows 1 and 2 being construction years; a total above MaxYears is cut to MaxYears.
    const int rows = std::min(construction + UsedDesignLife(s), MaxYears);
    const bool pumping = IsPumping(s);
    FlexGrid* g = msgSystem;
    LayOutResultTable(g, rows + 1, pumping ? 7 : 6, 1);

    const char* const headings[] = {"Year",         "Income",           "Total expenditure",
                                    "Capital cost", "Maintenance cost", "Operational cost",
                                    "Energy cost"};
    // The loop runs to Cols(), so the last heading, energy cost, is written only when the pumping
    // layout gave the grid seven columns.
    for (int c = 0; c < g->Cols(); ++c)
        BoldCell(g, 0, c, QString::fromLatin1(headings[c]));

    const QString symbol = Text(CurrencySymbol(s.CurrencyCode));
    const auto money = [&](float value) { return Amount(symbol, value, 0); };
    // Construction rows show this zero for income and running costs, which have no operating year
    // to index.
    const QString none = symbol + QStringLiteral("0");
    for (int i = 1; i <= rows; ++i) {
        const bool building = i <= construction;
        // With 2 construction years, row 3 is operating year 1; on construction rows y is zero or
        // negative and is read only where building is false.
        const int y = i - construction; // operating year, from 1
        // Row i is calendar year BaseYear + i - 1, so row 1 is the base year itself.
        g->setTextMatrix(i, 0, QString::number(s.BaseYear + i - 1));
        g->setTextMatrix(i, 1, building ? none : money(r.YearIncome[y]));
        // Expenditure and capital are indexed by the row, counted from the base year, so they have
        // values in construction years too; the other series are indexed by operating year.
        g->setTextMatrix(i, 2, money(r.YearExpenditure[i]));
        g->setTextMatrix(i, 3, money(r.YearCapital[i]));
        g->setTextMatrix(i, 4, building ? none : money(r.YearMaintenance[y]));
        g->setTextMatrix(i, 5, building ? none : money(r.YearOperational[y]));
        if (pumping) g->setTextMatrix(i, 6, building ? none : money(r.YearEnergy[y]));
    }
    FinishTable(g, 1);
}

void frmResults::FillHydraulicProfileTable()
{
    const ProjectStore& s = ctx.store;
    const ResultsStore& r = ctx.results;
    // The node count and the selected year are clamped to the store's array bounds; a count of
    // zero or less leaves only the heading row.
    const int nodes = std::clamp<int>(s.NodeCount, 0, MaxNodes);
    const int year = std::clamp<int>(ctx.view.SelectedYear, 1, MaxYears);
    FlexGrid* g = msgHydraulic;
    LayOutResultTable(g, nodes + 1, 6, 1);

    // A unit with no text gives no parentheses, leaving the bare caption.
    const auto caption = [](int unit) {
        const std::string text = LengthUnit(unit).Text;
        return text.empty() ? QString() : Text("(" + text + ")");
    };
    const QString chainage = caption(s.ChainageUnit);
    const QString elevation = caption(s.ElevationUnit);
    BoldCell(g, 0, 0, QStringLiteral("Number"));
    BoldCell(g, 0, 1, QStringLiteral("Accumulated length ") + chainage);
    BoldCell(g, 0, 2, QStringLiteral("Elevation ") + elevation);
    BoldCell(g, 0, 3, QStringLiteral("Hydraulic gradeline ") + elevation);
    BoldCell(g, 0, 4, QStringLiteral("Pressure ") + elevation);
    BoldCell(g, 0, 5, QStringLiteral("Component"));

    for (int i = 1; i <= nodes; ++i) {
        g->setTextMatrix(i, 0, QString::number(i));
        g->setTextMatrix(i, 1, Text(FormatGeneral(s.NodeAccumulatedLength[i])));
        g->setTextMatrix(i, 2, Text(FormatGeneral(s.NodeElevation[i])));
        // The level and the pressure show at single precision.
        if (const auto level = NodeGradelineLevel(s, r, i, year)) {
            const float h = static_cast<float>(*level);
            g->setTextMatrix(i, 3, Text(FormatNoLeadingZero(h, 3)));
            // Pressure is the gradeline level minus the ground elevation, in the elevation unit;
            // e.g. level 105.250 over elevation 100 gives 5.250, and a negative result means the
            // gradeline lies below the node.
            g->setTextMatrix(i, 4, Text(FormatNoLeadingZero(h - s.NodeElevation[i], 3)));
        }
        g->setTextMatrix(i, 5, QString::fromUtf8(NodeTypeNames(s.NodeTypeCode[i])));
    }
    FinishTable(g, 1);
}

// ---- Cost tables ---------------------------------------------------------------

void frmResults::ShowCostTables()
{
    // The annual table must be laid out before ShowAnnualAmounts writes into its value column,
    // because the amounts fill rows that the layout creates.
    FillCapitalCostTable();
    LayOutAnnualCostTable();

    // The scroll bar offers the years of the design life; the amounts shown
    // are always those of the year it shows.
    hsbAnnual->setMax(LastShownYear(ctx.store));
    // The bar's value is read only after its new maximum is set.
    ShowAnnualAmounts(hsbAnnual->Value());
}

void frmResults::FillCapitalCostTable()
{
    const ProjectStore& s = ctx.store;
    const QString symbol = Text(CurrencySymbol(s.CurrencyCode));
    const auto amount = [&](float value) { return Amount(symbol, value, 0); };

    FlexGrid* g = msgCost;
    g->Clear();
    // Fifteen rows: one heading row, and one row for each of the fourteen lines below, written in
    // order from row 1.
    g->setRows(15);
    g->setFixedRows(1);
    g->setCols(2);
    g->setFixedCols(1);
    for (int row = 1; row < 15; ++row)
        g->setRowHeight(row, DataRowHeight);
    // Amounts are right-aligned so the figures line up by their last digit.
    g->setColAlignment(1, FlexAlign::RightCenter);
    g->setColWidth(0, 2700);
    g->setColWidth(1, 1800);

    // The amounts arrive already built up by BuildCapitalCostLines; this method only formats them,
    // so the captions here must stay in step with its fields.
    const CapitalCostLines l = BuildCapitalCostLines(s, ctx.results);
    // The mark-up percentages read as entered ("7.5%", "10%").
    const QString prelim = Text(FormatGeneral(s.PrelimGeneralPercent));
    const QString contingency = Text(FormatGeneral(s.ContingencyPercent));
    struct Line
    {
        QString caption;
        float amount;
        bool bold;
    };
    const Line lines[] = {
        {QStringLiteral("Pipeline cost"), l.Pipeline, false},
        {QStringLiteral("Mechanical cost"), l.Mechanical, false},
        {QStringLiteral("Electrical cost"), l.Electrical, false},
        {QStringLiteral("Sub total"), l.Subtotal1, true},
        {QStringLiteral("Preliminary & General (") + prelim + QStringLiteral("%)"), l.PrelimGeneral,
         false},
        {QStringLiteral("Sub total"), l.Subtotal2, true},
        {QStringLiteral("Contingencies (") + contingency + QStringLiteral("%)"), l.Contingencies,
         false},
        {QStringLiteral("Escalation"), l.Escalation, false},
        {QStringLiteral("Sub total"), l.Subtotal3, true},
        {QStringLiteral("Consulting fees (fee scale 2002)"), l.ConsultingFees, false},
        {QStringLiteral("Administration and management"), l.Administration, false},
        {QStringLiteral("Total construction cost"), l.ConstructionTotal, true},
        {QStringLiteral("VAT 14%"), l.Vat, false},
        {QStringLiteral("Total capital cost"), l.TotalCapitalCost, true},
    };
    BoldCell(g, 0, 0, QStringLiteral("Description"));
    BoldCell(g, 0, 1, QStringLiteral("Amount"));
    int row = 1;
    // Both cells of a line get the line's bold flag, so the sub totals and totals are bold across
    // both columns.
    for (const Line& line : lines) {
        g->setRow(row++);
        for (int c = 0; c < 2; ++c) {
            g->setCol(c);
            g->setCellFontBold(line.bold);
            g->setText(c == 0 ? line.caption : amount(line.amount));
        }
    }
    // Merging is turned on for the heading row and for both columns.
    g->setMergeRow(0, true);
    g->setMergeCol(0, true);
    g->setMergeCol(1, true);
    g->Refresh();
}

void frmResults::LayOutAnnualCostTable()
{
    const bool pumping = IsPumping(ctx.store);
    // One heading row, the operational row and three maintenance rows make 5; pumping adds an
    // energy row, making 6.
    const int rows = pumping ? 6 : 5;
    FlexGrid* a = msgAnnualCost;
    a->Clear();
    a->setRows(rows);
    a->setFixedRows(1);
    a->setCols(3);
    // The two fixed columns hold captions; only column 2 holds amounts, which ShowAnnualAmounts
    // fills.
    a->setFixedCols(2);
    for (int r = 1; r < rows; ++r)
        a->setRowHeight(r, DataRowHeight);
    a->setColAlignment(0, FlexAlign::LeftCenter);
    a->setColAlignment(1, FlexAlign::LeftCenter);
    a->setColAlignment(2, FlexAlign::RightCenter);
    a->setColWidth(0, 1700);
    a->setColWidth(1, 1100);
    a->setColWidth(2, 1800);
    BoldCell(a, 0, 0, QStringLiteral("Description"));
    BoldCell(a, 0, 1, QStringLiteral("Description"));
    BoldCell(a, 0, 2, QStringLiteral("Amount"));
    const QString operational = QStringLiteral("Total annual operational cost");
    const QString maintenance = QStringLiteral("Total annual maintenance cost");
    // The operational caption goes into both description columns, and the maintenance caption
    // repeats down rows 2 to 4 of column 0, so the merge settings below can join equal
    // neighbouring cells into one caption.
    a->setTextMatrix(1, 0, operational);
    a->setTextMatrix(1, 1, operational);
    const char* const parts[] = {"Pipeline", "Mechanical", "Electrical"};
    for (int k = 0; k < 3; ++k) {
        a->setTextMatrix(2 + k, 0, maintenance);
        a->setTextMatrix(2 + k, 1, QString::fromLatin1(parts[k]));
    }
    if (pumping) {
        a->setTextMatrix(5, 0, QStringLiteral("Total annual energy cost"));
        a->setTextMatrix(5, 1, QStringLiteral("Total annual energy cost"));
        a->setMergeRow(5, true);
    }
    for (int r : {0, 1, 2})
        a->setMergeRow(r, true);
    a->setMergeCol(0, true);
    a->setMergeCol(1, true);
    // The pumping height is 350 twips more, one data row's height, for the energy row.
    a->resize(a->width(), twipsToPixels(pumping ? 2090 : 1740));
}

void frmResults::ShowAnnualAmounts(int year)
{
    const ProjectStore& s = ctx.store;
    const ResultsStore& r = ctx.results;
    // The year is clamped to the series bounds, so a scroll value outside 1..MaxYears shows the
    // nearest year, and the label names the clamped year.
    const int y = std::clamp(year, 1, MaxYears);
    const QString symbol = Text(CurrencySymbol(s.CurrencyCode));
    const auto amount = [&](float value) { return Amount(symbol, value, 2); };
    FlexGrid* a = msgAnnualCost;
    a->setTextMatrix(1, 2, amount(r.YearOperational[y]));
    a->setTextMatrix(2, 2, amount(r.YearPipelineMaintenance[y]));
    a->setTextMatrix(3, 2, amount(r.YearMechanicalMaintenance[y]));
    a->setTextMatrix(4, 2, amount(r.YearElectricalMaintenance[y]));
    // The energy row exists only in the pumping layout, so the grid's row count decides whether it
    // is written.
    if (a->Rows() > 5) a->setTextMatrix(5, 2, amount(r.YearEnergy[y]));
    // The current cell goes back to the operational row.
    a->setRow(1);
    a->setCol(1);
    lblAnnual->setText(QStringLiteral("Year : %1").arg(y));
    a->Refresh();
}

void frmResults::hsbAnnual_Change()
{
    // Each change of the scroll bar rewrites only the amounts and the year label; the layout made
    // by ShowCostTables stays.
    ShowAnnualAmounts(hsbAnnual->Value());
}

} // namespace vemora
