// The hydraulics a profile view solves for itself, and an analysis run's:
// what an earlier solution left in the results store never shows through,
// and a view's failure is told in the analysis's words for the same input.
#include <gtest/gtest.h>

#include <functional>

#include "EngineProjects.h"
#include "engine/AnalysisRun.h"
#include "engine/ConvertInputToSI.h"
#include "engine/ViewHydraulics.h"

namespace vemora {
namespace {

using test::GravityProject;
using test::PumpingProject;

ViewHydraulics Solve(const ProjectStore& s, ResultsStore& r)
{
    return SolveViewHydraulics(s, r, ConvertInputToSI(s, r));
}

// A pump-curve main of 30 years solved first, then a gravity main of 10
// years (solved, or failing for a deterioration period of 0): the store
// holds what a solution of the gravity main alone gives it.
class ViewAfterAnotherProject : public ::testing::TestWithParam<float>
{
};

TEST_P(ViewAfterAnotherProject, HoldsWhatASolutionOfItsOwnGives)
{
    auto a = PumpingProject(0, 40, {{0, 0}, {20, 600}, {30, 1000}});
    SetPumpCurve(*a, test::TypicalPumpCurve);
    a->DesignLife = 30;
    auto b = GravityProject(100, 20, {{90, 0}, {50, 800}});
    b->DeteriorationYears = GetParam();

    auto afterA = std::make_unique<ResultsStore>();
    ASSERT_EQ(Solve(*a, *afterA).Status, HydraulicsStatus::Ok);
    auto fresh = std::make_unique<ResultsStore>();
    const ViewHydraulics alone = Solve(*b, *fresh);
    const ViewHydraulics after = Solve(*b, *afterA);
    EXPECT_EQ(after.Status, alone.Status);
    EXPECT_EQ(after.Reason, alone.Reason);
    const YearlyHydraulics& written = *afterA;
    EXPECT_TRUE(written == *fresh) << "a value of the other project shows through";
}

INSTANTIATE_TEST_SUITE_P(SolvedOrNot, ViewAfterAnotherProject, ::testing::Values(10.0f, 0.0f));

// A main pumped at 100 l/s solved first, then a pump-curve main that misses
// its duty point in year 1: an analysis run and a view each leave year 1
// without flow, and the yearly part as that main solved alone leaves it.
using Solution = void (*)(const ProjectStore&, ResultsStore&);
class MissAfterAnOperatingFlow : public ::testing::TestWithParam<Solution>
{
};

TEST_P(MissAfterAnOperatingFlow, LeavesYearOneWithoutFlow)
{
    auto operating = PumpingProject(0, 40, {{0, 0}, {30, 1000}}, 100);
    auto missing = PumpingProject(0, 150, {{0, 0}, {30, 1000}});
    SetPumpCurve(*missing, test::TypicalPumpCurve);
    test::AddCosts(*operating);
    test::AddCosts(*missing);
    auto after = std::make_unique<ResultsStore>();
    GetParam()(*operating, *after);
    ASSERT_FLOAT_EQ(after->YearFlow[1], 0.1f);
    GetParam()(*missing, *after);
    auto alone = std::make_unique<ResultsStore>();
    GetParam()(*missing, *alone);
    EXPECT_EQ(after->YearFlow[1], 0.0f);
    const YearlyHydraulics& written = *after;
    EXPECT_TRUE(written == *alone) << "a value of the other project shows through";
}

INSTANTIATE_TEST_SUITE_P(RunOrView, MissAfterAnOperatingFlow,
                         ::testing::Values(Solution{[](const ProjectStore& s, ResultsStore& r) {
                                               RunAnalysis(s, r, 0);
                                           }},
                                           Solution{[](const ProjectStore& s, ResultsStore& r) {
                                               Solve(s, r);
                                           }}));

// The text an analysis run of the input gives for its outcome: the reason
// under its message, or its message where the outcome has no reason.
std::string AnalysisText(const ProjectStore& s)
{
    auto results = std::make_unique<ResultsStore>();
    const AnalysisOutcome run = RunAnalysis(s, *results, 0);
    if (!run.Reason.empty()) return run.Reason;
    if (run.Status == AnalysisStatus::PumpCurveMissed) return PumpCurveMissedMessage(run.Year);
    return AnalysisFailureMessage(run.Status);
}

struct Unsolvable
{
    const char* name;
    std::function<void(ProjectStore&)> edit; // of a gravity main that analyses
};

void PrintTo(const Unsolvable& u, std::ostream* os)
{
    *os << u.name;
}

class ViewFailure : public ::testing::TestWithParam<Unsolvable>
{
};

TEST_P(ViewFailure, SaysWhatTheAnalysisSays)
{
    auto s = GravityProject(100, 20, {{90, 0}, {70, 500}, {50, 800}});
    GetParam().edit(*s);
    auto r = std::make_unique<ResultsStore>();
    const ViewHydraulics view = Solve(*s, *r);
    ASSERT_NE(view.Status, HydraulicsStatus::Ok);
    ASSERT_FALSE(view.Reason.empty());
    EXPECT_EQ(view.Reason, AnalysisText(*s));
    const std::string text = GradelineFailureText(view);
    EXPECT_EQ(text, std::string(HydraulicsFailedMessage) + "\n" + view.Reason);
}

void NoDeterioration(ProjectStore& s)
{
    s.DeteriorationYears = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ViewFailure,
    ::testing::Values(
        Unsolvable{"DeteriorationPeriod0", NoDeterioration},
        Unsolvable{"NegativeRoughness", [](ProjectStore& s) { s.RoughnessNew = -0.1f; }},
        Unsolvable{"UnknownUnit", [](ProjectStore& s) { s.RoughnessNewUnit = 42; }},
        Unsolvable{"OneNode",
                   [](ProjectStore& s) {
                       s.NodeCount = 1;
                       NoDeterioration(s);
                   }},
        Unsolvable{"NoLength",
                   [](ProjectStore& s) {
                       for (int i = 1; i <= s.NodeCount; ++i)
                           s.NodeAccumulatedLength[i] = 0;
                       NoDeterioration(s);
                   }},
        Unsolvable{"PumpFlowsFalling",
                   [](ProjectStore& s) {
                       s = *PumpingProject(0, 40, {{0, 0}, {30, 1000}});
                       SetPumpCurve(s, test::TypicalPumpCurve);
                       s.PumpCurve[2][4] = 0.05f;
                       NoDeterioration(s);
                   }},
        Unsolvable{"PumpCurveMissed",
                   [](ProjectStore& s) {
                       s = *PumpingProject(0, 150, {{0, 0}, {30, 1000}});
                       SetPumpCurve(s, test::TypicalPumpCurve);
                   }},
        Unsolvable{"FlowTooLarge",
                   [](ProjectStore& s) {
                       s = *GravityProject(3000, 0, {{100, 0}, {50, 500}, {0, 1000}}, 2000);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vemora
