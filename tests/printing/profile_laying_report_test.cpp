// The profile and laying data report: 27 nodes a page, the heading on every
// node page, the characteristics page with its lining line, rates and
// conditions in the project's currency and unit words.
#include <QLineEdit>
#include <QRadioButton>

#include <QComboBox>
#include <QLabel>

#include "TextReportFixture.h"
#include "platform/FlexGrid.h"
#include "reports/Reports.h"

namespace vemora::test {
namespace {

// Adds nothing to TextReportTest; the name only groups the profile report tests.
class ProfileReportTest : public TextReportTest
{
};

TEST_F(ProfileReportTest, PagesFollowTheNodeCount)
{
    // Pairs of node count and expected page count: 500 nodes fill 18 pages of 27 (486) and 14 more
    // on a 19th, and the characteristics page makes 20; 27 nodes also give 3, so a node page still
    // follows the 27th row.
    const std::pair<int, int> cases[] = {{2, 2}, {27, 3}, {28, 3}, {500, 20}};
    for (auto [nodes, pages] : cases) {
        Nodes(nodes);
        Show();
        const auto printed = Print(PrintProfileData);
        // Stops this case on a wrong count, since the loop below indexes pages by it; the streamed
        // count names the case.
        ASSERT_EQ(static_cast<int>(printed.size()), pages) << nodes << " nodes";
        // Every page but the last carries the title and the table heading.
        for (size_t k = 0; k + 1 < printed.size(); ++k) {
            EXPECT_TRUE(printed[k].findText("PIPELINE PROFILE DATA: GRAVITY SYSTEM")) << k;
            EXPECT_TRUE(printed[k].findText("Accumulated")) << k;
            EXPECT_TRUE(printed[k].findText("metre")) << k;
        }
        EXPECT_TRUE(printed.back().findText("Pipline characteristics"));
        EXPECT_FALSE(printed.back().findText("Accumulated"));
    }
}

TEST_F(ProfileReportTest, NodeRowsFillPagesOf27InCourier)
{
    Nodes(500);
    Show();
    const auto pages = Print(PrintProfileData);
    // Node 27 closes the first page, node 28 opens the second; the 19th node
    // page holds nodes 487 to 500.
    EXPECT_TRUE(pages[0].findText("27"));
    EXPECT_FALSE(pages[0].findText("28"));
    EXPECT_TRUE(pages[1].findText("28"));
    // Page index 18 starts after 18 × 27 = 486 nodes, so its first node is 487.
    EXPECT_TRUE(pages[18].findText("487"));
    EXPECT_TRUE(pages[18].findText("500"));
    const PageText* node = pages[1].findText("28");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->font.name, "Courier New");
    EXPECT_EQ(node->tab, 5);
    EXPECT_FALSE(node->font.bold);
    // The row's description is the grid's padded node-type name.
    EXPECT_TRUE(pages[0].findTextStartingWith("Node "));
}

TEST_F(ProfileReportTest, HeadingNamesTheUnitListsAndPrintsTheGridAsShown)
{
    Nodes(2);
    Show();
    w->msgProfile->setTextMatrix(2, 1, "12.75"); // typed, not yet saved
    // The report takes the cell from the grid as shown, so the unsaved 12.75 prints, at tab 11.
    const auto pages = Print(PrintProfileData);
    const QString elevation = "(" + w->comElevationUnits->currentText() + ")";
    EXPECT_TRUE(pages[0].findText(elevation));
    const PageText* typed = pages[0].findText("12.75");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->tab, 11);
}

