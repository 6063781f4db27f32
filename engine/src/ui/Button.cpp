#include "engine/ui/Button.h"

namespace engine {

void Button::Invoke() {
    // A handler may change the list (or the scene); run the handlers of the click.
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& handler : handlers) {
        if (handler)
            handler();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!AcceptsPointer())
        return;
    Invoke();
}

}  // namespace engine
