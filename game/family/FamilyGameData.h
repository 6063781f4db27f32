#pragma once
// The family game while the players move between its screens (choice of
// players, rounds, final round). One asset lives for the whole run, owned by the
// game and handed to the screens by reference. Its saved fields, in declaration
// order, are the members of "PlayerFM.txt"; "CurrentPlayer" is written as a full
// copy of the current player.
//
// Invariant: CurrentPlayer is null or points at the entry of Players whose avatar
// id is ActivePlayerIDs[CurrentIndex] (the same object, so that a score given to
// the current player is the score in Players). Copies and reads keep it.
//
// A save file is checked when read: the enumerations in range, one to four
// players with distinct pictures 1 to 32 and human or computer types, the turn
// order holding exactly the players' ids, CurrentIndex inside the turn order, the
// rounds and scores in range, letters of one code point. A file that fails (or
// does not parse) is logged, moved aside and counts as no saved game. Main
// thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "core/RoundPlayer.h"
#include "family/Player.h"
#include "ui/SaveFiles.h"

namespace engine {
class DataDirectory;
}

namespace Vortanas {

class FamilyGameData {
public:
    static constexpr int MAX_PLAYERS = 4;
    /// Puzzles a game may hold.
    static constexpr int MAX_TOTAL_ROUNDS = 100;
    /// Where an unreadable save file is moved, so that it is not read again.
    static constexpr char DAMAGED_SAVE_FILE[] = "PlayerFM.txt.damaged";

    /// `directory` (the runtime's) must outlive the asset. Starts as ResetGame leaves it.
    explicit FamilyGameData(const engine::DataDirectory& directory);
    FamilyGameData(const FamilyGameData& other);
    FamilyGameData& operator=(const FamilyGameData& other);
    FamilyGameData(FamilyGameData&& other) noexcept;
    FamilyGameData& operator=(FamilyGameData&& other) noexcept;
    ~FamilyGameData() = default;

    std::string CurrentScene;
    Vortanas::GameMode GameMode = GameMode::Single;
    Vortanas::GameState GameState = GameState::None;
    Vortanas::WheelType WheelType = WheelType::Classic;
    bool IsNewGame = true;
    int Round = 1;
    int TotalRounds = 0;
    /// The player whose turn it is: an entry of Players, or null.
    FamilyPlayer* CurrentPlayer = nullptr;
    /// Avatar ids of the players in turn order.
    std::vector<int> ActivePlayerIDs;
    int CurrentIndex = 0;
    /// The players, in the order of the selection slots.
    std::vector<FamilyPlayer> Players;
    std::string Category;
    std::string Puzzle;
    std::vector<std::string> UsedCharacters;
    std::vector<std::string> VowelsOfPuzzle;
    std::vector<std::string> ConsonantsOfPuzzle;

    /// The saved members. Writing goes through ToJson (which fills the copy of the
    /// current player); a read is followed by RepointCurrentPlayer.
    template <class V>
    void Fields(V& v) {
        v("CurrentScene", CurrentScene);
        v("GameMode", GameMode);
        v("GameState", GameState);
        v("WheelType", WheelType);
        v("IsNewGame", IsNewGame);
        v("Round", Round);
        v("TotalRounds", TotalRounds);
        v("CurrentPlayer", savedCurrentPlayer_);
        v("ActivePlayerIDs", ActivePlayerIDs);
        v("CurrentIndex", CurrentIndex);
        v("Players", Players);
        v("Category", Category);
        v("Puzzle", Puzzle);
        v("UsedCharacters", UsedCharacters);
        v("VowelsOfPuzzle", VowelsOfPuzzle);
        v("ConsonantsOfPuzzle", ConsonantsOfPuzzle);
    }

    // --- the game ---
    void ResetGame();
    void ResetGameStateData();
    /// No current player, no turn order, index 0; Players is kept.
    void ResetPlayers();
    void ResetPuzzleData();
    /// A new game of `familyPlayers` (in slot order): the turn order is drawn by
    /// inserting each player's id at a random index before the last entry (the
    /// first player always ends last); CurrentPlayer is left for SetCurrentPlayer.
    void StartNewGame(std::vector<FamilyPlayer> familyPlayers, int numberOfPuzzles,
                      Vortanas::GameMode gameMode);
    int NumberOfPlayers() const { return static_cast<int>(ActivePlayerIDs.size()); }
    /// The opener of puzzle Round: index (Round mod n) − 1, or n − 1 when that is
    /// negative; with no players the index is −1 and there is no current player.
    void SetCurrentPlayer();
    /// Passes the turn to the next id of the turn order.
    void NextPlayer();
    /// The entry of Players with the id ActivePlayerIDs[CurrentIndex], or null.
    FamilyPlayer* GetCurrentPlayer();
    const FamilyPlayer* GetCurrentPlayer() const;
    std::string GetCurrentPlayerName() const;
    PlayerType GetCurrentPlayerType() const;
    /// Points CurrentPlayer at GetCurrentPlayer() (after Players or the index changed).
    void RepointCurrentPlayer() { CurrentPlayer = GetCurrentPlayer(); }

