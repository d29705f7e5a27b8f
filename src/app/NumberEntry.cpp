#include "app/NumberEntry.h"

namespace vemora {

QString NumberText(float value)
{
    return QString::fromStdString(ShownNumber(value));
}

NumberReading ReadNumberText(const QString& text, float& value)
{
    return ReadNumber(text.trimmed().toStdString(), value);
}

QString TooLargeText(const QString& text)
{
    return QString::fromStdString(TooLargeReason(text.trimmed().toStdString()));
}

PastedNumber ReadPastedNumber(const QString& text)
{
    float value = 0;
    switch (ReadNumberText(text, value)) {
    case NumberReading::Read:
        return {PastedNumber::Reading::Number, {}};
    case NumberReading::TooLarge:
        return {PastedNumber::Reading::Refused, TooLargeText(text)};
    case NumberReading::NotANumber:
        break;
    }
    return {};
}

} // namespace vemora
