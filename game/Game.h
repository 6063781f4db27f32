#pragma once
// The game's entry point for the executable and the tests: the shared data
// assets that live for the whole run, and the registration of every scene.

#include <array>

#include "core/SoundManager.h"
#include "daypuzzle/DayPuzzleData.h"
#include "family/FamilyGameData.h"
#include "profiles/AvatarsAtlas.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "single/SinglePlayerData.h"
#include "tournament/TournamentGameData.h"

namespace engine {
class Runtime;
}

namespace Vortanas {

/// Owned by the caller; must outlive the runtime's scenes (create it after the
/// runtime, destroy it before).
class Game {
public:
    /// Creates the shared data assets and registers every scene with `runtime`.
    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Name of the first scene of the application.
    static constexpr const char* kFirstScene = "StartUpLoadingScene";

    engine::Runtime& runtime() const { return runtime_; }
    /// The game-wide sound switch.
    Vortanas::SoundManager& SoundManager() { return soundManager_; }
    /// The single-player game, kept across its screens (registered as the data
    /// asset "SinglePlayerData").
    Vortanas::SinglePlayerData& SinglePlayerData() { return singlePlayerData_; }
    /// The profiles (registered as the data asset "GameProfiles").
    Vortanas::GameProfiles& GameProfiles() { return gameProfiles_; }
    /// The family game, kept across its screens (data asset "FamilyGameData").
    Vortanas::FamilyGameData& FamilyGameData() { return familyGameData_; }
    /// The four player slots of the family choice of players.
    std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& FamilySlots() { return familySlots_; }
    /// The tournament, kept across its screens (data asset "TournamentGameData").
    Vortanas::TournamentGameData& TournamentGameData() { return tournamentGameData_; }
    /// The puzzle of the day: its records and today's choice (data asset
    /// "DayPuzzleData"). DayPuzzleData().Records().Results(from, to) gives the
    /// per-day results for charts of recent days.
    Vortanas::DayPuzzleData& DayPuzzleData() { return dayPuzzleData_; }
    /// The avatar pictures of the packaged assets.
    const Vortanas::AvatarsAtlas& AvatarsAtlas() const { return avatarsAtlas_; }

private:
    /// What a screen reader says on each new screen.
    void AddSceneTitles();

    engine::Runtime& runtime_;
    Vortanas::SoundManager soundManager_;
    Vortanas::SinglePlayerData singlePlayerData_;
    Vortanas::GameProfiles gameProfiles_;
    Vortanas::FamilyGameData familyGameData_;
    std::array<FamilyPlayerData, FamilyPlayerData::SLOTS> familySlots_{};
    Vortanas::TournamentGameData tournamentGameData_;
    Vortanas::AvatarsAtlas avatarsAtlas_;
    Vortanas::DayPuzzleData dayPuzzleData_;
};

}  // namespace Vortanas
