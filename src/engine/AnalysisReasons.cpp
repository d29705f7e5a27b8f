/*
 * Puts an AnalysisFailure into words for the user, and writes the reasons a pump curve is refused
 * and the note shown when no year has flow. FailureReason passes the failure through the input,
 * profile, hydraulics, period and costs groups in that order. Each group returns an empty string
 * for kinds it does not handle, so the first text that is not empty is the answer. Values are
 * shown as entered, in their own unit, through EnteredValue and UnitText. Both stores are only
 * read.
 */
#include "engine/AnalysisReasons.h"

#include <algorithm>
#include <utility>

#include "engine/AnalysisInputCheck.h"
#include "engine/AnalysisTexts.h"
#include "engine/EngineMath.h"
#include "engine/NumberFormat.h"
#include "engine/PipeModel.h"
#include "project/ProjectOptions.h"
#include "project/ProjectYears.h"
#include "project/SystemType.h"
#include "project/UnitTables.h"

namespace vemora {

namespace {

using enum AnalysisText;

std::string Number(int value)
{
    return std::to_string(value);
}

std::string Percent(float rate)
{
    return EnteredValue(rate, "%");
}

std::string Length(float value, int unit)
{
    return EnteredValue(value, UnitText(LengthUnits, unit));
}

// The escalation rates that grow the yearly costs.
std::string EscalationRates(const ProjectStore& s)
{
    std::string rates = Worded(CostsRise, {Percent(s.EscalationRate)});
    if (IsPumping(s)) rates += " " + Worded(EnergyCostsRise, {Percent(s.EnergyEscalationRate)});
    return rates;
}

// The first node after the first that stands at least the depth of the
// pressure-head limit (1 m) above the start reservoir's level, which no
// gravity flow can pass; 0 when none.
int NodeAboveStartReservoir(const ProjectStore& s, const ResultsStore& r)
{
    // The loop starts at 2, so the first node never counts. Elevations are scaled by
    // LevelUnitFactor and compared with the SI start level. Example: with a start level of 120 m,
    // a node at 119.2 m is at least 119 m and is returned.
    for (int k = 2; k <= UsedNodeCount(s); ++k)
        if (s.NodeElevation[k] * r.LevelUnitFactor >= r.StartLevelSI - PressureHeadLimit) return k;
    return 0;
}

std::string NoGravityFlowCause(const ProjectStore& s, const ResultsStore& r)
{
    const std::string start = Length(s.StartReservoirLevel, s.StartReservoirLevelUnit);
    // The order matters: when the start reservoir is not above the end one, no node needs naming.
    // PipesTooSmall is left only when the levels and every node allow gravity flow.
    if (r.StartLevelSI <= r.EndLevelSI)
        return Worded(LevelsNotApart,
                      {start, Length(s.EndReservoirLevel, s.EndReservoirLevelUnit)});
    if (const int k = NodeAboveStartReservoir(s, r))
        return Worded(NodeAboveStartLevel,
                      {Number(k), Length(s.NodeElevation[k], s.ElevationUnit), start});
    return Worded(PipesTooSmall);
}

// "The pipe diameter of node 3" and what is wrong with it.
std::string InputReason(const AnalysisFailure& f)
{
    static constexpr std::pair<FailureKind, AnalysisText> Faults[] = {
        {FailureKind::InputNotANumber, NotANumber},
        {FailureKind::InputNegative, Negative},
        {FailureKind::InputAbove100, Above100},
        {FailureKind::InputBelowMinus100, BelowMinus100},
        {FailureKind::InputOutOfRange, OutOfRange}};
    // Example: Name "pipe diameter", Of "node" and Number 3 give "pipe diameter of node 3". When
    // Of is null, only the name shows.
    std::string value = f.Input.Name;
    if (f.Input.Of) value += std::string(" of ") + f.Input.Of + " " + Number(f.Input.Number);
    // All four numbers are passed whatever the kind, and a text uses those it needs. A kind
    // missing from the table gives an empty string, so FailureReason tries the next group.
    for (const auto& [kind, text] : Faults)
        if (kind == f.Kind)
            return Worded(text, {value, Number(f.Value), Number(f.Min), Number(f.Max)});
    return {};
}

// Point k of the six pump-curve flows is not above point k - 1, in the flow
// unit the curve was entered in.
std::string PumpFlowsReason(const Array1<float, 6>& flows, int curveFlowUnit, int k)
{
    const char* unit = UnitText(PumpCurveFlowUnits, curveFlowUnit);
    return Worded(PumpFlowsNotRising, {Number(k), EnteredValue(flows[k], unit), Number(k - 1),
                                       EnteredValue(flows[k - 1], unit)});
}

// The profile's nodes and pump curve, which the run checks first.
std::string ProfileReason(const ProjectStore& s, const AnalysisFailure& f)
{
    const int k = f.Number;
    switch (f.Kind) {
    case FailureKind::TooFewNodes:
        // One node before the end mark gets its own text; 0 nodes, or any other count the check
        // stopped at, gets NoNodes.
        return Worded(k == 1 ? OneNode : NoNodes);
    case FailureKind::ChainageFalls:
        // Node k + 1 comes first because it is the node that lies before node k.
        return Worded(ChainageFalls,
                      {Number(k + 1), Length(s.NodeAccumulatedLength[k + 1], s.ChainageUnit),
                       Number(k), Length(s.NodeAccumulatedLength[k], s.ChainageUnit)});
    case FailureKind::PumpFlowsNotRising:
        // Row 2 of the curve holds the flows, as in PumpCurveReason.
        return PumpFlowsReason(s.PumpCurve[2], s.CurveFlowUnit, k);
    case FailureKind::UnknownUnit:
        return Worded(UnknownUnit);
    default:
        return {};
    }
}

std::string HydraulicsReason(const ProjectStore& s, const AnalysisFailure& f)
{
    const std::string node = Number(f.Number);
    // Number is a node for some kinds and an operating year for others. The year text is built
    // either way and is used only by the year kinds.
    const std::string year = Number(OperatingCalendarYear(s, f.Number));
    switch (f.Kind) {
    case FailureKind::NoInsideDiameter:
        return Worded(NoInsideDiameter,
                      {node, EnteredValue(s.PipeDiameter[f.Number],
                                          UnitText(PipeDimensionUnits, s.DiameterUnit))});
    case FailureKind::PipeBeyondNumbers:
        return Worded(PipeBeyondNumbers, {node});
    case FailureKind::DeteriorationYears:
        return Worded(DeteriorationYears, {EnteredValue(s.DeteriorationYears)});
    case FailureKind::ZeroRoughness:
        return Worded(ZeroRoughness);
    case FailureKind::LossUndefined:
        return Worded(LossUndefined, {node});
    case FailureKind::SystemHeadBeyondNumbers:
        return Worded(SystemHeadBeyondNumbers, {year});
    case FailureKind::FlowBeyondSearch:
        return Worded(FlowBeyondSearch,
                      {year, EnteredValue(f.Head, UnitText(LengthUnits, s.ElevationUnit))});
    case FailureKind::GradelineBeyondNumbers:
        return Worded(GradelineBeyondNumbers, {year});
    case FailureKind::SupplyBeyondNumbers:
        return Worded(SupplyBeyondNumbers, {year});
    default:
        return {};
    }
}

std::string PeriodReason(const ProjectStore& s, const AnalysisFailure& f)
{
    // Example: a base year of 2020, supply from 2023 and a design life of 40 give C = 3 and a
    // period of 43 years.
    const int C = s.SupplyStartYear - s.BaseYear;
    switch (f.Kind) {
    case FailureKind::SupplyBeforeStart:
        return Worded(SupplyStartsEarly, {Number(s.SupplyStartYear), Number(s.BaseYear)});
    case FailureKind::NoDesignLife:
        return Worded(NoDesignLife, {Number(s.DesignLife)});
    case FailureKind::PeriodTooLong:
        return Worded(PeriodTooLong, {Number(C), Number(s.BaseYear), Number(s.DesignLife),
                                      Number(C + s.DesignLife)});
    default:
        return {};
    }
}

std::string CostsReason(const ProjectStore& s, const AnalysisFailure& f)
{
    const std::string year = Number(OperatingCalendarYear(s, f.Number));
    switch (f.Kind) {
    case FailureKind::ZeroOperatingEfficiency:
        return Worded(ZeroOperatingEfficiency);
    case FailureKind::ZeroDutyEfficiency:
        return Worded(ZeroDutyEfficiency, {year});
    case FailureKind::CostsBeyondNumbers:
        // The energy escalation rate joins the cost rate only for a pumping system.
        return Worded(CostsBeyondNumbers, {year, EscalationRates(s)});
    case FailureKind::IncomeBeyondNumbers:
        return Worded(IncomeBeyondNumbers, {year, Percent(s.WaterPriceIncrease)});
    case FailureKind::CapitalCostBeyondNumbers:
        return Worded(CapitalCostBeyondNumbers);
    case FailureKind::PresentValuesBeyondNumbers:
        return Worded(PresentValuesBeyondNumbers, {EscalationRates(s)});
    default:
        return {};
    }
}

} // namespace

std::string PumpFlowOrderReason(const Array1<float, 6>& flows, int curveFlowUnit)
{
    // A result of 0 means every flow rises, and the answer is empty.
    const int k = FirstPumpFlowNotRising(flows);
    return k == 0 ? std::string() : PumpFlowsReason(flows, curveFlowUnit, k);
}

std::string PumpCurveReason(const Array1<Array1<float, 6>, 3>& curve, int curveFlowUnit)
{
    const auto allZero = [](const Array1<float, 6>& values) {
        // The test starts at the second element, so element 0 takes no part.
        return std::all_of(values.begin() + 1, values.end(), [](float v) { return v == 0; });
    };
    // Only the first fault is reported: flow order first, then zero heads in row 1, then zero
    // efficiencies in row 3.
    if (std::string order = PumpFlowOrderReason(curve[2], curveFlowUnit); !order.empty())
        return order;
    if (allZero(curve[1])) return Worded(PumpHeadsZero);
    if (allZero(curve[3])) return Worded(PumpEfficienciesZero);
    return {};
}

std::string EnteredValue(float value, const char* unit)
{
    std::string text = FormatGeneral(value);
    // A null or empty unit leaves the number on its own.
    if (unit && *unit) text += std::string(" ") + unit;
    return text;
}

std::string FailureReason(const ProjectStore& s, const AnalysisFailure& f)
{
    // A failure of kind None has no reason.
    if (f.Ok()) return {};
    if (std::string text = InputReason(f); !text.empty()) return text;
    if (std::string text = ProfileReason(s, f); !text.empty()) return text;
    if (std::string text = HydraulicsReason(s, f); !text.empty()) return text;
    if (std::string text = PeriodReason(s, f); !text.empty()) return text;
    return CostsReason(s, f);
}

std::string NoFlowNote(const ProjectStore& s, const ResultsStore& r)
{
    // One design-life year with positive flow is enough to need no note.
    for (int y = 1; y <= UsedDesignLife(s); ++y)
        if (r.YearFlow[y] > 0.0f) return {};
    std::string cause;
    // A gravity system explains the levels or the nodes. A pumping system without a curve shows
    // its operating flow rate in its own unit. One with a curve says the curve meets the system at
    // no flow.
    if (!IsPumping(s))
        cause = NoGravityFlowCause(s, r);
    else if (!HasPumpCurve(s))
        cause = Worded(NoOperatingFlow,
                       {EnteredValue(s.OperatingFlowRate,
                                     UnitText(OperatingFlowUnits, s.OperatingFlowRateUnit))});
    else
        cause = Worded(CurveMeetsAtNoFlow);
    // The cause goes on a second line under the general text.
    return Worded(NoWater) + "\n" + cause;
}

} // namespace vemora
