/*
 * Holds the state of a family game: players, turn order, puzzle letters, the computer players'
 * decisions and the save file. StartNewGame fills Players and draws the turn order,
 * SetCurrentPlayer picks the opener, InitWith loads a puzzle, and NextPlayer moves the turn on.
 * CurrentPlayer points into Players, so code that copies, moves or replaces that vector must also
 * set the pointer again. AddUsedCharacter shrinks the letter lists on which the decisions depend.
 * A save is parsed and checked in a scratch copy, which replaces the live state only when it
 * passes.
 */
#include "family/FamilyGameData.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/Character.h"
#include "core/GameKeys.h"
#include "core/SaveChecks.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "profiles/ProfileName.h"
#include "ui/SaveFiles.h"

namespace Vortanas {
namespace {

using save_checks::AreLetters;
using save_checks::InRange;
using save_checks::kMaxLetters;
using save_checks::kMaxScore;
using save_checks::kMaxTextBytes;

// Returns the first problem found, or an empty string for a valid player. The picture id is tested
// first because the later messages use it to name the player.
std::string CheckPlayer(const FamilyPlayer& player) {
    const int id = player.Avatar.AvatarId;
    if (!InRange(id, Avatar::FIRST_PROFILE_ID, Avatar::LAST_COMPUTER_ID))
        return "player picture " + std::to_string(id) + " is outside 1 to 32";
    if (player.Type != PlayerType::Human && player.Type != PlayerType::Automatic)
        return "player " + std::to_string(id) + " is neither human nor computer";
    // Scores may be negative, so the range is symmetric around zero.
    if (!InRange(player.GameScore, -kMaxScore, kMaxScore) ||
        !InRange(player.RoundScore, -kMaxScore, kMaxScore))
        return "a score of player " + std::to_string(id) + " is out of range";
    if (!InRange(player.DoubleScore, 0, 2) || !InRange(player.SecondChange, 0, 2) ||
        !InRange(player.Jackpot, 0, 2))
        return "a bonus status of player " + std::to_string(id) + " is outside 0 to 2";
    if (!AreLetters(player.Consonants) || !AreLetters(player.Vowels))
        return "a letter plan of player " + std::to_string(id) + " is not a list of letters";
    return {};
}

/// Empty when `game` is a sound family game, else what is wrong with it.
std::string Check(const FamilyGameData& game) {
    if (!InRange(game.GameMode, 0, 6))
        return "the game mode is outside 0 to 6";
    if (!InRange(game.GameState, 0, 15))
        return "the game state is outside 0 to 15";
    if (!InRange(game.WheelType, 0, 2))
        return "the wheel type is outside 0 to 2";
    if (!InRange(game.TotalRounds, 0, FamilyGameData::MAX_TOTAL_ROUNDS))
        return "the number of puzzles is out of range";
    // One past the last puzzle is accepted: with TotalRounds 3, Round may be 1 to 4.
    if (!InRange(game.Round, 1, std::max(game.TotalRounds, 0) + 1))
        return "the puzzle number is out of range";
    if (game.Players.empty())
        return "no players";
    if (game.Players.size() > static_cast<std::size_t>(FamilyGameData::MAX_PLAYERS))
        return "more than four players";
    // Collected from Players first, so that the turn order can be compared with it below.
    std::set<int> ids;
    for (const FamilyPlayer& player : game.Players) {
        if (std::string problem = CheckPlayer(player); !problem.empty())
            return problem;
        if (!ids.insert(player.Avatar.AvatarId).second)
            return "two players have the picture " + std::to_string(player.Avatar.AvatarId);
    }
    // Three tests together prove that the turn order is a permutation of the players: no unknown
    // id, no repeated id, and equal counts. For players 3, 7 and 9, the order 7, 3 passes the
    // first two and fails the count, 2 against 3.
    std::set<int> order;
    for (int id : game.ActivePlayerIDs) {
        if (ids.count(id) == 0)
            return "the turn order holds " + std::to_string(id) + ", which is no player";
        if (!order.insert(id).second)
            return "the turn order holds " + std::to_string(id) + " twice";
    }
    if (order.size() != ids.size())
        return "the turn order does not hold every player";
    // Players is not empty and the turn order matches it by now, so the upper bound is at least 0.
    if (!InRange(game.CurrentIndex, 0, game.NumberOfPlayers() - 1))
        return "the current index is outside the turn order";
    if (!AreLetters(game.UsedCharacters) || !AreLetters(game.VowelsOfPuzzle) ||
        !AreLetters(game.ConsonantsOfPuzzle))
        return "a letter list holds something else than letters";
    if (game.Category.size() > kMaxTextBytes || game.Puzzle.size() > kMaxTextBytes ||
        game.CurrentScene.size() > kMaxTextBytes)
        return "a text is too long";
    // Only the family screens write the file, after naming the one to go on with.
    if (game.CurrentScene != GameKeys::FAMILY_MODE_SCENE &&
        game.CurrentScene != GameKeys::FAMILY_FINAL_WHEEL_SCENE)
        return "CurrentScene \"" + game.CurrentScene + "\" names no screen of the family game";
    return {};
}

// Removes each copy of the letter; a letter that is not in the list changes nothing.
void EraseLetter(std::vector<std::string>& letters, const std::string& letter) {
    std::erase(letters, letter);
}

// Letters are strings rather than chars because a Greek letter takes two bytes in UTF-8; whole
// strings are compared.
bool Holds(const std::vector<std::string>& letters, std::string_view letter) {
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

}  // namespace

FamilyGameData::FamilyGameData(const engine::DataDirectory& directory) : directory_(&directory) {
    ResetGame();
}

FamilyGameData::FamilyGameData(const FamilyGameData& other) : directory_(other.directory_) {
    CopyFrom(other);
}

FamilyGameData& FamilyGameData::operator=(const FamilyGameData& other) {
    // Copying onto itself would lose the current player: CopyFrom sets CurrentPlayer to null
    // before it compares the source's pointer, which would be the same field.
    if (this != &other) {
        directory_ = other.directory_;
        CopyFrom(other);
    }
    return *this;
}

// CurrentPlayer can be taken over as it is because moving a vector hands over its storage, so the
// player objects keep their addresses. The source's pointer is cleared, or it would point into
// players that now belong to this object.
FamilyGameData::FamilyGameData(FamilyGameData&& other) noexcept
    : CurrentScene(std::move(other.CurrentScene)),
      GameMode(other.GameMode),
      GameState(other.GameState),
      WheelType(other.WheelType),
      IsNewGame(other.IsNewGame),
      Round(other.Round),
      TotalRounds(other.TotalRounds),
      CurrentPlayer(other.CurrentPlayer),
      ActivePlayerIDs(std::move(other.ActivePlayerIDs)),
      CurrentIndex(other.CurrentIndex),
      Players(std::move(other.Players)),
      Category(std::move(other.Category)),
      Puzzle(std::move(other.Puzzle)),
      UsedCharacters(std::move(other.UsedCharacters)),
      VowelsOfPuzzle(std::move(other.VowelsOfPuzzle)),
      ConsonantsOfPuzzle(std::move(other.ConsonantsOfPuzzle)),
      directory_(other.directory_),
      savedCurrentPlayer_(std::move(other.savedCurrentPlayer_)) {
    // The moved vector keeps its elements where they were.
    other.CurrentPlayer = nullptr;
}

FamilyGameData& FamilyGameData::operator=(FamilyGameData&& other) noexcept {
    if (this == &other)
        return *this;
    CurrentScene = std::move(other.CurrentScene);
    GameMode = other.GameMode;
    GameState = other.GameState;
    WheelType = other.WheelType;
    IsNewGame = other.IsNewGame;
    Round = other.Round;
    TotalRounds = other.TotalRounds;
    ActivePlayerIDs = std::move(other.ActivePlayerIDs);
    CurrentIndex = other.CurrentIndex;
    // Players and CurrentPlayer have to move together: this assignment discards the old players,
    // and the old pointer with them.
    Players = std::move(other.Players);
    CurrentPlayer = other.CurrentPlayer;
    other.CurrentPlayer = nullptr;
    Category = std::move(other.Category);
    Puzzle = std::move(other.Puzzle);
    UsedCharacters = std::move(other.UsedCharacters);
    VowelsOfPuzzle = std::move(other.VowelsOfPuzzle);
    ConsonantsOfPuzzle = std::move(other.ConsonantsOfPuzzle);
    directory_ = other.directory_;
    savedCurrentPlayer_ = std::move(other.savedCurrentPlayer_);
    return *this;
}

// Copies all fields but directory_, which the callers set. The vector copy creates new player
// objects, so CurrentPlayer can't be copied as an address and is translated into the matching
// entry here.
void FamilyGameData::CopyFrom(const FamilyGameData& other) {
    CurrentScene = other.CurrentScene;
    GameMode = other.GameMode;
    GameState = other.GameState;
    WheelType = other.WheelType;
    IsNewGame = other.IsNewGame;
    Round = other.Round;
    TotalRounds = other.TotalRounds;
    ActivePlayerIDs = other.ActivePlayerIDs;
    CurrentIndex = other.CurrentIndex;
    Players = other.Players;
    CurrentPlayer = nullptr;
    // Finds the position by address, not by id: if the source points at its Players[2], this
    // object points at its own Players[2]. A null source pointer matches nothing and stays null.
    for (std::size_t i = 0; i < other.Players.size(); ++i) {
        if (other.CurrentPlayer == &other.Players[i])
            CurrentPlayer = &Players[i];
    }
    Category = other.Category;
    Puzzle = other.Puzzle;
    UsedCharacters = other.UsedCharacters;
    VowelsOfPuzzle = other.VowelsOfPuzzle;
    ConsonantsOfPuzzle = other.ConsonantsOfPuzzle;
    savedCurrentPlayer_ = other.savedCurrentPlayer_;
}

void FamilyGameData::ResetGame() {
    ResetGameStateData();
    ResetPlayers();
    ResetPuzzleData();
}

void FamilyGameData::ResetGameStateData() {
    // Left of "::" only types and namespaces are looked up, so this names the enumeration although
    // a field has the same name.
    WheelType = WheelType::Classic;
    IsNewGame = true;
    Round = 1;
    TotalRounds = 0;
    CurrentScene.clear();
    GameMode = GameMode::Single;
    GameState = GameState::None;
}

// An empty turn order with index 0 makes GetCurrentPlayer return null, which agrees with the
// cleared pointer, even though Players still has entries.
void FamilyGameData::ResetPlayers() {
    CurrentPlayer = nullptr;
    ActivePlayerIDs.clear();
    CurrentIndex = 0;
}

void FamilyGameData::ResetPuzzleData() {
    Category.clear();
    Puzzle.clear();
    UsedCharacters.clear();
    VowelsOfPuzzle.clear();
    ConsonantsOfPuzzle.clear();
}

void FamilyGameData::StartNewGame(std::vector<FamilyPlayer> familyPlayers, int numberOfPuzzles,
                                  Vortanas::GameMode gameMode) {
    GameMode = gameMode;
    IsNewGame = true;
    Round = 1;
    TotalRounds = numberOfPuzzles;
    ActivePlayerIDs.clear();
    // Cleared before Players is replaced, since the old entries it may point at are about to go
    // away.
    CurrentPlayer = nullptr;
    Players = std::move(familyPlayers);
    for (const FamilyPlayer& player : Players) {
        const int count = static_cast<int>(ActivePlayerIDs.size());
        if (count == 0) {
            ActivePlayerIDs.push_back(player.Avatar.AvatarId);
        } else {
            // The draw is below count, so an id is never appended. For slots 5, 9, 12 the order
            // grows from 5 to 9, 5 and then to either 12, 9, 5 or 9, 12, 5.
            const int at = engine::Random::Range(0, count);
            ActivePlayerIDs.insert(ActivePlayerIDs.begin() + at, player.Avatar.AvatarId);
        }
    }
    CurrentIndex = 0;
}

void FamilyGameData::SetCurrentPlayer() {
    const int n = NumberOfPlayers();
    if (n == 0) {
        CurrentIndex = -1;
        CurrentPlayer = nullptr;
        return;
    }
    // Puzzles rotate the opener. With three players, rounds 1, 2, 3 and 4 give the indexes 0, 1,
    // −1 and 0, and the −1 is turned into 2 below.
    CurrentIndex = Round % n - 1;
    if (CurrentIndex < 0)
        CurrentIndex = n - 1;
    RepointCurrentPlayer();
}

void FamilyGameData::NextPlayer() {
    const int n = NumberOfPlayers();
    // Wraps to 0 after the last player. With no players the index also becomes 0 and the current
    // player is null.
    CurrentIndex = CurrentIndex + 1;
    if (CurrentIndex >= n)
        CurrentIndex = 0;
    RepointCurrentPlayer();
}

FamilyPlayer* FamilyGameData::GetCurrentPlayer() {
    // Shares the search with the const overload; dropping const is valid because this overload
    // runs on a non-const object.
    return const_cast<FamilyPlayer*>(std::as_const(*this).GetCurrentPlayer());
}

// Looks the player up by id because the two lists are ordered differently: Players by slot,
// ActivePlayerIDs by turn. With Players 5, 9 and turn order 9, 5, index 1 means id 5, which is
// Players[0].
const FamilyPlayer* FamilyGameData::GetCurrentPlayer() const {
    if (CurrentIndex < 0 || CurrentIndex >= NumberOfPlayers())
        return nullptr;
    const int id = ActivePlayerIDs[static_cast<std::size_t>(CurrentIndex)];
    for (const FamilyPlayer& player : Players) {
        if (player.Avatar.AvatarId == id)
            return &player;
    }
    return nullptr;
}

std::string FamilyGameData::GetCurrentPlayerName() const {
    const FamilyPlayer* player = GetCurrentPlayer();
    return player != nullptr ? player->Avatar.AvatarName : std::string();
}

PlayerType FamilyGameData::GetCurrentPlayerType() const {
    const FamilyPlayer* player = GetCurrentPlayer();
    return player != nullptr ? player->Type : PlayerType::Unknown;
}

// This and the accessors below go through the CurrentPlayer pointer, while GetCurrentPlayer and
// the name and type getters go through CurrentIndex. After changing the index or Players, call
// RepointCurrentPlayer first, or the two disagree.
int FamilyGameData::RoundScore() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->RoundScore : 0;
}
void FamilyGameData::SetRoundScore(int value) {
    if (CurrentPlayer != nullptr)
        CurrentPlayer->RoundScore = value;
}
int FamilyGameData::GameScore() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->GameScore : 0;
}
void FamilyGameData::SetGameScore(int value) {
    if (CurrentPlayer != nullptr)
        CurrentPlayer->GameScore = value;
}
BoosterStatus FamilyGameData::DoubleScore() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->DoubleScore : BoosterStatus::Disabled;
}
void FamilyGameData::SetDoubleScore(BoosterStatus value) {
    if (CurrentPlayer != nullptr)
        CurrentPlayer->DoubleScore = value;
}
BoosterStatus FamilyGameData::SecondChange() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->SecondChange : BoosterStatus::Disabled;
}
void FamilyGameData::SetSecondChange(BoosterStatus value) {
    if (CurrentPlayer != nullptr)
        CurrentPlayer->SecondChange = value;
}
BoosterStatus FamilyGameData::Jackpot() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->Jackpot : BoosterStatus::Disabled;
}
void FamilyGameData::SetJackpot(BoosterStatus value) {
    if (CurrentPlayer != nullptr)
        CurrentPlayer->Jackpot = value;
}

