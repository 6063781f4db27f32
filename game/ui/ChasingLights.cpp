#include "ui/ChasingLights.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "ui/Accessibility.h"

namespace Vortanas {

void ChasingLights::Start() {
    nextAt_ = time() + STEP_SECONDS;
    Light();
}

void ChasingLights::Update() {
    if (time() < nextAt_)
        return;
    nextAt_ = time() + STEP_SECONDS;
    // With less motion the pattern holds where it is.
    if (Accessibility::LessMotion(runtime().preferences()))
        return;
    // One step per frame at most: a long frame does not make the lights jump.
    step_ = (step_ + 1) % PATTERN;
    Light();
}

void ChasingLights::Light() {
    for (std::size_t i = 0; i < Bulbs.size(); ++i) {
        if (Bulbs[i] == nullptr)
            continue;
        const engine::Color lit = i < Colors.size() ? Colors[i] : engine::Color::White();
        const bool on = (static_cast<int>(i) + PATTERN - step_) % PATTERN == 0;
        Bulbs[i]->color = on ? lit : lit.WithAlpha(DIM_ALPHA);
    }
}

}  // namespace Vortanas
