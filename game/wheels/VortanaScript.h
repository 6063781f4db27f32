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
// Spinning, the display and the tick are WheelSpin's, configured by
// SpinDef::MainWheel(). Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "wheels/WheelSpin.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace Vortanas {

class SectorsScript;

class VortanaScript : public WheelSpin {
public:
    static constexpr char OnWheelIsReadyNotificaton[] = "VortanaScript.OnWheelIsReadyNotificaton";
    static constexpr const char* OnWheelIsRotatingNotificaton =
        SpinDef::MainWheel().rotatingNotification;
    static constexpr char OnWheelStoppedOnDefaultSectorNotificaton[] =
        "VortanaScript.OnWheelStoppedOnDefaultSectorNotificaton";
    static constexpr char OnWheelStoppedOnSpecialSectorNotificaton[] =
        "VortanaScript.OnWheelStoppedOnSpecialSectorNotificaton";

    VortanaScript() : WheelSpin(SpinDef::MainWheel()) {}

    // Set in the scene (SoundManager, Display and SwipeIcon are WheelSpin's).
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
    /// Holder of the seven icon images (engine::Image), in this order: bankrupt,
    /// double score, second chance, mystery card, lose turn, jackpot star, wildcard.
    engine::GameObject* Icons = nullptr;

    /// Where the wheel last stopped; OpenSpecialSector removes the special sector there.
    int _specialIndex = 0;

    /// Single-player layout for round `levelID` (r = levelID mod 5); `roundId` is
    /// not used. Without the wildcard (`balader` Disabled) position 0 carries it.
    void InitWheelWith(int levelID, int roundId, Vortanas::BoosterStatus balader);
    /// Family layout with 0 to 4 bankrupts.
    void MultiplayerWheel(int bankrupts);
    /// Tournament layout with 0 to 4 bankrupts; takes the amounts it places out of
    /// `amounts` (positions beyond a short list keep 0).
    void InitTournamentWheel(std::vector<int>& amounts, int bankrupts);

    /// Removes the special sector at the last stop, uncovering the main sector.
    void OpenSpecialSector();

    /// Plays the stop sound of `type` through the SoundManager.
    virtual void WheelStoppedSound(Vortanas::SectorType type);

    /// Sector position under the pointer for a body rotation in degrees (any sign,
    /// not wrapped): positions count clockwise from the top.
    static int GetSectorIndex(float rotation) {
        return SectorIndex(rotation, SpinDef::MainWheel().sectors);
    }
    /// The text the display shows for position `index`.
    std::string_view SectorText(int index) override;

    SectorsScript* MainLayer() const;
    SectorsScript* SpecialLayer() const;

protected:
    engine::GameObject* TurningBody() const override { return Wheel; }
    void PlayStopSound(int index) override;
    void ReportStop(int index) override;

private:
    /// What a stop on `index` means: the type that decides it (the special sector's
    /// where there is one), whether it is reported as special, and the amount.
    struct Stop {
        Vortanas::SectorType type;
        bool special;
        int amount;
    };
    Stop StopOn(int index) const;
    /// The atlas names of the icon images under Icons, in order.
    std::vector<std::string> IconSprites() const;
    void PostReady();
};

}  // namespace Vortanas