Vortanas::PlayerSkills FamilyGameData::PlayerSkills() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->Skills() : PlayerSkills::Unknown;
}

RoundPlayer FamilyGameData::GetRoundPlayer() const {
    RoundPlayer round;
    if (CurrentPlayer != nullptr) {
        round.RoundScore = CurrentPlayer->RoundScore;
        round.DoubleScore = CurrentPlayer->DoubleScore;
        round.SecondChange = CurrentPlayer->SecondChange;
        round.Jackpot = CurrentPlayer->Jackpot;
    }
    return round;
}

// Writes back the four values that GetRoundPlayer copied out. GameScore is not among them, so
// round rules working on a RoundPlayer leave it untouched.
void FamilyGameData::SetRoundPlayer(const RoundPlayer& player) {
    if (CurrentPlayer == nullptr)
        return;
    CurrentPlayer->RoundScore = player.RoundScore;
    CurrentPlayer->DoubleScore = player.DoubleScore;
    CurrentPlayer->SecondChange = player.SecondChange;
    CurrentPlayer->Jackpot = player.Jackpot;
}

std::string FamilyGameData::ImageFile() const {
    return CurrentPlayer != nullptr ? CurrentPlayer->Avatar.ImageFile()
                                    : Avatar::ImageFileOf(Avatar::EMPTY_ID);
}