TEST_F(ProfileReportTest, TheLayingLinesInTheProjectsCurrencyAndUnits)
{
    struct Case
    {
        // Codes as the store holds them; the expected lines show 1 and 1 as dollars and feet, 0
        // and 0 as rand and metres.
        int16_t currency, unitSystem;
        // LayingCost index and value: 1 is the laying rate, 2 and 3 rates per cubic unit, 9 a
        // percentage, 12 and 13 depths.
        std::vector<std::pair<int, float>> costs;
        QStringList lines;
    } cases[] = {
        {1,
         1,
         {{1, 80}, {2, 12.5f}, {9, 15}, {12, 3}, {13, 0.5f}},
         {"Laying (incl joining) $80/ft", "Excavation $12.5/ft³", "Rock 15%", "Required cover 3 ft",
          "Excavation lower than pipe 0.5 ft"}},
        {0, 0, {{3, 250}, {12, 1.2f}}, {"Rock excavation R250/m³", "Required cover 1.2 m"}},
    };
    Nodes(2);
    for (const Case& c : cases) {
        ctx.store.CurrencyCode = c.currency;
        ctx.store.UnitSystem = c.unitSystem;
        // Costs go into the store uncleared, so those of the first case remain for the second;
        // each case only looks for its own lines.
        for (const auto& [k, cost] : c.costs)
            ctx.store.LayingCost[k] = cost;
        Show();
        const QStringList lines = Lines(Print(PrintProfileData).back());
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << lines.join("\n").toStdString();
    }
}

TEST_F(ProfileReportTest, EpoxyLiningPrintsNoThickness)
{
    Nodes(2);
    Show();
    w->optEpoxy->setChecked(true);
    auto lines = Lines(Print(PrintProfileData).back());
    EXPECT_TRUE(lines.contains("Lining system - Epoxy coated"));
    EXPECT_FALSE(lines.filter("Cement mortar").size());
    const int epoxy = static_cast<int>(lines.indexOf("Lining system - Epoxy coated"));
    // The roughness line directly follows, so no thickness line comes between; value() gives an
    // empty string past the end, failing the check rather than crashing.
    EXPECT_TRUE(lines.value(epoxy + 1).startsWith("Roughness of new pipe (Ks):"));

    w->optMortar->setChecked(true);
    w->txtLiningThickness->setText("12");
    lines = Lines(Print(PrintProfileData).back());
    const QString mortar =
        "Lining system - Cement mortar: 12 " + w->comLiningThicknessUnits->currentText();
    EXPECT_TRUE(lines.contains(mortar)) << lines.join("\n").toStdString();
}

TEST_F(ProfileReportTest, EveryCaptionStandsApartFromItsValue)
{
    Nodes(2);
    Show();
    w->optMortar->setChecked(true);
    w->txtLiningThickness->setText("12");
    for (int unitSystem : {0, 1}) {
        // Changed in the store with no Show between, so both prints use the same window state.
        ctx.store.UnitSystem = static_cast<int16_t>(unitSystem);
        const RecordedPage page = Print(PrintProfileData).back();
        const PageText* mortar = page.findText("Lining system - Cement mortar:");
        ASSERT_TRUE(mortar);
        int captions = 0;
        for (const PageText& caption : page.texts) {
            // Tab 8 is the caption column; each other text on the same line and not left of it
            // counts as one of its values.
            if (caption.tab != 8) continue;
            // The value on the caption's line starts at least a blank after it.
            for (const PageText& value : page.texts) {
                if (&value == &caption || value.pos.y() != caption.pos.y() ||
                    value.pos.x() < caption.pos.x())
                    continue;
                // The count is of caption and value pairs, not of captions alone.
                ++captions;
                EXPECT_GE(value.pos.x() - (caption.pos.x() + caption.width), 1.0)
                    << caption.text.toStdString() << " | " << value.text.toStdString();
            }
        }
        EXPECT_EQ(captions, 18); // four characteristics, eight rates, a heading, five conditions
    }
}

TEST_F(ProfileReportTest, PumpingTitleAndOutOfTableNodeType)
{
    NewOfType(1);
    Nodes(3);
    ctx.store.NodeTypeCode[2] = 42; // from a damaged file
    Show();
    const auto pages = Print(PrintProfileData);
    EXPECT_TRUE(pages[0].findText("PIPELINE PROFILE DATA: PUMPING SYSTEM"));
    // The out-of-range code leaves the type cell as the padded "Node" alone, which compares equal
    // once trimmed.
    EXPECT_EQ(w->msgProfile->TextMatrix(2, 7).trimmed(), "Node");
}

TEST_F(ProfileReportTest, NonFiniteLayingRateStopsTheReport)
{
    Nodes(2);
    Show();
    // Set after Show, so the report reads this rate from the store when printing.
    ctx.store.LayingCost[4] = std::numeric_limits<float>::infinity();
    EXPECT_THROW(Print(PrintProfileData), PrintFailure);
}

} // namespace
} // namespace vemora::test
