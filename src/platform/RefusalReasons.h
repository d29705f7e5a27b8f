// The status line's reasons for text that a box refuses: a paste, a drop or
// an input method's text refused whole, a typed character dropped, and
// typing that stops at a box's limit. Each reads whole in the status line of
// the smallest main window: the reason first, and the character it is about
// rather than the whole text.
#pragma once

#include <QString>

namespace vemora {

// A paste into a number refused for its first character other than the
// digits and the full stop (its outer blanks and line ends go first). Where
// the box reads a number in any form (`anyForm`), a sign and an exponent's
// "e" or "E" count as a number's characters too, and a text of only a
// number's characters is refused as not a number ("1e", "5-3").
QString NumberPasteRefusedReason(const QString& text, bool anyForm = false);

// A paste into a text box refused for the character `c`, which the project
// file cannot hold.
QString TextPasteRefusedReason(char32_t c);

// A paste into the profile grid, which takes rows only through the import.
QString ProfilePasteRefusedReason();

// A paste on a grid's closed cell: the cell's open editor takes pastes.
QString ClosedCellPasteRefusedReason();

// A key typed, or a paste, on a heading row of a grid, which takes none.
QString HeadingRowKeyRefusedReason();

// The typed character `c` dropped from a number.
QString NumberKeyRefusedReason(char32_t c);

// The typed character `c` dropped from a text box: the project file cannot
// hold it.
QString TextKeyRefusedReason(char32_t c);

// Typing into the box of the label `caption` stopped at its `limit`.
QString TextLimitReason(const QString& caption, int limit);

} // namespace vemora
