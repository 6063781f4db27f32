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

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"
#include "wheels/WheelRim.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

namespace Vortanas {

class SectorShape;
class SoundManager;
class SwipeAnimation;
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

    // Parts shared by the wheels' builders; each is created as the last child of
    // the object it is given, to be called inside engine::Runtime::Build.

    /// A child `name` showing `sprite` at its own aspect, taking no pointer events.
    static engine::Image& AddSprite(engine::GameObject& parent, const std::string& name,
                                    const char* sprite, engine::Vector2 size,
                                    engine::Vector3 position);
    /// A child `name` holding an engine::AudioSource of `clip`.
    static engine::AudioSource* AddSound(engine::GameObject& parent, const char* name,
                                         engine::AudioClip clip);
    /// The tick: an engine::AudioSource on `root` (add it before any other source).
    static void AddTick(engine::GameObject& root);
    /// A wheel's root: the child `name` at `localPosition`, `2 × outerRadius` square,
    /// with the tick.
    static engine::GameObject& AddRoot(engine::GameObject& parent, const char* name,
                                       engine::Vector3 localPosition, float outerRadius);
    /// A WheelRim `part` on `object`: the ring of `width` outside `radius`, with
    /// `sectors` separators starting at `hubRadius`.
    static Vortanas::WheelRim& AddRim(engine::GameObject& object, WheelRim::Part part, float radius,
                                      float width, int sectors, float hubRadius);
    /// The front of the rim on the child "Rim" of `body`, as large as the body.
    /// The still back rim under the turning body: a child "BackRim" of `root`, kept
    /// as one cached picture (its shadow stays below the wheel while it turns).
    /// Add it before the body, so that it is drawn under it.
    static Vortanas::WheelRim& AddBackRim(engine::GameObject& root, float radius, float width,
                                          int sectors, float hubRadius);
    static Vortanas::WheelRim& AddFrontRim(engine::GameObject& body, float radius, float width,
                                           int sectors, float hubRadius);
    /// The child "Wheel", `2 × radius` square, with an engine::Rigidbody2D of `mass`
    /// and `inertia`.
    static engine::GameObject& AddBody(engine::GameObject& root, float radius, float mass,
                                       float inertia);
    /// The child "Sector<index>" of `layer`: a pie slice of `radius` and 360 / `sectors`
    /// degrees, centred `index` slices clockwise from the top.
    static Vortanas::SectorShape& AddSector(engine::GameObject& layer, int index, int sectors,
                                            float radius);
    /// The child "DisplayPlate", `plateWidth` wide at `height` above the centre, and its
    /// label "Display", `textWidth` wide; returns the label's object.
    static engine::GameObject& AddDisplay(engine::GameObject& root, float height, float plateWidth,
                                          float textWidth);
    /// The atlas names of the icon images under `icons` (a wheel's Icons), in order;
    /// empty for null.
    static std::vector<std::string> IconSprites(const engine::GameObject* icons);
    /// The swipe hint "SwipeIcon", sliding from `start` to `end`.
    static Vortanas::SwipeAnimation& AddSwipeIcon(engine::GameObject& root, engine::Vector3 start,
                                                  engine::Vector3 end);
};

}  // namespace Vortanas
