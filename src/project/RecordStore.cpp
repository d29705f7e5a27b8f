/*
 * Converts a project between the record side (Windows-1252 texts padded to fixed widths) and the
 * store side (UTF-8 texts), and fills a record with a new project's defaults. The numeric fields
 * go through shared templates that serve both directions, and every array is copied from index 1
 * on. Texts are converted separately for each direction. Pumping fields cross only for a pumping
 * project, so a gravity project leaves the destination's pumping values as they were.
 * WriteNewProjectDefaults builds the record in grouped steps and writes the unit codes last, from
 * the record's existing unit system and the store's currency.
 */
#include "project/RecordStore.h"

#include "project/Currency.h"
#include "project/ProfileColumns.h"
#include "project/ProfileNodes.h"
#include "project/ProjectOptions.h"
#include "project/SystemType.h"
#include "project/TextCodec.h"
#include "project/UnitSystem.h"

namespace vemora {

namespace {

// Record text (Windows-1252, padded) to store text (UTF-8, padding kept).
std::string StoreText(const std::string& recordText)
{
    return Windows1252ToUtf8(recordText);
}

// Store text (UTF-8) to record text: converted, then cut or padded to `width`.
std::string RecordText(const std::string& storeText, size_t width)
{
    // Conversion comes before fitting, so the width counts Windows-1252 characters (one byte
    // each), not UTF-8 bytes: an accented text of exactly the width fits, though its UTF-8 form is
    // longer.
    return FitToWidth(Utf8ToWindows1252(storeText), width);
}

// The record's and store's arrays are used from index 1, as every loop in this file counts from 1.
// Index 0 is never copied and keeps whatever the destination held. Both sides must share element
// type and length, which the template enforces at compile time.
template <typename T, size_t N> void CopyArray(const std::array<T, N>& from, std::array<T, N>& to)
{
    for (size_t i = 1; i < N; ++i)
        to[i] = from[i];
}

} // namespace

namespace {

// The numeric fields that both system types save and load; the record and the
// store give them the same names, so one template serves both directions.
template <typename From, typename To> void CopyCommonNumbers(const From& f, To& t)
{
    t.SystemType = f.SystemType;
    t.UnitSystem = f.UnitSystem;
    t.CurrencyCode = f.CurrencyCode;
    t.PrelimGeneralPercent = f.PrelimGeneralPercent;
    t.ContingencyPercent = f.ContingencyPercent;
    t.DesignLife = f.DesignLife;
    t.BaseYear = f.BaseYear;
    t.SupplyStartYear = f.SupplyStartYear;
    t.SupervisionFees = f.SupervisionFees;
    t.FixedDemand = f.FixedDemand;
    t.FixedDemandUnit = f.FixedDemandUnit;
    t.DemandMode = f.DemandMode;
    CopyArray(f.YearDemand, t.YearDemand);
    t.YearDemandUnit = f.YearDemandUnit;
    t.StartReservoirLevel = f.StartReservoirLevel;
    t.EndReservoirLevel = f.EndReservoirLevel;
    t.StartReservoirLevelUnit = f.StartReservoirLevelUnit;
    t.EndReservoirLevelUnit = f.EndReservoirLevelUnit;
    CopyArray(f.NodeNumber, t.NodeNumber);
    // The lambda gets each matching pair of profile columns from f and t and copies them from
    // index 1, like the other arrays listed here.
    ForEachProfileColumn([](const auto& from, auto& to) { CopyArray(from, to); }, f, t);
    t.WallThicknessUnit = f.WallThicknessUnit;
    t.LiningSystem = f.LiningSystem;
    t.LiningThickness = f.LiningThickness;
    t.LiningThicknessUnit = f.LiningThicknessUnit;
    t.RoughnessNew = f.RoughnessNew;
    t.RoughnessNewUnit = f.RoughnessNewUnit;
    t.RoughnessOld = f.RoughnessOld;
    t.RoughnessOldUnit = f.RoughnessOldUnit;
    t.DeteriorationYears = f.DeteriorationYears;
    t.DiameterUnit = f.DiameterUnit;
    t.ChainageUnit = f.ChainageUnit;
    t.ElevationUnit = f.ElevationUnit;
    CopyArray(f.LayingCost, t.LayingCost);
    t.DiscountRate = f.DiscountRate;
    t.EscalationRate = f.EscalationRate;
    t.EnergyEscalationRate = f.EnergyEscalationRate;
    t.MaintenanceMechanical = f.MaintenanceMechanical;
    t.MaintenanceElectrical = f.MaintenanceElectrical;
    t.MaintenancePipeline = f.MaintenancePipeline;
    t.MechanicalWorksCost = f.MechanicalWorksCost;
    t.ElectricalWorksCost = f.ElectricalWorksCost;
    t.WaterPrice = f.WaterPrice;
    t.WaterPriceUnit = f.WaterPriceUnit;
    t.WaterPriceIncrease = f.WaterPriceIncrease;
    CopyArray(f.OtherExpenseAmount, t.OtherExpenseAmount);
}

// The numeric pumping fields (operation, tariffs and the hour patterns).
template <typename From, typename To> void CopyPumpingNumbers(const From& f, To& t)
{
    t.PumpCurveGiven = f.PumpCurveGiven;
    t.OperatingFlowRateUnit = f.OperatingFlowRateUnit;
    t.OperatingFlowRate = f.OperatingFlowRate;
    t.SummerMonths = f.SummerMonths;
    t.PumpingHours = f.PumpingHours;
    t.TariffSummerPeak = f.TariffSummerPeak;
    t.TariffSummerStandard = f.TariffSummerStandard;
    t.TariffSummerOffPeak = f.TariffSummerOffPeak;
    t.TariffWinterPeak = f.TariffWinterPeak;
    t.TariffWinterStandard = f.TariffWinterStandard;
    t.TariffWinterOffPeak = f.TariffWinterOffPeak;
    CopyArray(f.SummerHourPeriod, t.SummerHourPeriod);
    CopyArray(f.WinterHourPeriod, t.WinterHourPeriod);
}

// The pump curve with its two unit codes.
template <typename From, typename To> void CopyPumpCurve(const From& f, To& t)
{
    // PumpCurve rows 1 to 3 are copied, each from index 1; row 0 is left as the destination had
    // it.
    for (int v = 1; v <= 3; ++v)
        CopyArray(f.PumpCurve[v], t.PumpCurve[v]);
    t.CurveFlowUnit = f.CurveFlowUnit;
    t.CurveHeadUnit = f.CurveHeadUnit;
}

} // namespace

void CopyRecordToStore(const ProjectRecord& rec, ProjectStore& s)
{
    CopyCommonNumbers(rec, s);
    // Texts stay outside the shared template because their encoding differs between the two sides.
    s.ProjectName = StoreText(rec.ProjectName);
    s.Designer = StoreText(rec.Designer);
    s.ProjectDate = StoreText(rec.ProjectDate);
    s.ProjectDescription = StoreText(rec.ProjectDescription);
    // The record's two parallel staff arrays become the store's two-column table for rows 1 to 8:
    // column 1 is the annual package and column 2 is the percentage of time.
    for (int i = 1; i <= 8; ++i) {
        s.StaffCost[i][1] = rec.StaffPackage[i];
        s.StaffCost[i][2] = rec.StaffTimePercent[i];
    }

    // An Epoxy-coated pipe has no lining thickness, whatever the file holds.
    if (!HasMortarLining(s)) {
        // This must follow CopyCommonNumbers, since it overrides the thickness and unit just
        // copied. The check reads the store, whose lining system has already been set from the
        // record.
        s.LiningThickness = 0;
        s.LiningThicknessUnit = 0;
    }

    // A gravity load leaves the store's pump, tariff and hour-pattern values.
    if (IsPumping(rec)) {
        // OperatingEfficiency is not among CopyPumpingNumbers' fields, so it is copied here by
        // hand, as it is again in CopyStoreToRecord.
        CopyPumpingNumbers(rec, s);
        CopyPumpCurve(rec, s);
        s.OperatingEfficiency = rec.OperatingEfficiency;
        s.PumpType = StoreText(rec.PumpType);
        s.PumpDescription = StoreText(rec.PumpDescription);
    }
}

void StoreFromRecord(const ProjectRecord& rec, ProjectStore& store)
{
    CopyRecordToStore(rec, store);
    // NodeCount is derived from the store's profile, so it must come after the copy; computing it
    // first would count the previous project's nodes.
    store.NodeCount = ProfileNodeCount(store);
}

void CopyStoreToRecord(const ProjectStore& s, ProjectRecord& rec)
{
    CopyCommonNumbers(s, rec);
    rec.ProjectName = RecordText(s.ProjectName, ProjectRecord::ProjectNameWidth);
    rec.Designer = RecordText(s.Designer, ProjectRecord::DesignerWidth);
    rec.ProjectDate = RecordText(s.ProjectDate, ProjectRecord::ProjectDateWidth);
    rec.ProjectDescription =
        RecordText(s.ProjectDescription, ProjectRecord::ProjectDescriptionWidth);
    for (int i = 1; i <= 8; ++i) {
        rec.StaffPackage[i] = s.StaffCost[i][1];
        rec.StaffTimePercent[i] = s.StaffCost[i][2];
    }
    // A gravity project buys no energy: its energy escalation is stored as 0.
    if (!IsPumping(s)) rec.EnergyEscalationRate = 0;

    // A gravity project keeps the record's pumping fields as they were: its
    // own file's or New's, whatever project the store's pump values came from.
    if (IsPumping(s)) {
        rec.OperatingEfficiency = s.OperatingEfficiency;
        CopyPumpingNumbers(s, rec);
        CopyPumpCurve(s, rec);
        // Unlike the load, the pump texts are trimmed before fitting. The blanks StoreText kept
        // are dropped, and FitToWidth pads afresh to the record width.
        rec.PumpType = RecordText(TrimBlanks(s.PumpType), ProjectRecord::PumpTypeWidth);
        rec.PumpDescription =
            RecordText(TrimBlanks(s.PumpDescription), ProjectRecord::PumpDescriptionWidth);
    }
}

namespace {

// The defaults of a new project, in groups; every text is blank but the date.
void WriteDefaultHeader(ProjectRecord& r, const std::string& today)
{
    r.PrelimGeneralPercent = 10;
    r.ContingencyPercent = 10;
    r.ProjectName = std::string(ProjectRecord::ProjectNameWidth, ' ');
    r.Designer = std::string(ProjectRecord::DesignerWidth, ' ');
    r.ProjectDescription = std::string(ProjectRecord::ProjectDescriptionWidth, ' ');
    // Only the date gets a value, and it goes through RecordText, so `today` is expected in UTF-8
    // and is cut or padded to ProjectDateWidth.
    r.ProjectDate = RecordText(today, ProjectRecord::ProjectDateWidth);
    r.DesignLife = 30;
    r.BaseYear = 2001;
    r.SupplyStartYear = 2001;
}

void WriteDefaultAmounts(ProjectRecord& r)
{
    r.DemandMode = DemandOption::Fixed;
    r.FixedDemand = 0;
    // Year demand is cleared for years 1 to MaxYears, the same 1-based range CopyArray copies.
    for (int y = 1; y <= MaxYears; ++y)
        r.YearDemand[y] = 0;
    r.StartReservoirLevel = 0;
    r.EndReservoirLevel = 0;
    r.MaintenanceMechanical = 25;
    r.MaintenanceElectrical = 200;
    r.MaintenancePipeline = 25;
    r.LiningSystem = LiningOption::Epoxy;
    r.LiningThickness = 0;
    r.RoughnessNew = 0;
    r.RoughnessOld = 0;
    r.DeteriorationYears = 0;
    r.DiscountRate = 8;
    r.EscalationRate = 10;
    r.EnergyEscalationRate = 7.5f;
    r.WaterPriceIncrease = 5;
    r.MechanicalWorksCost = 0;
    r.ElectricalWorksCost = 0;
    r.SupervisionFees = 0;
    r.SummerMonths = 6;
    r.PumpingHours = 20;
    static constexpr float StaffPackages[] = {300000, 200000, 120000, 80000,
                                              70000,  30000,  60000,  130000};
    for (int i = 1; i <= 8; ++i) {
        // StaffPackages is a plain 0-based array while the staff rows run from 1 to 8, hence i -
        // 1: row 1 gets 300000 and row 8 gets 130000.
        r.StaffPackage[i] = StaffPackages[i - 1];
        r.StaffTimePercent[i] = 0;
    }
    for (int i = 1; i <= 5; ++i)
        r.OtherExpenseAmount[i] = 0;
}

void WriteDefaultProfile(ProjectRecord& r)
{
    for (int i = 1; i <= MaxNodes; ++i) {
        r.NodeNumber[i] = static_cast<int16_t>(i);
        // Every profile column is zeroed for the node before nodes 3 onward have their elevation
        // and accumulated length overwritten with UnusedNode. Reversing the two steps would leave
        // the whole profile at 0.
        ForEachProfileColumn([i](auto& column) { column[i] = 0; }, r);
        // Two nodes at 0, then the end of the profile.
        if (i > 2) r.NodeElevation[i] = r.NodeAccumulatedLength[i] = UnusedNode;
    }
}

void WriteDefaultPump(ProjectRecord& r)
{
    r.PumpCurveGiven = PumpingOption::OperatingFlowRate;
    for (int v = 1; v <= 3; ++v)
        for (int k = 1; k <= 6; ++k)
            r.PumpCurve[v][k] = 0;
    r.OperatingEfficiency = 70;
    r.OperatingFlowRate = 0;
    r.PumpType = std::string(ProjectRecord::PumpTypeWidth, ' ');
    r.PumpDescription = std::string(ProjectRecord::PumpDescriptionWidth, ' ');
}

// Unit codes follow the unit system of the project held before; the water
// price follows that unit system and the currency preference held now.
void WriteUnitSystemDefaults(ProjectRecord& r, bool rand)
{
    // IsMetric reads the record, whose unit system none of the earlier default steps writes, so
    // the codes follow whatever unit system the record already held.
    const bool metric = IsMetric(r);
    r.FixedDemandUnit = metric ? 3 : 4;
    r.YearDemandUnit = metric ? 0 : 4;
    const int16_t length = metric ? 0 : 2;
    r.StartReservoirLevelUnit = r.EndReservoirLevelUnit = length;
    r.ElevationUnit = r.ChainageUnit = length;
    const int16_t dimension = metric ? 0 : 2;
    r.DiameterUnit = r.WallThicknessUnit = r.LiningThicknessUnit = dimension;
    r.RoughnessNewUnit = r.RoughnessOldUnit = dimension;
    r.WaterPriceUnit = metric ? 0 : 2;
    r.CurveHeadUnit = metric ? 0 : 1;
    r.CurveFlowUnit = metric ? 0 : 2;
    r.OperatingFlowRateUnit = metric ? 0 : 3;

    // For example, metric with rand true gives 2.0 and with rand false gives 0.5; non-metric gives
    // 0.5 and 0.05 respectively.
    if (metric)
        r.WaterPrice = rand ? 2.0f : 0.5f;
    else
        r.WaterPrice = rand ? 0.5f : 0.05f;
}

} // namespace

void WriteNewProjectDefaults(ProjectStore& store, const std::string& today)
{
    ProjectRecord& r = store.ProjectRec;
    // The system type comes from the store; apart from it and the currency code, nothing is read
    // from the store, and only ProjectRec is written.
    r.SystemType = store.SystemType;
    WriteDefaultHeader(r, today);
    WriteDefaultAmounts(r);
    WriteDefaultProfile(r);
    WriteDefaultPump(r);
    // rand is true for any currency code that IsDollar does not accept, and it selects the higher
    // water price in WriteUnitSystemDefaults.
    const bool rand = !IsDollar(store.CurrencyCode);
    WriteUnitSystemDefaults(r, rand);
}

} // namespace vemora
