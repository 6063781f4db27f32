#pragma once
// A push button: click handlers run when a press and a release both land on it
// while it is interactable and active.

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    std::vector<std::function<void()>> onClick;
    void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick.clear(); }
    /// Runs the handlers as a click would (ignores interactable).
    void Invoke();
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace engine
