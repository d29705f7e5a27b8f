// The readers of number texts: the one reader of every number the project
// file holds (whatever brought its text: a box, a grid cell, a paste, the
// profile import) with the one reason for a number too large for it and the
// one form a stored number shows in, and the plain reader of the unit
// converter and the calibration, whose numbers never reach the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vemora {

// How a number text reads.
enum class NumberReading {
    Read,
    NotANumber,
    TooLarge, // a number whose 4-byte real would be infinite
};

// Reads `text` as a number of the project file: an optional "+" or "-",
// digits with at most one decimal point (".5" and "5." included) and an
// optional exponent ("e" or "E", an optional sign, digits). The white space
// around it is ignored by one rule, whatever brought the text
// (WithoutNumberBlanks): spaces, tabs, line breaks and every Unicode space,
// the no-break space included, as QString::trimmed strips them. The value is
// the 4-byte real nearest to the number, so "3.4028235e38" is the largest and
// a number nearer infinity than it is too large; a tiny number reads as the
// nearest denormal or as zero, keeping its sign ("-0" reads as minus zero).
// Anything else (an empty text, a lone ".", a decimal comma, thousands
// separators, hex, "inf", "nan") is not a number. The point is "." whatever
// the locale. `value` is untouched unless read.
NumberReading ReadNumber(std::string_view text, float& value);
// The same forms and refusals, the value as the text gives it in a double
// (for a printed page, which prints a box's text as it was typed).
NumberReading ReadNumber(std::string_view text, double& value);

// The reason for a text that reads as too large, wherever it was given:
// "\"1e39\" is too large for the project file" (the text without the white
// space ReadNumber ignores; its first `quotedLength` characters and "..."
// when longer).
std::string TooLargeReason(std::string_view text, std::size_t quotedLength = 30);

// A stored 4-byte real as the boxes and cells show it: the fewest
// significant digits that ReadNumber reads back as this very value (minus
// zero as "-0"), in plain digits when they take at most 12 characters and
// otherwise in the exponent form of the graphs' labels: "123456790",
// "0.00001", "3.4028235E+38", "1E-20".
std::string ShownNumber(float value);

// Whether a leading minus sign is part of the accepted form.
enum class MinusSign { Refused, Allowed };

// Reads `text` as a plain decimal number: digits with at most one decimal
// point ("5." is 5, ".5" is 0.5) and, where `minus` allows it, one leading
// "-". Blanks around the number are ignored, blanks inside are not. Refused:
// an empty text, a lone ".", a second point, exponents, "inf", "nan", "+",
// thousands separators, a decimal comma, and a value beyond a double. The
// decimal point is always "." whatever the locale. Returns whether a number
// was read; `value` is untouched otherwise. -0 reads as 0.
bool ReadStrictNumber(std::string_view text, double& value, MinusSign minus = MinusSign::Refused);

} // namespace vemora
