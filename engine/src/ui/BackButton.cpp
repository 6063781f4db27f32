#include "engine/ui/BackButton.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool BackButton::PressTopmost(Runtime& runtime) {
    // The draw order decides which screen is on top (an overlay of the persistent
    // scene covers the current one; sorting orders count).
    Button* chosen = nullptr;
    for (const DrawItem& item : runtime.events().CollectDrawList()) {
        GameObject& o = item.graphic->gameObject();
        auto* marker = o.GetComponent<BackButton>();
        auto* button = o.GetComponent<Button>();
        if (marker && marker->isActiveAndEnabled() && button && button->AcceptsPointer() &&
            item.interactable) {
            chosen = button;
        }
    }
    if (!chosen)
        return false;
    chosen->OnPointerClick(PointerEvent{});
    return true;
}

}  // namespace engine
