/*
 * Tracks the last widget of the bar's window, other than the bar or a menu, to take the focus, and
 * hands the focus back to it after a menu of the bar hides, if the bar still holds the focus.
 * Parented to the bar, it lives as long as the bar.
 */
#include "platform/MenuKeyboard.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace vemora {

namespace {

class KeyboardKeeper : public QObject
{
  public:
    explicit KeyboardKeeper(QMenuBar* bar) : QObject(bar), bar_(bar)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != bar_ && !qobject_cast<QMenu*>(now) && now->window() == bar_->window())
                before_ = now;
        });
        for (QMenu* menu : bar_->findChildren<QMenu*>())
            connect(menu, &QMenu::aboutToHide, this,
                    [this] { QTimer::singleShot(0, this, &KeyboardKeeper::GiveBack); });
    }

  private:
    // Once the menu has gone and no other opened in its place.
    void GiveBack()
    {
        if (!bar_->hasFocus() || QApplication::activePopupWidget()) return;
        if (before_ && before_->isVisible() && before_->isEnabled())
            before_->setFocus(Qt::PopupFocusReason);
    }

    QMenuBar* bar_;
    QPointer<QWidget> before_;
};

} // namespace

void GiveKeyboardBackAfterMenus(QMenuBar* bar)
{
    new KeyboardKeeper(bar);
}

} // namespace vemora
