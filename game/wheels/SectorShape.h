#pragma once
// The coloured surface of one wheel sector: a ring segment around its object's
// origin, centred on the object's local up direction, drawn with a lighter band
// along the rim and a darker one towards the hub. Takes no pointer events.

#include <vector>

#include "engine/ui/Graphic.h"

namespace Vortanas {

class SectorShape : public engine::Graphic {
public:
    SectorShape() { raycastTarget = false; }

    float innerRadius = 0;  ///< local units
    float outerRadius = 100;
    float sweep = 15;  ///< degrees

    void Draw(engine::Renderer& renderer, float opacity) override;
    bool HitTest(engine::Vector2) const override { return false; }

private:
    /// Fills the segment between radii r0 and r1 (r0 < r1) in `fill`.
    void Band(engine::Renderer& renderer, float r0, float r1, engine::Color fill);
    std::vector<engine::Vector2> rim_;
};

}  // namespace Vortanas
