#pragma once
// Builds the final wheel's object tree, ready for a final-round screen to deal and
// move:
//
//   FinalWheel           FinalWheelScript; its first AudioSource is the tick
//     Wheel              engine::Rigidbody2D (pinned at the centre) and the rim
//       Sectors          FinalWheelSectors, children Sector0 … Sector23
//       Rim              separators and bulbs over the sectors
//     Hub, Top           the centre piece and the pointer (Top)
//     DisplayPlate/Display   the number of the sector under the pointer
//     SwipeIcon          the swipe hint (hidden)
//
// Each SectorN holds its label "Number" near the rim and its card "Icon", whose
// child "Card" shows the card back lying along the radius (the card reads upright
// once Icon is turned to FinalWheelScript::CARD_LIFT_ROTATION). Sector i is
// centred 15 × i degrees clockwise from the top.

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class FinalWheelScript;
class SoundManager;

class FinalWheelBuilder {
public:
    FinalWheelBuilder() = delete;

    static constexpr float SECTOR_RADIUS = 440;
    static constexpr float RIM_WIDTH = 40;
    static constexpr float HUB_RADIUS = 92;
    static constexpr float OUTER_RADIUS = SECTOR_RADIUS + RIM_WIDTH;
    /// Centre of the display plate above the wheel's centre.
    static constexpr float DISPLAY_HEIGHT = 620;
    /// The card back (a landscape card, drawn along the radius) and where its
    /// centre sits from the wheel's centre.
    static constexpr engine::Vector2 CARD_SIZE{96, 64};
    static constexpr float CARD_RADIUS = 296;
    static constexpr float NUMBER_RADIUS = 400;
    static constexpr float WHEEL_MASS = 1;
    static constexpr float WHEEL_INERTIA = 0.9f;

    /// Builds the wheel under `parent` at `localPosition`. `soundManager` is the
    /// game's sound switch (it must outlive the wheel; null: silent).
    static FinalWheelScript& BuildWheel(engine::GameObject& parent,
                                        Vortanas::SoundManager* soundManager,
                                        engine::Vector3 localPosition);
};

}  // namespace Vortanas
