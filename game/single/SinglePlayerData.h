#pragma once
// The single-player game while the player moves between its screens (round,
// boosters, final round). One asset lives for the whole run, owned by the game and
// handed to the screens by reference. Its fields, in declaration order, are the
// members of the save file "PlayerSM.txt": enumerations and booster statuses as
// integers, the three letter lists as arrays. A file whose values lie outside
// their ranges (Round >= 1, Spins >= 0, scores 0..Bounded::MAX_SCORE, enumerations
// within their values, CurrentScene one of the single-player scenes) is damaged.
//
// The diamonds live apart from the game in the preferences store, so that they
// outlive every game. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/Bounded.h"
#include "core/GameEnums.h"
#include "core/RoundPlayer.h"
#include "engine/Json.h"
#include "ui/SaveFiles.h"

namespace engine {
class DataDirectory;
class Preferences;
}  // namespace engine

namespace Vortanas {

class SinglePlayerData {
public:
    /// Preference key of the diamond balance.
    static constexpr char keyDiamonds[] = "keyDiamonds";
    /// Diamonds a first-time player starts with.
    static constexpr int FIRST_DIAMONDS = 100;
    /// Spins of a new game.
    static constexpr int NEW_GAME_SPINS = 5;
    /// Where an unreadable save file is moved, so that it is not read again.
    static constexpr char DAMAGED_SAVE_FILE[] = "PlayerSM.txt.damaged";

    /// `preferences` and `directory` (the runtime's) must outlive the asset. The
    /// asset starts as a new game (ResetGame's values).
    SinglePlayerData(engine::Preferences& preferences, const engine::DataDirectory& directory);

    int TEST_INDEX = 0;  ///< not used by the game; saved as held
    /// Scene a continued game resumes in; empty: the final round scene.
    std::string CurrentScene;
    Vortanas::GameState GameState = GameState::None;
    Vortanas::WheelType WheelType = WheelType::Classic;
    bool ContinueGame = false;
    bool IsBoosterSceneReady = false;
    bool HasBoosterWheelTurned = false;
    int Round = 1;
    int RoundScore = 0;
    int GameScore = 0;
    int Spins = NEW_GAME_SPINS;
    BoosterStatus DoubleScore = BoosterStatus::Disabled;
    BoosterStatus SecondChange = BoosterStatus::Disabled;
    BoosterStatus TripleScore = BoosterStatus::Disabled;
    BoosterStatus RandomConsonant = BoosterStatus::Disabled;
    BoosterStatus RandomVowel = BoosterStatus::Disabled;
    BoosterStatus Jackpot = BoosterStatus::Disabled;
    BoosterStatus Balader = BoosterStatus::Disabled;
    std::string Category;
    std::string Puzzle;
    /// Letters called in the current puzzle, each once, in calling order.
    std::vector<std::string> UsedCharacters;
    /// Vowels of the puzzle not yet called.
    std::vector<std::string> VowelsOfPuzzle;
    /// Non-vowels of the puzzle not yet called.
    std::vector<std::string> ConsonantsOfPuzzle;

    template <class V>
    void Fields(V& v) {
        using engine::json::Range;
        constexpr Range status{0, static_cast<int>(BoosterStatus::Enabled)};
        v("TEST_INDEX", TEST_INDEX);
        v("CurrentScene", CurrentScene);
        v("GameState", GameState, Range{0, static_cast<int>(GameState::GameOver)});
        v("WheelType", WheelType, Range{0, static_cast<int>(WheelType::Booster)});
        v("ContinueGame", ContinueGame);
        v("IsBoosterSceneReady", IsBoosterSceneReady);
        v("HasBoosterWheelTurned", HasBoosterWheelTurned);
        v("Round", Round, Range{1, Bounded::MAX_ROUND});
        v("RoundScore", RoundScore, Range{0, Bounded::MAX_SCORE});
        v("GameScore", GameScore, Range{0, Bounded::MAX_SCORE});
        v("Spins", Spins, Range{0, Bounded::MAX_SPINS});
        v("DoubleScore", DoubleScore, status);
        v("SecondChange", SecondChange, status);
        v("TripleScore", TripleScore, status);
        v("RandomConsonant", RandomConsonant, status);
        v("RandomVowel", RandomVowel, status);
        v("Jackpot", Jackpot, status);
        v("Balader", Balader, status);
        v("Category", Category);
        v("Puzzle", Puzzle);
        v("UsedCharacters", UsedCharacters);
        v("VowelsOfPuzzle", VowelsOfPuzzle);
        v("ConsonantsOfPuzzle", ConsonantsOfPuzzle);
    }

