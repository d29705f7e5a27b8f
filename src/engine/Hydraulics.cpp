/*
 * Solves the hydraulics year by year. CalculateHydraulics builds the pipe model and ages the
 * roughness, then SolveYears walks years 1..design life. A year whose roughness matches the year
 * before reuses that year's friction factors, coefficients and system curve; any other year
 * computes them anew. Each year then takes one path: a gravity flow with its gradeline laid down
 * from the start level, a pump-curve duty point, or the given operating flow, the last two laid up
 * from the end level. Every failure goes through Fail, which sets GradelineFailed and keeps what
 * failed.
 */
#include "engine/Hydraulics.h"

#include <algorithm>
#include <vector>

#include "engine/DutyPoint.h"
#include "engine/EngineMath.h"
#include "engine/GravityFlow.h"
#include "engine/Roughness.h"
#include "engine/SystemCurve.h"
#include "project/ProjectOptions.h"
#include "project/SystemType.h"

namespace vemora {
namespace {

// Each level is the stored (4-byte) level before it less the section's losses.
void LayGravityGradeline(const PipeModel& m, int y, ResultsStore& r)
{
    // Each level is derived from the stored 4-byte level before it, so rounding builds up exactly
    // as the table holds it.
    r.Gradeline(0, y) = r.StartLevelSI;
    for (int j = 1; j <= m.n; ++j)
        r.Gradeline(j, y) = ToFloat(static_cast<double>(r.Gradeline(j - 1, y)) -
                                    r.FrictionHeadLoss(j, y) - r.SecondaryHeadLoss(j, y));
}

bool YearIsFinite(const PipeModel& m, int y, const ResultsStore& r)
{
    // One level or flow that is not finite anywhere in nodes 0..n fails the year.
    if (!IsFinite(r.YearFlow[y])) return false;
    for (int k = 0; k <= m.n; ++k)
        if (!IsFinite(r.Gradeline(k, y))) return false;
    return true;
}

HydraulicsStatus Fail(RunFlags& flags, AnalysisFailure& kept, AnalysisFailure failure)
{
    // The caller returns this status at once, so the first failure ends the run.
    flags.GradelineFailed = true;
    kept = failure;
    return HydraulicsStatus::Failed;
}

} // namespace

void ResetYearlyHydraulics(ResultsStore& r)
{
    // Assigns only the YearlyHydraulics part of the store; the SI working values and unit factors
    // in the derived part are untouched.
    static_cast<YearlyHydraulics&>(r) = YearlyHydraulics{};
}

void LayPumpingGradeline(const PipeModel& m, int y, ResultsStore& r)
{
    // Nodes 0..n and sections 1..n of the year as blocks (n is at most MaxNodes).
    float* const level = r.Gradeline.Year(y);
    // Offset by one because Year() starts at section 1, so friction[k] is section k; the gradeline
    // table starts at node 0, so level[k] is node k.
    const float* const friction = r.FrictionHeadLoss.Year(y) - 1;
    const float* const secondary = r.SecondaryHeadLoss.Year(y) - 1;
    // Levels are held as 4-byte reals, each laid on the stored one after it.
    level[m.n] = r.EndLevelSI;
    for (int k = m.n - 1; k >= 1; --k)
        level[k] = ToFloat(static_cast<double>(level[k + 1]) + friction[k] + secondary[k]);
    // Starting at the limit means only heads below -1 m lower it. For example, a lowest head of
    // -3.5 m gives a lift of 2.5 m to every node 1..n; with none below, the lift is +0.
    float lowest = PressureHeadLimit;
    for (int k = 1; k <= m.n; ++k) {
        const float head =
            ToFloat(static_cast<double>(level[k]) - m.z[static_cast<std::size_t>(k)]);
        if (head < lowest) lowest = head;
    }
    // A gradeline that needs no lift keeps its levels as laid.
    if (const float lift = PressureLift(lowest); lift > 0)
        for (int k = 1; k <= m.n; ++k)
            level[k] = ToFloat(static_cast<double>(level[k]) + lift);
    // Set after the lift, so node 0 is never raised.
    level[0] = m.z[1];
}

float PumpingHead(const ResultsStore& r, int y)
{
    // The difference is taken in double and rounded to a 4-byte real once.
    return ToFloat(static_cast<double>(r.Gradeline(1, y)) - r.StartLevelSI);
}

namespace {

// The years of the hydraulics in turn; `sampledYear` is the last year whose
// system curve was sampled (0 when none was).
HydraulicsStatus SolveYears(const ProjectStore& store, ResultsStore& r, const PipeModel& model,
                            AnalysisObserver& observer, RunFlags& flags, AnalysisFailure& failure,
                            int& sampledYear)
{
    const bool pumping = IsPumping(store);
    const bool pumpCurve = pumping && HasPumpCurve(store);
    // The pump curve is sampled once per run, and only when a pump curve is used.
    const PumpCurveSamples samples = pumpCurve ? SamplePumpCurve(store, r) : PumpCurveSamples{};
    // Declared outside the loop, so an aged-alike year keeps the previous year's coefficients for
    // the gravity solve.
    std::vector<double> c;
    SystemCurve curve;
    for (int y = 1; y <= UsedDesignLife(store); ++y) {
        // A year of the roughness of the year before has its friction factors,
        // loss coefficients and system curve.
        const bool agedAlike = y > 1 && r.YearRoughness[y] == r.YearRoughness[y - 1];
        if (agedAlike)
            CopyYearFrictionFactors(model, y - 1, y, r);
        else if (AnalysisFailure loss = ComputeYearLossCoefficients(model, y, r, c); !loss.Ok())
            return Fail(flags, failure, loss);
        bool missed = false;
        if (!pumping) {
            const GravityFlow g = SolveGravityFlow(model, c, r.StartLevelSI, r.EndLevelSI);
            if (g.AtSearchTop) {
                // Returns without setting GradelineFailed. Head is the driving head divided back
                // into the level unit.
                failure = Failed(FailureKind::FlowBeyondSearch, y);
                failure.Head = ToFloat((static_cast<double>(r.StartLevelSI) - r.EndLevelSI) /
                                       r.LevelUnitFactor);
                return HydraulicsStatus::FlowTooLarge;
            }
            if (g.HighPoint) flags.HighPointFlag = true;
            r.YearFlow[y] = ToFloat(g.Flow);
            StoreSectionLosses(model, y, r.YearFlow[y], r);
            LayGravityGradeline(model, y, r);
        } else if (pumpCurve) {
            // Set before the search, so a missed year is the one reported.
            r.DutyYear = static_cast<int16_t>(y);
            if (agedAlike)
                curve.Rewind();
            else
                curve.Build(model, c, r.StartLevelSI, r.EndLevelSI);
            // Recorded before the duty point, so the samples of a missed or failed year are still
            // copied afterwards.
            sampledYear = y;
            const DutyPointStatus duty = CalcDutyPoint(samples, r, curve, y, observer);
            if (duty == DutyPointStatus::Failed)
                return Fail(flags, failure, Failed(FailureKind::SystemHeadBeyondNumbers, y));
            missed = duty == DutyPointStatus::Missed;
            // On Missed, DutyFlow and DutyEfficiency still hold the last duty point found.
            r.YearFlow[y] = r.DutyFlow;
            r.YearPumpEfficiency[y] = r.DutyEfficiency;
            StoreSectionLosses(model, y, r.YearFlow[y], r);
            LayPumpingGradeline(model, y, r);
            r.YearPumpHead[y] = PumpingHead(r, y);
            r.YearDutyFlow[y] = r.YearFlow[y];
            r.YearDutyEfficiency[y] = r.YearPumpEfficiency[y];
        } else {
            // The operating-flow path sets no pump head or efficiency.
            StoreSectionLosses(model, y, r.OperatingFlowSI, r);
            r.YearFlow[y] = r.OperatingFlowSI;
            LayPumpingGradeline(model, y, r);
        }
        // A missed year stops the run after its gradeline is laid, skipping the finiteness check.
        if (missed) return HydraulicsStatus::PumpCurveMissed;
        if (!YearIsFinite(model, y, r))
            return Fail(flags, failure, Failed(FailureKind::GradelineBeyondNumbers, y));
    }
    flags.GradelineFailed = false;
    return HydraulicsStatus::Ok;
}

} // namespace

HydraulicsStatus CalculateHydraulics(const ProjectStore& store, ResultsStore& r,
                                     AnalysisObserver& observer, RunFlags& flags,
                                     AnalysisFailure& failure)
{
    flags.GradelineFailed = false;
    PipeModel model;
    if (AnalysisFailure built = BuildPipeModel(store, r, model); !built.Ok())
        return Fail(flags, failure, built);
    if (!AgeRoughness(store, r))
        return Fail(flags, failure, Failed(FailureKind::DeteriorationYears));
    int sampledYear = 0;
    const HydraulicsStatus status =
        SolveYears(store, r, model, observer, flags, failure, sampledYear);
    // SystemHead holds the samples of the last year sampled, however the years ended.
    if (sampledYear > 0) {
        const float* last = r.YearSystemHead.Year(sampledYear);
        // Fills indices 1..10000; index 0 is left as it was.
        std::copy(last, last + MaxSystemSamples, r.SystemHead.begin() + 1);
    }
    return status;
}

} // namespace vemora
