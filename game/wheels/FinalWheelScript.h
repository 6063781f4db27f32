#pragma once
// The wheel of the final round: 24 face-down prize cards (FinalWheelSectors) on the
// spin component (WheelSpin) with the final wheel's definition: pushed five times as
// hard per unit of swipe as the main wheel, slowing more gently, with no stop sound
// and a wider automatic power range. The display shows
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

#include "engine/Math.h"
#include "wheels/BonusInfo.h"
#include "wheels/WheelSpin.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Vortanas {

class FinalWheelSector;
class FinalWheelSectors;

class FinalWheelScript : public WheelSpin {
public:
    static constexpr char OnWheelIsReadyNotificaton[] =
        "FinalWheelScript.OnWheelIsReadyNotificaton";
    static constexpr char OnWheelIsRotatingNotificaton[] =
        "FinalWheelScript.OnWheelIsRotatingNotificaton";
    static constexpr char OnWheelStoppedOnSectorNotificaton[] =
        "FinalWheelScript.OnWheelStoppedOnSectorNotificaton";
    static constexpr char OnWheelShowRewardNotificaton[] =
        "FinalWheelScript.OnWheelShowRewardNotificaton";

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

    /// Spins by SpinDef::FinalWheel().
    FinalWheelScript();

    // Set in the scene (the spin component's fields besides).
    /// The turning body: carries the engine::Rigidbody2D.
    engine::GameObject* Wheel = nullptr;
    engine::GameObject* Sectors = nullptr;  ///< carries the FinalWheelSectors
    engine::GameObject* Top = nullptr;      ///< the pointer

    /// CanRotate(false), deals the 24 cards and posts the ready notification. A
    /// list that is not exactly 24 prizes is refused: logged, nothing dealt or
    /// posted, false returned.
    bool Init(std::span<const BonusInfo> bonus);

    /// Turns `sector`'s card over; the reward notification then carries its amount
    /// when `success`, otherwise 0. Nothing for null.
    void ShowCard(FinalWheelSector* sector, bool success);

    /// The sector under the pointer for a body rotation in degrees.
    static int GetSectorIndex(float rotation);
    FinalWheelSectors* Layer() const;
    /// The image of `sector`'s card (null without one).
    static engine::Image* CardImage(const FinalWheelSector* sector);

    /// The number (1 to 24) of sector `index`.
    std::string_view SectorText(int index) override;

protected:
    engine::GameObject* TurningBody() const override { return Wheel; }
    /// Lifts out the card of sector `index`.
    void ReportStop(int index) override;

private:
    engine::Routine ILiftOut(FinalWheelSector* sector);
    engine::Routine IGrow(engine::GameObject* card);
    engine::Routine ITurn(engine::GameObject* card);
    engine::Routine IMove(engine::GameObject* card);
    engine::Routine IFlip(FinalWheelSector* sector, int score);
    /// Cards keep still (jump to where they go when their time is up) with less motion.
    bool LessMotion() const;

    /// ShowCard has begun: the lift-out's grow stops.
    bool cardTurning_ = false;
};

}  // namespace Vortanas
