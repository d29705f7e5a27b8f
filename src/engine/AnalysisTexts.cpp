/*
 * Holds every analysis text in one constexpr array indexed by AnalysisText. A compile-time check
 * ensures that row i carries key i, so a lookup is a direct index. Several rows reuse the message
 * constants of the header, so the windows and the table share the same strings. Worded fills the
 * "{}" figures from left to right.
 */
#include "engine/AnalysisTexts.h"

#include <array>
#include <cstddef>

namespace vemora {

namespace {

using enum AnalysisText;

// The size comes from Count. A missing row shifts later keys or leaves the last rows
// zero-initialized with key 0, and either way the static_assert below fails; an extra row does not
// compile. CostsRise and EnergyCostsRise carry PieceOfAnother = true because they are passed as
// figures into other rows.
constexpr std::array<AnalysisTextRow, static_cast<std::size_t>(Count)> Rows = {{
    {HydraulicsFailed, HydraulicsFailedMessage},
    {RunFailed, RunFailedMessage},
    {ProjectPeriod, ProjectPeriodMessage},
    {FlowTooLarge, FlowTooLargeMessage},
    {ProfileWithoutLength, ProfileWithoutLengthMessage},
    {SupplyBeforeStart, SupplyBeforeStartMessage},
    {CostsFailed, CostsFailedMessage},
    {PumpCurveMissed, "The pump curve does not intersect the system curve for year {}"},
    {HighPoint, HighPointComment},
    {NoWater, "No water flows in any year of the design life."},

    {NotANumber, "The {} is not a number."},
    {Negative, "The {} is negative."},
    {Above100, "The {} is above 100 %."},
    {BelowMinus100, "The {} is below -100 %."},
    {OutOfRange, "The {} is {}, outside {} to {}."},

    {OneNode, "The profile has only one node: a profile needs at least two nodes."},
    {NoNodes, "The profile has no nodes: a profile needs at least two nodes."},
    {ChainageFalls, "Node {} at chainage {} comes after node {} at {}: chainages must not fall "
                    "along the profile."},
    {PumpFlowsNotRising, "The flow rates of the pump curve must rise from point 1 to point 6: "
                         "point {} ({}) is not above point {} ({})."},
    {UnknownUnit,
     "A unit of the project is not one of its list: choose each unit in its list again and save."},

    {NoInsideDiameter, "The pipe at node {} has no inside diameter: its diameter of {} leaves "
                       "nothing inside its wall and lining."},
    {PipeBeyondNumbers, "The section length, secondary loss or elevation at node {} is beyond the "
                        "range of numbers."},
    {DeteriorationYears,
     "The roughness reaches its old value after {} years: that must be 1 to 100 years."},
    {ZeroRoughness, "The roughness of a new or an old pipe is 0: the friction cannot be computed."},
    {LossUndefined, "The head loss of the pipe at node {} cannot be computed: its inside "
                    "diameter, roughness or secondary loss is out of range."},
    {SystemHeadBeyondNumbers, "In {} the head of the system curve is beyond the range of numbers."},
    {FlowBeyondSearch, "In {} the head of {} between the reservoirs would drive more than "
                       "100 m³/s through the pipeline."},
    {GradelineBeyondNumbers, "In {} the flow or the gradeline is beyond the range of numbers."},
    {SupplyBeyondNumbers,
     "In {} the shortage or the pumping hours are beyond the range of numbers."},

    {SupplyStartsEarly, "The supply starts in {}, before the starting year {}."},
    {NoDesignLife, "The design life is {} years."},
    {PeriodTooLong, "The {} years from the starting year {} to the supply start and the design "
                    "life of {} years add up to {} years."},

    {ZeroOperatingEfficiency, "The pump efficiency is 0 %: the energy cost cannot be computed."},
    {ZeroDutyEfficiency,
     "The pump efficiency at the duty point of {} is 0 %: the energy cost cannot be computed."},
    {CostsBeyondNumbers, "From {} on, the yearly costs grow beyond the range of numbers: {}."},
    {IncomeBeyondNumbers, "From {} on, the income grows beyond the range of numbers: the water "
                          "price rises by {} a year."},
    {CapitalCostBeyondNumbers, "The capital cost is beyond the range of numbers: check the pipe "
                               "costs, the laying rates, the works costs and the chainages."},
    {PresentValuesBeyondNumbers,
     "The present value of the costs or the income is beyond the range of numbers: {}."},
    {CostsRise, "the costs rise by {} a year", true},
    {EnergyCostsRise, "and the energy costs by {} a year", true},

    {LevelsNotApart, "The start reservoir's level ({}) is not above the end reservoir's level "
                     "({}), so the water has no head to flow."},
    {NodeAboveStartLevel, "Node {} (elevation {}) lies 1 m or more above the start reservoir's "
                          "level ({}), so the water cannot pass it."},
    {PipesTooSmall,
     "The pipes are too small to carry any water with the head between the reservoirs."},
    {NoOperatingFlow, "The operating flow rate is {}."},
    {CurveMeetsAtNoFlow, "The pump curve meets the system curve only at no flow."},

    {PumpCurveNotShown, PumpCurveFailedMessage},
    {PumpHeadsZero, "All six heads of the pump curve are 0: enter the head of each point."},
    {PumpEfficienciesZero,
     "All six efficiencies of the pump curve are 0: enter the efficiency of each point."},
    {PointPartlyEntered, "Measuring point {} of scenario {} has no {}: enter all three values of "
                         "the point, or none. Nothing was calculated."},
}};

// Evaluated at compile time, comparing each row's key with its position.
constexpr bool InKeyOrder()
{
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (static_cast<std::size_t>(Rows[i].Key) != i) return false;
    return true;
}
static_assert(InKeyOrder(), "one row for each AnalysisText, in its order");

} // namespace

// The span views the static array, so it stays valid for the life of the program.
std::span<const AnalysisTextRow> AnalysisTextTable()
{
    return Rows;
}

std::string Worded(AnalysisText key, std::initializer_list<std::string> figures)
{
    // The key is used as a direct index; the static_assert above keeps this index matched to the
    // row.
    std::string text = Rows[static_cast<std::size_t>(key)].Text;
    std::size_t at = 0;
    for (const std::string& figure : figures) {
        // The search resumes after the inserted figure, so a figure that itself contains "{}" is
        // not filled in turn.
        at = text.find("{}", at);
        // Extra figures are ignored, and with too few figures the remaining "{}" stay in the text;
        // Negative with {"design life"} gives "The design life is negative.".
        if (at == std::string::npos) break;
        text.replace(at, 2, figure);
        at += figure.size();
    }
    return text;
}

} // namespace vemora