void FamilyGameData::ResetOtherPlayers() {
    const bool inOrder = CurrentIndex >= 0 && CurrentIndex < NumberOfPlayers();
    // With the index outside the turn order, −1 stands for nobody: picture ids start at 1, so all
    // players are reset.
    const int current = inOrder ? ActivePlayerIDs[static_cast<std::size_t>(CurrentIndex)] : -1;
    for (FamilyPlayer& player : Players) {
        if (player.Avatar.AvatarId != current)
            player.ResetRoundData();
    }
}

// A score equal to the cost is enough to buy. For a cost of 2500, scores of 0, 1000 and 2499 give
// true, but a single 2500 gives false. With no players the result is true.
bool FamilyGameData::NobodyCanBuyVowel(int cost) const {
    return std::all_of(Players.begin(), Players.end(),
                       [cost](const FamilyPlayer& player) { return player.RoundScore < cost; });
}

void FamilyGameData::InitWith(const std::string& category, const std::string& puzzle) {
    Category = category;
    Puzzle = puzzle;
    VowelsOfPuzzle = Character::GetVowels(puzzle);
    ConsonantsOfPuzzle = Character::GetConsonants(puzzle);
    // Punctuation is shown from the start and is never called.
    const Character::Letters specials = Character::GetSpecialCharacters();
    // A punctuation mark left in this list would keep HasPuzzleMoreConsonants true, and
    // HasPuzzleSolved false, after the last real letter was called.
    std::erase_if(ConsonantsOfPuzzle,
                  [&specials](const std::string& letter) { return Holds(specials, letter); });
    UsedCharacters.clear();
    // Letter plans depend on the puzzle, so they are rebuilt for each one, for computer players
    // only.
    for (FamilyPlayer& player : Players) {
        if (player.Type == PlayerType::Automatic)
            player.AI_InitPlayer(puzzle);
    }
}

