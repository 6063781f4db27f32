#pragma once
// The wheel of the final round: 24 face-down prize cards (FinalWheelSectors) on a
// body that spins, slows and stops like the main wheel, pushed five times as hard
// per unit of swipe and slowing more gently, with no stop sound; the display shows
// the number (1 to 24) of the sector under the pointer, and the pointer ticks at
// every sector it passes. The round controller deals the cards (Init), moves the
// wheel in, enables it, and hears back through notifications posted with the wheel
// as sender:
//   OnWheelIsReadyNotificaton            at the end of Init (no argument);
//   OnWheelIsRotatingNotificaton         when a swipe starts a spin (none);
//   OnWheelStoppedOnSectorNotificaton    the FinalWheelSector* stopped on, once its
//                                        card has been lifted out;
//   OnWheelShowRewardNotificaton         boxed int, the points won, after ShowCard.
//
// The lift-out: the card under the pointer is drawn in front of everything but the
// keyboard and the dialogs (CARD_SORTING_ORDER), grows to CARD_LIFT_SCALE, turns to
// CARD_LIFT_ROTATION and moves to the horizontal centre of the screen LIFT_DROP
// below where it was; the stopped notification follows half a second after the
// move. ShowCard squeezes the card to an edge and opens it face up at
// CARD_FACE_SCALE. Main thread only.

#include <span>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "wheels/BonusInfo.h"
#include "wheels/WheelSpin.h"

namespace engine {
class GameObject;
class Image;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Vortanas {

class FinalWheelSector;
class FinalWheelSectors;
class SoundManager;
class SwipeAnimation;

class FinalWheelScript : public engine::Component {
public:
    static constexpr char OnWheelIsReadyNotificaton[] =
        "FinalWheelScript.OnWheelIsReadyNotificaton";
    static constexpr char OnWheelIsRotatingNotificaton[] =
        "FinalWheelScript.OnWheelIsRotatingNotificaton";
    static constexpr char OnWheelStoppedOnSectorNotificaton[] =
        "FinalWheelScript.OnWheelStoppedOnSectorNotificaton";
    static constexpr char OnWheelShowRewardNotificaton[] =
        "FinalWheelScript.OnWheelShowRewardNotificaton";

    /// Push of a swipe: SWIPE_POWER × SwipeMagnitude × SwipeTime; drags and the
    /// automatic spin's power range.
    static constexpr float SWIPE_POWER = 10;
    static constexpr float MIN_DRAG = 0.75f;
    static constexpr float MAX_DRAG = 1;
    static constexpr float AUTOSPIN_MIN_POWER = 250;
    static constexpr float AUTOSPIN_MAX_POWER = 1000;

    /// The lift-out: the card's drawing order, scale, rotation (degrees, about the
    /// axis facing the viewer, in the world) and its drop below where it stopped
    /// (canvas units), the rates of the three animations (per second) and the
    /// seconds from the end of the grow and of the move to their ends.
    static constexpr int CARD_SORTING_ORDER = 7;
    static constexpr float CARD_LIFT_SCALE = 3;
    static constexpr float CARD_LIFT_ROTATION = -90;
    static constexpr float LIFT_DROP = 100;
    static constexpr float LIFT_RATE = 2;
    static constexpr float LIFT_HOLD = 0.5f;
    /// ShowCard: the face opens at this scale; the reward follows REWARD_DELAY later.
    static constexpr float CARD_FACE_SCALE = 1.2f;
    static constexpr float REWARD_DELAY = 0.1f;
    /// Drawing order of the keyboard and the dialogs, above the lifted card.
    static constexpr int OVERLAY_SORTING_ORDER = CARD_SORTING_ORDER + 1;

    // Set in the scene.
    Vortanas::SoundManager* SoundManager = nullptr;
    /// The turning body: carries the engine::Rigidbody2D.
    engine::GameObject* Wheel = nullptr;
    engine::GameObject* Sectors = nullptr;  ///< carries the FinalWheelSectors
    engine::GameObject* Top = nullptr;      ///< the pointer
    engine::GameObject* Display = nullptr;  ///< has an engine::Text (on it or a child)
    Vortanas::SwipeAnimation* SwipeIcon = nullptr;

    int oldIndex = 0;          ///< sector under the pointer at the previous frame
    bool isAnimating = false;  ///< a MoveTo is running
    bool isRotating = false;   ///< from a swipe's spin to its stop
    /// Tap mode: swipes are ignored and the hint never shows.
    bool _isSwipeOff = false;

    /// A swipe may start a spin now. Writing also shows (true) or hides the hint.
    bool CanRotate() const { return canRotate; }
    void CanRotate(bool value);
    void SetSwipeStatus(bool value) { _isSwipeOff = value; }

    /// CanRotate(false), deals the 24 cards and posts the ready notification. A
    /// list that is not exactly 24 prizes is refused: logged, nothing dealt or
    /// posted, false returned.
    bool Init(std::span<const BonusInfo> bonus);
    /// Moves the wheel's object (world positions) from `start` to `final` in one
    /// second; ignored while a move runs.
    void MoveTo(engine::Vector3 start, engine::Vector3 final);
    /// Sets the body's angular drag, pushes it once with `power`; the stop watch
    /// starts a tenth of a second later.
    void Spin(float power, float angularDrag);
    /// Starts IAutospin.
    void Autospin();
    /// Waits two seconds, then spins with a power in [AUTOSPIN_MIN_POWER,
    /// AUTOSPIN_MAX_POWER] and a drag in [MIN_DRAG, MAX_DRAG]. Changes neither
    /// CanRotate nor isRotating and posts no rotating notification.
    engine::Routine IAutospin();
    /// Starts a spin from the last swipe when CanRotate.
    void SwipeRightDetected();
    /// Watches the body until it is slow enough, stops it and lifts out the card
    /// under the pointer.
    engine::Routine WaitToStopWheel();

    /// Turns `sector`'s card over; the reward notification then carries its amount
    /// when `success`, otherwise 0. Nothing for null.
    void ShowCard(FinalWheelSector* sector, bool success);

    /// The sector under the pointer for a body rotation in degrees.
    static int GetSectorIndex(float rotation);
    FinalWheelSectors* Layer() const;
    engine::Rigidbody2D* Body() const;
    /// The image of `sector`'s card (null without one).
    static engine::Image* CardImage(const FinalWheelSector* sector);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine ILiftOut(FinalWheelSector* sector);
    engine::Routine IGrow(engine::GameObject* card);
    engine::Routine ITurn(engine::GameObject* card);
    engine::Routine IMove(engine::GameObject* card);
    engine::Routine IFlip(FinalWheelSector* sector, int score);
    void UpdateDisplay();

    bool canRotate = false;
    /// ShowCard has begun: the lift-out's grow stops.
    bool cardTurning_ = false;
    engine::Text* displayText_ = nullptr;
    /// Number on the display (no text is built while it stays the same).
    int shownNumber_ = 0;
};

}  // namespace Vortanas
