// Guards what comes into a number box, a grid's cell editor or a text box,
// whatever the route: a paste (Ctrl+V, Shift+Insert, the box's own context
// menu, the middle button's selection), a drop, the text an input method
// commits, and a typed character (a number box's owner hands its keys over).
// The box keeps its text and selection. Text set by the program (a loaded
// project) is not looked at.
//
// The reason of a refusal (RefusalReasons) holds the status line
// (StatusWriters) until the user leaves the box (the focus goes to a control
// that is neither the box nor its partner, a grid under its cell editor) or
// the box's owner lets it go (a cell editor's cell is left); a later refusal
// takes its place. A key or a paste that goes in after it leaves it there,
// but for a paste's own "Nothing pasted", which a paste that goes in ends.
//
// A number box (NumberGuard): a paste or a drop first loses its outer blanks
// and line ends (a spreadsheet copies a cell with a line end). A box given a
// reader of numbers takes a text that reads as a number in any form ("-5",
// "1E-20") and refuses one that reads as a number it cannot hold, with the
// reader's reason. Where the box's key filter applies, any other text that
// the filter would change (a letter, a comma, a second line) is refused
// whole; otherwise the text replaces the selection at the caret. What an
// input method commits is typed, so it goes through the key filter as typed
// keys do. The box's owner hands the guard each typed key (TakesKey): where
// the filter applies, a printable character other than a digit or the full
// stop is dropped.
//
// A text box (TextGuard) takes only the characters its stored form holds: a
// typed one is dropped; a paste, a drop or an input method's text that holds
// one is refused whole. A text box of one line takes what comes in by those
// routes on one line, each tab and each line break (CR LF, CR or LF) one
// blank, as a single-line editor does; what the program sets (a loaded
// project's text) keeps its characters. Typing, a paste or an input method's
// text that stops at the box's limit says so, naming the box by its label
// (the label whose buddy it is).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "platform/HintLine.h"

class QContextMenuEvent;
class QDropEvent;
class QLineEdit;
class QWidget;

namespace vemora {

class TextArea;

// What the two kinds of guard share: the paste routes of a box of one line.
class EntryGuard : public QObject
{
    Q_OBJECT
  public:
    // Pastes `text` into a box of one line at the caret as every route does;
    // false when refused or when nothing is left to paste.
    bool Paste(const QString& text);

    // Where the reasons of refusals go.
    void setStatusLine(StatusWriters status) { status_ = std::move(status); }
    // A control whose focus counts as the box's own.
    void setPartner(QWidget* partner) { partner_ = partner; }
    // Holds the status line with the reason of a refusal until the box is
    // left or Release.
    void Refuse(const QString& reason);
    // Lets go of the status line, if a refusal of this box holds it.
    void Release();

  protected:
    EntryGuard(QWidget* box, QLineEdit* line, StatusWriters status);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The text to put into a box of one line; nothing when refused (the
    // reason shown) or empty.
    virtual std::optional<QString> Take(const QString& text) = 0;
    // The box's events that this kind of guard handles; true when handled.
    virtual bool FilterBoxEvent(QEvent* event) = 0;
    // Whether the box itself takes a dropped `text`.
    virtual bool BoxTakesDrop(const QString& text) const;

    QLineEdit* line_; // the box when it has one line, else null
    QWidget* box_;

  private:
    void ShowMenu(const QContextMenuEvent* e);
    void Drop(QDropEvent* e);
    bool FilterPasteEvent(QEvent* event);
    void FocusMoved(const QWidget* now);
    // Take for a paste or a drop: one that goes in ends an earlier paste's
    // refusal, whose "Nothing pasted" would no longer be true; a refused
    // key's reason stays until the box is left.
    std::optional<QString> TakePasted(const QString& text);

    StatusWriters status_;
    QWidget* partner_ = nullptr;
    // While a refusal of this box holds the status line.
    QMetaObject::Connection focusWatch_;
    // What a paste does to a refusal that holds the line:
    //   flag           set by                  read by
    //   pasting_       TakePasted, around Take Refuse: the refusal is a paste's
    //   heldByPaste_   Refuse (= pasting_)     TakePasted: an earlier paste's holds
    //   refusedPaste_  Refuse (= pasting_)     TakePasted: this paste was refused
    // A paste that goes in releases only an earlier paste's refusal.
    bool pasting_ = false;
    bool heldByPaste_ = false;
    bool refusedPaste_ = false;
};

// What a number box's reader makes of a text that comes in whole.
struct PastedNumber
{
    enum class Reading {
        Number,  // a number it reads: it goes in as it is
        Other,   // not a number it reads: the key filter judges it
        Refused, // a number the box cannot hold
    };
    Reading reading = Reading::Other;
    QString reason; // why it is refused, as the status line tells it
};
using NumberReader = std::function<PastedNumber(const QString&)>;

class NumberGuard final : public EntryGuard
{
  public:
    // Whether the number box's key filter applies.
    enum class Keys { Filtered, Unfiltered };

    // Guards a number box for as long as it lives.
    NumberGuard(QLineEdit* box, Keys keys, StatusWriters status);
    // Guards a cell editor, whose key filter applies to some cells only:
    // `filtered` says whether it applies to what is pasted now.
    NumberGuard(QLineEdit* box, std::function<bool()> filtered, StatusWriters status = {});

    // The owner's key filter: whether the text a key types goes into the box.
    // Where `filtered`, a printable character other than a digit or the full
    // stop is dropped, the first one's reason on the status line.
    bool TakesKey(const QString& typed, bool filtered);
    // The reader of the numbers pasted or dropped in from now on.
    void setReader(NumberReader reader) { reader_ = std::move(reader); }

  private:
    std::optional<QString> Take(const QString& text) override;
    bool FilterBoxEvent(QEvent* event) override;

    std::function<bool()> filtered_;
    NumberReader reader_;
};

class TextGuard final : public EntryGuard
{
  public:
    using Holds = std::function<bool(char32_t)>;

    // Guards a text box of one line or of several, which holds only the
    // characters for which `holds` is true.
    TextGuard(QLineEdit* box, Holds holds, StatusWriters status);
    TextGuard(TextArea* box, Holds holds, StatusWriters status);

    // Whether the box may take `text`; otherwise the reason is shown.
    bool TakesText(const QString& text);

  private:
    std::optional<QString> Take(const QString& text) override;
    bool FilterBoxEvent(QEvent* event) override;
    bool BoxTakesDrop(const QString& text) const override;
    // The first character of `text` that the box cannot hold.
    std::optional<char32_t> Unheld(const QString& text) const;
    // Says that the box is full, when `text` does not fit a box of one line.
    void CheckRoom(const QString& text);
    void RefuseAtLimit();

    Holds holds_;
};

// The text a paste puts into a number box: `text` without its outer blanks
// and line ends; nothing when `filtered` and the key filter would drop one
// of its characters.
std::optional<QString> PastedNumberText(const QString& text, bool filtered);

} // namespace vemora
