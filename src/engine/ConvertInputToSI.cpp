/*
 * Turns the entered values into SI working values in the results store, looking up each unit
 * code's factor in the unit tables. A code without a factor clears the shared `ok` flag, but the
 * conversion goes on, so every other value is still set. ConvertInputToSI handles levels and
 * profile, then demand and pump, then the sales-volume factor. CopyLayingRates separately copies
 * the thirteen laying-cost entries and converts the foot-based ones for projects that are not
 * metric.
 */
#include "engine/ConvertInputToSI.h"

#include <optional>

#include "engine/EngineMath.h"
#include "project/ProjectOptions.h"
#include "project/SystemType.h"
#include "project/UnitSystem.h"
#include "project/UnitTables.h"

namespace vemora {
namespace {

// Sets `target` to value x factor when the code has a factor; records a miss.
void SetScaled(float& target, float value, std::optional<float> factor, bool& ok)
{
    // With no factor, the target is left holding its previous value.
    if (factor)
        target = value * *factor;
    else
        ok = false;
}

void ConvertLevelsAndProfile(const ProjectStore& s, ResultsStore& r, bool& ok)
{
    SetScaled(r.StartLevelSI, s.StartReservoirLevel, LengthUnits.Factor(s.StartReservoirLevelUnit),
              ok);
    SetScaled(r.EndLevelSI, s.EndReservoirLevel, LengthUnits.Factor(s.EndReservoirLevelUnit), ok);
    if (const auto f = LengthUnits.Factor(s.ElevationUnit))
        r.LevelUnitFactor = *f;
    else
        ok = false;

    const int n = UsedNodeCount(s);
    bool diameterKnown = true;
    // Every node shares one diameter unit, so a failure at one node means all fail; the loop stops
    // there, and diameterKnown keeps the subtractions below off diameters that were never set.
    for (int i = 1; i <= n; ++i) {
        const auto d = PipeDimensionToMetres(s.PipeDiameter[i], s.DiameterUnit);
        if (!d) {
            diameterKnown = false;
            break;
        }
        r.InnerDiameterSI[i] = *d;
    }
    if (!diameterKnown) ok = false;

    // The inside diameter is the entered diameter less twice the lining and twice the wall: 300 mm
    // less 2 × 10 mm less 2 × 6 mm gives 0.268 m.
    if (HasMortarLining(s)) {
        if (const auto t = PipeDimensionToMetres(s.LiningThickness, s.LiningThicknessUnit)) {
            r.DoubleLiningSI = 2.0f * *t;
            if (diameterKnown)
                for (int i = 1; i <= n; ++i)
                    r.InnerDiameterSI[i] -= r.DoubleLiningSI;
        } else {
            ok = false;
        }
    } else {
        r.DoubleLiningSI = 0.0f;
    }

    for (int i = 1; i <= n; ++i) {
        const auto w = PipeDimensionToMetres(s.WallThickness[i], s.WallThicknessUnit);
        if (!w) {
            ok = false;
            break;
        }
        // DoubleWallSI is overwritten at each node, so after the loop it holds the last node's
        // value.
        r.DoubleWallSI = 2.0f * *w;
        if (diameterKnown) r.InnerDiameterSI[i] -= r.DoubleWallSI;
    }

    if (const auto k = PipeDimensionToMetres(s.RoughnessNew, s.RoughnessNewUnit)) {
        r.RoughnessNewSI = *k;
        r.RoughnessUnitFactor = *PipeDimensionUnits.Factor(s.RoughnessNewUnit);
    } else {
        ok = false;
    }
    if (const auto k = PipeDimensionToMetres(s.RoughnessOld, s.RoughnessOldUnit))
        r.RoughnessOldSI = *k;
    else
        ok = false;

    // Section i - 1 spans nodes i - 1 and i. Chainages 0, 1000 and 2400 m give sections of 1000
    // and 1400 m. An unknown chainage unit counts as a failure only when there is a section to
    // convert.
    if (const auto f = LengthUnits.Factor(s.ChainageUnit)) {
        for (int i = 2; i <= n; ++i) {
            const float span = s.NodeAccumulatedLength[i] - s.NodeAccumulatedLength[i - 1];
            r.SectionLengthSI[i - 1] = span * *f;
        }
    } else if (n >= 2) {
        ok = false;
    }
}

void ConvertDemandAndPump(const ProjectStore& s, ResultsStore& r, bool& ok)
{
    const int life = UsedDesignLife(s);
    const bool varying = HasVaryingDemand(s);
    if (const auto f = FlowUnits.Factor(varying ? s.YearDemandUnit : s.FixedDemandUnit)) {
        r.DemandUnitFactor = *f;
        // Varying demand converts each year's entry; fixed demand repeats the one converted value
        // in every year of the design life.
        for (int y = 1; y <= life; ++y)
            r.YearDemandSI[y] = varying ? *f * s.YearDemand[y] : s.FixedDemand * *f;
    } else {
        ok = false;
    }

    // A system without pumping stops here, so the pump factors and the operating flow are left
    // untouched.
    if (!IsPumping(s)) return;
    // With a pump curve, only the head and flow factors are kept, for later sampling; without one,
    // the fixed operating flow is converted now.
    if (HasPumpCurve(s)) {
        if (const auto f = PumpHeadUnits.Factor(s.CurveHeadUnit))
            r.PumpHeadUnitFactor = *f;
        else
            ok = false;
        if (const auto f = PumpCurveFlowUnits.Factor(s.CurveFlowUnit))
            r.PumpFlowUnitFactor = *f;
        else
            ok = false;
    } else if (const auto f = OperatingFlowUnits.Factor(s.OperatingFlowRateUnit)) {
        r.OperatingFlowUnitFactor = *f;
        r.OperatingFlowSI = s.OperatingFlowRate * *f;
    } else {
        ok = false;
    }
}

} // namespace

std::optional<float> PipeDimensionToMetres(float value, int code)
{
    // Code 0 is converted without a table lookup, by division by 1000: 300 gives 0.3.
    if (code == 0) return value / 1000.0f;
    const auto factor = PipeDimensionUnits.Factor(code);
    if (!factor) return std::nullopt;
    return value * *factor;
}

bool ConvertInputToSI(const ProjectStore& store, ResultsStore& results)
{
    bool ok = true;
    ConvertLevelsAndProfile(store, results, ok);
    ConvertDemandAndPump(store, results, ok);
    if (const auto f = WaterSalesVolumeUnits.Factor(store.WaterPriceUnit))
        results.SalesVolumeUnitFactor = *f;
    else
        ok = false;
    return ok;
}

void CopyLayingRates(const ProjectStore& store, ResultsStore& r)
{
    const auto& c = store.LayingCost;
    r.LayingCostRate = c[1];
    r.ExcavationRate = c[2];
    r.RockExcavationRate = c[3];
    r.BeddingImportRate = c[4];
    r.BeddingTrenchRate = c[5];
    r.BlanketImportRate = c[6];
    r.BlanketTrenchRate = c[7];
    r.BackfillingRate = c[8];
    r.RockPercent = c[9];
    r.BeddingImportPercent = c[10];
    r.BlanketImportPercent = c[11];
    r.RequiredCover = c[12];
    r.ExcavationBelowInvert = c[13];
    // Metric projects keep the rates exactly as entered.
    if (IsMetric(store)) return;

    constexpr double Foot = 0.3048;                      // m
    constexpr double CubicFoot = Foot * Foot * Foot;     // m³
    // The arithmetic is done in double and then narrowed: 10 per ft becomes about 32.81 per m.
    r.LayingCostRate = ToFloat(r.LayingCostRate / Foot); // per ft -> per m
    for (float* rate :
         {&r.ExcavationRate, &r.RockExcavationRate, &r.BeddingImportRate, &r.BeddingTrenchRate,
          &r.BlanketImportRate, &r.BlanketTrenchRate, &r.BackfillingRate})
        *rate = ToFloat(*rate / CubicFoot); // per ft³ -> per m³
    // Only the two depths are lengths; entries 9 to 11 are percentages and are left as entered. A
    // cover of 3 ft becomes 0.9144 m.
    r.RequiredCover = ToFloat(r.RequiredCover * Foot);
    r.ExcavationBelowInvert = ToFloat(r.ExcavationBelowInvert * Foot);
}

} // namespace vemora