// Works for letters that are not in the puzzle too: the erasures then find nothing there, but the
// call is still recorded and leaves the players' plans.
void FamilyGameData::AddUsedCharacter(const std::string& character) {
    EraseLetter(VowelsOfPuzzle, character);
    EraseLetter(ConsonantsOfPuzzle, character);
    if (!Holds(UsedCharacters, character))
        UsedCharacters.push_back(character);
    DisableCharacter(character);
}

void FamilyGameData::DisableCharacter(const std::string& character) {
    for (FamilyPlayer& player : Players) {
        EraseLetter(player.Vowels, character);
        EraseLetter(player.Consonants, character);
    }
}

bool FamilyGameData::IsExistsCharacter(std::string_view character) const {
    return Holds(ConsonantsOfPuzzle, character) || Holds(VowelsOfPuzzle, character);
}

std::string FamilyGameData::GetRandomPopularConsonantNotUsed() const {
    return Character::GetRandomPopularConsonantNotUsed(Puzzle, UsedCharacters);
}

std::string FamilyGameData::GetRandomMostUsedConsonant() const {
    return Character::GetRandomMostUsedConsonant(Puzzle);
}

std::string FamilyGameData::GetRandomMostUsedVowel() const {
    return Character::GetRandomMostUsedVowel(Puzzle);
}