    // The current player's fields (0 / Disabled without one; set does nothing then).
    int RoundScore() const;
    void SetRoundScore(int value);
    int GameScore() const;
    void SetGameScore(int value);
    BoosterStatus DoubleScore() const;
    void SetDoubleScore(BoosterStatus value);
    BoosterStatus SecondChange() const;
    void SetSecondChange(BoosterStatus value);
    BoosterStatus Jackpot() const;
    void SetJackpot(BoosterStatus value);
    Vortanas::PlayerSkills PlayerSkills() const;
    /// The current player's money and bonuses as the round rules see them.
    Vortanas::RoundPlayer GetRoundPlayer() const;
    /// Stores what the rules made of GetRoundPlayer() (nothing without a current player).
    void SetRoundPlayer(const Vortanas::RoundPlayer& player);
    /// The image name of the current player's picture (the empty picture's without one).
    std::string ImageFile() const;

    /// ResetRoundData on every player but the one at ActivePlayerIDs[CurrentIndex].
    void ResetOtherPlayers();
    /// Every player's round score is below `cost`.
    bool NobodyCanBuyVowel(int cost) const;

    // --- the puzzle ---
    /// Starts the bookkeeping of a puzzle and builds the computer players' plans.
    void InitWith(const std::string& category, const std::string& puzzle);
    bool HasPuzzleMoreConsonants() const { return !ConsonantsOfPuzzle.empty(); }
    bool HasPuzzleMoreVowels() const { return !VowelsOfPuzzle.empty(); }
    bool HasPuzzleSolved() const { return VowelsOfPuzzle.empty() && ConsonantsOfPuzzle.empty(); }
    /// Takes the letter out of the puzzle's lists and every plan, and records it once.
    void AddUsedCharacter(const std::string& character);
    /// Removes the letter from every player's plans.
    void DisableCharacter(const std::string& character);
    bool IsExistsCharacter(std::string_view character) const;
    std::vector<std::string>& GetRemainConsonants() { return ConsonantsOfPuzzle; }
    std::string GetRandomPopularConsonantNotUsed() const;
    std::string GetRandomMostUsedConsonant() const;
    std::string GetRandomMostUsedVowel() const;
    /// The current computer player's next consonant, taken out of every plan;
    /// empty when it has none left (or there is no current player).
    std::string AI_GetConsonant();
    /// As AI_GetConsonant, for vowels.
    std::string AI_GetVowel();

    // --- the computer player's decisions (on the current player and puzzle) ---
    /// A draw for a decision: an integer from 0 to AI_DRAWS − 1.
    using AI_Draw = std::function<int()>;
    static constexpr int AI_DRAWS = 100;
    /// The vowel price the decisions compare the round score with.
    static constexpr int AI_VOWEL_PRICE = 2500;
    /// The price the decisions ask while 30 to 59 % of the consonants are called.
    static constexpr int AI_EARLY_VOWEL_PRICE = 5000;
    /// A uniform draw of engine::Random.
    static int AI_RandomDraw();
    /// Hidden consonant occurrences + hidden vowel occurrences below 5, or hidden
    /// consonants below 3 with hidden vowels below 4.
    bool ForceToSolve() const;
    /// Each attempt makes one fresh draw b: TrySolveSuccess when b is below the
    /// limit (Early 4s + 40, Middle 4s + 50, Late 2s + 88, Final s + 94, s the
    /// current player's skill), TrySolveFailed otherwise.
    AI_NextAction AI_TryToSolvePuzzleEarly(const AI_Draw& draw = AI_RandomDraw);
    AI_NextAction AI_TryToSolvePuzzleMiddle(const AI_Draw& draw = AI_RandomDraw);
    AI_NextAction AI_TryToSolvePuzzleLate(const AI_Draw& draw = AI_RandomDraw);
    AI_NextAction AI_TryToSolvePuzzleFinal(const AI_Draw& draw = AI_RandomDraw);
    /// The current computer player's move before a spin: one draw a serves every
    /// comparison of the decision (by the share of consonants called, the round
    /// score and the vowel plan); an attempt then makes its own draw. `draw` gives
    /// a first and every later b.
    AI_NextAction AI_ActionBeforeTurnWheel(const AI_Draw& draw = AI_RandomDraw);

    // --- the save file "PlayerFM.txt" ---
    /// Writes the asset atomically; false when the write failed (the old file stays).
    bool SaveToFile() const;
    /// How the file is found, the asset left unchanged: Loaded (a sound game),
    /// Missing, Damaged (logged and put aside) or Unreadable (logged and kept).
    SaveFiles::LoadStatus SavedGameState() const;
    /// The file exists and holds a sound game (a damaged one is put aside).
    bool HasSavedGame() const { return SavedGameState() == SaveFiles::LoadStatus::Loaded; }
    /// Overwrites the asset from the file and says how it was found, as
    /// SavedGameState; anything but Loaded leaves the asset unchanged.
    SaveFiles::LoadStatus Load();
    /// Load() == Loaded.
    bool LoadFromFile() { return Load() == SaveFiles::LoadStatus::Loaded; }
    /// False when the file exists but can not be read (it is kept).
    bool DeleteSaveFile() const;
    /// Overwrites the asset from `text` after checking it. False (the asset
    /// unchanged) when it is damaged; `why` says what was wrong.
    bool ReadFrom(std::string_view text, std::string* why = nullptr);
    /// The asset in its save-file form.
    std::string ToJson() const;

private:
    void CopyFrom(const FamilyGameData& other);

    const engine::DataDirectory* directory_;
    /// The copy of the current player in the file.
    FamilyPlayer savedCurrentPlayer_;
};

}  // namespace Vortanas
