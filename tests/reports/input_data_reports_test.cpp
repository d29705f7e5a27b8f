// The input data reports print the snapshot of the input window: each text
// where its caption puts it, the page of the project's own system type, the
// options as chosen and the grids row by row. Every member gets a text of its
// own, so a report that reads the wrong one prints the wrong text.
#include "SnapshotReportFixture.h"

namespace vemora::test {
namespace {

// The fixture gives every field of the general page its own text, for the gravity page and the
// pumping page alike, so each test chooses the printed page only through the system type and the
// options.
class GeneralReportSnapshotTest : public SnapshotReportTest
{
  protected:
    void SetUp() override
    {
        SnapshotReportTest::SetUp();
        InputSnapshot& in = snapshot;
        in.DesignLife = "25 years";
        in.BaseYear = "2031";
        in.SupplyStart = "2033";
        // Gravity flow and pumping flow get different numbers and units (120 l/s and 95 m³/h), so
        // a report that prints the other page's demand gives a line the tests do not expect.
        in.Text(InputBox::txtGFlowrate) = "120";
        in.Unit(InputBox::txtGFlowrate) = "l/s";
        in.Unit(GridUnit::VaryingDemand) = "Ml/d";
        // The gravity table has two rows and the pumping table has three, so the pumping table's
        // third row "3 80" is the line the gravity varying-demand test checks is absent.
        in.GravityDemand = Grid({{"Year", "Demand"}, {"1", "50"}, {"2", "55"}});
        in.Text(InputBox::txtTRWL) = "310";
        in.Unit(InputBox::txtTRWL) = "m";
        in.Text(InputBox::txtBRWL) = "205";
        in.Unit(InputBox::txtBRWL) = "ft";
        in.Text(InputBox::txtPFlowrate) = "95";
        in.Unit(InputBox::txtPFlowrate) = "m³/h";
        in.Unit(GridUnit::PumpVaryingDemand) = "kl/d";
        in.PumpDemand = Grid({{"Year", "Demand"}, {"1", "70"}, {"2", "75"}, {"3", "80"}});
        in.Text(InputBox::txtPPRWL) = "12";
        in.Unit(InputBox::txtPPRWL) = "m";
        in.Text(InputBox::txtPERWL) = "64";
        in.Unit(InputBox::txtPERWL) = "ft";
        // Lines() applies simplified(), which folds the padding away, so " 80 " and "m³/h " read
        // as "Operating flow rate: 80 m³/h" whether or not the report trims them.
        in.Text(InputBox::txtPumpOperatingFlowrate) = " 80 ";
        in.Unit(InputBox::txtPumpOperatingFlowrate) = "m³/h ";
        in.Text(InputBox::txtPumpEfficiency) = "72";
        // Only the units of H and Q are set, and the pumping test expects them on the curve
        // heading line "ft gal/s %".
        in.Unit(InputBox::txtH) = "ft";
        in.Unit(InputBox::txtQ) = "gal/s";
    }
};

TEST_F(GeneralReportSnapshotTest, AGravityProjectPrintsItsPeriodsFixedDemandAndLevels)
{
    // With fixed demand the gravity page prints "Demand:" with the gravity flow and its unit, here
    // 120 l/s.
    snapshot.GravityFixedDemand = true;
    const QStringList lines = Lines(PrintGeneralData);
    ExpectLines(lines,
                {"Design life: 25 years", "Starting year: 2031", "Supply start year: 2033",
                 "Preferred option: Fixed demand", "Demand: 120 l/s",
                 "Top reservoir water level: 310 m", "Bottom reservoir water level: 205 ft"});
    // The joined text is searched, so no word "Pump" may appear anywhere in a gravity project's
    // report.
    EXPECT_FALSE(lines.join('\n').contains("Pump"));
    EXPECT_TRUE(ctx.windows.input.Loaded()); // the report loaded the window to read it
}

TEST_F(GeneralReportSnapshotTest, AGravityVaryingDemandPrintsItsOwnTable)
{
    snapshot.GravityFixedDemand = false;
    const QStringList lines = Lines(PrintGeneralData);
    // The unit in brackets on the heading comes from the gravity grid unit "Ml/d", not the pumping
    // one.
    ExpectLines(lines, {"Preferred option: Varying demand", "Year Demand (Ml/d)", "1 50", "2 55"});
    EXPECT_FALSE(lines.contains("3 80")); // the pumping table
}

TEST_F(GeneralReportSnapshotTest, APumpingProjectPrintsItsDemandLevelsAndPumpData)
{
    Pumping();
    // DemandMode 1 gives the pumping varying-demand table in kl/d, whatever the gravity page's
    // GravityFixedDemand holds.
    ctx.store.DemandMode = 1;
    snapshot.GravityFixedDemand = true; // the gravity page's option does not count
    snapshot.OperatingFlowChosen = true;
    snapshot.PumpCurveChosen = true;
    const QStringList lines = Lines(PrintGeneralData);
    ExpectLines(lines, {"Year Demand (kl/d)", "3 80", "Pumpstation reservoir water level: 12 m",
                        "End reservoir water level: 64 ft", "Operating flow rate: 80 m³/h",
                        "Pump efficiency: 72 %", "ft gal/s %"});
    // The gravity top level of 310 must not print, so a pumping project shows only the pumpstation
    // and end levels.
    EXPECT_FALSE(lines.join('\n').contains("reservoir water level: 310"));

    // A second print in the same test: DemandMode 0 gives the fixed pumping demand of 95 m³/h, and
    // clearing both choices drops the operating flow line and the pump curve line.
    ctx.store.DemandMode = 0;
    snapshot.OperatingFlowChosen = false;
    snapshot.PumpCurveChosen = false;
    const QStringList fixed = Lines(PrintGeneralData);
    EXPECT_TRUE(HasLine(fixed, "Demand: 95 m³/h"));
    EXPECT_FALSE(fixed.join('\n').contains("Operating flow rate:"));
    EXPECT_FALSE(fixed.join('\n').contains("Specified pump curve"));
}

TEST_F(SnapshotReportTest, TheProfileReportPrintsTheGridUnitsLiningAndRoughness)
{
    InputSnapshot& in = snapshot;
    // Each node row prints as its cells joined by single spaces once simplified, for example "2
    // 96.5 750 450 7 1100 0.2 Air valve".
    in.Nodes = Grid({{"Node", "Elevation", "Length", "Diameter", "Wall", "Cost", "Loss", "Type"},
                     {"1", "100", "0", "500", "8", "1200", "0.5", "Reservoir"},
                     {"2", "96.5", "750", "450", "7", "1100", "0.2", "Air valve"}});
    // The expected heading shows these four units in brackets followed by "metre", which no field
    // here sets.
    in.Unit(GridUnit::Elevation) = "ft";
    in.Unit(GridUnit::Length) = "km";
    in.Unit(GridUnit::Diameter) = "inch";
    in.Unit(GridUnit::WallThickness) = "mm";
    in.Text(InputBox::txtLiningThickness) = "12";
    in.Unit(InputBox::txtLiningThickness) = "mm";
    // New and old roughness get different values and units, so a swapped read prints a line the
    // test does not expect.
    in.Text(InputBox::txtKsNew) = "0.05";
    in.Unit(InputBox::txtKsNew) = "mm";
    in.Text(InputBox::txtKsOld) = "0.8";
    in.Unit(InputBox::txtKsOld) = "inch";
    in.Text(InputBox::txtKsOldYears) = "15";
    QStringList lines = Lines(PrintProfileData);
    ExpectLines(lines,
                {"(ft) (km) (inch) (mm) metre", "1 100 0 500 8 1200 0.5 Reservoir",
                 "2 96.5 750 450 7 1100 0.2 Air valve", "Lining system - Cement mortar: 12 mm",
                 "Roughness of new pipe (Ks): 0.05 mm", "Roughness of old pipe (Ks): 0.8 inch",
                 "Roughness deterioration years: 15 years"});

    // The epoxy option replaces the cement mortar line with one that carries no thickness.
    in.EpoxyLining = true;
    lines = Lines(PrintProfileData);
    EXPECT_TRUE(HasLine(lines, "Lining system - Epoxy coated"));
    EXPECT_FALSE(lines.join('\n').contains("Cement mortar"));
}

TEST_F(SnapshotReportTest, TheRatesReportPrintsCostsMaintenanceGridsAndRates)
{
    InputSnapshot& in = snapshot;
    // The digits are plain, and the expected lines show the report adds the currency and thousands
    // separators: 1500000 prints as "R1,500,000".
    in.Text(InputBox::txtMechanical) = "1500000";
    in.Text(InputBox::txtElectrical) = "250000";
    in.MaintenancePipeline = "0.5%";
    in.MaintenanceMechanical = "2%";
    in.MaintenanceElectrical = "1.5%";
    in.Staff = Grid({{"Staff", "Package", "Time"}, {"Engineer", "180000", "50"}});
    in.OtherExpenses = Grid({{"Description", "Amount"}, {"Chemicals", "12000"}});
    in.Text(InputBox::txtEscalation) = "8";
    in.Text(InputBox::txtDiscountRate) = "6";
    in.Text(InputBox::txtEnergyEscalation) = "7";
    // 2.5 prints as "R2.50/kl", with two decimals and the unit text appended.
    in.Text(InputBox::txtWaterSales) = "2.5";
    in.Unit(InputBox::txtWaterSales) = "/kl";
    in.Text(InputBox::txtWaterIncrease) = "4";
    const QStringList lines = Lines(PrintRatesAndSales);
    ExpectLines(lines,
                {"Mechanical works - R1,500,000", "Electrical works - R250,000", "Pipeline - 0.5%",
                 "Mechanical works - 2%", "Electrical works - 1.5%", "Engineer 180000 50"});
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains("Chemicals 12000")) << all.toStdString();
    // Escalation and tariff share one printed line, so the pair is checked as a substring of the
    // joined text.
    EXPECT_TRUE(all.contains("Escalation rate - 8 % Current water sales unit tariff - R2.50/kl"));
    EXPECT_TRUE(all.contains("Discount rate - 6 % Water tariff annual increase - 4 %"));
    EXPECT_FALSE(all.contains("Energy escalation rate"));

