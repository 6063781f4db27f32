#pragma once
// The countdown of the final round. While IsActivated the counter falls by the
// frame time every frame; the first write that takes it below zero sets it to 0,
// switches the timer off and posts OnTimerEndedNotificaton (no argument, the timer
// as sender). The label shows the counter rounded to the nearest whole second,
// halves to even: a reset to 60 shows "60", and the last second shows "0".

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class Timer : public engine::Component {
public:
    static constexpr char OnTimerEndedNotificaton[] = "Timer.OnTimerEndedNotificaton";
    /// Longest countdown; a longer one is cut to it.
    static constexpr float MAX_SECONDS = 24 * 60 * 60;

    /// Set by the scene: the object whose engine::Text (on it or a child) shows the
    /// counter.
    engine::GameObject* label = nullptr;
    bool IsActivated = false;
    float counter = 0;

    float Counter() const { return counter; }
    /// Stores `value`; below 0 the counter becomes 0, the timer stops and the end
    /// is posted. The label then shows the rounded counter.
    void SetCounter(float value);
    /// SetCounter(time).
    void Reset(float time) { SetCounter(time); }

    /// The label's text for `seconds`: the nearest whole number, halves to even.
    static std::string LabelText(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text* labelText_ = nullptr;
    /// The whole seconds on the label (no text is built while it stays the same).
    long shown_ = -1;
};

}  // namespace Vortanas
