#pragma once
// Constants shared by several screens: vowel prices, scene names, preference keys
// of tournaments and trophies, save-file and sprite names. The strings are part of
// the save and scene formats and must not change.

namespace Vortanas {

struct GameKeys {
    GameKeys() = delete;

    static constexpr int BUY_VOWEL_COST_SINGLE_MODE = 2000;
    static constexpr int BUY_VOWEL_COST_FAMILY_MODE = 2500;
    static constexpr int BUY_VOWEL_COST_TOURNAMENT_MODE = 200;

    // Scene names.
    static constexpr char MAIN_SCENE[] = "MainScene";
    static constexpr char SETTINGS_SCENE[] = "SettingsScene";
    static constexpr char PRESENTS_SCENE[] = "PresentsRoomScene";
    static constexpr char TROPHY_ROOM_SCENE[] = "TrophyRoomScene";
    static constexpr char SINGLE_PLAYER_SCENE[] = "SinglePlayer";
    static constexpr char BOOSTERS_SCENE[] = "BoosterScene";
    static constexpr char SINGLE_FINAL_WHEEL_SCENE[] = "SingleFinalWheelScene";
    static constexpr char SELECT_PLAYERS_SCENE[] = "SelectPlayersScene";
    static constexpr char FAMILY_MODE_SCENE[] = "FamilyModeScene";
    static constexpr char FAMILY_FINAL_WHEEL_SCENE[] = "FamilyFinalWheelScene";
    static constexpr char CREATE_PROFILES_SCENE[] = "CreateProfilesScene";
    static constexpr char TOURNAMENT_SELECT_PLAYERS_SCENE[] = "TournamentSelectPlayersScene";
    static constexpr char TOURNAMENT_SELECTION_SCENE[] = "TurnamentSelectionScene";
    static constexpr char TOURNAMENT_PROGRAM_SCENE[] = "TurnamentProgramScene";
    static constexpr char TOURNAMENT_WHEEL_SCENE[] = "TurnamentWheelScene";
    static constexpr char DAY_PUZZLE_SCENE[] = "DayPuzzleScene";
    static constexpr char DAY_PUZZLE_ROUND_SCENE[] = "DayPuzzleRound";
    static constexpr char BLUETOOTH_CONNECTION_SCENE[] = "NearbyConnectionScene";

    // Preference keys of tournaments and trophies.
    static constexpr char CURRENT_TOURNAMENT[] = "CURRENT_TOURNAMENT";
    static constexpr char PARIS_TOURNAMENT[] = "PARIS_TOURNAMENT";
    static constexpr char KAIRO_TOURNAMENT[] = "KAIRO_TOURNAMENT";
    static constexpr char SYDNEY_TOURNAMENT[] = "SYDNEY_TOURNAMENT";
    static constexpr char LONDON_TOURNAMENT[] = "LONDON_TOURNAMENT";
    static constexpr char ROME_TOURNAMENT[] = "ROME_TOURNAMENT";
    static constexpr char ATHENS_TROPHY[] = "ATHENS_TROPHY";
    static constexpr char PARIS_TROPHY[] = "PARIS_TROPHY";
    static constexpr char KAIRO_TROPHY[] = "KAIRO_TROPHY";
    static constexpr char SYDNEY_TROPHY[] = "SYDNEY_TROPHY";
    static constexpr char LONDON_TROPHY[] = "LONDON_TROPHY";

    // Save files (names relative to the persistent data directory) and sprites.
    static constexpr char PLAYER_SM_SAVE_FILE[] = "PlayerSM.txt";
    static constexpr char PLAYER_FM_SAVE_FILE[] = "PlayerFM.txt";
    /// Slot files are the decimal slot number (0 to 3) followed by this name.
    static constexpr char AVATAR_FM_SAVE_FILE[] = "AvatarFM.txt";
    static constexpr char PLAYER_TM_SAVE_FILE[] = "PlayerTM.txt";
    /// Slot files are the decimal slot number (0 to 3) followed by this name.
    static constexpr char AVATAR_TM_SAVE_FILE[] = "AvatarTM.txt";
    static constexpr char GAME_PROFILES_SAVED_FILE[] = "GameProfiles.txt";
    static constexpr char CLEAR_PROFILE_SPRITE[] = "BAvatar-0";
};

}  // namespace Vortanas
