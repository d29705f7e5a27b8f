// The project's numbers in the input window's boxes and grid cells: every
// text read by the one reader of the file's numbers, every stored value shown
// in its one form, the one reason for a number too large for the file, and
// what a number box's entry guard makes of a text pasted or dropped into it.
#pragma once

#include <QString>

#include "platform/EntryGuard.h"
#include "project/ProjectNumbers.h"

namespace vemora {

// A stored value as a box or cell shows it (ShownNumber).
QString NumberText(float value);

// A box's or cell's whole text read as a number of the file (ReadNumber,
// which ignores the white space around it); `value` is untouched unless read.
NumberReading ReadNumberText(const QString& text, float& value);

// Why `text`, which reads as too large, is refused (TooLargeReason).
QString TooLargeText(const QString& text);

// A pasted or dropped text: a number of the file goes in as it is, one too
// large for it is refused with the reason as the status line tells it (with
// fewer of its characters quoted, so that it reads whole there), any other
// text is left to the box's key filter.
PastedNumber ReadPastedNumber(const QString& text);

} // namespace vemora
