#include "engine/ui/BackButton.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"

namespace engine {

bool BackButton::PressTopmost(Runtime& runtime) {
    Button* chosen = nullptr;
    runtime.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        auto* marker = o.GetComponent<BackButton>();
        auto* button = o.GetComponent<Button>();
        if (marker && marker->enabled() && button && button->AcceptsPointer()) chosen = button;
    });
    if (!chosen) return false;
    chosen->OnPointerClick(PointerEvent{});
    return true;
}

}  // namespace engine
