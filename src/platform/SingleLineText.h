// The one rule of a text on one line, which a single-line box and a printed
// page's header both keep.
#pragma once

#include <QString>

namespace vemora {

// `text` as a single-line box holds it: each tab and each line break (CR LF,
// CR or LF) one blank.
QString SingleLineText(const QString& text);

} // namespace vemora
