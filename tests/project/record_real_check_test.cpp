/*
 * Checks that non-finite reals mark a record as damaged. RealElements walks a record through
 * ForEachRecordField and collects the address and a printed label of the first and last element of
 * each real field, ignoring int16 and text fields. The main test writes each element in turn as
 * NaN or an infinity into a file. ReadProjectFile must refuse that file and leave its outputs
 * untouched. ReservedValue is the exception on both system types, and on gravity records so are
 * the fields in GravityLeavesUnread; for these the load reports Ok.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "project/ProjectFile.h"
#include "project/RecordCheck.h"
#include "project/RecordCodec.h"
#include "project/RecordFields.h"
#include "test_files.h"

namespace vemora {
namespace {

// One real element of a record: field name, element label and its address.
struct RealElement
{
    std::string name;
    std::string label;
    float* value;
};

// The first and the last element of every real field (every value of the
// pump curve at its first and last point).
class RealElements
{
  public:
    void operator()(const char*, int16_t&) {}
    void operator()(const char*, std::string&, size_t) {}
    template <size_t N> void operator()(const char*, std::array<int16_t, N>&) {}
    void operator()(const char* name, float& value) { all.push_back({name, name, &value}); }
    template <size_t N> void operator()(const char* name, std::array<float, N>& a)
    {
        // Indices 1 and N - 1 give labels such as PipeDiameter(1) and PipeDiameter(500), the form
        // CheckRecord uses in its reason text.
        for (size_t i : {size_t{1}, N - 1})
            all.push_back({name, std::string(name) + "(" + std::to_string(i) + ")", &a[i]});
    }
    void operator()(const char* name, std::array<std::array<float, 7>, 4>& curve)
    {
        for (size_t v = 1; v <= 3; ++v)
            for (size_t k : {1, 6})
                all.push_back(
                    {name,
                     std::string(name) + "(" + std::to_string(v) + ", " + std::to_string(k) + ")",
                     &curve[v][k]});
    }
    std::vector<RealElement> all;
};

using test::NewProjectRecord;

bool GravityLeavesUnread(std::string_view name)
{
    for (std::string_view kept :
         {"PumpCurve", "OperatingEfficiency", "TariffSummerPeak", "TariffSummerStandard",
          "TariffSummerOffPeak", "TariffWinterPeak", "TariffWinterStandard", "TariffWinterOffPeak",
          "OperatingFlowRate"})
        if (name == kept) return true;
    return false;
}

TEST(RecordRealCheck, NaNAndInfinitiesInAFileAreRefusedWhereTheLoadReadsThem)
{
    constexpr float Bad[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    test::TempFolder folder;
    const std::string path = folder.File("bad.kpj");
    for (int16_t system : {int16_t{0}, int16_t{1}}) {
        ProjectRecord bad = NewProjectRecord(system);
        RealElements elements;
        ForEachRecordField(bad, elements);
        // Guards against a walk that matched no overload and collected nothing, which would let
        // the loop below pass without checking anything.
        ASSERT_GT(elements.all.size(), 50u);
        for (const RealElement& e : elements.all) {
            for (float value : Bad) {
                SCOPED_TRACE(e.label + " = " + std::to_string(value) + " in system type " +
                             std::to_string(system));
                // The bad value is set only for the encode and then restored, so each file holds
                // exactly one bad element.
                const float kept = *e.value;
                *e.value = value;
                test::WriteBytes(path, EncodeRecord(bad));
                *e.value = kept;

                // The target starts as a record of the other system type, so a read that wrote
                // anything before refusing would differ from the sentinel. number starts at 7 for
                // the same reason.
                const ProjectRecord sentinel = NewProjectRecord(1 - system);
                ProjectRecord out = sentinel;
                int64_t number = 7;
                const bool unread =
                    e.name == "ReservedValue" || (system == 0 && GravityLeavesUnread(e.name));
                // For fields the load ignores, only the status is checked. The continue skips the
                // sentinel checks because a successful read overwrites the target.
                if (unread) {
                    EXPECT_EQ(ReadProjectFile(path, out, number), FileStatus::Ok);
                    continue;
                }
                EXPECT_EQ(ReadProjectFile(path, out, number), FileStatus::Damaged);
                EXPECT_TRUE(out == sentinel);
                EXPECT_EQ(number, 7);
            }
        }
    }
}

TEST(RecordRealCheck, NamesTheFirstBadElement)
{
    ProjectRecord r = NewProjectRecord(1);
    r.PipeDiameter[500] = std::numeric_limits<float>::infinity();
    r.PumpCurve[3][6] = std::numeric_limits<float>::quiet_NaN();
    std::string why;
    // PipeDiameter comes before PumpCurve in field order, so it is reported first. Once it is set
    // to 0, the curve's last efficiency becomes the first bad element.
    EXPECT_FALSE(CheckRecord(r, &why));
    EXPECT_EQ(why, "PipeDiameter(500) is not a finite number");
    r.PipeDiameter[500] = 0;
    EXPECT_FALSE(CheckRecord(r, &why));
    EXPECT_EQ(why, "PumpCurve(3, 6) is not a finite number");
    // Negative and huge finite values are the analysis's concern, not damage.
    r.PumpCurve[3][6] = -std::numeric_limits<float>::max();
    EXPECT_TRUE(CheckRecord(r));
}

} // namespace
} // namespace vemora
