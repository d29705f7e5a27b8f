/*
 * Runs every engine stage in a fixed order, reading the project store and writing the results
 * store. It stops at the first stage that refuses. The input refusals come first, through
 * RefuseInput with a callback that converts to SI. Then come the yearly hydraulics, the supply and
 * income checks, and last the life-cycle costs. Each stop becomes an AnalysisOutcome that holds a
 * status, the stage's AnalysisFailure and that failure worded by FailureReason. The observer gets
 * progress at 55, 60, 65 and 70, and a completed run alone sets ResultsValid.
 */
#include "engine/AnalysisRun.h"

#include <utility>

#include "engine/AnalysisInputCheck.h"
#include "engine/AnalysisReasons.h"
#include "engine/CapitalCost.h"
#include "engine/ConvertInputToSI.h"
#include "engine/EngineMath.h"
#include "engine/Hydraulics.h"
#include "engine/SupplyAndIncome.h"
#include "engine/TariffSplit.h"
#include "engine/YearlyCosts.h"
#include "project/ProfileNodes.h"

namespace vemora {
namespace {

// The first operating year whose value is not finite; 0 when none.
int FirstYearBeyondNumbers(const ProjectStore& s, const YearArray& values)
{
    // Operating years are indexed from 1 to UsedDesignLife. A return of 0 means none, so callers
    // can test the result as a truth value; finite values in years 1 to 4 and a NaN in year 5 give
    // 5.
    for (int y = 1; y <= UsedDesignLife(s); ++y)
        if (!IsFinite(values[y])) return y;
    return 0;
}

// The outcome as the run ends, with the flags it has set so far.
AnalysisOutcome Ended(AnalysisOutcome outcome, AnalysisStatus status, int year = 0)
{
    // The outcome is taken by value, so the flags set so far survive; Failure and Reason stay as
    // they were.
    outcome.Status = status;
    outcome.Year = year;
    return outcome;
}

// The outcome of a run that a stage stopped with `failure`.
AnalysisOutcome Refused(const ProjectStore& store, AnalysisOutcome outcome, AnalysisStatus status,
                        const AnalysisFailure& failure)
{
    // Year is not set here, so a refused run keeps the default 0.
    outcome.Status = status;
    outcome.Failure = failure;
    outcome.Reason = FailureReason(store, failure);
    return outcome;
}

// The status of a failure of the life-cycle costs: a supply start before the
// starting year has a message of its own, as has the project period.
AnalysisStatus CostStageStatus(const AnalysisFailure& failure)
{
    // Only these three kinds get their own status. Any other kind, from the capital, yearly or
    // present-value stages, falls through to CostsFailed.
    if (failure.Kind == FailureKind::SupplyBeforeStart) return AnalysisStatus::SupplyBeforeStart;
    if (failure.Kind == FailureKind::NoDesignLife || failure.Kind == FailureKind::PeriodTooLong)
        return AnalysisStatus::ProjectPeriodInvalid;
    return AnalysisStatus::CostsFailed;
}

} // namespace

// Counts nodes from 1 up to UsedNodeCount and stops at the first whose elevation and chainage form
// the end mark; the store is 1-based, hence n + 1. With two used nodes and node 2 the mark, this
// gives 1, which RefuseInput refuses.
int NodesBeforeEndMark(const ProjectStore& s)
{
    int n = 0;
    while (n < UsedNodeCount(s) &&
           !IsEndOfProfileMark(s.NodeElevation[n + 1], s.NodeAccumulatedLength[n + 1]))
        ++n;
    return n;
}

// Sums the UsedNodeCount - 1 sections that ConvertInputToSI fills, section j lying between nodes j
// and j + 1. With one node the loop does not run and the result is false.
bool ProfileHasLength(const ProjectStore& s, const ResultsStore& r)
{
    double length = 0.0;
    for (int j = 1; j < UsedNodeCount(s); ++j)
        length += r.SectionLengthSI[j];
    return length > 0.0;
}

std::string PumpCurveMissedMessage(int year)
{
    return Worded(AnalysisText::PumpCurveMissed, {std::to_string(year)});
}

// A linear search over seven statuses. Completed and PumpCurveMissed are not in the table, so they
// get "".
const char* AnalysisFailureMessage(AnalysisStatus status)
{
    using enum AnalysisStatus;
    static constexpr std::pair<AnalysisStatus, const char*> Messages[] = {
        {HydraulicsFailed, HydraulicsFailedMessage},
        {RunFailed, RunFailedMessage},
        {ProjectPeriodInvalid, ProjectPeriodMessage},
        {FlowTooLarge, FlowTooLargeMessage},
        {ProfileWithoutLength, ProfileWithoutLengthMessage},
        {SupplyBeforeStart, SupplyBeforeStartMessage},
        {CostsFailed, CostsFailedMessage}};
    for (const auto& [failed, message] : Messages)
        if (failed == status) return message;
    return "";
}

std::string AnalysisFailureText(const AnalysisOutcome& outcome)
{
    // The reason is added on a line of its own only when there is one, so ProfileWithoutLength,
    // which has an empty failure, shows its message alone.
    std::string text = AnalysisFailureMessage(outcome.Status);
    if (!outcome.Reason.empty()) text += "\n" + outcome.Reason;
    return text;
}

InputRefusal RefuseInput(const ProjectStore& store, const ResultsStore& results,
                         const InputChecks& checks, const std::function<bool()>& workingValues)
{
    using enum AnalysisStatus;
    // The first refusal that applies wins, so the order of these checks decides which message the
    // user sees.
    if (const int nodes = NodesBeforeEndMark(store); nodes < 2)
        return {HydraulicsFailed, Failed(FailureKind::TooFewNodes, nodes)};
    const AnalysisFailure input = checks.WholeAnalysis
                                      ? CheckAnalysisInputs(store, checks.SupervisionCost)
                                      : CheckHydraulicInputs(store);
    if (!input.Ok()) return {RunFailed, input};
    // The callback runs only after the input check has passed, and its side effects (conversion,
    // progress 55) happen even if a later check refuses. Its result is held back, so that a
    // project-period fault is reported ahead of an unknown unit.
    const bool unitsKnown = workingValues();
    if (checks.WholeAnalysis)
        if (AnalysisFailure period = CheckProjectPeriod(store); !period.Ok())
            return {CostStageStatus(period), period};
    if (!unitsKnown) return {HydraulicsFailed, Failed(FailureKind::UnknownUnit)};
    // SectionLengthSI is filled only by the conversion inside workingValues, so this check must
    // come after that call.
    if (!ProfileHasLength(store, results)) return {ProfileWithoutLength, {}};
    // Status Completed with an empty failure means that no refusal applies.
    return {};
}

AnalysisFailure CalcLifeCycleCosts(const ProjectStore& store, ResultsStore& results,
                                   float supervisionCost)
{
    // The period is checked again because this function can be called on its own; in RunAnalysis
    // it has already passed in RefuseInput.
    if (AnalysisFailure period = CheckProjectPeriod(store); !period.Ok()) return period;
    if (!CalcCapitalCost(store, results, supervisionCost))
        return Failed(FailureKind::CapitalCostBeyondNumbers);
    if (AnalysisFailure yearly = CalcYearlyCosts(store, results); !yearly.Ok()) return yearly;
    // This call reports no failure itself, so its two totals are tested for finiteness afterwards.
    CalcPresentValues(store, results);
    if (!IsFinite(results.NpvExpenditure) || !IsFinite(results.NpvIncome))
        return Failed(FailureKind::PresentValuesBeyondNumbers);
    // The IRR scan runs only on finite present values; whether it found a rate is read from
    // results.IrrFound and never fails the run.
    ScanInternalRateOfReturn(store, results);
    return {};
}

AnalysisOutcome RunAnalysis(const ProjectStore& store, ResultsStore& results, float supervisionCost,
                            AnalysisObserver& observer)
{
    AnalysisOutcome run;
    // The flags start from the store's GradelineFailed, and a HydraulicsFailed refusal below sets
    // it.
    run.Flags.GradelineFailed = store.GradelineFailed;
    // The reset comes before any refusal, so it takes place whatever the outcome.
    ResetYearlyHydraulics(results);

    // The checks of the input, around the SI working values and laying rates.
    const auto workingValues = [&store, &results, &observer] {
        // Captures by reference and runs inside RefuseInput, between the input check and the
        // period check.
        const bool unitsKnown = ConvertInputToSI(store, results);
        CopyLayingRates(store, results);
        observer.SetProgress(55);
        return unitsKnown;
    };
    const InputRefusal refused = RefuseInput(
        store, results, {.WholeAnalysis = true, .SupervisionCost = supervisionCost}, workingValues);
    if (refused.Status != AnalysisStatus::Completed) {
        if (refused.Status == AnalysisStatus::HydraulicsFailed) run.Flags.GradelineFailed = true;
        return Refused(store, run, refused.Status, refused.Failure);
    }

    // The flow and the gradeline of every year; a missed pump curve ends the
    // run here.
    AnalysisFailure failure;
    // CalculateHydraulics fills `failure` for the Failed and FlowTooLarge cases. A missed pump
    // curve ends through Ended, so it has no Reason and takes its year from results.DutyYear.
    switch (CalculateHydraulics(store, results, observer, run.Flags, failure)) {
    case HydraulicsStatus::Ok:
        break;
    case HydraulicsStatus::Failed:
        return Refused(store, run, AnalysisStatus::HydraulicsFailed, failure);
    case HydraulicsStatus::PumpCurveMissed:
        return Ended(run, AnalysisStatus::PumpCurveMissed, results.DutyYear);
    case HydraulicsStatus::FlowTooLarge:
        return Refused(store, run, AnalysisStatus::FlowTooLarge, failure);
    }

    // Supply, shortage, pumping hours, the tariff split and the income.
    CalcSupplyAndShortage(store, results);
    // Both scans run, and the shortage year is reported first: a non-finite shortage in year 3 and
    // non-finite hours in year 2 give year 3.
    const int shortage = FirstYearBeyondNumbers(store, results.YearShortage);
    const int hours = FirstYearBeyondNumbers(store, results.YearPumpingHours);
    if (shortage || hours)
        return Refused(store, run, AnalysisStatus::RunFailed,
                       Failed(FailureKind::SupplyBeyondNumbers, shortage ? shortage : hours));
    observer.SetProgress(60);
    AllocatePumpingHoursToTariffPeriods(store, results);
    observer.SetProgress(65);
    CalcWaterSalesIncome(store, results);
    // An income fault counts as a cost failure, not as RunFailed.
    if (const int y = FirstYearBeyondNumbers(store, results.YearIncome))
        return Refused(store, run, AnalysisStatus::CostsFailed,
                       Failed(FailureKind::IncomeBeyondNumbers, y));

    // The life-cycle costs, the present values and the IRR.
    observer.SetProgress(70);
    failure = CalcLifeCycleCosts(store, results, supervisionCost);
    if (!failure.Ok()) return Refused(store, run, CostStageStatus(failure), failure);

    // This is the only place ResultsValid is set; the note stays empty unless no water flows in
    // any year.
    run.Flags.ResultsValid = true;
    run.Note = NoFlowNote(store, results);
    run.IrrFound = results.IrrFound;
    return Ended(run, AnalysisStatus::Completed);
}

AnalysisOutcome RunAnalysis(const ProjectStore& store, ResultsStore& results, float supervisionCost)
{
    // A default-constructed AnalysisObserver receives the progress and any missed-curve call.
    AnalysisObserver quiet;
    return RunAnalysis(store, results, supervisionCost, quiet);
}

} // namespace vemora
