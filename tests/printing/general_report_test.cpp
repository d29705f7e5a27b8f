// The general data report from the input window as it stands: the demand
// table's pages, the fixed demand line, reservoir levels with their own
// units and the pump data.
#include "ReportsFixture.h"
#include "reports/Reports.h"
#include "support/PrintingPages.h"

namespace vemora::test {
namespace {

// Fixture that builds a gravity project with a year-by-year demand, prints the general data report
// onto the recording device and counts the pages that carry a given text.
class GeneralReportTest : public ReportsTest
{
  protected:
    // A gravity project with a varying demand of `years` years.
    void OpenVarying(int years)
    {
        auto project = GravityProject(100, 0, {{100, 0}, {0, 1000}});
        project->DesignLife = static_cast<int16_t>(years);
        // Mode 1 makes the report print the "Varying demand" table. Without it, the project keeps
        // a fixed demand and prints one demand line, as the third test shows.
        project->DemandMode = 1;
        // The table is filled from index 1, one value per year, and the values differ: year 1
        // gives 51 and year 100 gives 150.
        for (int y = 1; y <= years; ++y)
            project->YearDemand[y] = 50.0f + y;
        Open(*project);
    }

    void Print() { PrintOnto(device, ctx, PrintGeneralData); }

    int PagesWith(const QString& text) const
    {
        // Each page adds at most 1, because the bool converts to 0 or 1, so the count is of pages,
        // not of matches.
        int n = 0;
        for (const RecordedPage& page : pages())
            n += page.findTextStartingWith(text) != nullptr;
        return n;
    }
};

TEST_F(GeneralReportTest, AHundredYearsOfDemandTakeFivePages)
{
    OpenVarying(100);
    Print();
    // 100 rows split as 23 on the first page and 25 on each continued page: 23 + 3 × 25 = 98,
    // which leaves years 99 and 100 for page 5.
    ASSERT_EQ(pages().size(), 5u);
    EXPECT_EQ(PagesWith("GENERAL PROJECT DATA: GRAVITY SYSTEM"), 5);
    EXPECT_EQ(PagesWith("Demand ("), 5);
    // Years 1-23, 24-48, 49-73, 74-98 and 99-100.
    const int firstYears[] = {1, 24, 49, 74, 99};
    for (int p = 0; p < 5; ++p) {
        const RecordedPage& page = pages()[static_cast<size_t>(p)];
        EXPECT_NE(page.findText(QString::number(firstYears[p])), nullptr) << "page " << p + 1;
        if (p > 0) {
            // The year just before a page's first year must not show on that page, so no row is
            // repeated across a break.
            EXPECT_EQ(page.findText(QString::number(firstYears[p] - 1)), nullptr);
        }
    }
    EXPECT_NE(pages()[0].findText("Varying demand"), nullptr);
    EXPECT_NE(pages()[4].findText("Reservoir levels"), nullptr);
    // The footer of a continued page at 240 mm, of the last at 245 mm.
    EXPECT_DOUBLE_EQ(pages()[0].lines[1].from.y(), 241);
    EXPECT_DOUBLE_EQ(pages()[4].lines[1].from.y(), 246);
}

TEST_F(GeneralReportTest, TwentyThreeYearsBreakAtTheEndOfTheTable)
{
    // 23 years exactly fill the first page's table, so the reservoir levels move to a second page,
    // which repeats the demand heading.
    OpenVarying(23);
    Print();
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_NE(pages()[1].findTextStartingWith("Demand ("), nullptr);
    EXPECT_NE(pages()[1].findText("Reservoir levels"), nullptr);
    EXPECT_NE(pages()[1].findText("Page 2"), nullptr);
}

TEST_F(GeneralReportTest, AGravityFixedDemandPrintsOneLineAndBothLevels)
{
    // DemandMode is left unset here, so the demand prints as one line with no year column.
    Open(*GravityProject(100, 0, {{100, 0}, {0, 1000}}));
    Print();
    ASSERT_EQ(pages().size(), 1u);
    const RecordedPage& page = pages()[0];
    EXPECT_NE(page.findText("Fixed demand"), nullptr);
    EXPECT_NE(page.findTextStartingWith("Demand: 100 "), nullptr);
    EXPECT_EQ(page.findText("Year"), nullptr);
    EXPECT_NE(page.findText("Top reservoir water level:"), nullptr);
    // Labels and values are checked by tab, so a label that moves to another column fails the test
    // even when its text is right.
    EXPECT_EQ(page.findText("Top reservoir water level:")->tab, 9);
    EXPECT_EQ(page.findTextStartingWith("100 ")->tab, 40); // the top level
    EXPECT_EQ(page.findText("Pumping system"), nullptr);
    EXPECT_EQ(page.findText("Design life:")->tab, 7);
    EXPECT_EQ(page.findText("10 years")->tab, 30);
}

TEST_F(GeneralReportTest, APumpingProjectPrintsItsLevelsInTheirUnitsAndThePumpCurve)
{
    auto project = RisingMain(3, 10);
    // The start level is stored in feet and must print as stored, followed by its own unit, not
    // converted to metres.
    project->StartReservoirLevelUnit = 2; // ft
    project->StartReservoirLevel = 32.8084f;
    // Four of the six points are all zero. Each of them prints a single "0" at tab 9, while the
    // two entered points print 90 and 85 there, which gives a count of exactly 4.
    SetPumpCurve(*project,
                 {{90, 0.05f, 60}, {85, 0.1f, 70}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    project->PumpType = "Split case";
    project->PumpDescription = "Two in parallel";
    Open(*project);
    Print();
    ASSERT_EQ(pages().size(), 1u);
    const RecordedPage& page = pages()[0];
    EXPECT_NE(page.findText("GENERAL PROJECT DATA: PUMPING SYSTEM"), nullptr);
    const PageText* start = page.findTextStartingWith("32.8084 ");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->text.endsWith("ft"));
    EXPECT_EQ(start->tab, 45);
    const PageText* end = page.findTextStartingWith("60 ");
    ASSERT_NE(end, nullptr);
    // The end level keeps the unit "m" even though the start level uses feet.
    EXPECT_TRUE(end->text.endsWith(" m"));
    EXPECT_NE(page.findText("Specified pump curve"), nullptr);
    EXPECT_NE(page.findText("Efficiency"), nullptr);
    // Six points, those never entered as 0.
    int zeros = 0;
    for (const PageText& t : page.texts)
        zeros += t.text == "0" && t.tab == 9;
    EXPECT_EQ(zeros, 4);
    EXPECT_NE(page.findText("Pump type: Split case"), nullptr);
    EXPECT_NE(page.findText("Two in parallel"), nullptr);
}

} // namespace
} // namespace vemora::test
