#pragma once
// The spin component the wheels are built on: a wheel turning on a pinned
// engine::Rigidbody2D, configured by a SpinDef. It enables and disables spinning
// (with the swipe hint), moves the wheel onto the screen, pushes the body from a
// right swipe or automatically, watches it until it is slow enough, stops it dead
// and hands the sector under the pointer to the wheel's ReportStop. Every frame it
// starts a spin from a right swipe of at least the definition's threshold (unless
// in tap mode), then shows SectorText of the sector under the pointer in `Display`
// and ticks when that sector changed.
//
// A wheel derived from it supplies its layout: the turning body (TurningBody), the
// text of a sector (SectorText), its stop sound (PlayStopSound) and how it reports
// a stop (ReportStop). Main thread only.

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "wheels/SpinDef.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Vortanas {

class SoundManager;
class SwipeAnimation;

class WheelSpin : public engine::Component {
public:
    explicit WheelSpin(const SpinDef& def) : def_(def) {}

    // Set in the scene.
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::GameObject* Display = nullptr;  ///< a label (engine::Text)
    Vortanas::SwipeAnimation* SwipeIcon = nullptr;

    int oldIndex = 0;          ///< sector under the pointer at the previous frame
    bool isAnimating = false;  ///< a MoveTo is running
    bool isRotating = false;   ///< from a swipe's spin to its stop
    /// Tap mode: swipes are ignored and the hint never shows.
    bool _isSwipeOff = false;

    const SpinDef& Definition() const { return def_; }

    /// A swipe may start a spin now. Writing also shows (true) or hides the hint.
    bool CanRotate() const { return canRotate; }
    void CanRotate(bool value);
    void SetSwipeStatus(bool value) { _isSwipeOff = value; }
    /// Starts the hint when `value` and not in tap mode, else stops it.
    void SwipeAnimation(bool value);
    /// Empties the display until the wheel turns to another sector: the sector
    /// under the pointer is spent (a miss, a bankrupt, a lost turn).
    void ClearDisplay();

    /// Moves the wheel's object (world positions) from `start` to `final` in the
    /// definition's move time; ignored while a move runs.
    void MoveTo(engine::Vector3 start, engine::Vector3 final);

    /// Sets the body's angular drag and pushes it to the right once, `power` strong,
    /// at the definition's push offset (the push acts during the next fixed step and
    /// turns the wheel clockwise); the stop watch starts the definition's delay later.
    void Spin(float power, float angularDrag);
    /// Starts IAutospin.
    void Autospin();
    /// Waits the definition's autospin delay, then AutospinNow. Changes neither
    /// CanRotate nor isRotating and posts no rotating notification.
    engine::Routine IAutospin();
    /// Spins at once with a power and a drag drawn from the automatic ranges.
    void AutospinNow();

    /// Starts a spin from the last swipe when CanRotate.
    virtual void SwipeRightDetected();
    /// A strong swipe from the keyboard when CanRotate (the top of the automatic
    /// power range): posts the rotating notification as a swipe does.
    void StrongSpin();
    /// Watches the body until it is slow enough, stops it, plays the stop sound
    /// (when the definition has them), clears isRotating and reports the sector.
    virtual engine::Routine WaitToStopWheel();

    /// The text the display shows for sector `index`.
    virtual std::string_view SectorText(int index) = 0;

    /// Position under the pointer of a wheel of `sectors` equal sectors (sector i
    /// centred i sectors clockwise from the top) for a body rotation in degrees,
    /// any sign, not wrapped. A sector counts from half a sector before its centre.
    /// 0 for a rotation that is not finite or fewer than one sector.
    static int SectorIndex(float rotation, int sectors);
    /// The same for this wheel's sectors.
    int SectorAt(float rotation) const { return SectorIndex(rotation, def_.sectors); }

    engine::Rigidbody2D* Body() const;

protected:
    void Awake() override;
    void Update() override;

    /// The turning body: carries the engine::Rigidbody2D.
    virtual engine::GameObject* TurningBody() const = 0;
    /// Plays the stop sound for a stop on sector `index`.
    virtual void PlayStopSound(int /*index*/) {}
    /// Reports a stop on sector `index`; the body is still and isRotating cleared.
    virtual void ReportStop(int index) = 0;

    /// `number` in decimal, kept until the next call (no allocation).
    std::string_view NumberText(int number);

private:
    engine::Routine IMove(engine::Vector3 start, engine::Vector3 final);
    /// True when this frame's input holds a right swipe of at least the threshold.
    bool SwipedRight() const;
    /// Spins with `power` as a swipe does (the wheel held, the rotating notification).
    void SpinAsSwiped(float power);
    void UpdateDisplay();
    void PlayTick();

    SpinDef def_;
    bool canRotate = false;
    engine::Text* displayText_ = nullptr;
    bool displayCleared_ = false;
    std::array<char, 16> numberText_{};
};

}  // namespace Vortanas
