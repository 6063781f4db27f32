/*
 * Keeps one game's progress in memory, changes it as letters are called and scores are banked, and
 * moves it to and from the save file. StartPuzzle fills the lists of letters still to call and
 * AddUsedCharacter empties them letter by letter, so two empty lists stand for a solved puzzle.
 * The diamond balance takes another path: every read and write goes straight to the preferences
 * store, and resetting or loading a game leaves it alone. ResetGame also reports a finished game
 * to the statistics, which ties it to the values the old game ended with.
 */
#include "single/SinglePlayerData.h"

#include <algorithm>
#include <utility>

#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "ui/SaveFiles.h"
#include "ui/Statistics.h"

namespace Vortanas {
namespace {

// StartPuzzle and RandomStartLetters share this test, so they agree on which consonants a player
// can call.
bool IsSpecialCharacter(const std::string& character) {
    const auto specials = Character::GetSpecialCharacters();
    return std::find(specials.begin(), specials.end(), character) != specials.end();
}

}  // namespace

SinglePlayerData::SinglePlayerData(engine::Preferences& preferences,
                                   const engine::DataDirectory& directory)
    : preferences_(&preferences), directory_(&directory) {
    ResetGame();
}

// The report reads GameState, Spins and GameScore, so it must come before they are overwritten.
// Afterwards the state is None and Spins is 5, so a second reset reports nothing. The
// constructor's call reports nothing either, because the member defaults are those same values.
void SinglePlayerData::ResetGame() {
    // A game that ran out of spins (or was left with none) ends here.
    if (directory_ != nullptr && (GameState == Vortanas::GameState::GameOver || Spins == 0))
        Statistics::OnGameEnded(*directory_, GameMode::Single, GameScore, false);
    HasBoosterWheelTurned = false;
    ContinueGame = false;
    IsBoosterSceneReady = false;
    Round = 1;
    RoundScore = 0;
    GameScore = 0;
    Spins = NEW_GAME_SPINS;
    for (BoosterStatus* status : {&DoubleScore, &SecondChange, &TripleScore, &RandomConsonant,
                                  &RandomVowel, &Jackpot, &Balader})
        *status = BoosterStatus::Disabled;
    CurrentScene.clear();
    GameState = GameState::None;
    WheelType = WheelType::Classic;
    ClearPuzzleData();
}

// With both lists empty HasPuzzleSolved() returns true, so a cleared puzzle counts as solved until
// StartPuzzle runs again.
void SinglePlayerData::ClearPuzzleData() {
    UsedCharacters.clear();
    VowelsOfPuzzle.clear();
    ConsonantsOfPuzzle.clear();
    Category.clear();
    Puzzle.clear();
}

// A letter that is not in the puzzle is recorded too, so UsedCharacters holds misses as well as
// hits. `character` must not refer into the vowel or consonant list, because erasing shifts their
// elements.
void SinglePlayerData::AddUsedCharacter(const std::string& character) {
    std::erase(VowelsOfPuzzle, character);
    std::erase(ConsonantsOfPuzzle, character);
    if (std::find(UsedCharacters.begin(), UsedCharacters.end(), character) == UsedCharacters.end())
        UsedCharacters.push_back(character);
}

bool SinglePlayerData::IsExistsCharacter(std::string_view character) const {
    const auto holds = [character](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), character) != list.end();
    };
    return holds(ConsonantsOfPuzzle) || holds(VowelsOfPuzzle);
}

std::string SinglePlayerData::GetRandomConsonant() const {
    return Character::GetRandomConsonant(std::string_view(Puzzle));
}

std::string SinglePlayerData::GetRandomVowel() const {
    return Character::GetRandomVowel(std::string_view(Puzzle));
}

void SinglePlayerData::StartPuzzle(const std::string& category, const std::string& puzzle) {
    Category = category;
    Puzzle = puzzle;
    VowelsOfPuzzle = Character::GetVowels(puzzle);
    ConsonantsOfPuzzle = Character::GetConsonants(puzzle);
    // Left in, these would keep HasPuzzleMoreConsonants() true and HasPuzzleSolved() false after
    // the last callable letter.
    std::erase_if(ConsonantsOfPuzzle, IsSpecialCharacter);
    // Letters of a puzzle left unfinished in an earlier visit are not this one's.
    UsedCharacters.clear();
}

