#pragma once
// The dimmed layer under a modal panel. It covers the canvas and is a raycast
// target without a handler, so a press anywhere outside the panel reaches nothing
// under it. While any layer is active, input that does not go through the widgets
// stays out as well: the swipe input starts no swipe and the letter keyboard
// ignores typed keys (both ask IsAnyOpen).

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Runtime;
}  // namespace engine

namespace Vortanas {

class ModalLayer : public engine::Component {
public:
    /// Opacity of the black dimming.
    static constexpr float DIM_ALPHA = 0.55f;
    /// Draw order of a modal panel and of what is shown over one: above every
    /// layer of a screen (the swipe hint, a lifted card, the final round's
    /// overlay), below the ads' overlay.
    static constexpr int SORTING_ORDER = 1000;

    /// Adds the layer as a child "ModalLayer" of `parent`, of `size`, centred on the
    /// parent's origin, and makes `parent` a focus scope (the keyboard focus stays in
    /// the panel). Put it before the panel so that the panel is drawn over it. The
    /// whole of `parent` is drawn at SORTING_ORDER (DrawOverTheScreen).
    static engine::Image& Build(engine::GameObject& parent, engine::Vector2 size);
    /// Makes `root` the ground of a panel over the whole screen: sized to the screen,
    /// shaded deep blue (taking the presses meant for the screen) and a layer itself,
    /// so swipes and typed keys stay out too. Returns the shade.
    static engine::Image& Cover(engine::GameObject& root);
    /// Gives `root` and everything under it the draw order SORTING_ORDER, through
    /// a clear graphic of its own when it has none.
    static void DrawOverTheScreen(engine::GameObject& root);

    /// True when an active layer exists in the current or the persistent scene.
    /// Layers count themselves in while enabled, so that asking costs nothing.
    static bool IsAnyOpen(engine::Runtime& runtime);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vortanas
