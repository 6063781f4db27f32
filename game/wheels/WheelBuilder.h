#pragma once
// Builds the main wheel's object tree, ready for a screen to lay out and move:
//
//   MainWheel            VortanaScript; its first AudioSource is the tick
//     Wheel              engine::Rigidbody2D (pinned at the centre) and the rim
//       Sectors          SectorsScript, children Sector0 … Sector23
//       SpecialSectors   SectorsScript, children Sector0 … Sector23 (hidden)
//       Rim              separators and bulbs over the sectors
//     Hub, Top           the centre piece and the pointer (Top)
//     DisplayPlate/Display   the label of the sector under the pointer
//     Icons              the seven icon images (hidden)
//     SwipeIcon          the swipe hint (hidden)
//     audioJackpot, audioBankrupt, audioBooster, audioLooseTurn, audioWheelStopped
//
// Each SectorN has an Icon and the labels Digit0 … Digit3 (Digit0 nearest the
// rim). Sector i is centred 15 × i degrees clockwise from the top.

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Vortanas {

class SoundManager;
class VortanaScript;

class WheelBuilder {
public:
    WheelBuilder() = delete;

    /// Radius where the sectors end and width of the gold ring around them.
    static constexpr float SECTOR_RADIUS = 440;
    static constexpr float RIM_WIDTH = 40;
    static constexpr float HUB_RADIUS = 92;
    /// Centre of the display plate above the wheel's centre.
    static constexpr float DISPLAY_HEIGHT = 620;

    /// The body: its rotational inertia about the pin, in mass × unit². A push of
    /// power p (the force acts PUSH_OFFSET from the pin for one 0.02 s step) starts
    /// the wheel at about 3 × p × 0.02 / INERTIA radians per second.
    static constexpr float WHEEL_INERTIA = 0.9f;
    static constexpr float WHEEL_MASS = 1;

    /// Builds the wheel under `parent` at `localPosition`. `soundManager` is the
    /// game's sound switch (it must outlive the wheel; null: silent).
    static Vortanas::VortanaScript& BuildWheel(engine::GameObject& parent,
                                               Vortanas::SoundManager* soundManager,
                                               engine::Vector3 localPosition);
};

}  // namespace Vortanas
