/*
 * Keeps the last hint apart from the current refusal, so a refusal hides a hint without losing it;
 * show is called whenever what the line shows may have changed.
 */
#include "platform/HintLine.h"

namespace vemora {

HintLine::HintLine(std::function<void(const QString&)> show) : show_(std::move(show)) {}

void HintLine::showHint(const QObject* writer, const QString& text)
{
    hint_ = text;
    hintWriter_ = writer;
    if (!holder_) show_(hint_);
}

void HintLine::holdRefusal(const QObject* writer, const QObject* holder, const QString& reason)
{
    refusal_ = reason;
    refusalWriter_ = writer;
    holder_ = holder;
    show_(refusal_);
}

void HintLine::releaseRefusal(const QObject* holder)
{
    // Another box's later refusal has replaced this one, so the line stays held.
    if (!holder_ || holder_ != holder) return;
    holder_ = nullptr;
    show_(hint_);
}

void HintLine::withdraw(const QObject* writer)
{
    if (!writer) return;
    const QString before = text();
    if (hintWriter_ == writer) {
        hint_.clear();
        hintWriter_ = nullptr;
    }
    if (holder_ && refusalWriter_ == writer) holder_ = nullptr;
    if (text() != before) show_(text());
}

} // namespace vemora
