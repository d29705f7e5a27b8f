/*
 * Bridges the input window's QStrings to the project's std::string number routines, and turns a
 * pasted text's reading into the entry guard's verdict.
 */
#include "app/NumberEntry.h"

namespace vemora {

namespace {

// The characters of a refused paste that the status line quotes.
constexpr std::size_t PasteQuotedLength = 12;

} // namespace

QString NumberText(float value)
{
    return QString::fromStdString(ShownNumber(value));
}

NumberReading ReadNumberText(const QString& text, float& value)
{
    return ReadNumber(text.toStdString(), value);
}

QString TooLargeText(const QString& text)
{
    return QString::fromStdString(TooLargeReason(text.toStdString()));
}

PastedNumber ReadPastedNumber(const QString& text)
{
    float value = 0;
    // A number that reads needs no text in the verdict. NotANumber breaks out to a default-built
    // PastedNumber.
    switch (ReadNumberText(text, value)) {
    case NumberReading::Read:
        return {PastedNumber::Reading::Number, {}};
    case NumberReading::TooLarge:
        // Passes PasteQuotedLength as how much of the paste to quote, and ends the reason with a
        // period.
        return {PastedNumber::Reading::Refused,
                QString::fromStdString(TooLargeReason(text.toStdString(), PasteQuotedLength)) +
                    QLatin1Char('.')};
    case NumberReading::NotANumber:
        break;
    }
    return {};
}

} // namespace vemora
