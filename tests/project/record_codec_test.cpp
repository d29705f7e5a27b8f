/*
 * Pins EncodeRecord and DecodeRecord to a fixed 16650-byte little-endian layout.
 * ForEachRecordField walks the record's fields in file order and hands a visitor each field's name
 * and a reference, through overloads for int16, float, fixed-width text, arrays and the pump
 * curve. Marker uses this walk to plant values whose bytes are then looked for at the published
 * offsets. Filler fills every stored element so that a decode and re-encode can be compared, and
 * the last test shows text being cut or blank-padded to its width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "project/RecordCodec.h"
#include "project/RecordFields.h"

namespace vemora {
namespace {

enum Kind { I16, R32, Text };

// One row of the published layout: offset and bytes give the field's byte span in the encoded
// record, and kind tells how to read its first and last element.
struct Layout
{
    const char* name;
    int offset;
    int bytes;
    Kind kind;
};

// The published layout of the 77 fields.
const Layout FileLayout[] = {
    {"SystemType", 0, 2, I16},
    {"UnitSystem", 2, 2, I16},
    {"CurrencyCode", 4, 2, I16},
    {"ProjectName", 6, 80, Text},
    {"Designer", 86, 80, Text},
    {"ProjectDate", 166, 20, Text},
    {"ProjectDescription", 186, 500, Text},
    {"FixedDemand", 686, 4, R32},
    {"FixedDemandUnit", 690, 2, I16},
    {"DemandMode", 692, 2, I16},
    {"DesignLife", 694, 2, I16},
    {"BaseYear", 696, 2, I16},
    {"SupplyStartYear", 698, 2, I16},
    {"YearDemand", 700, 400, R32},
    {"YearDemandUnit", 1100, 2, I16},
    {"StartReservoirLevel", 1102, 4, R32},
    {"EndReservoirLevel", 1106, 4, R32},
    {"StartReservoirLevelUnit", 1110, 2, I16},
    {"EndReservoirLevelUnit", 1112, 2, I16},
    {"NodeNumber", 1114, 1000, I16},
    {"NodeElevation", 2114, 2000, R32},
    {"NodeAccumulatedLength", 4114, 2000, R32},
    {"PipeDiameter", 6114, 2000, R32},
    {"PipeCostPerMetre", 8114, 2000, R32},
    {"SecondaryLoss", 10114, 2000, R32},
    {"NodeTypeCode", 12114, 1000, I16},
    {"WallThickness", 13114, 2000, R32},
    {"WallThicknessUnit", 15114, 2, I16},
    {"LiningSystem", 15116, 2, I16},
    {"LiningThickness", 15118, 4, R32},
    {"LiningThicknessUnit", 15122, 2, I16},
    {"RoughnessNew", 15124, 4, R32},
    {"RoughnessOld", 15128, 4, R32},
    {"DeteriorationYears", 15132, 4, R32},
    {"RoughnessNewUnit", 15136, 2, I16},
    {"RoughnessOldUnit", 15138, 2, I16},
    {"DiameterUnit", 15140, 2, I16},
    {"ElevationUnit", 15142, 2, I16},
    {"ChainageUnit", 15144, 2, I16},
    {"LayingCost", 15146, 56, R32},
    {"DiscountRate", 15202, 4, R32},
    {"EscalationRate", 15206, 4, R32},
    {"EnergyEscalationRate", 15210, 4, R32},
    {"MaintenanceMechanical", 15214, 2, I16},
    {"MaintenanceElectrical", 15216, 2, I16},
    {"MaintenancePipeline", 15218, 2, I16},
    {"ReservedValue", 15220, 4, R32},
    {"WaterPrice", 15224, 4, R32},
    {"WaterPriceUnit", 15228, 2, I16},
    {"StaffPackage", 15230, 32, R32},
    {"StaffTimePercent", 15262, 32, R32},
    {"OtherExpenseAmount", 15294, 20, R32},
    {"SupervisionFees", 15314, 4, R32},
    {"PumpCurve", 15318, 72, R32},
    {"CurveHeadUnit", 15390, 2, I16},
    {"CurveFlowUnit", 15392, 2, I16},
    {"OperatingEfficiency", 15394, 4, R32},
    {"WaterPriceIncrease", 15398, 4, R32},
    {"MechanicalWorksCost", 15402, 4, R32},
    {"ElectricalWorksCost", 15406, 4, R32},
    {"PrelimGeneralPercent", 15410, 4, R32},
    {"ContingencyPercent", 15414, 4, R32},
    {"PumpCurveGiven", 15418, 2, I16},
    {"SummerMonths", 15420, 2, I16},
    {"TariffSummerPeak", 15422, 4, R32},
    {"TariffSummerStandard", 15426, 4, R32},
    {"TariffSummerOffPeak", 15430, 4, R32},
    {"TariffWinterPeak", 15434, 4, R32},
    {"TariffWinterStandard", 15438, 4, R32},
    {"TariffWinterOffPeak", 15442, 4, R32},
    {"SummerHourPeriod", 15446, 48, I16},
    {"WinterHourPeriod", 15494, 48, I16},
    {"OperatingFlowRate", 15542, 4, R32},
    {"OperatingFlowRateUnit", 15546, 2, I16},
    {"PumpingHours", 15548, 2, I16},
    {"PumpType", 15550, 100, Text},
    {"PumpDescription", 15650, 1000, Text},
};

// Reads a little-endian int16, low byte first, so bytes E8 03 give 1000. Each byte goes through
// unsigned char so that a high byte does not sign-extend.
int16_t I16At(const std::string& bytes, int offset)
{
    return static_cast<int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

// Assembles the 32-bit pattern low byte first and copies it into a float, so NaN and minus zero
// arrive with their bits unchanged.
float R32At(const std::string& bytes, int offset)
{
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// Marks the first and the last element of field number n (from 0) with values
// derived from n, and records the field names in visiting order.
struct Marker
{
    std::vector<std::string>* names;
    // n counts the fields visited so far. Next increments it before the value is written, so each
    // overload uses n - 1, the field's zero-based index and its FileLayout row.
    int n = 0;
    // First(7) is 1007 and Last(7) is -1007. The values differ for every field, so a field written
    // at another field's offset is caught, and they stay within int16 for all 77 fields.
    static int16_t First(int n) { return static_cast<int16_t>(1000 + n); }
    static int16_t Last(int n) { return static_cast<int16_t>(-1000 - n); }

    void operator()(const char* name, int16_t& v) { Next(name), v = First(n - 1); }
    // For example, field 7, FixedDemand, gets 1007.5, and the test expects it at offset 686.
    void operator()(const char* name, float& v) { Next(name), v = First(n - 1) + 0.5f; }
    void operator()(const char* name, std::string& text, size_t width)
    {
        Next(name);
        // Text is filled to its exact width with 'A' first and 'Z' last, so the test sees both
        // ends of the field and would notice a shift by one byte.
        text = std::string(width, '.');
        text.front() = 'A';
        text.back() = 'Z';
    }
    template <typename T, size_t N> void operator()(const char* name, std::array<T, N>& a)
    {
        Next(name);
        // Element 1 is expected first in the file and element N - 1 last. The test reads them at
        // the field's offset and at its end minus one element size.
        a[1] = static_cast<T>(First(n - 1));
        a[N - 1] = static_cast<T>(Last(n - 1));
    }
    void operator()(const char* name, std::array<std::array<float, 7>, 4>& curve)
    {
        Next(name);
        curve[1][1] = First(n - 1); // point 1 head: first value in the file
        curve[2][1] = 7.25f;        // point 1 flow: second value
        curve[3][6] = Last(n - 1);  // point 6 efficiency: last value
    }
    void Next(const char* name)
    {
        names->push_back(name);
        ++n;
    }
};

TEST(RecordCodec, FieldsSitAtTheirPublishedOffsets)
{
    ProjectRecord rec;
    std::vector<std::string> names;
    ForEachRecordField(rec, Marker{&names});
    const std::string bytes = EncodeRecord(rec);
    // 16650 is the end of PumpDescription, 15650 plus 1000. The names must match the 77 rows, so
    // field order is checked along with the offsets.
    ASSERT_EQ(bytes.size(), 16650u);
    ASSERT_EQ(names.size(), std::size(FileLayout));

    for (size_t n = 0; n < names.size(); ++n) {
        const Layout& f = FileLayout[n];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(names[n], f.name);
        const int last = f.offset + f.bytes;
        switch (f.kind) {
        case I16:
            EXPECT_EQ(I16At(bytes, f.offset), Marker::First(n));
            if (f.bytes > 2) {
                EXPECT_EQ(I16At(bytes, last - 2), Marker::Last(n));
            }
            break;
        case R32:
            // A 4-byte real is a scalar and carries the + 0.5 value. Longer real fields are arrays
            // with First and Last at their two ends; the pump curve's 72 bytes run from First at
            // 15318 to Last at 15386.
            if (f.bytes == 4) {
                EXPECT_EQ(R32At(bytes, f.offset), Marker::First(n) + 0.5f);
            } else {
                EXPECT_EQ(R32At(bytes, f.offset), Marker::First(n));
                EXPECT_EQ(R32At(bytes, last - 4), Marker::Last(n));
            }
            break;
        case Text:
            EXPECT_EQ(bytes[f.offset], 'A');
            EXPECT_EQ(bytes[last - 1], 'Z');
            EXPECT_EQ(bytes[f.offset + 1], '.');
            break;
        }
    }
    // The pump curve runs point by point: head, flow, efficiency.
    EXPECT_EQ(R32At(bytes, 15318 + 4), 7.25f);
}

// Fills every element of every field with a value depending on its position.
struct Filler
{
    // A linear congruential step on unsigned, which wraps modulo 2^32. The fixed seed makes every
    // run produce the same values.
    unsigned next = 1;
    unsigned Step() { return next = next * 1103515245u + 12345u; }
    // The bits left after >> 8 are cut to int16, so both signs occur.
    void operator()(const char*, int16_t& v) { v = static_cast<int16_t>(Step() >> 8); }
    void operator()(const char*, float& v)
    {
        // Modulo 2000003, then divided by 7 and shifted, gives values from -10000 up to about
        // 275714.57, mostly with fractions.
        v = static_cast<float>(Step() % 2000003) / 7.0f - 1e4f;
    }
    void operator()(const char*, std::string& text, size_t width)
    {
        text.assign(width, ' ');
        // Every third byte takes the generator's top byte, which can be any of the 256 values, and
        // the rest stay blank. The i + 3 < width test leaves the tail blank: for width 80 the last
        // byte set is 75.
        for (size_t i = 0; i + 3 < width; i += 3)
            text[i] = static_cast<char>(Step() >> 24);
    }
    template <typename T, size_t N> void operator()(const char* name, std::array<T, N>& a)
    {
        // Starts at 1 like Marker, leaving element 0 at its default so the comparison does not
        // depend on it.
        for (size_t i = 1; i < N; ++i)
            (*this)(name, a[i]);
    }
    void operator()(const char* name, std::array<std::array<float, 7>, 4>& curve)
    {
        // Fills only the 18 stored values: rows 1 to 3 at points 1 to 6.
        for (int v = 1; v <= 3; ++v)
            for (int k = 1; k <= 6; ++k)
                (*this)(name, curve[v][k]);
    }
};

TEST(RecordCodec, EveryFieldRoundTrips)
{
    ProjectRecord rec;
    ForEachRecordField(rec, Filler{});
    const std::string bytes = EncodeRecord(rec);
    const ProjectRecord back = DecodeRecord(bytes.data());
    // Both the record comparison and a second encode must match, so decoding keeps everything the
    // encoder writes.
    EXPECT_TRUE(back == rec);
    EXPECT_EQ(EncodeRecord(back), bytes);

    // Special real values keep their exact bit patterns.
    rec.ReservedValue = std::numeric_limits<float>::quiet_NaN();
    // NaN and minus zero do not survive an == check as themselves, so they are tested with isnan
    // and signbit.
    rec.WaterPrice = -0.0f;
    const ProjectRecord odd = DecodeRecord(EncodeRecord(rec).data());
    EXPECT_TRUE(std::isnan(odd.ReservedValue));
    EXPECT_TRUE(std::signbit(odd.WaterPrice));
}

TEST(RecordCodec, TextOfTheWrongLengthIsFittedToItsField)
{
    ProjectRecord rec;
    rec.ProjectName = std::string(90, 'n');
    rec.Designer = "short";
    const std::string bytes = EncodeRecord(rec);
    ASSERT_EQ(bytes.size(), 16650u);
    // The 90 characters are cut to 80, and "short" is padded with 75 blanks; neither spills into
    // the next field at offset 86 or 166.
    EXPECT_EQ(bytes.substr(6, 80), std::string(80, 'n'));
    EXPECT_EQ(bytes.substr(86, 80), "short" + std::string(75, ' '));
}

} // namespace
} // namespace vemora
