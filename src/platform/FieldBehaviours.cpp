/*
 * Keeps a window's hints, numeric key filter and wheel guard in one event filter. The constructor
 * watches the window itself for its Show event, and each Add or Guard call watches one control and
 * files it in a table (focusHints_, keyFiltered_, wheelGuarded_) that eventFilter looks the
 * watched object up in. Number and text boxes also get an entry guard that judges their pastes and
 * drops, and a key-filtered number box's typed keys reach its guard through eventFilter.
 */
#include "platform/FieldBehaviours.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/DatePicker.h"
#include "platform/EntryGuard.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"

namespace vemora {

// Control characters are skipped rather than judged, so an empty text, or one holding only
// Backspace or Enter, is accepted.
bool NumericTextAccepted(const QString& text)
{
    for (QChar c : text) {
        const ushort code = c.unicode();
        if (code < 32 || code == 127) continue;
        if (!isNumericKey(code, false)) return false;
    }
    return true;
}

QString NumericCharacters(const QString& text)
{
    // Unlike NumericTextAccepted, control characters below 32 are dropped rather than passed,
    // since they would type nothing.
    QString kept;
    for (QChar c : text)
        if (c.unicode() >= 32 && isNumericKey(c.unicode(), false)) kept += c;
    return kept;
}

void TypeIntoNumberField(QLineEdit* field, const QString& text)
{
    const QString kept = NumericCharacters(text);
    // A read-only field takes nothing. Because insert replaces the selection, the kept text goes
    // in where typing would have put it.
    if (kept.isEmpty() || field->isReadOnly()) return;
    field->insert(kept);
}

FieldBehaviours::FieldBehaviours(QObject* parent, StatusWriters status)
    : QObject(parent), status_(std::move(status))
{
    // Watching the window lets eventFilter see its Show event and write the focused field's hint
    // again.
    if (parent && parent->isWidgetType()) parent->installEventFilter(this);
}

void FieldBehaviours::AddHint(QWidget* w, const QString& hint)
{
    w->setToolTip(hint);
}

void FieldBehaviours::AddFocusHint(QWidget* w, const QString& hint)
{
    AddHint(w, hint);
    focusHints_.insert(w, hint);
    // The filter is what sees this control's FocusIn; focusHints_ keeps the hint by widget for
    // that lookup.
    w->installEventFilter(this);
}

void FieldBehaviours::setNumberReader(std::function<PastedNumber(const QString&)> reader)
{
    // Each guard gets the reader when its box is added, so a new reader leaves boxes added earlier
    // with the one they already hold.
    numberReader_ = std::move(reader);
}

void FieldBehaviours::AddKeyFilter(QLineEdit* w)
{
    w->installEventFilter(this);
    auto* guard = new NumberGuard(w, NumberGuard::Keys::Filtered, status_);
    guard->setReader(numberReader_);
    // eventFilter looks the box up here on each KeyPress to find the guard that judges its typed
    // text.
    keyFiltered_.insert(w, guard);
}

// This box is not entered in keyFiltered_, so eventFilter leaves its keys alone and only the
// guard's own routes are judged.
void FieldBehaviours::AddUnfilteredNumberBox(QLineEdit* w)
{
    (new NumberGuard(w, NumberGuard::Keys::Unfiltered, status_))->setReader(numberReader_);
}

void FieldBehaviours::KeepCharacters(QLineEdit* w, std::function<bool(char32_t)> holds)
{
    new TextGuard(w, std::move(holds), status_);
}

void FieldBehaviours::KeepCharacters(TextArea* w, std::function<bool(char32_t)> holds)
{
    new TextGuard(w, std::move(holds), status_);
}

void FieldBehaviours::GuardWheel(QWidget* w)
{
    // A turn of the wheel would first give the control the focus (and so
    // pass the guard); only a click or Tab may give it.
    if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    // eventFilter checks this set on each Wheel event.
    wheelGuarded_.insert(w);
    w->installEventFilter(this);
}

void FieldBehaviours::GuardWheels(QWidget* root)
{
    // findChildren searches every level below root, not just its direct children.
    for (QWidget* control : root->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(control) || qobject_cast<ScrollBar*>(control) ||
            qobject_cast<DatePicker*>(control))
            GuardWheel(control);
}

bool FieldBehaviours::eventFilter(QObject* watched, QEvent* event)
{
    // A typed text that the number box's guard refuses is typed without the
    // characters the filter drops; the paste keys are the guard's.
    if (event->type() == QEvent::KeyPress)
        if (NumberGuard* guard = keyFiltered_.value(watched)) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            if (guard->TakesKey(typed, true)) return false;
            // Refused text is still typed, without the characters the filter drops, and the event
            // is consumed either way so the box never types the raw text.
            TypeIntoNumberField(static_cast<QLineEdit*>(watched), typed);
            return true;
        }
    switch (event->type()) {
    case QEvent::Wheel:
        if (wheelGuarded_.contains(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
            // Ignoring the event while returning true keeps it from the control but leaves it
            // unaccepted, so Qt offers it to the parent widgets and a surrounding scroll area
            // still scrolls.
            event->ignore();
            return true;
        }
        break;
    case QEvent::Show:
        // The window coming up writes the hint of the field it holds the
        // focus in (the text it left when it hid has gone).
        if (watched == parent())
            if (QWidget* field = static_cast<QWidget*>(watched)->focusWidget())
                if (const auto hint = focusHints_.constFind(field);
                    hint != focusHints_.constEnd() && status_.hint)
                    status_.hint(hint.value());
        break;
    case QEvent::FocusIn: {
        const auto hint = focusHints_.constFind(watched);
        // With no hint writer set, the hint stays only a tooltip.
        if (hint != focusHints_.constEnd() && status_.hint) status_.hint(hint.value());
        break;
    }
    default:
        break;
    }
    // None of the handled cases consumes the event, so the watched control still gets it.
    return QObject::eventFilter(watched, event);
}

} // namespace vemora
