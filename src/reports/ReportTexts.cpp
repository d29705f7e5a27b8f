/*
 * Turns a field's text into the text a report prints: a text that reads as a number is rewritten
 * by the given formatter, and any other text comes back unchanged. Tariffs are read as the float a
 * save keeps, and they get two decimals only where that text reads back as the same float.
 */
#include "reports/ReportTexts.h"

#include "app/AppContext.h"
#include "engine/NumberFormat.h"
#include "project/Currency.h"
#include "project/ProjectNumbers.h"

namespace vemora {

QString CurrencyText(const AppContext& ctx)
{
    return QString::fromStdString(CurrencySymbol(ctx.store.CurrencyCode));
}

namespace {

// A box's text read as the box's own number, as it stands (not rounded to
// the 4-byte real a save stores).
bool ReadField(const QString& text, double& value)
{
    return ReadNumber(text.toStdString(), value) == NumberReading::Read;
}

} // namespace

QString FormattedField(const QString& text, std::string (*format)(double))
{
    double value = 0;
    return ReadField(text, value) ? QString::fromStdString(format(value)) : text;
}

QString FormattedField(const QString& text, std::string (*format)(double, int), int decimals)
{
    double value = 0;
    return ReadField(text, value) ? QString::fromStdString(format(value, decimals)) : text;
}

QString TariffField(const QString& text)
{
    float stored = 0;
    // Reading into a float rounds the text to the value a save keeps, so the page shows that
    // value.
    if (ReadNumber(text.toStdString(), stored) != NumberReading::Read) return text;
    const std::string twoDecimals = FormatFixed(stored, 2);
    float back = 0;
    // "2" gives "2.00", which reads back as 2 and is printed; "0.0062" gives "0.01", which reads
    // back as a different float, so ShownNumber's text is used.
    if (ReadNumber(twoDecimals, back) == NumberReading::Read && back == stored)
        return QString::fromStdString(twoDecimals);
    return QString::fromStdString(ShownNumber(stored));
}

} // namespace vemora
