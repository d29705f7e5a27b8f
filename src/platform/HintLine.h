// The status line: the main window's message panel, which every hint,
// message and refusal of the program is written to.
//
// One rule decides what it shows (HintLine): the last hint or message
// written, unless a refusal holds it. A refusal (a key, a paste or a drop
// that a box refused, typing stopped at a box's limit) holds the line for
// the box that refused: a hint or message written meanwhile (a mouse over
// another control, a focus hint) is kept but does not show, a later refusal
// takes its place, and when the box lets go of it (the user has left the box
// or its cell) or the window that wrote it hides, the last hint or message
// written shows again.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace vemora {

// How a window's controls write the status line.
struct StatusWriters
{
    // A hint or a message.
    std::function<void(const QString&)> hint;
    // Holds the line with the reason of a refusal of `holder` (a box's
    // guard), and lets go of it.
    std::function<void(const QObject* holder, const QString& reason)> hold;
    std::function<void(const QObject* holder)> release;
};

class HintLine
{
  public:
    // `show` puts the line's text on the screen each time it is written.
    explicit HintLine(std::function<void(const QString&)> show);

    // What the line shows.
    QString text() const { return holder_ ? refusal_ : hint_; }
    // A hint or message of `writer` (a window; null for one of no window).
    void showHint(const QObject* writer, const QString& text);
    void holdRefusal(const QObject* writer, const QObject* holder, const QString& reason);
    // Ends the refusal of `holder`, unless another has replaced it.
    void releaseRefusal(const QObject* holder);
    // The window `writer` hid or went: what it wrote goes.
    void withdraw(const QObject* writer);

  private:
    std::function<void(const QString&)> show_;
    QString hint_;
    const QObject* hintWriter_ = nullptr;
    QString refusal_;
    const QObject* refusalWriter_ = nullptr;
    const QObject* holder_ = nullptr; // null while no refusal holds the line
};

} // namespace vemora
