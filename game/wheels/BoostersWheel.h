#pragma once
// The booster wheel of the boosters screen: eight sectors of 45 degrees in a fixed
// order, coloured from a palette of one random colour each time the wheel is laid
// out. It spins, slows and stops like the main wheel (WheelSpin) with its own push
// and drag, and posts, with the wheel as sender:
//   OnWheelIsReadyNotificaton             at the end of InitWheel (no argument);
//   OnWheelStoppedOnSectorNotificaton     boxed BoosterSectorType under the pointer.
// Every frame it starts a spin from a right swipe of at least
// VortanaScript::SWIPE_THRESHOLD (unless in tap mode), then shows the text of the
// sector under the pointer in `Display` and ticks when that sector changed.
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "wheels/BoosterSectorType.h"
#include "wheels/ColorConvertor.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace Vortanas {

class BoosterSectors;
class SoundManager;
class SwipeAnimation;

class BoostersWheel : public engine::Component {
public:
    static constexpr char OnWheelIsReadyNotificaton[] = "BoostersWheel.OnWheelIsReadyNotificaton";
    static constexpr char OnWheelStoppedOnSectorNotificaton[] =
        "BoostersWheel.OnWheelStoppedOnSectorNotificaton";

    static constexpr int SECTOR_COUNT = 8;
    /// The types in position order.
    static constexpr std::array<BoosterSectorType, SECTOR_COUNT> LAYOUT{
        BoosterSectorType::Diamonds,     BoosterSectorType::DoubleScore, BoosterSectorType::Spin,
        BoosterSectorType::TripleScore,  BoosterSectorType::TryAgain,    BoosterSectorType::Vowel,
        BoosterSectorType::SecondChange, BoosterSectorType::Consonant,
    };
    /// Lightness of the palette entries 0 to 10.
    static constexpr std::array<int, 11> PALETTE_LIGHTNESS{234, 213, 192, 170, 148, 128,
                                                           106, 85,  64,  42,  22};
    /// Palette entries of the body and of the even and odd sectors.
    static constexpr int BODY_ENTRY = 8;
    static constexpr int EVEN_SECTOR_ENTRY = 1;
    static constexpr int ODD_SECTOR_ENTRY = 4;
    /// Push of a swipe: SWIPE_POWER × SwipeMagnitude × SwipeTime, and its drag range.
    static constexpr float SWIPE_POWER = 20;
    static constexpr float SWIPE_MIN_DRAG = 0.75f;
    static constexpr float SWIPE_MAX_DRAG = 1;

    // Set in the scene.
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioWheelStopped = nullptr;
    /// The turning body: carries the engine::Rigidbody2D and the body's engine::Image.
    engine::GameObject* MyWheel = nullptr;
    engine::GameObject* Sectors = nullptr;  ///< carries the BoosterSectors layer
    engine::GameObject* Display = nullptr;  ///< a label (engine::Text)
    /// Holder of the eight icon images (engine::Image), one per position, in order.
    engine::GameObject* Icons = nullptr;
    Vortanas::SwipeAnimation* SwipeIcon = nullptr;

    int oldIndex = 0;          ///< sector under the pointer at the previous frame
    bool isAnimating = false;  ///< a MoveTo is running
    bool isRotating = false;   ///< from a swipe's spin to its stop
    bool _isSwipeOff = false;  ///< tap mode: swipes are ignored, no hint

    /// Lays out and colours the eight sectors, then posts the ready notification.
    void InitWheel();

    /// A swipe may start a spin now. Writing also shows (true) or hides the hint.
    bool CanRotate() const { return canRotate; }
    void CanRotate(bool value);
    void SetSwipeStatus(bool value) { _isSwipeOff = value; }
    /// Starts the hint when `value` and not in tap mode, else stops it.
    void SwipeAnimation(bool value);

    /// Moves the wheel's object (world positions) from `start` to `final` in
    /// VortanaScript::MOVE_TIME seconds; ignored while a move runs.
    void MoveTo(engine::Vector3 start, engine::Vector3 final);

    /// Sets the body's drag and pushes it; the stop watch starts
    /// VortanaScript::STOP_WATCH_DELAY seconds later.
    void Spin(float power, float angularDrag);
    /// Starts IAutospin.
    void Autospin();
    /// Waits VortanaScript::AUTOSPIN_DELAY seconds, then spins with the main wheel's
    /// random power and drag. Changes neither CanRotate nor isRotating.
    engine::Routine IAutospin();

    /// Starts a spin from the last swipe when CanRotate.
    virtual void SwipeRightDetected();
    /// Plays audioWheelStopped through the SoundManager.
    virtual void WheelStoppedSound();
    /// Watches the body until it is slow enough, stops it and reports the sector.
    virtual engine::Routine WaitToStopWheel();

    /// The eleven shades of `base`: its hue and saturation at PALETTE_LIGHTNESS.
    static std::array<engine::Color, 11> GetPallete(MyTools::RGBColor base);
    /// Sector position under the pointer for a body rotation in degrees.
    static int GetSectorIndex(float rotation);

    BoosterSectors* Layer() const;
    engine::Rigidbody2D* Body() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateDisplay();
    /// The atlas names of the icon images under Icons, in order.
    std::vector<std::string> IconSprites() const;

    bool canRotate = false;
    engine::Text* displayText_ = nullptr;
};

}  // namespace Vortanas
