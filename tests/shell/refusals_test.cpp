// A refusal says why: a flow beyond the analysis's search names the year and
// the head between the reservoirs in the elevation unit, the pump-curve view
// which axis has nothing to scale, and Calculate in the calibration the
// measuring point entered in part; it calculates nothing.
#include <QLineEdit>
#include <QTest>

#include "ShellFixture.h"
#include "app/WorkingViews.h"
#include "calibration/frmRoughness.h"
#include "platform/FlexGrid.h"
#include "platform/PictureButton.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"

namespace vemora::test {
namespace {

class RefusalTest;

struct Refusal
{
    const char* name;
    std::function<void(RefusalTest&)> provoke;
    const char* title;
    const char* text;
};

class RefusalTest : public ShellTest, public ::testing::WithParamInterface<Refusal>
{
  public:
    void SetUp() override
    {
        ShellTest::SetUp();
        makeMain();
    }

    // 3000 m of head over 1 km of 2 m pipe drive more than 100 m³/s; the
    // elevations are in feet.
    void AnalyseWideMain()
    {
        auto s = GravityProject(3000, 0, {{100, 0}, {0, 1000}}, 2000);
        s->ElevationUnit = 2;
        Use(std::move(s));
        Analyse([](frmAnalyse& d) {
            Ready(d);
            d.sscAnalyse->click();
        });
    }

    // Six points of rising flow and efficiency, every head 0.
    void ViewPumpCurveOfNoHead()
    {
        for (int k = 0; k < 6; ++k) {
            input()->txtH[k]->setText(QStringLiteral("0"));
            input()->txtQ[k]->setText(QString::number(100 * k));
            input()->txtEfficiency[k]->setText(QString::number(40 + 5 * k));
        }
        input()->sscViewCurve->click();
    }

    // Scenario `scenario` with point 1 whole and point 2 as given
    // (accumulated length, elevation, pressure; "" for an empty cell).
    void CalculateWithPointTwo(int scenario, const QStringList& point)
    {
        auto* w = static_cast<frmRoughness*>(ctx.windows.roughness.Load());
        ShowWorkingWindow(ctx, w);
        w->hscScenario->setValue(scenario);
        const QStringList whole = {QStringLiteral("0.000"), QStringLiteral("100"),
                                   QStringLiteral("300")};
        for (int r = 1; r <= 3; ++r) {
            w->msgRoughness->setTextMatrix(r, 1, whole[r - 1]);
            w->msgRoughness->setTextMatrix(r, 2, point[r - 1]);
        }
        w->txtFlowrate->setText(QStringLiteral("0.5"));
        w->sscCalculate->click();
        // Nothing stored, nothing calculated; the cell to fill is current.
        const CalibrationScenario& kept = ctx.calibration.scenarios[size_t(scenario - 1)];
        EXPECT_FALSE(kept.points[0].chainage.has_value());
        EXPECT_EQ(w->msgRoughnessResults->TextMatrix(6, 1), QString());
        EXPECT_EQ(w->msgRoughness->Col(), 2);
        EXPECT_EQ(w->msgRoughness->TextMatrix(w->msgRoughness->Row(), 2), QString());
    }
};

TEST_P(RefusalTest, SaysWhy)
{
    GetParam().provoke(*this);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().title, GetParam().title);
    EXPECT_EQ(ui.messages.back().text, QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        Refusal{"TheHeadInTheElevationUnit", [](RefusalTest& t) { t.AnalyseWideMain(); },
                "Vemora Error",
                "The flow would exceed 100 m³/s: check the reservoir levels, the profile and the "
                "pipe sizes !\nIn 2021 the head of 9842.52 ft between the reservoirs would drive "
                "more than 100 m³/s through the pipeline."},
        Refusal{"PumpCurveOfNoHead", [](RefusalTest& t) { t.ViewPumpCurveOfNoHead(); }, "Vemora",
                "Could not show the pump curve.  Please check the pump data !\nAll six heads of "
                "the pump curve are 0: enter the head of each point."},
        Refusal{"MeasuringPointWithoutChainage",
                [](RefusalTest& t) {
                    t.CalculateWithPointTwo(1, {"", "95", "250"});
                },
                "Vemora",
                "Measuring point 2 of scenario 1 has no accumulated length: enter all three "
                "values of the point, or none. Nothing was calculated."},
        Refusal{"MeasuringPointWithoutPressure",
                [](RefusalTest& t) {
                    t.CalculateWithPointTwo(3, {"500.000", "95", ""});
                },
                "Vemora",
                "Measuring point 2 of scenario 3 has no measured pressure: enter all three "
                "values of the point, or none. Nothing was calculated."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vemora::test
