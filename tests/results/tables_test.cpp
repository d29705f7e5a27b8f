// The result tables as the system and hydraulic pages show them, filled from
// stores set directly: layout, headings, units, number patterns and the
// bounds that keep every read inside the stores.
#include <QScrollBar>
#include <functional>

#include "ResultsWindowFixture.h"
#include "platform/Twips.h"

namespace vemora::test {
namespace {

class ResultTablesTest : public ResultsWindowTest
{
  protected:
    // The demand and yield table, as the View table format button shows it.
    FlexGrid* DemandTable()
    {
        // Options first, then View table: the grid follows the selected option only when View
        // table is clicked, so clicking in the other order would leave the previous table in
        // place.
        w->ssoDemandCapacity->click();
        w->sscViewTable->click();
        return w->msgSystem;
    }
    // Uses the same msgSystem grid as DemandTable, so whichever of the two helpers ran last
    // decides what that grid holds.
    FlexGrid* IncomeTable()
    {
        w->ssoIncomeExpenditure->click();
        w->sscViewTable->click();
        return w->msgSystem;
    }
    // The hydraulic page's table has its own grid, with one heading row above one row per node.
    FlexGrid* NodeTable()
    {
        w->sscViewHydraulicTable->click();
        return w->msgHydraulic;
    }
};

TEST_F(ResultTablesTest, DemandTableOfAGravityProject)
{
    FlexGrid* g = DemandTable();
    EXPECT_EQ(g->Rows(), 32); // two heading rows and 30 years
    EXPECT_EQ(g->Cols(), 4);
    EXPECT_EQ(g->FixedRows(), 2);
    const char* const headings[] = {"Year", "Yield", "Demand supplied", "Demand shortage"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(cell(g, 0, c), headings[c]);
        EXPECT_TRUE(g->cellFontBoldAt(0, c));
        EXPECT_EQ(g->ColAlignment(c), FlexAlign::CenterCenter);
    }
    // The year column has no unit, so its second heading row stays blank.
    EXPECT_EQ(cell(g, 1, 0), "");
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(cell(g, 1, c), "Mega liters/day");
        EXPECT_TRUE(g->cellFontBoldAt(1, c));
    }
    // Data row 2 holds year index 1, and row 31 reaches 2030, thirty years later.
    EXPECT_EQ(cell(g, 2, 0), "2001");
    // Flows show three decimals, so a shortage of 0 still shows as 0.000.
    EXPECT_EQ(cell(g, 2, 1), "12.500");
    EXPECT_EQ(cell(g, 2, 2), "10.000");
    EXPECT_EQ(cell(g, 2, 3), "0.000");
    EXPECT_FALSE(g->cellFontBoldAt(2, 1));
    EXPECT_EQ(cell(g, 31, 0), "2030");
    // The year column is narrower than the value columns.
    EXPECT_EQ(g->ColWidth(0), 1050);
    EXPECT_EQ(g->ColWidth(3), 1450);
    // Both heading rows are taller (500) than the data rows (350), as in the income table.
    EXPECT_EQ(g->RowHeight(0), 500);
    EXPECT_EQ(g->RowHeight(1), 500);
    EXPECT_EQ(g->RowHeight(2), 350);
    // After a fill, the current cell is the first data row's first value column: below the two
    // heading rows and right of the year.
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
}

TEST_F(ResultTablesTest, DemandTableOfAPumpingProjectAveragesTheYieldOverTheDay)
{
    PumpingStores();
    // Index 1 of each year series feeds data row 2.
    ctx.results.YearShortage[1] = 1.25f;
    ctx.results.YearPumpingHours[1] = 19.5f;
    FlexGrid* g = DemandTable();
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_EQ(cell(g, 0, 4), "Pumping hours");
    EXPECT_EQ(cell(g, 1, 4), "");       // no unit above the hours
    EXPECT_EQ(cell(g, 2, 1), "10.417"); // 12.5 x 20 / 24
    // The 8.750 supplied is the 10.000 of the gravity case less the 1.25 shortage set above.
    EXPECT_EQ(cell(g, 2, 2), "8.750");
    EXPECT_EQ(cell(g, 2, 3), "1.250");
    // Hours show two decimals, unlike the three used for flows.
    EXPECT_EQ(cell(g, 2, 4), "19.50");
}

TEST_F(ResultTablesTest, DemandTableTakesTheVaryingDemandAndItsUnit)
{
    // DemandMode 1 makes the table read the per-year demand and its own unit.
    ctx.store.DemandMode = 1;
    ctx.store.YearDemandUnit = 3; // l/s
    ctx.store.YearDemand[2] = 150;
    ctx.results.DemandUnitFactor = 0.001f;
    ctx.results.YearFlow[2] = 0.12f;
    ctx.results.YearShortage[2] = 30;
    FlexGrid* g = DemandTable();
    // The unit heading row takes the chosen unit's name.
    EXPECT_EQ(cell(g, 1, 1), "l/s");
    // Index 2 lands in data row 3: yield is the flow divided by the factor, 0.12 / 0.001 = 120,
    // and supplied is the demand 150 less the shortage 30, which shows as set.
    EXPECT_EQ(cell(g, 3, 1), "120.000");
    EXPECT_EQ(cell(g, 3, 2), "120.000");
    EXPECT_EQ(cell(g, 3, 3), "30.000");
}

TEST_F(ResultTablesTest, IncomeTableCountsFromTheBaseYear)
{
    // With these years, 2001 and 2002 are construction years and 2003 is the first supply year.
    ctx.store.BaseYear = 2001;
    ctx.store.SupplyStartYear = 2003;
    ResultsStore& r = ctx.results;
    // Expenditure and capital are read by year counted from the base year, so index 1 lands in
    // 2001 and index 3 in 2003.
    r.YearExpenditure[1] = r.YearCapital[1] = 1234567.8f;
    r.YearExpenditure[3] = 5000;
    // Income, maintenance and operational costs are read by operating year, so index 1 lands in
    // 2003.
    r.YearIncome[1] = 7000.4f;
    r.YearMaintenance[1] = 1500;
    r.YearOperational[1] = 2500.5f;
    FlexGrid* g = IncomeTable();
    EXPECT_EQ(g->Rows(), 33); // one heading row and the years 2001 .. 2032
    EXPECT_EQ(g->Cols(), 6);
    EXPECT_EQ(g->FixedRows(), 1);
    const char* const headings[] = {"Year",         "Income",           "Total expenditure",
                                    "Capital cost", "Maintenance cost", "Operational cost"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(cell(g, 0, c), headings[c]);
    EXPECT_EQ(cell(g, 1, 0), "2001");
    // A construction year earns nothing, so 2001 shows R0 even though YearIncome[1] is set.
    EXPECT_EQ(cell(g, 1, 1), "R0");
    // Amounts round to whole units and take thousands separators: 1234567.8 shows as R1,234,568.
    EXPECT_EQ(cell(g, 1, 2), "R1,234,568");
    EXPECT_EQ(cell(g, 1, 3), "R1,234,568");
    EXPECT_EQ(cell(g, 1, 4), "R0");
    // 2002 is still a construction year, so it has no operational cost.
    EXPECT_EQ(cell(g, 2, 5), "R0");
    EXPECT_EQ(cell(g, 3, 0), "2003"); // the first operating year
    EXPECT_EQ(cell(g, 3, 1), "R7,000");
    EXPECT_EQ(cell(g, 3, 2), "R5,000");
    EXPECT_EQ(cell(g, 3, 4), "R1,500");
    EXPECT_EQ(cell(g, 3, 5), "R2,500"); // a half rounds to even
    EXPECT_EQ(cell(g, 32, 0), "2032");
    EXPECT_EQ(g->RowHeight(0), 500);
    // Row 32 is the last year row, and it keeps the data row height.
    EXPECT_EQ(g->RowHeight(32), 350);
}

TEST_F(ResultTablesTest, IncomeTableOfAPumpingProjectInDollars)
{
    PumpingStores();
    // Currency code 1 switches the prefix from R to $.
    ctx.store.CurrencyCode = 1;
    // Energy is read by operating year, like income, so index 1 shows in the second row, the first
    // supply year of this project.
    ctx.results.YearEnergy[1] = 1234567.8f;
    FlexGrid* g = IncomeTable();
    ASSERT_EQ(g->Cols(), 7);
    EXPECT_EQ(cell(g, 0, 6), "Energy cost");
    EXPECT_EQ(cell(g, 1, 6), "$0"); // the construction year
    EXPECT_EQ(cell(g, 2, 6), "$1,234,568");
    EXPECT_EQ(cell(g, 2, 1), "$0");
}

TEST_F(ResultTablesTest, IncomeTableStaysInsideTheYearSeries)
{
    // Supply before the base year: no construction rows, operating year 1 first.
    ctx.store.BaseYear = 2010;
    // Setting the supply year before the base year must not make the rows start before the base
    // year.
    ctx.store.SupplyStartYear = 2005;
    ctx.results.YearIncome[1] = 11;
    FlexGrid* g = IncomeTable();
    // Rows start at the base year, so there are 30 year rows plus the heading row.
    EXPECT_EQ(g->Rows(), 31);
    EXPECT_EQ(cell(g, 1, 0), "2010");
    // Income index 1 lands in the first row because operating year 1 is the base year here.
    EXPECT_EQ(cell(g, 1, 1), "R11");

    // More construction and operating years than the series hold: 100 rows.
    ctx.store.BaseYear = 2000;
    // Eighty construction years plus a design life of 100 would need 180 rows, but the table stops
    // at 100 year rows.
    ctx.store.SupplyStartYear = 2080;
    ctx.store.DesignLife = 100;
    // Operating year 20 is 2080 + 19 = 2099, which is the last row shown, so the read at index 20
    // stays inside the series.
    ctx.results.YearIncome[20] = 22;
    g = IncomeTable();
    EXPECT_EQ(g->Rows(), 101);
    EXPECT_EQ(cell(g, 100, 0), "2099");
    EXPECT_EQ(cell(g, 100, 1), "R22");
}

TEST_F(ResultTablesTest, NodeTableShowsTheGradelineInTheElevationUnit)
{
    ThreeNodes();
    // Code 5 is the component named Air valve.
    ctx.store.NodeTypeCode[2] = 5;
    ctx.store.NodeTypeCode[3] = 42; // no such type
    ResultsStore& r = ctx.results;
    r.Gradeline(0, 1) = 0.5f; // a gravity system's node 1 reads point 0
    r.Gradeline(1, 1) = 105.25f;
    r.Gradeline(2, 1) = 80;
    FlexGrid* g = NodeTable();
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->Cols(), 6);
    const char* const headings[] = {"Number",        "Accumulated length (m)",
                                    "Elevation (m)", "Hydraulic gradeline (m)",
                                    "Pressure (m)",  "Component"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(cell(g, 0, c), headings[c]);
    EXPECT_EQ(cell(g, 1, 0), "1");
    // Accumulated length starts at 0 at the first node.
    EXPECT_EQ(cell(g, 1, 1), "0");
    EXPECT_EQ(cell(g, 3, 1), "1250.5");
    EXPECT_EQ(cell(g, 1, 2), "100");
    // Gradeline values drop the leading zero, so 0.5 shows as .500 and zero as .000.
    EXPECT_EQ(cell(g, 1, 3), ".500");
    // Pressure is gradeline less elevation: 0.5 − 100 = −99.500 for node 1.
    EXPECT_EQ(cell(g, 1, 4), "-99.500");
    EXPECT_EQ(cell(g, 2, 3), "105.250");
    EXPECT_EQ(cell(g, 2, 4), "15.250");
    EXPECT_EQ(cell(g, 3, 4), ".000");
    // Component names carry trailing spaces, which is why the Air valve check trims its cell.
    EXPECT_EQ(cell(g, 1, 5), "Node                ");
    EXPECT_EQ(cell(g, 2, 5).trimmed(), "Air valve");
    EXPECT_EQ(cell(g, 3, 5), ""); // a code without a name shows none
}

TEST_F(ResultTablesTest, NodeTableOfAPumpingProjectInFeet)
{
    PumpingStores();
    ThreeNodes();
    ctx.store.ElevationUnit = 2;          // ft
    ctx.store.ChainageUnit = 3;           // miles
    ctx.results.Gradeline(1, 1) = 30.48f; // a pumping system's node 1 reads point 1
    FlexGrid* g = NodeTable();
    EXPECT_EQ(cell(g, 0, 1), "Accumulated length (miles)");
    EXPECT_EQ(cell(g, 0, 3), "Hydraulic gradeline (ft)");
    // The 30.48 m set above shows as 100.000 because 30.48 m is 100 ft.
    EXPECT_EQ(cell(g, 1, 3), "100.000");
    EXPECT_EQ(cell(g, 1, 4), ".000");
}

TEST_F(ResultTablesTest, NodeTableOfTheChosenYearKeepsItWhileTheBarMoves)
{
    ThreeNodes();
    Refresh();
    // Year index 5 of node 1, read at point 0 as in a gravity system.
    ctx.results.Gradeline(0, 5) = 123;
    // The bar sets the selected year, which the year label shows as 2005.
    w->hscYears->setValue(5);
    EXPECT_EQ(w->lblYear->text(), "2005");
    EXPECT_EQ(ctx.view.SelectedYear, 5);
    FlexGrid* g = NodeTable();
    // The table labels the year it was filled for.
    EXPECT_EQ(w->lblYear1->text(), "Year: 2005");
    EXPECT_EQ(cell(g, 1, 3), "123.000");
    // Moving the bar after the fill leaves both the label and the values as they were until the
    // table is filled again.
    w->hscYears->setValue(6);
    EXPECT_EQ(w->lblYear1->text(), "Year: 2005");
    EXPECT_EQ(cell(g, 1, 3), "123.000");
}

TEST_F(ResultTablesTest, NodeTableWithoutNodesOrWithAnUntrustedCount)
{
    // The node count is clamped to 0 .. MaxNodes, so zero and negative counts leave only the
    // heading row.
    ctx.store.NodeCount = 0;
    EXPECT_EQ(NodeTable()->Rows(), 1);
    ctx.store.NodeCount = -4;
    EXPECT_EQ(NodeTable()->Rows(), 1);
    ctx.store.NodeCount = 30000;
    EXPECT_EQ(NodeTable()->Rows(), MaxNodes + 1);
}

TEST_F(ResultTablesTest, DemandTableOfAnUntrustedDesignLifeStaysInsideTheSeries)
{
    // Design life is clamped to 0 .. MaxYears: 300 gives MaxYears year rows plus two heading rows,
    // while -1 gives the headings alone.
    ctx.store.DesignLife = 300;
    EXPECT_EQ(DemandTable()->Rows(), MaxYears + 2);
    ctx.store.DesignLife = -1;
    EXPECT_EQ(DemandTable()->Rows(), 2);
}

// A table filled afresh shows its first rows and columns, wherever the
// table before it in the same grid was left scrolled.
TEST_F(ResultTablesTest, AFreshTableShowsItsFirstRowsAndColumns)
{
    // Sixty nodes give the node table enough rows to scroll.
    ctx.store.NodeCount = 60;
    // Shown so the scroll bars get real ranges.
    w->show();
    // Each pair fills one table, scrolls it to its far corner, then fills the second into the same
    // grid; the demand and income tables share msgSystem, while the node and duty tables are
    // filled again in place.
    const std::function<FlexGrid*()> demand = [&] { return DemandTable(); },
                                     income = [&] { return IncomeTable(); },
                                     nodes = [&] { return NodeTable(); }, duty = [&] {
                                         // Calls the duty point's click handler directly and hands
                                         // back the duty grid.
                                         w->sscDutypoint_Click();
                                         return w->msgDuty;
                                     };
    for (const auto& [left, filled] : {std::pair{income, demand}, std::pair{demand, income},
                                       std::pair{nodes, nodes}, std::pair{duty, duty}}) {
        FlexGrid* g = left();
        for (QScrollBar* bar : {g->verticalScrollBar(), g->horizontalScrollBar()})
            bar->setValue(bar->maximum());
        // Guards that scrolling really moved past the heading rows, so the checks after the fill
        // prove a reset.
        ASSERT_GT(g->TopRow(), g->FixedRows()) << g->objectName().toStdString();
        filled();
        EXPECT_EQ(g->TopRow(), g->FixedRows()) << g->objectName().toStdString();
        EXPECT_EQ(g->horizontalScrollBar()->value(), 0) << g->objectName().toStdString();
    }
}

} // namespace
} // namespace vemora::test
