#pragma once
// An image on the canvas: a sprite of the atlases stretched to the rectangle, or,
// without a sprite, a plain (optionally rounded) panel of `color`.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;      ///< atlas sprite name; empty: plain colour
    float cornerRadius = 0;  ///< plain panels only
    float borderWidth = 0;   ///< plain panels only
    Color borderColor = Color::Clear();
    bool preserveAspect = false;
    /// Horizontal fill from the left, 0..1 (progress bars).
    float fillAmount = 1;

    void Draw(Renderer& renderer, float opacity) override;

private:
    void DrawRotatedPanel(Renderer& renderer, const Rect& rect, float degrees, float radius,
                          Color fill, float border, Color borderTint);
    std::vector<Vector2> rim_;
};

/// A sprite in the world (the wheels): drawn like an Image, never a raycast target.
class SpriteRenderer : public Image {
public:
    SpriteRenderer() { raycastTarget = false; }
};

}  // namespace engine
