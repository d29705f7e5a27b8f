/*
 * Builds a status bar of four labels and routes panel 3's text through a HintLine, whose callback
 * writes that label. Each window that writes a hint or refusal is watched once, through an event
 * filter and its destroyed signal, so the line withdraws its text when it hides, closes or is
 * destroyed. A one-second timer rewrites the time and date panels.
 */
#include "platform/StatusPanels.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "platform/Twips.h"

namespace vemora {

StatusPanels::StatusPanels(QWidget* parent)
    : QStatusBar(parent), line_([this](const QString& text) { panels_[2]->setText(text); })
{
    setSizeGripEnabled(false);
    // The windows' own face, in which the program's texts fit the line.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QString("Panel%1").arg(i + 1));
        panels_[i]->setStyleSheet("QLabel { border: 1px solid palette(mid); padding: 0px 3px; }");
    }
    panels_[0]->setAlignment(Qt::AlignCenter);
    panels_[1]->setAlignment(Qt::AlignCenter);
    panels_[0]->setMinimumWidth(twipsToPixels(1100));
    panels_[1]->setMinimumWidth(twipsToPixels(1400));
    // Long messages are cut rather than widening the window.
    panels_[2]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panels_[2]->setMinimumWidth(twipsToPixels(LeastLineTwips));
    panels_[3]->setFixedWidth(twipsToPixels(FixedPanelTwips));
    addPermanentWidget(panels_[0], 0);
    addPermanentWidget(panels_[1], 0);
    addPermanentWidget(panels_[2], 1);
    addPermanentWidget(panels_[3], 0);

    // Written once before the timer starts, so the panels are not blank for the first second.
    showClock(QDateTime::currentDateTime());
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, [this] { showClock(QDateTime::currentDateTime()); });
    clock_->start();
}

QLabel* StatusPanels::panel(int panel) const
{
    // Panels count from 1; any number outside 1 to 4 gives null, which panelText turns into an
    // empty string and setPanelText ignores.
    return (panel >= 1 && panel <= 4) ? panels_[panel - 1] : nullptr;
}

QString StatusPanels::panelText(int panel) const
{
    const QLabel* l = this->panel(panel);
    return l ? l->text() : QString();
}

void StatusPanels::setPanelText(int panel, const QString& text)
{
    // Panel 3 goes through the line with no writer, so no window's hiding withdraws this text.
    if (panel == 3)
        line_.showHint(nullptr, text);
    else if (QLabel* l = this->panel(panel))
        l->setText(text);
}

void StatusPanels::showHint(QWidget* writer, const QString& text)
{
    Watch(writer);
    line_.showHint(writer, text);
}

void StatusPanels::holdRefusal(QWidget* writer, const QObject* holder, const QString& reason)
{
    Watch(writer);
    line_.holdRefusal(writer, holder, reason);
}

void StatusPanels::releaseRefusal(const QObject* holder)
{
    line_.releaseRefusal(holder);
}

void StatusPanels::Watch(QWidget* writer)
{
    // The set keeps a writer from getting a second filter and a second destroyed connection.
    if (!writer || watched_.contains(writer)) return;
    watched_.insert(writer);
    writer->installEventFilter(this);
    connect(writer, &QObject::destroyed, this, [this](QObject* gone) {
        line_.withdraw(gone);
        watched_.remove(gone);
    });
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the base filter's answer.
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) line_.withdraw(watched);
    return QStatusBar::eventFilter(watched, event);
}

void StatusPanels::showClock(const QDateTime& now)
{
    const QLocale loc = QLocale::system();
    // The time is always 24-hour; only the date follows the system locale.
    panels_[0]->setText(now.time().toString("HH:mm"));
    panels_[1]->setText(loc.toString(now.date(), QLocale::ShortFormat));
}

} // namespace vemora
