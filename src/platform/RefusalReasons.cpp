/*
 * Builds the status line's refusal texts from fixed sentences, naming the one offending character
 * through Named, which quotes a printable character and spells out blanks, tabs, line ends and
 * codes that show nothing.
 */
#include "platform/RefusalReasons.h"

#include <QLocale>

#include "platform/TextBox.h"

namespace vemora {

namespace {

QString Quoted(char32_t c)
{
    return QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
}

// A character of a pasted text as the status line names it: a blank, a tab
// and a line end by name, another that shows nothing by its code, any other
// in quotes.
QString Named(char32_t c)
{
    switch (c) {
    case U' ':
        return QStringLiteral("a blank");
    case U'\t':
        return QStringLiteral("a tab");
    case U'\r':
    case U'\n':
        return QStringLiteral("a line end");
    default:
        if (c >= 32 && c != 127) return Quoted(c);
        // Control codes and 127 show as their code, at least four hex digits in capitals: code 27
        // gives "U+001B".
        return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    }
}

} // namespace

QString NumberPasteRefusedReason(const QString& text, bool anyForm)
{
    const auto numberPart = [anyForm](char32_t c) {
        if (c < 32 || c > 0xFF) return false;
        if (isNumericKey(static_cast<int>(c), false)) return true;
        return anyForm && (c == U'+' || c == U'-' || c == U'e' || c == U'E');
    };
    // Only the leading run of blanks and line ends is skipped; a leading tab is still named.
    bool leading = true;
    for (char32_t c : text.toStdU32String()) {
        if (leading && (c == U' ' || c == U'\r' || c == U'\n')) continue;
        leading = false;
        // The first refused character decides the reason; anything below 32 or above 0xFF never
        // passes, so a tab past the leading run reads "a tab".
        if (!numberPart(c))
            return QStringLiteral("Nothing pasted: a number cannot hold %1.").arg(Named(c));
    }
    // Reached when every character passed, which includes an empty or all-blank text.
    return QStringLiteral("Nothing pasted: the text is not a number.");
}

QString TextPasteRefusedReason(char32_t c)
{
    return QStringLiteral("Nothing pasted: the project file cannot hold %1.").arg(Named(c));
}

QString ProfilePasteRefusedReason()
{
    return QStringLiteral("Nothing pasted: use File > Import & Export.");
}

QString ClosedCellPasteRefusedReason()
{
    return QStringLiteral("Nothing pasted: open the cell with F2, then paste.");
}

QString HeadingRowKeyRefusedReason()
{
    return QStringLiteral("This row takes no typing: choose a cell below it.");
}

QString NumberKeyRefusedReason(char32_t c)
{
    return QStringLiteral("%1 cannot be typed in a number here.").arg(Quoted(c));
}

QString TextKeyRefusedReason(char32_t c)
{
    return QStringLiteral("%1 cannot be kept in the project file.").arg(Quoted(c));
}

QString TextLimitReason(const QString& caption, int limit)
{
    // The mnemonic's & goes and the first letter is lowered: "&Name" with limit 2000 gives "The
    // name holds at most 2,000 characters."
    QString name = caption.trimmed().remove(QLatin1Char('&'));
    if (name.isEmpty()) name = QStringLiteral("box");
    name[0] = name[0].toLower();
    return QStringLiteral("The %1 holds at most %2 characters.")
        .arg(name, QLocale(QLocale::English).toString(limit));
}

} // namespace vemora