    // After switching to pumping, the same snapshot prints the energy escalation line that was
    // absent before.
    Pumping();
    EXPECT_TRUE(HasLine(Lines(PrintRatesAndSales), "Energy escalation rate - 7 %"));
}

TEST_F(SnapshotReportTest, TheEnergyReportPrintsTheSixRatesHoursAndMonths)
{
    Pumping();
    InputSnapshot& in = snapshot;
    in.Text(InputBox::txtSPeak) = "0.31";
    in.Text(InputBox::txtSStandard) = "0.22";
    in.Text(InputBox::txtSOffpeak) = "0.11";
    // The expected lines pair the txtS value first and the txtW value second on each row, for
    // example "Peak rate: R0.31/kW R0.52/kW".
    in.Text(InputBox::txtWPeak) = "0.52";
    in.Text(InputBox::txtWStandard) = "0.33";
    in.Text(InputBox::txtWOffpeak) = "0.14";
    in.PumpingHours = " 20 ";
    in.SummerMonths = "4";
    const QStringList lines = Lines(PrintEnergyData);
    ExpectLines(lines, {"Peak rate: R0.31/kW R0.52/kW", "Standard rate: R0.22/kW R0.33/kW",
                        "Off-peak rate: R0.11/kW R0.14/kW", "Pumping hours per day - 20",
                        "Number of summer months - 4 months"});
}

// Without an input window every report still prints, its window texts empty.
TEST(ReportsWithoutInputWindow, PrintTheirCaptionsWithoutValues)
{
    // Built by hand without SnapshotReportTest, so InstallStandInInput never runs and no input
    // window stands behind the reports.
    CheckedUi scripted;
    CheckedContext ctx{scripted};
    FakeMainWindow main(ctx);
    WriteNewProjectDefaults(ctx.store, "01/02/2024");
    QStringList lines;
    // PrintedPages is called here without the year argument that the fixture passes.
    for (Report report : {PrintGeneralData, PrintProfileData, PrintRatesAndSales, PrintEnergyData})
        for (const RecordedPage& page : PrintedPages(ctx, report))
            for (const QString& line : page.textLines())
                lines << line.simplified();
    // A caption with an empty value ends at its colon, because simplified() drops the trailing
    // space.
    EXPECT_TRUE(lines.contains("Starting year:"));
    // The unit word "years" still prints after the empty value.
    EXPECT_TRUE(lines.contains("Roughness deterioration years: years"));
}

} // namespace
} // namespace vemora::test
