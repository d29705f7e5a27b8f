/*
 * Flattens a text to one line, each tab or break one blank.
 */
#include "platform/SingleLineText.h"

namespace vemora {

QString SingleLineText(const QString& text)
{
    QString line = text;
    // CR LF first, so the pair becomes one blank, not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : line)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return line;
}

} // namespace vemora
