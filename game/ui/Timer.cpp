/*
 * Runs a countdown and mirrors it on a text label. Awake finds the label's text, Update takes the
 * frame time off while the timer is active, and both Update and Reset go through SetCounter, which
 * limits the value, refreshes the text and signals the end.
 */
#include "ui/Timer.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Vortanas {
namespace {

/// Rounds to the nearest integer, halves to even, whatever the rounding mode.
long RoundHalfEven(float value) {
    const double floor = std::floor(static_cast<double>(value));
    const double diff = static_cast<double>(value) - floor;
    auto result = static_cast<long>(floor);
    // 2.5 has an even floor and stays 2, while 3.5 goes up to 4.
    if (diff > 0.5 || (diff == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

}  // namespace

void Timer::Awake() {
    if (label != nullptr)
        labelText_ = label->GetComponentInChildren<engine::Text>();
}

void Timer::Update() {
    if (IsActivated)
        SetCounter(counter - deltaTime());
}

void Timer::SetCounter(float value) {
    // A value that is not a number counts as run out.
    counter = std::isnan(value) ? -1 : std::min(value, MAX_SECONDS);
    bool ended = false;
    if (counter < 0) {
        counter = 0;
        IsActivated = false;
        ended = true;
    }
    const long whole = RoundHalfEven(counter);
    // SetCounter can be called before Awake has run, so the text is looked up here too.
    if (labelText_ == nullptr && label != nullptr)
        labelText_ = label->GetComponentInChildren<engine::Text>();
    if (labelText_ != nullptr && whole != shown_) {
        shown_ = whole;
        labelText_->text = std::to_string(whole);
    }
    // Posted last, when the counter, IsActivated and the label are already settled.
    if (ended)
        MyTools::NotificationExtensions::PostNotification(this, OnTimerEndedNotificaton);
}

std::string Timer::LabelText(float seconds) {
    return std::to_string(RoundHalfEven(seconds));
}

}  // namespace Vortanas