    /// After a read: CurrentScene is one a game can resume in.
    bool Check(std::string& error) const;

    // --- the game ---
    /// A new game: round 1, no score, five spins, no booster, no scene, no puzzle.
    void ResetGame();
    /// Empties the three letter lists, the category and the puzzle.
    void ClearPuzzleData();
    /// Removes `character` (exact match) from the vowels and consonants still to
    /// call and appends it to UsedCharacters unless it is there already.
    void AddUsedCharacter(const std::string& character);
    /// In the puzzle and not yet called.
    bool IsExistsCharacter(std::string_view character) const;
    bool HasPuzzleMoreVowels() const { return !VowelsOfPuzzle.empty(); }
    bool HasPuzzleMoreConsonants() const { return !ConsonantsOfPuzzle.empty(); }
    /// Every letter of the puzzle has been called.
    bool HasPuzzleSolved() const { return VowelsOfPuzzle.empty() && ConsonantsOfPuzzle.empty(); }
    /// A random consonant of the whole puzzle, called or not ("" when it has none).
    std::string GetRandomConsonant() const;
    /// A random vowel of the whole puzzle, called or not ("" when it has none).
    std::string GetRandomVowel() const;
    /// Takes `puzzle` of `category` as the puzzle of the visit: its vowels and its
    /// consonants to call (the special characters, which the board turns by
    /// itself, left out), and no letter called yet.
    void StartPuzzle(const std::string& category, const std::string& puzzle);
    /// The letters the random-letter boosters open when the puzzle is laid out: a
    /// vowel of the puzzle while RandomVowel is Enabled ("Ι" for "Ϊ", which has no
    /// key), a consonant that is no special character while RandomConsonant is.
    std::vector<std::string> RandomStartLetters() const;

    // --- the round as the shared rules see it ---
    /// RoundScore and the DoubleScore, SecondChange, Jackpot, TripleScore and
    /// Balader statuses.
    Vortanas::RoundPlayer GetRoundPlayer() const;
    /// Stores what the rules made of GetRoundPlayer().
    void SetRoundPlayer(const Vortanas::RoundPlayer& player);

    // --- diamonds (preferences store) ---
    /// The balance; 0 when the key is absent.
    int Diamonds() const { return LoadEarnedDiamonds(); }
    int LoadEarnedDiamonds() const;
    /// Gives FIRST_DIAMONDS once: only while the key is absent.
    void AddFirstDiamonds();
    /// Stores the balance plus `amount` and saves the store.
    void AddDiamonds(int amount);
    /// False, changing nothing, when the balance is below `amount`; otherwise
    /// stores the balance minus `amount`, saves the store and returns true.
    bool CanSpendDiamonds(int amount);

    // --- the save file "PlayerSM.txt" ---
    /// Writes the asset as compact JSON, replacing the file atomically. False when
    /// the write failed (the previous file stays).
    bool SaveToFile() const;
    /// Whether a saved game can be continued: Loaded (it can), Missing, Damaged
    /// (it did not parse: logged and moved to DAMAGED_SAVE_FILE, replacing an older
    /// one, or deleted when it cannot be moved) or Unreadable (kept; tell the
    /// player). The asset is left unchanged.
    SaveFiles::LoadStatus SavedGameState() const;
    bool HasSavedGame() const { return SavedGameState() == SaveFiles::LoadStatus::Loaded; }
    /// Overwrites the fields the file holds (the others keep their values) and says
    /// how the file was found, as SavedGameState; anything but Loaded leaves the
    /// asset unchanged.
    SaveFiles::LoadStatus Load();
    /// Overwrites the fields the file holds (the others keep their values). False
    /// when there is no file, it can not be read or it does not parse; a damaged
    /// file is handled as in SavedGameState and the asset is left unchanged.
    bool LoadFromFile();
    /// Removes the file; a missing file is not an error. A file that exists but can
    /// not be read is kept (false).
    bool DeleteSaveFile() const;
    /// The asset in its save-file form.
    std::string ToJson() const;

private:
    void SetDiamonds(int balance);

    engine::Preferences* preferences_;
    const engine::DataDirectory* directory_;
};

}  // namespace Vortanas
