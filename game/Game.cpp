/*
 * Wires the game to the engine. The constructor builds the data that outlasts single screens from
 * the runtime's preferences, data directory and assets, publishes five of those pieces as JSON
 * under names, then hands the same members to the functions that register the scenes. Scene titles
 * come last, from a fixed table. The runtime is held by reference, so it has to exist before this
 * object and still be alive when the destructor calls it.
 */
#include "Game.h"

#include <utility>

#include "core/GameKeys.h"

#include "daypuzzle/DayPuzzleScenes.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "family/FamilyScenes.h"
#include "profiles/CreateProfilesSceneBuilder.h"
#include "shell/MyGamesScene.h"
#include "shell/ShellScenes.h"
#include "shell/StatisticsScene.h"
#include "single/BoostersSceneBuilder.h"
#include "single/SingleFinalWheelSceneBuilder.h"
#include "single/SinglePlayerSceneBuilder.h"
#include "tournament/TournamentScenes.h"
#include "ui/PlayerNotices.h"
#include "ui/Style.h"

namespace Vortanas {

// Members are initialised in the order the header declares them, whatever this list says, so keep
// the two in step when adding one.
Game::Game(engine::Runtime& runtime)
    : runtime_(runtime),
      soundManager_(runtime.preferences()),
      singlePlayerData_(runtime.preferences(), runtime.dataDirectory()),
      familyGameData_(runtime.dataDirectory()),
      tournamentGameData_(runtime.dataDirectory()),
      avatarsAtlas_(runtime.assets()),
      dayPuzzleData_(runtime.preferences(), runtime.dataDirectory()) {
    // Set once from the width at construction; nothing here recomputes it if the width changes
    // later.
    runtime_.events().minHitSize =
        ui_style::MinTouchTarget(static_cast<float>(runtime_.ScreenWidth()));
    // These callbacks capture this and build the JSON when called, so they give the current state,
    // not a copy from start-up. They must not be called once this object is gone.
    runtime_.RegisterDataAsset("SinglePlayerData", [this] { return singlePlayerData_.ToJson(); });
    runtime_.RegisterDataAsset("GameProfiles", [this] { return gameProfiles_.ToJson(); });
    runtime_.RegisterDataAsset("FamilyGameData", [this] { return familyGameData_.ToJson(); });
    // The array is joined by hand: json holds only "[" (size 1) before the first slot, so that one
    // gets no comma, and two slots a and b give "[a,b]".
    runtime_.RegisterDataAsset("FamilyPlayerData", [this] {
        std::string json = "[";
        for (const FamilyPlayerData& slot : familySlots_)
            json += (json.size() > 1 ? "," : "") + engine::json::Write(slot);
        return json + "]";
    });
    runtime_.RegisterDataAsset("TournamentGameData",
                               [this] { return tournamentGameData_.ToJson(); });
    // The day is asked for on each call, so the answer follows a date change during a run.
    runtime_.RegisterDataAsset("DayPuzzleData",
                               [this] { return dayPuzzleData_.ToJson(runtime_.today()); });
    RegisterProfileScenes(runtime_, gameProfiles_, avatarsAtlas_, soundManager_);
    RegisterFamilyScenes(runtime_, familyGameData_, familySlots_, gameProfiles_, avatarsAtlas_,
                         soundManager_);
    RegisterShellScenes(runtime_, soundManager_, singlePlayerData_, familyGameData_,
                        tournamentGameData_);
    // Takes the same familySlots_ and gameProfiles_ as the family scenes above.
    RegisterTournamentScenes(runtime_, tournamentGameData_, familySlots_, gameProfiles_,
                             avatarsAtlas_, soundManager_);
    RegisterSinglePlayerScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterBoosterScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterSingleFinalScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterDayPuzzleScenes(runtime_, dayPuzzleData_, soundManager_);
    PlayerNotices::Create(runtime_);
    AddSceneTitles();
}

void Game::AddSceneTitles() {
    // Kept by hand: a new scene needs its own row, keyed by the name it is registered under.
    static constexpr std::pair<const char*, const char*> kTitles[] = {
        {START_UP_SCENE, "ΒΟΡΤΑΝΑ: φόρτωση"},
        {GameKeys::MAIN_SCENE, "Αρχικό μενού"},
        {GameKeys::SETTINGS_SCENE, "Ρυθμίσεις"},
        {QuorvinGame::MY_GAMES_SCENE, "Τα παιχνίδια μας"},
        {STATISTICS_SCENE, "Στατιστικά"},
        {GameKeys::SINGLE_PLAYER_SCENE, "Ένας παίκτης: γύρος"},
        {GameKeys::BOOSTERS_SCENE, "Ενισχύσεις"},
        {GameKeys::SINGLE_FINAL_WHEEL_SCENE, "Τελικός γύρος"},
        {GameKeys::PRESENTS_SCENE, "Δώρα"},
        {GameKeys::SELECT_PLAYERS_SCENE, "Οικογενειακό: επιλογή παικτών"},
        {GameKeys::FAMILY_MODE_SCENE, "Οικογενειακό: γύρος"},
        {GameKeys::FAMILY_FINAL_WHEEL_SCENE, "Οικογενειακό: τελικός γύρος"},
        {GameKeys::CREATE_PROFILES_SCENE, "Προφίλ"},
        {GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE, "Τουρνουά: επιλογή παικτών"},
        {GameKeys::TOURNAMENT_SELECTION_SCENE, "Τουρνουά: πόλεις"},
        {GameKeys::TOURNAMENT_PROGRAM_SCENE, "Τουρνουά: πρόγραμμα"},
        {GameKeys::TOURNAMENT_WHEEL_SCENE, "Τουρνουά: αγώνας"},
        {GameKeys::TROPHY_ROOM_SCENE, "Τρόπαια"},
        {GameKeys::DAY_PUZZLE_SCENE, "Γρίφος της ημέρας"},
        {GameKeys::DAY_PUZZLE_ROUND_SCENE, "Γρίφος της ημέρας: γύρος"},
    };
    for (const auto& [scene, title] : kTitles)
        runtime_.SetSceneTitle(scene, title);
}

Game::~Game() {
    runtime_.SetSceneUnavailableHandler(nullptr);
}

}  // namespace Vortanas