// Takes the letter from the current player's own plan and then from the others', so no other
// computer player picks it next. The puzzle's lists and UsedCharacters don't change here; that
// happens in AddUsedCharacter.
std::string FamilyGameData::AI_GetConsonant() {
    if (CurrentPlayer == nullptr)
        return {};
    std::string letter = CurrentPlayer->AI_GetConsonant();
    if (!letter.empty()) {
        for (FamilyPlayer& player : Players)
            EraseLetter(player.Consonants, letter);
    }
    return letter;
}

std::string FamilyGameData::AI_GetVowel() {
    if (CurrentPlayer == nullptr)
        return {};
    std::string letter = CurrentPlayer->AI_GetVowel();
    if (!letter.empty()) {
        for (FamilyPlayer& player : Players)
            EraseLetter(player.Vowels, letter);
    }
    return letter;
}

int FamilyGameData::AI_RandomDraw() {
    return engine::Random::Range(0, AI_DRAWS);
}

// Examples as consonants + vowels: 4 + 0 is true by the sum, 2 + 3 is true by the second rule,
// while 3 + 2 and 2 + 4 are both false.
bool FamilyGameData::ForceToSolve() const {
    const int consonants = Character::CountRestConsonantsOfPuzzle(Puzzle, UsedCharacters);
    const int vowels = Character::CountRestVowelsOfPuzzle(Puzzle, UsedCharacters);
    return consonants + vowels < 5 || (consonants < 3 && vowels < 4);
}

