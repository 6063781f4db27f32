#pragma once
// The spin-and-stop mechanism shared by the wheels that turn on a pinned
// engine::Rigidbody2D: reading the sector under the pointer from the rotation,
// the push, the watch that stops the body dead once it is slow enough, the move
// of a wheel onto the screen, the tick of the pointer, the right-swipe check and
// the swipe hint. The timings and limits are the main wheel's (VortanaScript).
// The routines must be started by the component that owns the objects they are
// given, so that they end with it.

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Vortanas {

class SoundManager;
class SwipeAnimation;

class WheelSpin {
public:
    WheelSpin() = delete;

    /// Position under the pointer of a wheel of `sectors` equal sectors (sector i
    /// centred i sectors clockwise from the top) for a body rotation in degrees,
    /// any sign, not wrapped. A sector counts from half a sector before its centre.
    /// 0 for a rotation that is not finite or fewer than one sector.
    static int SectorIndex(float rotation, int sectors);

    /// Sets the body's angular drag and pushes it to the right once, `power` strong,
    /// at VortanaScript::PUSH_OFFSET above its centre (the push acts during the next
    /// fixed step and turns the wheel clockwise).
    static void Push(engine::Rigidbody2D& body, float power, float angularDrag);

    /// Waits, frame by frame, while the body turns faster than
    /// VortanaScript::STOP_SPEED, then stops it dead.
    static engine::Routine WaitUntilSlow(engine::Rigidbody2D* body);

    /// Moves `transform`'s world position from `start` to `final` in `seconds`, one
    /// step per frame, ending exactly at `final`; then clears `*moving`.
    static engine::Routine Move(engine::Transform* transform, engine::Vector3 start,
                                engine::Vector3 final, float seconds, bool* moving);

    /// Plays once the clip of the first engine::AudioSource on `object` (the tick),
    /// when sound is on. Nothing without a source, clip or switch.
    static void PlayTick(engine::GameObject& object, Vortanas::SoundManager* soundManager);

    /// True when this frame's input holds a right swipe of at least
    /// VortanaScript::SWIPE_THRESHOLD; false without an input manager.
    static bool SwipedRight();

    /// Starts the swipe hint when `shown`, stops it otherwise; nothing for null.
    static void ShowHint(Vortanas::SwipeAnimation* hint, bool shown);
};

}  // namespace Vortanas
