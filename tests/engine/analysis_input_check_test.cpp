// Inputs that would give meaningless figures end the run as a failure.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

#include "EngineProjects.h"
#include "engine/AnalysisInputCheck.h"
#include "engine/AnalysisReasons.h"
#include "engine/AnalysisRun.h"

namespace vemora {
namespace {

using test::GravityProject;
using test::PumpingProject;

// NaN and both infinities are the values every listed input is tried with. They are floats because
// each field below is reached through a float reference.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Every check starts from a fresh project made by one of these makers, so a spoiled input never
// carries over into the next case. test::AddCosts fills in the cost inputs each kind needs to
// complete.
std::unique_ptr<ProjectStore> Gravity()
{
    auto s = GravityProject(100, 50, {{100, 0}, {80, 500}, {50, 1000}});
    test::AddCosts(*s);
    return s;
}

// The pumping project whose flow comes from the operating flow rate. Its energy escalation is set
// to 7 % a year.
std::unique_ptr<ProjectStore> OperatingFlow()
{
    auto s = PumpingProject(0, 50, {{0, 0}, {20, 500}, {45, 1000}});
    test::AddCosts(*s);
    s->EnergyEscalationRate = 7;
    return s;
}

// The same pumping project with the typical pump curve set, so the curve gives the flow and the
// operating flow inputs go unused.
std::unique_ptr<ProjectStore> PumpCurve()
{
    auto s = OperatingFlow();
    test::SetPumpCurve(*s, test::TypicalPumpCurve);
    return s;
}

// Runs into a new results store and returns only the status. Any status other than Completed must
// also leave ResultsValid false, so every failing case below checks that as well. The supervision
// cost defaults to 1000.
AnalysisStatus Analyse(ProjectStore& s, float supervision = 1000)
{
    auto r = std::make_unique<ResultsStore>();
    const AnalysisOutcome outcome = RunAnalysis(s, *r, supervision);
    if (outcome.Status != AnalysisStatus::Completed) {
        EXPECT_FALSE(outcome.Flags.ResultsValid);
    }
    return outcome.Status;
}

using Field = std::function<float&(ProjectStore&)>;
// Gives the text of the expression and a lambda returning a reference to that field, so one entry
// can both name and overwrite the input. For example, REAL(PipeDiameter[1]) is named
// "PipeDiameter[1]", which is the spelling the name sets below must match.
#define REAL(expr) #expr, [](ProjectStore & s) -> float& { return s.expr; }

// The name is used in failure messages and in the set lookups; the field reaches the same input in
// any fresh store.
struct Input
{
    const char* name;
    Field field;
};

// Every real input each kind of project uses; those that may be negative last.
const Input CommonInputs[] = {
    {REAL(FixedDemand)},
    {REAL(PipeDiameter[1])},
    {REAL(PipeDiameter[3])},
    {REAL(WallThickness[3])},
    {REAL(SecondaryLoss[1])},
    {REAL(SecondaryLoss[3])},
    {REAL(PipeCostPerMetre[2])},
    {REAL(LiningThickness)},
    {REAL(RoughnessNew)},
    {REAL(RoughnessOld)},
    {REAL(LayingCost[1])},
    {REAL(LayingCost[8])},
    {REAL(LayingCost[9])},
    {REAL(LayingCost[11])},
    {REAL(LayingCost[13])},
    {REAL(MechanicalWorksCost)},
    {REAL(ElectricalWorksCost)},
    {REAL(PrelimGeneralPercent)},
    {REAL(ContingencyPercent)},
    {REAL(DiscountRate)},
    {REAL(WaterPrice)},
    {REAL(StaffCost[1][1])},
    {REAL(StaffCost[8][2])},
    {REAL(OtherExpenseAmount[5])},
    {REAL(EscalationRate)},
    {REAL(WaterPriceIncrease)},
    {REAL(DeteriorationYears)},
    {REAL(StartReservoirLevel)},
    {REAL(EndReservoirLevel)},
    {REAL(NodeElevation[2])},
    {REAL(NodeAccumulatedLength[3])},
};
// Read only when a pump runs: the six tariffs and the energy escalation.
const Input PumpingInputs[] = {
    {REAL(TariffSummerPeak)},     {REAL(TariffSummerStandard)}, {REAL(TariffSummerOffPeak)},
    {REAL(TariffWinterPeak)},     {REAL(TariffWinterStandard)}, {REAL(TariffWinterOffPeak)},
    {REAL(EnergyEscalationRate)},
};
// Only the flow source a project uses is listed for it; the other source's inputs are checked as
// ignored further down.
const Input OperatingFlowInputs[] = {{REAL(OperatingFlowRate)}, {REAL(OperatingEfficiency)}};
const Input PumpCurveInputs[] = {{REAL(PumpCurve[1][1])}, {REAL(PumpCurve[1][6])},
                                 {REAL(PumpCurve[2][1])}, {REAL(PumpCurve[2][6])},
                                 {REAL(PumpCurve[3][1])}, {REAL(PumpCurve[3][6])}};

// Yearly growth rates (%): a fall in prices is negative.
const std::set<std::string> GrowthRates = {"EscalationRate", "WaterPriceIncrease",
                                           "EnergyEscalationRate"};

// One kind of project: a name for messages, its maker, and the inputs that kind reads.
struct Project
{
    const char* name;
    std::unique_ptr<ProjectStore> (*make)();
    std::vector<const Input*> inputs;
};

// Every kind gets CommonInputs and gravity stops there. The two pumping kinds add PumpingInputs,
// then either the operating flow or the pump curve inputs, chosen by comparing the maker's
// function pointer. The stored pointers lead into the static arrays, so they outlive this call.
std::vector<Project> Projects()
{
    std::vector<Project> projects = {{"gravity", Gravity, {}},
                                     {"operating flow", OperatingFlow, {}},
                                     {"pump curve", PumpCurve, {}}};
    for (Project& p : projects) {
        for (const Input& i : CommonInputs)
            p.inputs.push_back(&i);
        if (p.make == Gravity) continue;
        for (const Input& i : PumpingInputs)
            p.inputs.push_back(&i);
        if (p.make == OperatingFlow)
            for (const Input& i : OperatingFlowInputs)
                p.inputs.push_back(&i);
        else
            for (const Input& i : PumpCurveInputs)
                p.inputs.push_back(&i);
    }
    return projects;
}

// The baseline: unspoiled projects pass the check and complete, so a failure below can come only
// from the one input a case spoils.
TEST(AnalysisInputCheck, TheProjectsOfTheseChecksCompleteAsTheyAre)
{
    for (const Project& p : Projects()) {
        auto s = p.make();
        const AnalysisFailure input = CheckAnalysisInputs(*s, 1000);
        EXPECT_TRUE(input.Ok()) << p.name << ": " << FailureReason(*s, input);
        EXPECT_EQ(Analyse(*s), AnalysisStatus::Completed) << p.name;
    }
}

// Every listed input of every kind is tried with each bad value on its own fresh project. The
// supervision cost, which is an argument of the run and not a store field, is tried separately.
TEST(AnalysisInputCheck, NaNAndInfinitiesInAnyInputTheRunUsesEndItAsAFailure)
{
    for (const Project& p : Projects())
        for (const Input* input : p.inputs)
            for (float bad : {NaN, Inf, -Inf}) {
                auto s = p.make();
                input->field(*s) = bad;
                EXPECT_EQ(Analyse(*s), AnalysisStatus::RunFailed)
                    << p.name << ": " << input->name << " = " << bad;
            }
    for (float bad : {NaN, Inf, -Inf}) {
        auto s = Gravity();
        EXPECT_EQ(Analyse(*s, bad), AnalysisStatus::RunFailed) << "supervision cost " << bad;
    }
}

TEST(AnalysisInputCheck, NegativeQuantitiesEndTheRunButNegativeLevelsDoNot)
{
    // Levels and elevations are heights and may lie below the datum; these inputs and the growth
    // rates are skipped here and tested further down.
    const std::set<std::string> mayBeNegative = {"StartReservoirLevel", "EndReservoirLevel",
                                                 "NodeElevation[2]", "NodeAccumulatedLength[3]",
                                                 "DeteriorationYears"};
    for (const Project& p : Projects())
        for (const Input* input : p.inputs) {
            if (mayBeNegative.count(input->name) || GrowthRates.count(input->name)) continue;
            auto s = p.make();
            float& value = input->field(*s);
            // Flipping the sign would leave 0 unchanged, so 0 becomes -1 instead. For example, 7
            // becomes -7 and 0 becomes -1.
            value = value == 0 ? -1.0f : -value;
            EXPECT_EQ(Analyse(*s), AnalysisStatus::RunFailed) << p.name << ": " << input->name;
        }
    auto s = Gravity();
    EXPECT_EQ(Analyse(*s, -1), AnalysisStatus::RunFailed);

    // The whole gravity line 1000 m lower flows as before.
    auto low = Gravity();
    low->StartReservoirLevel -= 1000;
    low->EndReservoirLevel -= 1000;
    // Nodes 1 to 3 make up the whole Gravity() profile, so every height drops by the same amount
    // and the heads between them stay as they were.
    for (int i = 1; i <= 3; ++i)
        low->NodeElevation[i] -= 1000;
    auto rLow = std::make_unique<ResultsStore>();
    auto rHigh = std::make_unique<ResultsStore>();
    auto high = Gravity();
    ASSERT_EQ(RunAnalysis(*low, *rLow, 1000).Status, AnalysisStatus::Completed);
    ASSERT_EQ(RunAnalysis(*high, *rHigh, 1000).Status, AnalysisStatus::Completed);
    // Equal year-1 flows show that a negative level only shifts the line.
    EXPECT_FLOAT_EQ(rLow->YearFlow[1], rHigh->YearFlow[1]);

    // Falling prices are allowed; a fall of more than the whole price is not.
    for (const Project& p : Projects())
        for (const Input* rate : p.inputs) {
            if (!GrowthRates.count(rate->name)) continue;
            auto t = p.make();
            // A fall of 5 % a year completes.
            rate->field(*t) = -5;
            EXPECT_EQ(Analyse(*t), AnalysisStatus::Completed) << p.name << ": " << rate->name;
            // A fall of 100.5 % a year would take more than the whole price away, so the run is
            // refused. The same store t is reused after the -5 case.
            rate->field(*t) = -100.5f;
            EXPECT_EQ(Analyse(*t), AnalysisStatus::RunFailed) << p.name << ": " << rate->name;
        }
}

TEST(AnalysisInputCheck, SharesAboveTheWholeAndHoursOutOfTheDayEndTheRun)
{
    // For entries 9 to 11, 100 completes and 150 fails, per the note on the share below.
    for (int k : {9, 10, 11}) {
        auto s = Gravity();
        s->LayingCost[k] = 100;
        EXPECT_EQ(Analyse(*s), AnalysisStatus::Completed) << k;
        s->LayingCost[k] = 150; // more rock than trench: a negative soil share
        EXPECT_EQ(Analyse(*s), AnalysisStatus::RunFailed) << k;
    }
    // Each spoiler breaks one input of a fresh operating-flow project: 0 or 25 pumping hours, -1
    // or 13 summer months, or a negative pipeline maintenance.
    for (auto spoil : std::vector<void (*)(ProjectStore&)>{
             [](ProjectStore& s) { s.PumpingHours = 0; },
             [](ProjectStore& s) { s.PumpingHours = 25; },
             [](ProjectStore& s) { s.SummerMonths = -1; },
             [](ProjectStore& s) { s.SummerMonths = 13; },
             [](ProjectStore& s) { s.MaintenancePipeline = -25; }}) {
        auto s = OperatingFlow();
        spoil(*s);
        EXPECT_EQ(Analyse(*s), AnalysisStatus::RunFailed);
    }
}

// Every value spoiled here lies beyond the profile, is replaced by another input, or belongs to a
// pump the project does not have. The run still completes.
TEST(AnalysisInputCheck, ValuesTheRunDoesNotUseAreNotLookedAt)
{
    auto g = Gravity();
    g->PipeDiameter[4] = NaN;    // beyond NodeCount
    g->PipeCostPerMetre[3] = -1; // the last node starts no section
    g->YearDemand[5] = NaN;      // fixed demand is used
    g->LiningSystem = 0;
    g->LiningThickness = -Inf;    // Epoxy coated
    g->OperatingEfficiency = NaN; // gravity: no pump
    g->TariffWinterPeak = -1;
    g->PumpCurve[2][3] = Inf;
    g->EnergyEscalationRate = NaN;
    g->LayingCost[14] = NaN;  // never set, never used
    g->SupervisionFees = NaN; // the run takes the supervision cost it is given
    EXPECT_EQ(Analyse(*g), AnalysisStatus::Completed);

    // With DemandMode 1 the yearly demands are read instead of FixedDemand, and only years within
    // the design life are checked. So -Inf in year 11 passes, while -1 in year 10 fails.
    auto varying = Gravity();
    varying->DemandMode = 1;
    varying->FixedDemand = NaN;
    for (int y = 1; y <= 10; ++y)
        varying->YearDemand[y] = 100;
    varying->YearDemand[11] = -Inf; // beyond the design life
    EXPECT_EQ(Analyse(*varying), AnalysisStatus::Completed);
    varying->YearDemand[10] = -1;
    EXPECT_EQ(Analyse(*varying), AnalysisStatus::RunFailed);

    // Each pumping kind ignores the other kind's flow inputs, even when they are negative or NaN.
    auto curve = PumpCurve();
    curve->OperatingFlowRate = -1; // the pump curve gives the flow
    curve->OperatingEfficiency = NaN;
    EXPECT_EQ(Analyse(*curve), AnalysisStatus::Completed);
    auto flow = OperatingFlow();
    flow->PumpCurve[3][1] = NaN; // the operating flow is specified
    EXPECT_EQ(Analyse(*flow), AnalysisStatus::Completed);
}

// An unusable input is named in the reason under the run's message.
TEST(AnalysisInputCheck, TheReasonNamesTheUnusableInput)
{
    auto endLevel = Gravity();
    endLevel->EndReservoirLevel = NaN;
    auto flow = OperatingFlow();
    flow->OperatingFlowRate = -100;
    // The check is called directly with a supervision cost of 0. The reason names the input in
    // words and says what is wrong with it.
    EXPECT_EQ(FailureReason(*flow, CheckAnalysisInputs(*flow, 0)),
              "The operating flow rate is negative.");
    EXPECT_EQ(FailureReason(*endLevel, CheckAnalysisInputs(*endLevel, 0)),
              "The end reservoir level is not a number.");
}

TEST(ResultsStore, IndexesOutsideTheTablesAreRefusedInEveryBuild)
{
    auto r = std::make_unique<ResultsStore>();
    EXPECT_NO_THROW(r->Gradeline(0, 1) = 1);
    EXPECT_NO_THROW(r->Gradeline(MaxNodes, MaxYears) = 1);
    EXPECT_THROW(r->Gradeline(MaxNodes + 1, 1), std::out_of_range);
    EXPECT_THROW(r->Gradeline(-1, 1), std::out_of_range);
    EXPECT_THROW(r->FrictionFactor(0, 1), std::out_of_range);
    EXPECT_THROW(r->FrictionHeadLoss(1, 0), std::out_of_range);
    EXPECT_THROW(r->SecondaryHeadLoss(1, MaxYears + 1), std::out_of_range);
    EXPECT_THROW(r->YearSystemHead(1, MaxSystemSamples + 1), std::out_of_range);
    EXPECT_THROW(r->YearSystemFlow.Year(0), std::out_of_range);
    EXPECT_THROW(r->Gradeline.Year(MaxYears + 1), std::out_of_range);
    EXPECT_THROW(r->FrictionFactor.Year(0), std::out_of_range);
    // A year's block starts at the table's first index.
    EXPECT_EQ(r->Gradeline.Year(7), &r->Gradeline(0, 7));
    EXPECT_EQ(r->FrictionFactor.Year(7) + MaxNodes - 1, &r->FrictionFactor(MaxNodes, 7));
}

} // namespace
} // namespace vemora
