// The main window's status bar of four panels: 1 the time, 2 the date,
// 3 the status line, taking the remaining width and never narrower than
// its least width, 4 a fixed panel of 5203 twips. Panels are numbered from
// 1 up. Panel 3 shows what its HintLine decides; what a window wrote there
// lasts as long as that window shows: it goes when the window hides or
// goes.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QStatusBar>

#include "platform/HintLine.h"

class QLabel;
class QTimer;

namespace vemora {

class StatusPanels : public QStatusBar
{
    Q_OBJECT
  public:
    explicit StatusPanels(QWidget* parent);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    // Writes panel 3 for `writer` (a window); the text goes when that window
    // hides, closes or goes, unless another text has replaced it.
    void showHint(QWidget* writer, const QString& text);
    // Holds panel 3 with a refusal of `holder` (see HintLine).
    void holdRefusal(QWidget* writer, const QObject* holder, const QString& reason);
    void releaseRefusal(const QObject* holder);
    // Writes the time and date panels for a moment (the clock calls it each
    // second with the current time).
    void showClock(const QDateTime& now);
    QLabel* panel(int panel) const;

    static constexpr int FixedPanelTwips = 5203;
    // The least width of panel 3: what it has when the main window covers a
    // screen of 800 x 600, the smallest the program is laid out for. The
    // main window is never narrower than its status bar.
    static constexpr int LeastLineTwips = 3840;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Watches `writer`, so that what it wrote goes when it hides or goes.
    void Watch(QWidget* writer);

    QLabel* panels_[4] = {};
    HintLine line_;
    QSet<const QObject*> watched_;
    QTimer* clock_ = nullptr;
};

} // namespace vemora
