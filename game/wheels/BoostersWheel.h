#pragma once
// The booster wheel of the boosters screen: eight sectors of 45 degrees in a fixed
// order, coloured from a palette of one random colour each time the wheel is laid
// out. It spins, slows and stops as WheelSpin with SpinDef::BoosterWheel() (its own
// push and drag, no rotating notification), and posts, with the wheel as sender:
//   OnWheelIsReadyNotificaton             at the end of InitWheel (no argument);
//   OnWheelStoppedOnSectorNotificaton     boxed BoosterSectorType under the pointer.
// Main thread only.

#include <array>
#include <string>
#include <vector>

#include "wheels/BoosterSectorType.h"
#include "wheels/ColorConvertor.h"
#include "wheels/WheelSpin.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Vortanas {

class BoosterSectors;

class BoostersWheel : public WheelSpin {
public:
    static constexpr char OnWheelIsReadyNotificaton[] = "BoostersWheel.OnWheelIsReadyNotificaton";
    static constexpr char OnWheelStoppedOnSectorNotificaton[] =
        "BoostersWheel.OnWheelStoppedOnSectorNotificaton";

    static constexpr int SECTOR_COUNT = SpinDef::BoosterWheel().sectors;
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

    BoostersWheel() : WheelSpin(SpinDef::BoosterWheel()) {}

    // Set in the scene (SoundManager, Display and SwipeIcon are WheelSpin's).
    engine::AudioSource* audioWheelStopped = nullptr;
    /// The turning body: carries the engine::Rigidbody2D and the body's engine::Image.
    engine::GameObject* MyWheel = nullptr;
    engine::GameObject* Sectors = nullptr;  ///< carries the BoosterSectors layer
    /// Holder of the eight icon images (engine::Image), one per position, in order.
    engine::GameObject* Icons = nullptr;

    /// Lays out and colours the eight sectors, then posts the ready notification.
    void InitWheel();

    /// Plays audioWheelStopped through the SoundManager.
    virtual void WheelStoppedSound();

    /// The eleven shades of `base`: its hue and saturation at PALETTE_LIGHTNESS.
    static std::array<engine::Color, 11> GetPallete(MyTools::RGBColor base);
    /// Sector position under the pointer for a body rotation in degrees.
    static int GetSectorIndex(float rotation) { return SectorIndex(rotation, SECTOR_COUNT); }
    /// The display text of the sector at `index`.
    std::string_view SectorText(int index) override;

    BoosterSectors* Layer() const;

protected:
    engine::GameObject* TurningBody() const override { return MyWheel; }
    void PlayStopSound(int) override { WheelStoppedSound(); }
    void ReportStop(int index) override;

private:
    /// The atlas names of the icon images under Icons, in order.
    std::vector<std::string> IconSprites() const;
};

}  // namespace Vortanas
