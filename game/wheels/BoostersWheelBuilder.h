#pragma once
// Builds the booster wheel's object tree, ready for the boosters screen to lay out
// and move:
//
//   BoostersWheel        BoostersWheel and the back of the rim; its first
//                        AudioSource is the tick
//     Wheel              engine::Rigidbody2D (pinned at the centre) and the body's
//                        disc (engine::Image)
//       Sectors          BoosterSectors, children Sector0 … Sector7, each with an Icon
//       Rim              separators and bulbs over the sectors
//     Hub, Top           the centre piece and the pointer
//     DisplayPlate/Display   the label of the sector under the pointer
//     Icons              the eight icon images in position order (hidden)
//     SwipeIcon          the swipe hint (hidden)
//     audioWheelStopped
//
// Sector i is centred 45 × i degrees clockwise from the top. The look is the main
// wheel's (SectorShape, WheelRim, its hub and pointer).

#include <array>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class BoostersWheel;
class SoundManager;

class BoostersWheelBuilder {
public:
    BoostersWheelBuilder() = delete;

    static constexpr float SECTOR_RADIUS = 330;
    /// Width of the band of the body's colour between the sectors and the rim.
    static constexpr float BODY_BAND = 18;
    static constexpr float RIM_WIDTH = 34;
    static constexpr float HUB_RADIUS = 78;
    /// Centre of the display plate above the wheel's centre.
    static constexpr float DISPLAY_HEIGHT = 500;
    /// Outer radius of the whole wheel, rim included.
    static constexpr float OUTER_RADIUS = SECTOR_RADIUS + BODY_BAND + RIM_WIDTH;

    /// The body's rotational inertia about the pin (mass × unit²): a little heavier
    /// than the main wheel, whose swipes push ten times less.
    static constexpr float WHEEL_INERTIA = 1.5f;
    static constexpr float WHEEL_MASS = 1;

    /// The icon sprites, one per position in the wheel's fixed order.
    static constexpr std::array<const char*, 8> ICON_SPRITES{
        "Booster-Diamonds", "Booster-DoubleScore", "Booster-Spin",         "Booster-TripleScore",
        "Booster-TryAgain", "Booster-Vowel",       "Booster-SecondChance", "Booster-Consonant",
    };

    /// Builds the wheel under `parent` at `localPosition`. `soundManager` is the
    /// game's sound switch (it must outlive the wheel; null: silent).
    static Vortanas::BoostersWheel& BuildWheel(engine::GameObject& parent,
                                               Vortanas::SoundManager* soundManager,
                                               engine::Vector3 localPosition);
};

}  // namespace Vortanas