// Gives at most two letters, the vowel first, and only reads the booster statuses: the caller has
// to disable them, or the next puzzle would get free letters again.
std::vector<std::string> SinglePlayerData::RandomStartLetters() const {
    std::vector<std::string> letters;
    if (RandomVowel == BoosterStatus::Enabled) {
        // "Ϊ" has no key of its own: "Ι" opens it, as a call would.
        std::string vowel = Character::GetBaseCharacter(GetRandomVowel());
        if (!vowel.empty())
            letters.push_back(std::move(vowel));
    }
    if (RandomConsonant == BoosterStatus::Enabled) {
        // Builds its own filtered list because GetRandomConsonant passes the whole puzzle on
        // without removing the special characters here.
        std::vector<std::string> candidates = Character::GetConsonants(Puzzle);
        std::erase_if(candidates, IsSpecialCharacter);
        std::string consonant = Character::GetRandomConsonant(candidates);
        if (!consonant.empty())
            letters.push_back(std::move(consonant));
    }
    return letters;
}

// The values are positional and five of them share one type, so a swapped pair would still
// compile. Keep the order RoundPlayer expects.
RoundPlayer SinglePlayerData::GetRoundPlayer() const {
    return {RoundScore, DoubleScore, SecondChange, Jackpot, TripleScore, Balader};
}

void SinglePlayerData::SetRoundPlayer(const RoundPlayer& player) {
    RoundScore = player.RoundScore;
    DoubleScore = player.DoubleScore;
    SecondChange = player.SecondChange;
    Jackpot = player.Jackpot;
    TripleScore = player.TripleScore;
    Balader = player.Balader;
}

// Clamped on every read, so a stored value of -5 counts as 0 and the arithmetic below starts from
// a balance within range.
int SinglePlayerData::LoadEarnedDiamonds() const {
    return std::clamp(preferences_->GetInt(keyDiamonds, 0), 0, Bounded::MAX_SCORE);
}

// Tests for the key, not for a zero balance: a player who has spent everything still has the key
// and gets no second gift.
void SinglePlayerData::AddFirstDiamonds() {
    if (!preferences_->HasKey(keyDiamonds))
        AddDiamonds(FIRST_DIAMONDS);
}

void SinglePlayerData::AddDiamonds(int amount) {
    SetDiamonds(Bounded::Add(LoadEarnedDiamonds(), amount, Bounded::MAX_SCORE));
}

// Despite its name this also takes the diamonds. With a balance of 100, an amount of 100 stores 0
// and succeeds, while 101 fails and stores nothing.
bool SinglePlayerData::CanSpendDiamonds(int amount) {
    const int balance = LoadEarnedDiamonds();
    if (balance < amount)
        return false;
    SetDiamonds(balance - amount);
    return true;
}

void SinglePlayerData::SetDiamonds(int balance) {
    preferences_->SetInt(keyDiamonds, balance);
    preferences_->Save();
}

bool SinglePlayerData::SaveToFile() const {
    return SaveFiles(*directory_).Save(GameKeys::PLAYER_SM_SAVE_FILE, *this);
}

// A new screen that a game can resume in must be added to this list, or saves naming it will be
// refused.
bool SinglePlayerData::Check(std::string& error) const {
    for (const char* scene : {"", GameKeys::SINGLE_PLAYER_SCENE, GameKeys::BOOSTERS_SCENE,
                              GameKeys::SINGLE_FINAL_WHEEL_SCENE}) {
        if (CurrentScene == scene)
            return true;
    }
    error = "'CurrentScene' is not a scene of the game";
    return false;
}

// Loading into a copy keeps this asset's fields unchanged. The copy shares the directory, so a
// damaged file is still moved aside although the method is const.
SaveFiles::LoadStatus SinglePlayerData::SavedGameState() const {
    SinglePlayerData probe = *this;
    return probe.Load();
}

bool SinglePlayerData::LoadFromFile() {
    return Load() == SaveFiles::LoadStatus::Loaded;
}

SaveFiles::LoadStatus SinglePlayerData::Load() {
    const SaveFiles files(*directory_);
    const auto status = files.Load(GameKeys::PLAYER_SM_SAVE_FILE, *this);
    if (status == SaveFiles::LoadStatus::Damaged)
        files.PutAside(GameKeys::PLAYER_SM_SAVE_FILE, DAMAGED_SAVE_FILE);
    return status;
}

bool SinglePlayerData::DeleteSaveFile() const {
    return SaveFiles(*directory_).Delete(GameKeys::PLAYER_SM_SAVE_FILE);
}

std::string SinglePlayerData::ToJson() const {
    return engine::json::Write(*this);
}

}  // namespace Vortanas