namespace {

// Draws run from 0 to 99, so the limit is the success chance in percent: a limit of 52 succeeds
// for 0 to 51. A limit of 100 or more can't fail.
AI_NextAction Attempt(const FamilyGameData::AI_Draw& draw, int limit) {
    return draw() < limit ? AI_NextAction::TrySolveSuccess : AI_NextAction::TrySolveFailed;
}

}  // namespace

// The four attempts differ only in their limit, which rises with the skill value and with how far
// the puzzle is. For a skill value of 3 the limits are 52, 62, 94 and 97 from here down to the
// final one.
AI_NextAction FamilyGameData::AI_TryToSolvePuzzleEarly(const AI_Draw& draw) {
    return Attempt(draw, 4 * static_cast<int>(PlayerSkills()) + 40);
}

AI_NextAction FamilyGameData::AI_TryToSolvePuzzleMiddle(const AI_Draw& draw) {
    return Attempt(draw, 4 * static_cast<int>(PlayerSkills()) + 50);
}

AI_NextAction FamilyGameData::AI_TryToSolvePuzzleLate(const AI_Draw& draw) {
    return Attempt(draw, 2 * static_cast<int>(PlayerSkills()) + 88);
}

AI_NextAction FamilyGameData::AI_TryToSolvePuzzleFinal(const AI_Draw& draw) {
    return Attempt(draw, static_cast<int>(PlayerSkills()) + 94);
}

