// The hydraulic analysis table: 27 nodes a page, the flow and pumping head
// line, node rows from the results, and the values that cannot print.
#include <map>

#include "ReportsFixture.h"
#include "app/PrintFailure.h"
#include "engine/NumberFormat.h"
#include "reports/Reports.h"

namespace vemora::test {
namespace {

// Fixture that prints the hydraulic analysis table for a chosen year and reads one node row back
// by print column.
class HydraulicReportTest : public ReportsTest
{
  protected:
    // The texts of the node row numbered `number`, by print column.
    static std::map<int, QString> Row(const RecordedPage& page, const QString& number)
    {
        // Finds the node number at tab 5. It then collects every text whose baseline lies within
        // 0.01 of it, keyed by tab. If a later text has the same tab, it overwrites the earlier
        // one.
        std::map<int, QString> row;
        for (const PageText& n : page.texts) {
            if (n.tab != 5 || n.text != number) continue;
            for (const PageText& t : page.texts)
                if (std::abs(t.pos.y() - n.pos.y()) < 0.01) row[t.tab] = t.text;
        }
        return row;
    }

    std::optional<QString> Print(int year = 1)
    {
        // printYear must be set before Record, because it selects the year of the results that the
        // table prints.
        printYear = year;
        return Record({ReportBox::TextHydraulic});
    }
};

TEST_F(HydraulicReportTest, TwentySevenNodesAPage)
{
    Open(*RisingMain(27, 10));
    Analyse();
    EXPECT_FALSE(Print());
    ASSERT_EQ(pages().size(), 2u); // the break after node 27 leaves a page of headings
    EXPECT_NE(pages()[0].findText("27"), nullptr);
    EXPECT_NE(pages()[1].findText("HYDRAULIC ANALYSIS"), nullptr);
    EXPECT_NE(pages()[1].findText("Description"), nullptr);
    EXPECT_EQ(pages()[1].findText("1"), nullptr);
    EXPECT_DOUBLE_EQ(pages()[0].lines[3].from.y(), 241); // the footer of a continued page
}

TEST_F(HydraulicReportTest, FiveHundredNodesTakeNineteenPages)
{
    Open(*RisingMain(500, 10));
    Analyse();
    EXPECT_FALSE(Print());
    // At 27 nodes a page, 18 pages hold 27 × 18 = 486 nodes, so nodes 487 to 500 fill page 19.
    ASSERT_EQ(pages().size(), 19u);
    EXPECT_NE(pages()[18].findText("487"), nullptr);
    EXPECT_NE(pages()[18].findText("500"), nullptr);
    EXPECT_NE(pages()[17].findText("486"), nullptr);
}

TEST_F(HydraulicReportTest, RowsShowTheGradelineAndPressureOfTheYear)
{
    auto project = GravityProject(100, 0, {{100, 0}, {60, 800}, {0, 2000}});
    // With these years, year 3 is expected to print as "Year: 2003", which is SupplyStartYear + 3
    // − 1.
    project->SupplyStartYear = 2001;
    project->BaseYear = 2000;
    Open(*project);
    Analyse();
    // The code is changed in both the store and its record, so neither copy holds a valid node
    // type when the report prints.
    ctx.store.NodeTypeCode[2] = 12; // from a damaged file
    ctx.store.ProjectRec.NodeTypeCode[2] = 12;
    EXPECT_FALSE(Print(3));
    const RecordedPage& page = pages()[0];
    EXPECT_NE(page.findText("Year: 2003"), nullptr);
    // A gravity project prints a flow line but no pumping head.
    EXPECT_EQ(page.findTextStartingWith("Pumping head"), nullptr);
    EXPECT_NE(page.findTextStartingWith("Flow rate: "), nullptr);
    const ResultsStore& r = ctx.results;
    auto three = [](double v) { return QString::fromStdString(FormatThreeDecimals(v)); };
    // The first node of a gravity system stands at the start reservoir level.
    auto row1 = Row(page, "1");
    // Tab 11 holds the distance, tab 24 the elevation, tab 36 the gradeline and tab 49 the
    // pressure, which is the gradeline less the elevation. Gradeline indices start at 0, so row 1
    // reads Gradeline(0, 3).
    EXPECT_EQ(row1[11], " 0 ");
    EXPECT_EQ(row1[24], " 100 ");
    EXPECT_EQ(row1[36], three(r.Gradeline(0, 3)));
    EXPECT_EQ(row1[49], three(r.Gradeline(0, 3) - 100));
    // The description is padded to 20 characters in the fixed-width Courier New font, so the
    // columns line up.
    EXPECT_EQ(row1[61], "Node" + QString(16, ' '));
    // A node type outside the table prints no description.
    auto row2 = Row(page, "2");
    EXPECT_EQ(row2[11], " 800 ");
    EXPECT_EQ(row2[36], three(r.Gradeline(1, 3)));
    EXPECT_EQ(row2[49], three(r.Gradeline(1, 3) - 60));
    EXPECT_EQ(row2[61], "");
    EXPECT_EQ(page.findText("Node")->font.name, "Courier New");
}

TEST_F(HydraulicReportTest, ThePumpingHeadTakesTheStartLevelInItsOwnUnit)
{
    auto project = RisingMain(3, 10);
    project->StartReservoirLevelUnit = 2;    // ft
    project->StartReservoirLevel = 32.8084f; // 10 m
    Open(*project);
    Analyse();
    EXPECT_FALSE(Print());
    // 32.8084 ft × 0.3048 = 10.000 m, so the printed head is the gradeline less 10 m, as the check
    // below confirms.
    const double head = ctx.results.Gradeline(1, 1) - 32.8084f * 0.3048f;
    EXPECT_NE(pages()[0].findTextStartingWith(
                  "Pumping head: " + QString::fromStdString(FormatThreeDecimals(head)) + " m"),
              nullptr);
    EXPECT_NEAR(head, ctx.results.Gradeline(1, 1) - 10, 0.001);
}

TEST_F(HydraulicReportTest, AZeroUnitFactorOrAValueNotFiniteStopsTheReport)
{
    Open(*RisingMain(3, 10));
    Analyse();
    const QString message =
        "Could not print the Hydraulic Analysis results ! Check the obtained results.";
    ctx.results.LevelUnitFactor = 0;
    EXPECT_EQ(Print(), message);

    // Each fault is undone before the next one is set, so each print fails for one cause only.
    ctx.results.LevelUnitFactor = 1;
    ctx.results.Gradeline(2, 1) = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Print(), message);
    ctx.results.Gradeline(2, 1) = 0;
    ctx.results.YearFlow[1] = std::nanf("");
    EXPECT_EQ(Print(), message);
    // This looks through every page recorded by all three failed runs.
    for (const RecordedPage& page : pages())
        for (const PageText& t : page.texts)
            EXPECT_FALSE(t.text.contains("inf") || t.text.contains("nan")) << t.text.toStdString();
}

} // namespace
} // namespace vemora::test
