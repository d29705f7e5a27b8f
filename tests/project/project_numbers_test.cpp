/*
 * Pins down how project numbers are read and shown. ReadStrictNumber takes plain decimal text and
 * leaves its target untouched when it refuses, and it accepts a minus sign only when the caller
 * passes MinusSign::Allowed. ReadNumber reads file text with sign and exponent and reports a
 * NumberReading. ShownNumber must produce text that ReadNumber turns back into the same float
 * bits. The last test holds that the decimal point stays '.' under a decimal-comma locale.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <string>

#include "project/ProjectNumbers.h"

namespace vemora {
namespace {

TEST(StrictNumber, ReadsPlainDecimals)
{
    // Each case is read into a target preset to -1, so a reader that returned true without writing
    // would fail. Surrounding spaces are trimmed, as "  3.5 " gives 3.5, and a lone leading or
    // trailing point is accepted.
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"0", 0},        {"5", 5},         {"5.", 5},
                 {".5", 0.5},     {"12.25", 12.25}, {"007", 7},
                 {"  3.5 ", 3.5},

                 {"0.000", 0},    {"1000000", 1e6}, {"123456789.125", 123456789.125}};
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_TRUE(ReadStrictNumber(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StrictNumber, RefusesEverythingElseAndLeavesTheValue)
{
    // Every text here is refused: exponents, plus signs, grouping, hex and non-ASCII digits. A
    // tab, carriage return or newline is refused even at an end, although plain spaces are
    // allowed. The preset 77 must survive every refusal.
    const char* texts[] = {"",    " ",   ".",   "..",    "1.2.3", "1e3",   "1E3", "inf",
                           "nan", "NaN", "+5",  "1,000", "1,5",   "1 000", "5-",  "0x10",
                           "--5", "- 5", "abc", "12a",   "٣",     "1.5\n", "\r2", "\t42"};
    for (const char* text : texts) {
        double value = 77;
        EXPECT_FALSE(ReadStrictNumber(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 77) << text;
    }
}

TEST(StrictNumber, MinusOnlyWhereTheCallerAllowsIt)
{
    double value = 1;
    EXPECT_FALSE(ReadStrictNumber("-2.5", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(ReadStrictNumber("-2.5", value, MinusSign::Allowed));
    EXPECT_EQ(value, -2.5);
    EXPECT_TRUE(ReadStrictNumber("-.5", value, MinusSign::Allowed));
    EXPECT_EQ(value, -0.5);
    EXPECT_FALSE(ReadStrictNumber("-", value, MinusSign::Allowed));
    EXPECT_FALSE(ReadStrictNumber("-.", value, MinusSign::Allowed));
    // Minus zero is plain zero, so no text of it ever shows "-0".
    EXPECT_TRUE(ReadStrictNumber("-0.0", value, MinusSign::Allowed));
    EXPECT_FALSE(std::signbit(value));
}

TEST(StrictNumber, RefusesValuesBeyondTheTargetRange)
{
    // A 1 followed by 400 zeros, about 1e400, is beyond a double, so the read fails and the value
    // 3 stays.
    const std::string huge = "1" + std::string(400, '0');
    double value = 3;
    EXPECT_FALSE(ReadStrictNumber(huge, value));
    EXPECT_EQ(value, 3);
}

// A number of the file read for a printed page keeps the digits typed.
TEST(StrictNumber, AFileNumberForAPageKeepsItsDigits)
{
    double value = 3;
    // Unlike ReadStrictNumber, ReadNumber takes a sign and an exponent: E-3 moves the point three
    // places, giving -123456.789125 exactly. A value just above the largest float is TooLarge even
    // though the target here is a double.
    EXPECT_EQ(ReadNumber("-123456789.125E-3", value), NumberReading::Read);
    EXPECT_EQ(value, -123456.789125);
    EXPECT_EQ(ReadNumber("3.4028236e38", value), NumberReading::TooLarge);
}

// Every stored value, denormals and both zeros included, reads back from
// the text it shows in.
TEST(StrictNumber, AStoredNumberReadsBackFromItsShownText)
{
    // Steps through finite non-negative float bit patterns from 0 up to just below the infinity
    // pattern, trying each with and without the sign bit. Pattern 0 therefore gives both zeros,
    // and the lowest patterns are denormals. ASSERT stops at the first mismatch instead of
    // reporting thousands.
    for (uint32_t bits = 0; bits < 0x7f800000; bits += 0x0000a3d7)
        for (uint32_t sign : {0u, 0x80000000u}) {
            const std::string shown = ShownNumber(std::bit_cast<float>(bits | sign));
            float back = 7;
            ASSERT_EQ(ReadNumber(shown, back), NumberReading::Read) << shown;
            ASSERT_EQ(std::bit_cast<uint32_t>(back), bits | sign) << shown;
        }
}

TEST(StrictNumber, IgnoresTheLocale)
{
    // A locale with a decimal comma, when the machine has one.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied at once because the pointer setlocale returns may be overwritten by the
    // next call. If neither locale exists, the test runs in the current one. EXPECT rather than
    // ASSERT keeps the restore at the end reachable.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    double value = 0;
    EXPECT_TRUE(ReadStrictNumber("2.75", value));
    EXPECT_EQ(value, 2.75);
    EXPECT_FALSE(ReadStrictNumber("2,75", value));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
} // namespace vemora