// Decides by stages of the puzzle, measured by the share of consonants found. Within a stage a low
// draw leads to a solving attempt and a high one to buying a vowel, if affordable and planned;
// what lies between spins the wheel. Tests run in order, so an attempt takes precedence over a
// purchase.
AI_NextAction FamilyGameData::AI_ActionBeforeTurnWheel(const AI_Draw& draw) {
    // Drawn once up front and reused, so the percentages of one stage add up; drawing again for
    // each comparison would change the odds. An attempt calls draw a second time.
    const int a = draw();
    const int s = static_cast<int>(PlayerSkills());
    const int score = RoundScore();
    const bool hasVowel = CurrentPlayer != nullptr && !CurrentPlayer->Vowels.empty();
    const auto buys = [&](int least, int price) {
        return a >= least && score >= price && hasVowel;
    };
    // With no consonants left, spinning is not an option, so this branch ends in a solution, a
    // vowel or an attempt.
    if (!HasPuzzleMoreConsonants()) {
        if (ForceToSolve())
            return AI_NextAction::TrySolveSuccess;
        // For a skill value of 3 the draw must be at least 86, which is 14 draws in 100; a higher
        // skill buys less often and tries to solve more.
        if (buys(2 * s + 80, AI_VOWEL_PRICE))
            return AI_NextAction::BuyVowel;
        return AI_TryToSolvePuzzleFinal(draw);
    }
    const int p = Character::ConsonantFoundPercent(Puzzle, UsedCharacters);
    if (p < 30)
        return AI_NextAction::TurnWheel;
    if (p < 60) {
        // The comparison includes s itself: a value of 3 allows the draws 0 to 3, or 4 in 100.
        // About half of those succeed, because the early limit is then 52.
        if (a <= s)
            return AI_TryToSolvePuzzleEarly(draw);
        return buys(90, AI_EARLY_VOWEL_PRICE) ? AI_NextAction::BuyVowel : AI_NextAction::TurnWheel;
    }
    if (p < 90) {
        // Twice the skill widens the window: 0 to 6 for a value of 3. Vowels now need a draw of
        // only 80 and the lower price.
        if (a <= 2 * s)
            return AI_TryToSolvePuzzleMiddle(draw);
        return buys(80, AI_VOWEL_PRICE) ? AI_NextAction::BuyVowel : AI_NextAction::TurnWheel;
    }
    // Checked before the draw is used: with so few letters hidden, the computer solves without any
    // chance of failing.
    if (ForceToSolve())
        return AI_NextAction::TrySolveSuccess;
    // Attempts dominate at this stage: for a skill value of 3 the draws 0 to 62 try to solve, 63
    // to 79 spin, and 80 to 99 buy a vowel if possible.
    if (a <= 4 * s + 50)
        return AI_TryToSolvePuzzleLate(draw);
    return buys(80, AI_VOWEL_PRICE) ? AI_NextAction::BuyVowel : AI_NextAction::TurnWheel;
}

std::string FamilyGameData::ToJson() const {
    FamilyGameData copy = *this;
    // Filled on a copy because this method is const. Without a current player a default
    // FamilyPlayer is written, so the member is still present.
    copy.savedCurrentPlayer_ = CurrentPlayer != nullptr ? *CurrentPlayer : FamilyPlayer{};
    return engine::json::Write(copy);
}

// Works on a copy of this object, which also brings directory_ along, as that is not a saved
// member. Any early return therefore leaves the live game as it was.
bool FamilyGameData::ReadFrom(std::string_view text, std::string* why) {
    FamilyGameData read = *this;
    const auto result = engine::json::Read(text, read);
    std::string problem = result.ok() ? Check(read) : result.error;
    if (!problem.empty()) {
        if (why != nullptr)
            *why = std::move(problem);
        return false;
    }
    for (FamilyPlayer& player : read.Players)
        player.Avatar.AvatarName = ProfileName::Clean(player.Avatar.AvatarName);
    // The read replaced Players, so the pointer is set again from the turn order and index; the
    // file's separate copy of the current player isn't used for it. The move that follows keeps
    // the pointer valid.
    read.RepointCurrentPlayer();
    *this = std::move(read);
    return true;
}

// MayReplace is asked first, and when it refuses, the short-circuit means that nothing is
// serialised or written.
bool FamilyGameData::SaveToFile() const {
    return SaveFiles(*directory_).MayReplace(GameKeys::PLAYER_FM_SAVE_FILE) &&
           directory_->WriteAllText(GameKeys::PLAYER_FM_SAVE_FILE, ToJson());
}

// Runs the full load on a throwaway copy, so Loaded here means that the same parsing and checks
// passed as in a real load.
SaveFiles::LoadStatus FamilyGameData::SavedGameState() const {
    FamilyGameData probe = *this;
    return probe.Load();
}

SaveFiles::LoadStatus FamilyGameData::Load() {
    // Adapts ReadFrom to the form LoadWith expects: the return value tells whether the text was
    // accepted, and why carries the reason when it was not.
    const auto read = [this](std::string_view text, std::string& why) {
        return ReadFrom(text, &why);
    };
    return SaveFiles(*directory_).LoadWith(GameKeys::PLAYER_FM_SAVE_FILE, DAMAGED_SAVE_FILE, read);
}

bool FamilyGameData::DeleteSaveFile() const {
    return SaveFiles(*directory_).Delete(GameKeys::PLAYER_FM_SAVE_FILE);
}

}  // namespace Vortanas
