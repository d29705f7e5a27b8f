#include "project/ProjectNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <type_traits>

#include "project/TextCodec.h"

namespace vemora {
namespace {

// Digits with at most one point and at least one digit.
bool IsPlainDecimal(std::string_view text)
{
    int digits = 0;
    int points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// Digits, then "e" or "E", an optional sign and digits, or no exponent.
bool IsDecimalWithExponent(std::string_view text)
{
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos) return IsPlainDecimal(text);
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
        exponent.remove_prefix(1);
    return IsPlainDecimal(text.substr(0, e)) && !exponent.empty() &&
           exponent.find_first_not_of("0123456789") == std::string_view::npos;
}

// The magnitude of a checked plain form; false when it lies beyond a double.
bool ReadMagnitude(std::string_view text, double& magnitude)
{
    // from_chars ignores the locale; the form is already checked, so only the
    // range can still fail (a value too large, or too small to hold).
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              std::chars_format::fixed);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(magnitude);
}

// The power of ten of the first significant digit of a checked form (0 for
// zero), the exponent saturated far beyond any range: 2 for "123.4", -2 for
// "0.05", 400 for "1e400".
long long PowerOfTen(std::string_view text)
{
    const std::size_t e = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, e);
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
    const auto at = static_cast<long long>(first);
    long long power = at < point ? point - at - 1 : point - at;
    if (e == std::string_view::npos) return power;
    std::string_view exponent = text.substr(e + 1);
    const bool below = exponent.front() == '-';
    if (exponent.front() == '+' || below) exponent.remove_prefix(1);
    constexpr long long Saturated = 1'000'000'000'000;
    long long read = Saturated;
    if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), read).ec !=
            std::errc() ||
        read > Saturated)
        read = Saturated;
    return below ? power - read : power + read;
}

// Whether a character is white space as the number reader counts it: the
// space, tab, line feed, vertical tab, form feed, carriage return, next line
// and every Unicode space and line or paragraph separator (what
// QString::trimmed strips), the no-break space U+00A0 among them.
bool IsNumberBlank(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The character that UTF-8 bytes encode whole (none for a byte out of place
// or a longer form than the character needs).
char32_t CharacterOf(std::string_view bytes)
{
    constexpr char32_t None = 0xFFFFFFFF;
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead >= 0x80 && lead < 0xC0) return None;
    if (bytes.size() != length) return None;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return None;
        c = c << 6 | (next & 0x3Fu);
    }
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    return c < Least[length] ? None : c;
}

// The text without the white space around it (IsNumberBlank), the one rule
// of blanks for every number the file holds, whatever route brought it.
std::string_view WithoutNumberBlanks(std::string_view text)
{
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = lead < 0xC0 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (length > text.size() || !IsNumberBlank(CharacterOf(text.substr(0, length)))) break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 &&
               (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        if (!IsNumberBlank(CharacterOf(text.substr(start)))) break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

// The text without the blanks around it and without its sign ("-" sets
// `negative`); empty when it is not of the form of the file's numbers.
std::string UnsignedForm(std::string_view text, bool& negative)
{
    std::string form(WithoutNumberBlanks(text));
    negative = !form.empty() && form.front() == '-';
    if (!form.empty() && (form.front() == '-' || form.front() == '+')) form.erase(0, 1);
    return IsDecimalWithExponent(form) ? form : std::string();
}

// The 4-byte real nearest to a checked form; false when that is infinite.
bool NearestFloat(const std::string& form, float& magnitude)
{
    // from_chars rounds correctly and ignores the locale; out of range it
    // leaves the value, beyond the largest real or below half the smallest.
    if (std::from_chars(form.data(), form.data() + form.size(), magnitude,
                        std::chars_format::general)
            .ec == std::errc())
        return true;
    if (PowerOfTen(form) > 0) return false;
    magnitude = 0;
    return true;
}

// The fewest significant digits that give `value` back, and the power of
// ten of the first: 1.2345679e+08 gives "12345679" and 8.
void ShortestDigits(float value, std::string& digits, int& power)
{
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::scientific);
    const std::string scientific(buffer.data(), written.ptr);
    const std::size_t e = scientific.find('e');
    digits = scientific.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    power = std::stoi(scientific.substr(e + 1));
}

// The digits in plain form, the decimal point where the power puts it.
std::string PlainDigits(const std::string& digits, int power)
{
    const int before = power + 1; // digits before the decimal point
    const auto count = static_cast<int>(digits.size());
    if (before <= 0) return "0." + std::string(static_cast<std::size_t>(-before), '0') + digits;
    if (before >= count) return digits + std::string(static_cast<std::size_t>(before - count), '0');
    return digits.substr(0, static_cast<std::size_t>(before)) + "." +
           digits.substr(static_cast<std::size_t>(before));
}

// The digits in the graphs' exponent form: "3.4028235E+38", "1E-20".
std::string ExponentDigits(const std::string& digits, int power)
{
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const std::string exponent = std::to_string(std::abs(power));
    return text + (power < 0 ? "E-" : "E+") + (exponent.size() < 2 ? "0" : "") + exponent;
}

// The number of the file `text` gives, as a 4-byte real or, past the same
// checks, as the double nearest to it.
template <typename Real> NumberReading ReadNumberAs(std::string_view text, Real& value)
{
    bool negative = false;
    const std::string form = UnsignedForm(text, negative);
    float single = 0;
    if (form.empty()) return NumberReading::NotANumber;
    if (!NearestFloat(form, single)) return NumberReading::TooLarge;
    Real magnitude = single;
    // What a 4-byte real holds a double holds too; only a tiny number can
    // fall below its range.
    if constexpr (std::is_same_v<Real, double>)
        if (std::from_chars(form.data(), form.data() + form.size(), magnitude,
                            std::chars_format::general)
                .ec != std::errc())
            magnitude = 0;
    value = negative ? -magnitude : magnitude;
    return NumberReading::Read;
}

} // namespace

bool ReadStrictNumber(std::string_view text, double& value, MinusSign minus)
{
    const std::string trimmed = TrimBlanks(std::string(text));
    text = trimmed;
    bool negative = false;
    if (!text.empty() && text.front() == '-' && minus == MinusSign::Allowed) {
        negative = true;
        text.remove_prefix(1);
    }
    if (!IsPlainDecimal(text)) return false;
    double magnitude = 0;
    if (!ReadMagnitude(text, magnitude)) return false;
    value = (negative && magnitude != 0) ? -magnitude : magnitude;
    return true;
}

NumberReading ReadNumber(std::string_view text, float& value)
{
    return ReadNumberAs(text, value);
}

NumberReading ReadNumber(std::string_view text, double& value)
{
    return ReadNumberAs(text, value);
}

std::string TooLargeReason(std::string_view text, std::size_t quotedLength)
{
    std::string quoted(WithoutNumberBlanks(text));
    if (quoted.size() > quotedLength) quoted = quoted.substr(0, quotedLength) + "...";
    return "\"" + quoted + "\" is too large for the project file";
}

std::string ShownNumber(float value)
{
    if (!std::isfinite(value)) return "0"; // no checked project holds one
    constexpr std::size_t PlainLength = 12;
    std::string digits;
    int power = 0;
    ShortestDigits(value, digits, power);
    const std::string sign = std::signbit(value) ? "-" : "";
    const std::string plain = sign + PlainDigits(digits, power);
    return plain.size() <= PlainLength ? plain : sign + ExponentDigits(digits, power);
}

} // namespace vemora
