// The keyboard after a menu of a menu bar closes. A menu closed with Esc
// leaves the bar holding the keyboard, its title lit, where neither the
// keys of a working window nor its access keys reach; so a menu closed with
// nothing chosen gives the keyboard back to the widget of the bar's window
// that had it before the bar took it.
#pragma once

class QMenuBar;

namespace vemora {

// Gives the keyboard back after every menu of `bar`, for as long as it lives.
void GiveKeyboardBackAfterMenus(QMenuBar* bar);

} // namespace vemora
