/*
 * Solves the yearly hydraulics for a profile view outside an analysis run, and words any failure
 * as an analysis of the same input would. SolveViewHydraulics clears the results' yearly
 * hydraulics, solves them only when the units are known, and picks the reason by status.
 * GradelineFailureText puts that reason under the fixed gradeline message.
 */
#include "engine/ViewHydraulics.h"

#include "engine/AnalysisReasons.h"
#include "engine/AnalysisRun.h"

namespace vemora {
namespace {

// The reason the run gives for the first of its refusals of the input
// ahead of the hydraulics; the hydraulics' own when none applies.
std::string FailedReason(const ProjectStore& store, const ResultsStore& results, bool unitsKnown,
                         const AnalysisFailure& hydraulics)
{
    // The units check is handed the caller's flag instead of looking again, so an unknown unit is
    // refused here just as it made the solve Failed.
    const InputRefusal refused =
        RefuseInput(store, results, {.WholeAnalysis = false}, [unitsKnown] { return unitsKnown; });
    // Completed means no earlier stage refuses the input, so the hydraulics' own failure is the
    // reason.
    if (refused.Status == AnalysisStatus::Completed) return FailureReason(store, hydraulics);
    if (refused.Failure.Ok()) return AnalysisFailureMessage(refused.Status);
    return FailureReason(store, refused.Failure);
}

} // namespace

ViewHydraulics SolveViewHydraulics(const ProjectStore& store, ResultsStore& results,
                                   bool unitsKnown)
{
    ResetYearlyHydraulics(results);
    ViewHydraulics solution;
    AnalysisFailure failure;
    if (unitsKnown) {
        AnalysisObserver quiet;
        // The flags the calculation sets go into this local and are dropped, so the store's flags
        // stay the analysis's.
        RunFlags unkept;
        solution.Status = CalculateHydraulics(store, results, quiet, unkept, failure);
    } else {
        solution.Status = HydraulicsStatus::Failed;
    }
    switch (solution.Status) {
    case HydraulicsStatus::Ok:
        break;
    case HydraulicsStatus::Failed:
        solution.Reason = FailedReason(store, results, unitsKnown, failure);
        break;
    case HydraulicsStatus::PumpCurveMissed:
        solution.Reason = PumpCurveMissedMessage(results.DutyYear);
        break;
    case HydraulicsStatus::FlowTooLarge:
        solution.Reason = FailureReason(store, failure);
        break;
    }
    return solution;
}

std::string GradelineFailureText(const ViewHydraulics& solution)
{
    std::string text = HydraulicsFailedMessage;
    if (!solution.Reason.empty()) text += "\n" + solution.Reason;
    return text;
}

} // namespace vemora
