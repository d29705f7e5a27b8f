/*
 * Tests the conversion of project input to SI. ConvertInputToSI reads a project store's values and
 * unit codes and writes SI diameters, levels, lengths, demands and factors into a results store.
 * It returns false when a unit code is unknown. The unit tables are checked factor by factor
 * against the units' definitions, with out-of-range codes giving no value. CopyLayingRates is
 * checked for copying the laying rates unchanged in metric and converting them to metres in the US
 * system.
 */
#include <gtest/gtest.h>

#include "EngineProjects.h"
#include "engine/ConvertInputToSI.h"
#include "project/ProjectOptions.h"
#include "project/SystemType.h"
#include "project/UnitSystem.h"
#include "project/UnitTables.h"

namespace vemora {
namespace {

using test::GravityProject;

TEST(ConvertInputToSI, InternalDiameterDeductsWallAndMortarLining)
{
    auto s = GravityProject(100, 50, {{100, 0}, {50, 1000}});
    s->PipeDiameter[1] = 500;
    s->WallThickness[1] = 10;
    s->LiningSystem = LiningOption::Mortar;
    s->LiningThickness = 12;
    auto r = std::make_unique<ResultsStore>();
    ASSERT_TRUE(ConvertInputToSI(*s, *r));
    // The inner diameter is 500 mm minus two 10 mm walls minus two 12 mm linings, which is 456 mm
    // or 0.456 m. DoubleLiningSI holds the 24 mm of lining.
    EXPECT_NEAR(r->InnerDiameterSI[1], 0.456, 1e-6);
    EXPECT_NEAR(r->DoubleLiningSI, 0.024, 1e-7);

    s->LiningSystem = LiningOption::Epoxy; // the stored thickness is ignored
    ASSERT_TRUE(ConvertInputToSI(*s, *r));
    // Without mortar the diameter is only 500 − 2 × 10 = 480 mm.
    EXPECT_NEAR(r->InnerDiameterSI[1], 0.480, 1e-6);
    EXPECT_EQ(r->DoubleLiningSI, 0.0f);

    // Repeating the run must not deduct the wall again, so each run works from the stored input
    // rather than from earlier results.
    ASSERT_TRUE(ConvertInputToSI(*s, *r)); // a second run gives the same values
    EXPECT_NEAR(r->InnerDiameterSI[1], 0.480, 1e-6);
}

TEST(ConvertInputToSI, LevelsLengthsDemandAndPumpFactors)
{
    auto s = GravityProject(100, 50, {{100, 0}, {50, 2}, {40, 3}});
    s->ElevationUnit = 2;           // ft
    s->ChainageUnit = 1;            // km
    s->StartReservoirLevelUnit = 3; // miles
    s->FixedDemand = 10;            // l/s
    s->YearDemand[1] = 777;         // ignored for a fixed demand
    s->WaterPriceUnit = 1;          // per megalitre
    auto r = std::make_unique<ResultsStore>();
    ASSERT_TRUE(ConvertInputToSI(*s, *r));
    // Elevation code 2 gives the foot factor, and level code 3 turns 100 into 100 × 1609.344 m.
    // The chainages 0, 2 and 3 km give sections of 2000 m and 1000 m. The fixed 10 l/s becomes
    // 0.01 m³/s in every year.
    EXPECT_FLOAT_EQ(r->LevelUnitFactor, 0.3048f);
    EXPECT_FLOAT_EQ(r->StartLevelSI, 160934.4f);
    EXPECT_FLOAT_EQ(r->SectionLengthSI[1], 2000.0f);
    EXPECT_FLOAT_EQ(r->SectionLengthSI[2], 1000.0f);
    for (int y = 1; y <= s->DesignLife; ++y)
        EXPECT_FLOAT_EQ(r->YearDemandSI[y], 0.01f);
    EXPECT_FLOAT_EQ(r->SalesVolumeUnitFactor, 1000.0f);

    s->SystemType = PipelineSystem::Pumping;
    s->PumpCurveGiven = PumpingOption::OperatingFlowRate;
    s->OperatingFlowRate = 1;
    s->OperatingFlowRateUnit = 6; // million US gallons per hour
    ASSERT_TRUE(ConvertInputToSI(*s, *r));
    // Operating code 6 maps to flow code 7 in the table below, that is US gallons × 1e6 / 3600 ≈
    // 1.0515 m³/s.
    EXPECT_FLOAT_EQ(r->OperatingFlowSI, 1.0515033f);
}

// Every factor of every unit list, checked against the unit's own definition
// (1 ft = 0.3048 m, 1 US gal = 3.7854118 l, 1 gal (EUR) = 4.546092 l, ...).
TEST(UnitFactors, EveryListFactorMatchesItsUnit)
{
    // The expected factors are in m³/s. The tolerance of a relative 2e-7 is about float precision.
    constexpr double ft3 = 0.3048 * 0.3048 * 0.3048, usGal = 0.0037854118, eurGal = 0.004546092;
    const double flow[13] = {1000.0 / 86400,
                             1.0 / 3600,
                             1,
                             0.001,
                             ft3,
                             usGal,
                             usGal / 60,
                             usGal * 1e6 / 3600,
                             usGal * 1e6 / 86400,
                             eurGal,
                             eurGal / 60,
                             eurGal * 1e6 / 3600,
                             eurGal * 1e6 / 86400};
    for (int code = 0; code < 13; ++code)
        EXPECT_NEAR(*FlowUnits.Factor(code), flow[code], flow[code] * 2e-7) << code;
    // The operating list has ten entries, each equal to one flow-list entry; flow codes 0, 8 and
    // 12 have no operating code.
    const int operatingToFlow[10] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(*OperatingFlowUnits.Factor(code), *FlowUnits.Factor(operatingToFlow[code]))
            << code;
    const double curveFlow[4] = {1.0 / 3600, 1, ft3 / 3600, usGal};
    for (int code = 0; code < 4; ++code)
        EXPECT_NEAR(*PumpCurveFlowUnits.Factor(code), curveFlow[code], curveFlow[code] * 2e-7);
    EXPECT_EQ(*PumpHeadUnits.Factor(0), 1.0f);
    EXPECT_EQ(*PumpHeadUnits.Factor(1), 0.3048f);
    const float length[4] = {1, 1000, 0.3048f, 1609.344f};
    const float dimension[4] = {0.001f, 1, 0.0254f, 0.3048f};
    const double volume[4] = {1, 1000, ft3, usGal};
    for (int code = 0; code < 4; ++code) {
        EXPECT_EQ(*LengthUnits.Factor(code), length[code]) << code;
        EXPECT_EQ(*PipeDimensionUnits.Factor(code), dimension[code]) << code;
        EXPECT_NEAR(*WaterSalesVolumeUnits.Factor(code), volume[code], volume[code] * 2e-7);
    }
    // 500 with code 0 becomes 0.5 m, and 20 with code 2 becomes 20 × 0.0254 = 0.508 m.
    EXPECT_FLOAT_EQ(*PipeDimensionToMetres(500, 0), 0.5f);
    EXPECT_FLOAT_EQ(*PipeDimensionToMetres(20, 2), 0.508f);
    // Codes of −1, or one past the end of a list, give an empty factor rather than an out-of-range
    // read.
    for (int bad : {-1, 13})
        EXPECT_FALSE(FlowUnits.Factor(bad).has_value());
    EXPECT_FALSE(OperatingFlowUnits.Factor(10).has_value());
    for (int bad : {-1, 4}) {
        EXPECT_FALSE(LengthUnits.Factor(bad).has_value());
        EXPECT_FALSE(PipeDimensionToMetres(1, bad).has_value());
        EXPECT_FALSE(WaterSalesVolumeUnits.Factor(bad).has_value());
        EXPECT_FALSE(PumpCurveFlowUnits.Factor(bad).has_value());
    }
    EXPECT_FALSE(PumpHeadUnits.Factor(2).has_value());
}

TEST(ConvertInputToSI, VaryingDemandUsesItsOwnUnit)
{
    auto s = GravityProject(100, 50, {{100, 0}, {50, 1000}});
    s->DemandMode = DemandOption::Varying;
    s->YearDemandUnit = 0; // megalitres per day
    for (int y = 1; y <= s->DesignLife; ++y)
        s->YearDemand[y] = static_cast<float>(y);
    auto r = std::make_unique<ResultsStore>();
    ASSERT_TRUE(ConvertInputToSI(*s, *r));
    // Code 0 is 1000 m³ per 86400 s ≈ 0.011574 m³/s, so the demand of 4 in year 4 becomes about
    // 0.0463 m³/s.
    EXPECT_FLOAT_EQ(r->DemandUnitFactor, 0.011574074f);
    EXPECT_FLOAT_EQ(r->YearDemandSI[4], 4 * 0.011574074f);
}

TEST(ConvertInputToSI, UnknownUnitCodeKeepsTheValueAndIsReported)
{
    auto s = GravityProject(100, 50, {{100, 0}, {50, 1000}});
    auto r = std::make_unique<ResultsStore>();
    ASSERT_TRUE(ConvertInputToSI(*s, *r));
    s->DiameterUnit = 9;
    s->StartReservoirLevel = 120;
    s->StartReservoirLevelUnit = -1;
    // Because of the bad diameter and level codes, the run is reported as failed. The SI diameter
    // keeps 0.5 from the earlier good run, and the level keeps 100 rather than taking 120, even
    // when the run is repeated.
    EXPECT_FALSE(ConvertInputToSI(*s, *r));
    EXPECT_NEAR(r->InnerDiameterSI[1], 0.5, 1e-7);
    EXPECT_FALSE(ConvertInputToSI(*s, *r)); // no drift on a second run
    EXPECT_NEAR(r->InnerDiameterSI[1], 0.5, 1e-7);
    EXPECT_FLOAT_EQ(r->StartLevelSI, 100.0f);
}

TEST(CopyLayingRates, UsTablesAreConvertedToMetres)
{
    auto s = GravityProject(100, 50, {{100, 0}, {50, 1000}});
    for (int i = 1; i <= 13; ++i)
        s->LayingCost[i] = static_cast<float>(i);
    auto r = std::make_unique<ResultsStore>();
    CopyLayingRates(*s, *r);
    // Entries 1, 2, 8, 9, 12 and 13 of LayingCost feed the laying, excavation, backfilling, rock,
    // cover and below-invert fields. In metric they are copied unchanged.
    EXPECT_FLOAT_EQ(r->LayingCostRate, 1);
    EXPECT_FLOAT_EQ(r->BackfillingRate, 8);
    EXPECT_FLOAT_EQ(r->RockPercent, 9);
    EXPECT_FLOAT_EQ(r->ExcavationBelowInvert, 13);

    s->UnitSystem = UnitSystems::US;
    CopyLayingRates(*s, *r);
    // A cost of 1 per ft is about 3.281 per m, and 2 per ft³ is about 70.63 per m³.
    EXPECT_NEAR(r->LayingCostRate, 1 / 0.3048, 1e-5);         // per ft -> per m
    EXPECT_NEAR(r->ExcavationRate, 2 / 0.028316846592, 1e-3); // per ft³ -> per m³
    EXPECT_NEAR(r->BackfillingRate, 8 / 0.028316846592, 1e-3);
    EXPECT_FLOAT_EQ(r->RockPercent, 9);               // percentages unchanged
    EXPECT_NEAR(r->RequiredCover, 12 * 0.3048, 1e-5); // ft -> m
    EXPECT_NEAR(r->ExcavationBelowInvert, 13 * 0.3048, 1e-5);
}

} // namespace
} // namespace vemora
