#pragma once
// The main prize wheel of the ordinary rounds. The component sits on the wheel's
// root object; the turning body (`Wheel`, with an engine::Rigidbody2D) carries
// the two sector layers. The round controller lays the wheel out for its mode,
// moves it in, allows spinning, and hears back through notifications posted with
// the wheel as sender:
//   OnWheelIsReadyNotificaton                 after every layout (no argument);
//   OnWheelIsRotatingNotificaton              when a swipe starts a spin (none);
//   OnWheelStoppedOnDefaultSectorNotificaton  boxed int, the amount;
//   OnWheelStoppedOnSpecialSectorNotificaton  boxed SectorType.
// After each spin exactly one of the two stop notifications is posted.
//
// A spin is one push on the body, which turns clockwise (its rotation falls) and
// slows by its angular drag; at 0.5 degrees per second or less it is stopped dead
// and the sector under the pointer is read from the rotation. Every frame the
// wheel starts a spin from a right swipe of at least SWIPE_THRESHOLD (unless in
// tap mode), then shows the text of the sector under the pointer in `Display` and
// ticks when that sector changed. Main thread only.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Vortanas {

class SectorsScript;
class SoundManager;
class SwipeAnimation;

class VortanaScript : public engine::Component {
public:
    static constexpr char OnWheelIsReadyNotificaton[] = "VortanaScript.OnWheelIsReadyNotificaton";
    static constexpr char OnWheelIsRotatingNotificaton[] =
        "VortanaScript.OnWheelIsRotatingNotificaton";
    static constexpr char OnWheelStoppedOnDefaultSectorNotificaton[] =
        "VortanaScript.OnWheelStoppedOnDefaultSectorNotificaton";
    static constexpr char OnWheelStoppedOnSpecialSectorNotificaton[] =
        "VortanaScript.OnWheelStoppedOnSpecialSectorNotificaton";

    /// Shortest right swipe (canvas units) that starts a spin.
    static constexpr float SWIPE_THRESHOLD = 200;
    /// Push of a swipe: SWIPE_POWER × SwipeMagnitude × SwipeTime.
    static constexpr float SWIPE_POWER = 2;
    /// Angular speed (degrees per second) at or below which the wheel is stopped.
    static constexpr float STOP_SPEED = 0.5f;
    /// Seconds between the push and the start of the stop watch.
    static constexpr float STOP_WATCH_DELAY = 0.1f;
    /// Seconds an automatic spin waits before its push, and its random ranges.
    static constexpr float AUTOSPIN_DELAY = 2;
    static constexpr float AUTOSPIN_MIN_POWER = 250;
    static constexpr float AUTOSPIN_MAX_POWER = 750;
    static constexpr float MIN_DRAG = 1;
    static constexpr float MAX_DRAG = 3;
    /// Where the push acts, relative to the body's centre: above it, so that a push
    /// to the right turns the wheel clockwise.
    static constexpr engine::Vector2 PUSH_OFFSET{0, 3};
    /// Seconds of MoveTo.
    static constexpr float MOVE_TIME = 1;

    // Set in the scene.
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioJackpot = nullptr;
    engine::AudioSource* audioBankrupt = nullptr;
    engine::AudioSource* audioBooster = nullptr;
    engine::AudioSource* audioLooseTurn = nullptr;
    engine::AudioSource* audioWheelStopped = nullptr;
    /// The turning body: carries the engine::Rigidbody2D and the body's image.
    engine::GameObject* Wheel = nullptr;
    engine::GameObject* Sectors = nullptr;         ///< carries the main layer's SectorsScript
    engine::GameObject* SpecialSectors = nullptr;  ///< carries the special layer's
    engine::GameObject* Top = nullptr;             ///< the top piece (the pointer)
    engine::GameObject* Display = nullptr;         ///< a label (engine::Text)
    /// Holder of the seven icon images (engine::Image), in this order: bankrupt,
    /// double score, second chance, mystery card, lose turn, jackpot star, wildcard.
    engine::GameObject* Icons = nullptr;
    Vortanas::SwipeAnimation* SwipeIcon = nullptr;

    /// Sector under the pointer at the previous frame.
    int oldIndex = 0;
    /// Where the wheel last stopped; OpenSpecialSector removes the special sector there.
    int _specialIndex = 0;
    bool isAnimating = false;  ///< a MoveTo is running
    bool isRotating = false;   ///< from a swipe's spin to its stop
    /// Tap mode: swipes are ignored and the hint never shows.
    bool _isSwipeOff = false;

    /// A swipe may start a spin now. Writing also shows (true) or hides the hint.
    bool CanRotate() const { return canRotate; }
    void CanRotate(bool value);
    void SetSwipeStatus(bool value) { _isSwipeOff = value; }
    /// Starts the hint when `value` and not in tap mode, else stops it.
    void SwipeAnimation(bool value);

    /// Moves the wheel's object (world positions) from `start` to `final` in
    /// MOVE_TIME seconds; ignored while a move runs.
    void MoveTo(engine::Vector3 start, engine::Vector3 final);

    /// Single-player layout for round `levelID` (r = levelID mod 5); `roundId` is
    /// not used. Without the wildcard (`balader` Disabled) position 0 carries it.
    void InitWheelWith(int levelID, int roundId, Vortanas::BoosterStatus balader);
    /// Family layout with 0 to 4 bankrupts.
    void MultiplayerWheel(int bankrupts);
    /// Tournament layout with 0 to 4 bankrupts; takes the amounts it places out of
    /// `amounts` (positions beyond a short list keep 0).
    void InitTournamentWheel(std::vector<int>& amounts, int bankrupts);

    /// Pushes the wheel with `power` and sets its angular drag; the stop watch
    /// starts STOP_WATCH_DELAY seconds later.
    void Spin(float power, float angularDrag);
    /// Starts IAutospin.
    void Autospin();
    /// Waits AUTOSPIN_DELAY seconds, then spins with a random power and drag.
    /// Changes neither CanRotate nor isRotating and posts no rotating notification.
    engine::Routine IAutospin();
    /// Removes the special sector at the last stop, uncovering the main sector.
    void OpenSpecialSector();

    /// Starts a spin from the last swipe when CanRotate.
    virtual void SwipeRightDetected();
    /// Plays the stop sound of `type` through the SoundManager.
    virtual void WheelStoppedSound(Vortanas::SectorType type);
    /// Watches the body until it is slow enough, stops it and reports the sector.
    virtual engine::Routine WaitToStopWheel();

    /// Sector position under the pointer for a body rotation in degrees (any sign,
    /// not wrapped): positions count clockwise from the top.
    static int GetSectorIndex(float rotation);
    /// The text the display shows for position `index`.
    std::string_view SectorText(int index);

    SectorsScript* MainLayer() const;
    SectorsScript* SpecialLayer() const;
    engine::Rigidbody2D* Body() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateDisplay();
    /// The atlas names of the icon images under Icons, in order.
    std::vector<std::string> IconSprites() const;
    void PostReady();

    bool canRotate = false;
    engine::Text* displayText_ = nullptr;
    /// Digits of the last number shown (no allocation while it stays the same).
    std::array<char, 16> numberText_{};
};

}  // namespace Vortanas
