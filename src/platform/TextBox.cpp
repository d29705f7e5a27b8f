/*
 * Lets handlers see and change each key of a QLineEdit before it acts, and draws a text too wide
 * for the box cut with an ellipsis while the box lacks the keyboard. Key codes and characters go
 * to the handlers by reference, and the box acts on what they leave; ShownText picks the whole or
 * the cut text, and both paintEvent and the tool tip follow it.
 */
#include "platform/TextBox.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>

#include "platform/KeyCodes.h"

namespace vemora {

bool isNumericKey(int ascii, bool escAllowed)
{
    if (ascii >= '0' && ascii <= '9') return true;
    if (ascii == '.' || ascii == keycode::Back || ascii == keycode::Return) return true;
    return escAllowed && ascii == keycode::Escape;
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // textChanged fires for setText as well as for typing, so Change also follows edits made by
    // code.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { emit Change(); });
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    const int originalCode = keyCodeOf(e);
    int code = originalCode;
    // A handler setting code to 0 cancels only a key that types nothing, or Tab; a character key
    // still goes on to KeyPress.
    if (code != 0) emit KeyDown(code, shiftOf(e));

    const int originalAscii = asciiOf(e);
    if (originalAscii == 0 || originalAscii == keycode::Tab) {
        // Keys that type nothing: the box handles them unless KeyDown
        // cancelled them.
        if (originalCode != 0 && code == 0) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    int ascii = originalAscii;
    emit KeyPress(ascii);
    if (ascii == 0) {
        e->accept();
        return;
    }
    // Left unchanged, the box types the character itself; changed to a printable code, that
    // character replaces the selection (97 turned to 65 types A); a code below 32 is swallowed.
    if (ascii == originalAscii) {
        QLineEdit::keyPressEvent(e);
    } else if (ascii >= 32) {
        insert(QString(QChar(ascii)));
        e->accept();
    } else {
        e->accept();
    }
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    // Each auto-repeat also sends a release; skipping those gives one KeyUp per real release.
    if (!e->isAutoRepeat()) {
        int code = keyCodeOf(e);
        if (code != 0) emit KeyUp(code, shiftOf(e));
    }
    QLineEdit::keyReleaseEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Focus lost to or regained from a popup or another window raises neither GotFocus nor
    // LostFocus.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        emit LostFocus();
}

QRect TextBox::TextRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The room QLineEdit itself keeps beside its text: two pixels a side.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 0, -2, 0);
}

QString TextBox::ShownText() const
{
    // A box that hides its characters is never cut, because paintEvent would then draw the real
    // text.
    if (hasFocus() || echoMode() != QLineEdit::Normal) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

void TextBox::paintEvent(QPaintEvent* e)
{
    const QString shown = ShownText();
    // A fitting or focused text keeps QLineEdit's own painting, with its caret and selection.
    if (shown == text()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    // Laid out where QLineEdit lays its own text: centred down the box and
    // placed across by the box's alignment.
    const QRect room = TextRect();
    painter.setClipRect(room.adjusted(-2, 0, 2, 0));
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(shown).height(), metrics.height());
    // The +1 puts the extra pixel of an odd leftover above the text: a room 20 high and a text 15
    // high give top 3.
    const int top = room.y() + (room.height() - height + 1) / 2;
    const int spare = room.width() - metrics.horizontalAdvance(shown);
    const Qt::Alignment across = QStyle::visualAlignment(layoutDirection(), alignment());
    const int left = room.x() + (across & Qt::AlignRight     ? spare
                                 : across & Qt::AlignHCenter ? spare / 2
                                                             : 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(QPoint(left, top + metrics.ascent()), shown);
}

bool TextBox::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && ShownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        // Returning true keeps the box's own tool tip from showing in place of the whole text.
        return true;
    }
    return QLineEdit::event(e);
}

} // namespace vemora
