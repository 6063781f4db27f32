#pragma once
// The rim of a wheel around its object's origin. The back part, drawn under the
// sectors, is the shadow and the gold ring; the front part, drawn over them, is
// the separators between the sectors and a light bulb at each separator on the
// ring. Takes no pointer events.

#include <vector>

#include "engine/ui/Graphic.h"
#include "ui/Style.h"

namespace Vortanas {

class WheelRim : public engine::Graphic {
public:
    enum class Part { Back, Front };

    WheelRim() { raycastTarget = false; }

    Part part = Part::Back;
    float radius = 440;    ///< where the sectors end (local units)
    float width = 40;      ///< of the ring outside `radius`
    int sectors = 24;      ///< separators and bulbs, the first one at half a sector
    float hubRadius = 90;  ///< separators start here
    engine::Color gold = ui_style::kGold;
    engine::Color darkGold = ui_style::kDarkGold;

    void Draw(engine::Renderer& renderer, float opacity) override;
    bool HitTest(engine::Vector2) const override { return false; }

private:
    void DrawBack(engine::Renderer& renderer, float opacity);
    void DrawFront(engine::Renderer& renderer, float opacity);
    /// A disc of `r` around the local point `center`.
    void Disc(engine::Renderer& renderer, engine::Vector2 center, float r, engine::Color fill);
    std::vector<engine::Vector2> rim_;
};

}  // namespace Vortanas
