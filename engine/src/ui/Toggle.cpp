/*
 * Keeps an on/off state, shows a graphic while it is on, and lets one toggle of a group switch the
 * others off. Clicks go through SetIsOn, which updates the state before any handler runs.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::Update() {
    Selectable::Update();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic && graphic->activeSelf() != isOn_)
        graphic->SetActive(isOn_);
}

void Toggle::TurnOffOthers(bool notify) {
    // Collected first because SetIsOn can run handlers, which might change the objects being
    // walked.
    std::vector<Toggle*> others;
    runtime().ForEachObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            auto* t = dynamic_cast<Toggle*>(c.get());
            if (t && t != this && t->group == group && t->isOn_)
                others.push_back(t);
        }
    });
    for (Toggle* t : others)
        t->SetIsOn(false, notify);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        ShowGraphic();
        return;
    }
    isOn_ = on;
    ShowGraphic();
    // Turning off never enters this branch, so the others do not call back into the group.
    if (on && group)
        TurnOffOthers(notify);
    if (!notify)
        return;
    const auto handlers = onValueChanged;
    for (const auto& handler : handlers) {
        if (handler)
            handler(isOn_);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!AcceptsPointer())
        return;
    // A click cannot leave a group with nothing on.
    if (isOn_ && group)
        return;
    SetIsOn(!isOn_);
}

}  // namespace engine
