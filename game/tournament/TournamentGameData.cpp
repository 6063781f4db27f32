/*
 * Builds, advances, saves and restores the bracket of a running tournament. StartNewTournament
 * fills the two player lists, draws the order of ids and pairs them into matches. During a game,
 * InitWith and AddUsedCharacter change the puzzle's letter lists and the plans of the two players
 * in the current match, who are copies of the records in the player lists. Between rounds,
 * ResetMatches has to take out the losers before CreateMatches pairs the ids that remain. Loading
 * parses and checks a separate record first, so damaged text does not reach the live one.
 */
#include "tournament/TournamentGameData.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "core/Character.h"
#include "core/GameKeys.h"
#include "core/SaveChecks.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "profiles/Nicknames.h"
#include "profiles/ProfileName.h"
#include "tournament/TournamentCities.h"
#include "ui/SaveFiles.h"

namespace Vortanas {
namespace {

using save_checks::AreLetters;
using save_checks::InRange;
using save_checks::kMaxLetters;
using save_checks::kMaxScore;
using save_checks::kMaxTextBytes;

// Tests the upper bound only, so 0 or a negative id also counts as human; FindPlayer then searches
// the humans and returns null unless one carries that id.
bool IsHumanId(int id) {
    return id <= Avatar::LAST_PROFILE_ID;
}

// Linear search by avatar id that gives the position of the first match, or nullopt when no player
// has the id or the list is empty.
template <class List>
std::optional<std::size_t> IndexOf(const List& players, int avatarId) {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].Avatar.AvatarId == avatarId)
            return i;
    return std::nullopt;
}

/// Empty when `player` is a sound player of its kind, else what is wrong.
std::string CheckPlayer(const TournamentPlayerData& player, bool human) {
    const int id = player.Avatar.AvatarId;
    const std::string who = "player " + std::to_string(id);
    if (human) {
        if (!InRange(id, Avatar::FIRST_PROFILE_ID, Avatar::LAST_PROFILE_ID))
            return "human picture " + std::to_string(id) + " is outside 1 to 16";
        if (player.PlayerType != PlayerType::Human)
            return who + " is among the humans but not human";
    } else {
        if (!InRange(id, Avatar::FIRST_COMPUTER_ID, Avatar::LAST_COMPUTER_ID))
            return "computer picture " + std::to_string(id) + " is outside 17 to 32";
        if (player.PlayerType != PlayerType::Automatic)
            return who + " is among the computers but not a computer";
        if (!InRange(player.PlayerSkills, 1, 5))
            return "the skill of " + who + " is outside 1 to 5";
    }
    // Reached by both kinds, but a computer has already passed 1 to 5, so the value 0 is accepted
    // here for a human alone.
    if (!InRange(player.PlayerSkills, 0, 5))
        return "the skill of " + who + " is outside 0 to 5";
    if (!InRange(player.PlayerRank, 0, 4))
        return "the rank of " + who + " is outside 0 to 4";
    // Scores may be negative, down to -kMaxScore; the win counts below may not.
    if (!InRange(player.RoundScore, -kMaxScore, kMaxScore) ||
        !InRange(player.TotalScore, -kMaxScore, kMaxScore))
        return "a score of " + who + " is out of range";
    if (!InRange(player.Wins, 0, TournamentMatchData::WINS))
        return "the wins of " + who + " are outside 0 to 3";
    if (!InRange(player.TotalWins, 0, kMaxScore))
        return "the total wins of " + who + " are out of range";
    // The limit counts bytes, not letters: a Greek letter takes two bytes in UTF-8, so a Greek
    // name reaches it with about half as many letters.
    if (player.Avatar.AvatarName.size() > kMaxTextBytes)
        return "the name of " + who + " is too long";
    if (!AreLetters(player.Consonants) || !AreLetters(player.Vowels))
        return "a letter plan of " + who + " is not a list of letters";
    return {};
}

/// Empty when `game` is a sound running tournament, else what is wrong with it.
std::string Check(const TournamentGameData& game) {
    if (!TournamentCities::HasTournaments(game.TournamentCity))
        return "the city " + std::to_string(static_cast<int>(game.TournamentCity)) +
               " holds no tournament";
    if (game.HumanPlayers.empty() ||
        game.HumanPlayers.size() > static_cast<std::size_t>(TournamentGameData::MAX_HUMANS))
        return "not one to four human players";
    if (game.Players.size() > static_cast<std::size_t>(TournamentGameData::PLAYERS))
        return "more than sixteen computer players";
    // Collects the id of each listed player. The bracket check below relies on it to prove that an
    // id names somebody, so both player lists must be walked first.
    std::set<int> ids;
    for (const TournamentPlayerData& player : game.HumanPlayers) {
        if (std::string problem = CheckPlayer(player, true); !problem.empty())
            return problem;
        if (!ids.insert(player.Avatar.AvatarId).second)
            return "two players have the picture " + std::to_string(player.Avatar.AvatarId);
    }
    for (const TournamentPlayerData& player : game.Players) {
        if (std::string problem = CheckPlayer(player, false); !problem.empty())
            return problem;
        if (!ids.insert(player.Avatar.AvatarId).second)
            return "two players have the picture " + std::to_string(player.Avatar.AvatarId);
    }
    if (game.ActivePlayerIds.empty() ||
        game.ActivePlayerIds.size() > static_cast<std::size_t>(TournamentGameData::PLAYERS))
        return "not one to sixteen players in the tournament";
    if (game.ActivePlayerIds.size() + game.InactivePlayerIds.size() >
        static_cast<std::size_t>(TournamentGameData::PLAYERS))
        return "more than sixteen players in the bracket";
    // One set serves both lists, so an id that is still active and also knocked out is refused, as
    // is an id repeated within one list.
    std::set<int> bracket;
    for (const auto* list : {&game.ActivePlayerIds, &game.InactivePlayerIds}) {
        for (const int id : *list) {
            if (ids.count(id) == 0)
                return "the bracket id " + std::to_string(id) + " names no player";
            if (!bracket.insert(id).second)
                return "the bracket holds the id " + std::to_string(id) + " twice";
        }
    }
    // Each match needs two active ids: 16 ids allow up to 8 matches, and a single match already
    // needs 2. Refusing an empty list here also keeps the upper bound of the index check below
    // from becoming -1.
    if (game.Matches.empty() || game.Matches.size() * 2 > game.ActivePlayerIds.size())
        return "the matches do not fit the players in the tournament";
    if (!InRange(game.CurrentMatchIndex, 0, static_cast<int>(game.Matches.size()) - 1))
        return "the current match " + std::to_string(game.CurrentMatchIndex) +
               " is outside the matches";
    for (const TournamentMatchData& match : game.Matches) {
        for (const TournamentPlayerData* player : {&match.Player1, &match.Player2}) {
            const int id = player->Avatar.AvatarId;
            if (std::find(game.ActivePlayerIds.begin(), game.ActivePlayerIds.end(), id) ==
                game.ActivePlayerIds.end())
                return "a match holds the id " + std::to_string(id) +
                       " that is not in the tournament";
            // The players inside a match are stored as records of their own, so their fields are
            // checked again. The id decides which rules apply, and it is known by now to belong to
            // a listed player.
            if (std::string problem = CheckPlayer(*player, IsHumanId(id)); !problem.empty())
                return problem;
        }
        if (!InRange(match.Round, 0, TournamentGameData::PLAYERS))
            return "a match's round is outside 0 to 16";
        if (match.Player1.Avatar.AvatarId == match.Player2.Avatar.AvatarId)
            return "a match of a player against itself";
        if (match.Player1.Wins >= TournamentMatchData::WINS &&
            match.Player2.Wins >= TournamentMatchData::WINS)
            return "a match won by both players";
    }
    if (game.Category.size() > kMaxTextBytes || game.Puzzle.size() > kMaxTextBytes)
        return "the puzzle texts are too long";
    if (!AreLetters(game.UsedCharacters) || !AreLetters(game.VowelsOfPuzzle) ||
        !AreLetters(game.ConsonantsOfPuzzle))
        return "a letter list of the puzzle is not a list of letters";
    return {};
}

}  // namespace

TournamentGameData::TournamentGameData(const engine::DataDirectory& directory)
    : directory_(&directory) {}

// The pointer leads into Matches, so it must not be kept across CreateMatches, ClearMatches or a
// successful ReadFrom. With no matches the upper bound is -1, and even index 0 gives null.
TournamentMatchData* TournamentGameData::CurrentMatch() {
    if (!InRange(CurrentMatchIndex, 0, static_cast<int>(Matches.size()) - 1))
        return nullptr;
    return &Matches[static_cast<std::size_t>(CurrentMatchIndex)];
}

const TournamentMatchData* TournamentGameData::CurrentMatch() const {
    // Casting const away is harmless because the other overload only reads, and the result is
    // const again for the caller.
    return const_cast<TournamentGameData*>(this)->CurrentMatch();
}

// Empties the record in memory only; the save file stays until DeleteSaveFile is called.
void TournamentGameData::Clear() {
    ClearTournamentData();
    ClearPlayers();
    ClearMatches();
    ClearPuzzle();
}

void TournamentGameData::ClearTournamentData() {
    IsUnlocked = false;
    TournamentCity = TournamentCity::None;
    HasEnded = false;
}

void TournamentGameData::ClearPlayers() {
    HumanPlayers.clear();
    Players.clear();
    ActivePlayerIds.clear();
    InactivePlayerIds.clear();
}

void TournamentGameData::ClearMatches() {
    CurrentMatchIndex = 0;
    Matches.clear();
}

void TournamentGameData::ClearPuzzle() {
    Category.clear();
    Puzzle.clear();
    UsedCharacters.clear();
    VowelsOfPuzzle.clear();
    ConsonantsOfPuzzle.clear();
}

bool TournamentGameData::StartNewTournament(
    Vortanas::TournamentCity city,
    const std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots,
    engine::Preferences& preferences) {
    const std::vector<PlayerSkills> skills = TournamentCities::SkillTable(city);
    // Tested before anything is written, so a city without a table changes neither the preferences
    // nor this record.
    if (skills.empty())
        return false;
    preferences.SetInt(GameKeys::CURRENT_TOURNAMENT, static_cast<int>(city));
    preferences.Save();
    if (!HasEnded) {
        // The order matters: Draw takes its ids from both player lists, and CreateMatches looks up
        // the drawn ids in those lists.
        TournamentCity = city;
        InitHumanPlayers(slots);
        InitVirtualPlayers(skills);
        Draw();
        CreateMatches(true);
    }
    // False here means that the save failed; the new tournament is already in memory by then.
    return SaveToFile();
}

void TournamentGameData::InitHumanPlayers(
    const std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots) {
    HumanPlayers.clear();
    for (const FamilyPlayerData& slot : slots) {
        if (!slot.IsActive)
            continue;
        TournamentPlayerData player;
        player.Avatar = slot.Avatar;
        player.PlayerType = PlayerType::Human;
        player.PlayerSkills = PlayerSkills::Unknown;
        HumanPlayers.push_back(std::move(player));
    }
}

void TournamentGameData::InitVirtualPlayers(const std::vector<PlayerSkills>& skills) {
    Players.clear();
    for (int i = 0; i < PLAYERS; ++i) {
        Avatar avatar;
        avatar.AvatarId = Avatar::FIRST_COMPUTER_ID + i;
        avatar.AvatarName = MyTools::Nicknames::GetName(i);
        // A table shorter than sixteen entries does not fail: the players beyond its end get
        // Level_1.
        const PlayerSkills skill = static_cast<std::size_t>(i) < skills.size()
                                       ? skills[static_cast<std::size_t>(i)]
                                       : PlayerSkills::Level_1;
        Players.emplace_back(std::move(avatar), skill);
    }
}

void TournamentGameData::Draw() {
    ActivePlayerIds.clear();
    const auto insertAtRandom = [this](int id) {
        // The first id has no index to draw, since the list is still empty.
        if (ActivePlayerIds.empty()) {
            ActivePlayerIds.push_back(id);
            return;
        }
        // The index lies before the end, so an insertion never appends. The id inserted first is
        // therefore pushed along and remains last, whatever is drawn.
        const int at = engine::Random::Range(0, static_cast<int>(ActivePlayerIds.size()));
        ActivePlayerIds.insert(ActivePlayerIds.begin() + at, id);
    };
    // Humans take the places of the computers at the end of the list. With 2 humans, 16 - 2 = 14
    // computers are drawn, ids 17 to 30; ids 31 and 32 stay in Players but appear in neither
    // bracket list.
    const int humans = static_cast<int>(std::min(HumanPlayers.size(), Players.size()));
    const int computers = std::min(static_cast<int>(Players.size()), PLAYERS - humans);
    for (int i = 0; i < computers; ++i)
        insertAtRandom(Players[static_cast<std::size_t>(i)].Avatar.AvatarId);
    for (const TournamentPlayerData& human : HumanPlayers)
        insertAtRandom(human.Avatar.AvatarId);
    if (ActivePlayerIds.size() < 2)
        return;
    // Frees the id that was inserted first from the last place, where it would otherwise stand in
    // every draw. With 16 ids, 15 remain after the removal and the new index is 0 to 14, so it
    // lands ahead of at least one other id.
    const int last = ActivePlayerIds.back();
    ActivePlayerIds.pop_back();
    const int at = engine::Random::Range(0, static_cast<int>(ActivePlayerIds.size()));
    ActivePlayerIds.insert(ActivePlayerIds.begin() + at, last);
}

// Pairs neighbours, so 16 ids give 8 matches and an odd id at the end gets none. Each match
// receives copies of its players, so playing it does not alter the records in HumanPlayers and
// Players.
void TournamentGameData::CreateMatches(bool newTournament) {
    Matches.clear();
    CurrentMatchIndex = 0;
    if (newTournament)
        InactivePlayerIds.clear();
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < ActivePlayerIds.size(); i += 2) {
        const TournamentPlayerData* one = FindPlayer(ActivePlayerIds[i]);
        const TournamentPlayerData* two = FindPlayer(ActivePlayerIds[i + 1]);
        if (one != nullptr && two != nullptr)
            Matches.emplace_back(*one, *two);
    }
}

// Call it once the round is over: LooserID names somebody even in an unfinished match, and Player1
// when the wins are equal. For ids 5, 17, 20, 3 with 17 and 20 losing, ActivePlayerIds becomes 5,
// 3, which is the next pairing.
void TournamentGameData::ResetMatches() {
    for (TournamentMatchData& match : Matches) {
        const int loser = match.LooserID();
        const auto found = std::find(ActivePlayerIds.begin(), ActivePlayerIds.end(), loser);
        // An id that has already left the active list is not added to InactivePlayerIds a second
        // time.
        if (found != ActivePlayerIds.end()) {
            ActivePlayerIds.erase(found);
            InactivePlayerIds.push_back(loser);
        }
        match.ResetPlayers();
    }
}

bool TournamentGameData::IsRoundOver() const {
    return std::all_of(Matches.begin(), Matches.end(),
                       [](const TournamentMatchData& match) { return match.IsGameOver(); });
}

// This is the tournament's winner only when a single id is left; before that it is merely the
// first player of the bracket.
const TournamentPlayerData* TournamentGameData::GetWinnerPlayer() const {
    if (ActivePlayerIds.empty())
        return nullptr;
    return FindPlayer(ActivePlayerIds.front());
}

// The pointer leads into HumanPlayers or Players and becomes invalid when that list is refilled or
// cleared.
const TournamentPlayerData* TournamentGameData::FindPlayer(int avatarId) const {
    if (IsHumanId(avatarId)) {
        const auto index = GetIndexForHumanPlayer(avatarId);
        return index ? &HumanPlayers[*index] : nullptr;
    }
    const auto index = GetIndexForVirtualPlayer(avatarId);
    return index ? &Players[*index] : nullptr;
}

std::optional<std::size_t> TournamentGameData::GetIndexForHumanPlayer(int avatarId) const {
    return IndexOf(HumanPlayers, avatarId);
}

std::optional<std::size_t> TournamentGameData::GetIndexForVirtualPlayer(int avatarId) const {
    return IndexOf(Players, avatarId);
}

void TournamentGameData::InitWith(std::string category, std::string puzzle) {
    Category = std::move(category);
    Puzzle = std::move(puzzle);
    // Reads the member, not the parameter, whose text has just been moved away.
    VowelsOfPuzzle = Character::GetVowels(Puzzle);
    ConsonantsOfPuzzle = Character::GetConsonants(Puzzle);
    UsedCharacters.clear();
    // Without a current match the puzzle is still set, but no plans are built.
    if (TournamentMatchData* match = CurrentMatch()) {
        match->Player1.AI_InitPlayer(Puzzle);
        match->Player2.AI_InitPlayer(Puzzle);
    }
}

// A letter the puzzle lacks is recorded as used too, and calling one again changes none of the
// three lists. Pass a string that is not itself an element of the vowel or consonant list, because
// the removal shifts those elements while still comparing with it.
void TournamentGameData::AddUsedCharacter(const std::string& letter) {
    const auto remove = [&letter](std::vector<std::string>& list) {
        list.erase(std::remove(list.begin(), list.end(), letter), list.end());
    };
    remove(VowelsOfPuzzle);
    remove(ConsonantsOfPuzzle);
    if (std::find(UsedCharacters.begin(), UsedCharacters.end(), letter) == UsedCharacters.end())
        UsedCharacters.push_back(letter);
    DisableCharacter(letter);
}

// Changes only the plans held by the current match; the letter stays in the puzzle's lists when
// this is called on its own.
void TournamentGameData::DisableCharacter(const std::string& letter) {
    if (TournamentMatchData* match = CurrentMatch()) {
        match->Player1.AI_RemoveCharacter(letter);
        match->Player2.AI_RemoveCharacter(letter);
    }
}

std::string TournamentGameData::ToJson() const {
    return engine::json::Write(*this);
}

bool TournamentGameData::ReadFrom(std::string_view text, std::string* why) {
    // Parsing fills a temporary record, so a failure halfway through cannot leave this one partly
    // overwritten. It shares the same directory, which keeps directory_ valid after the move at
    // the end.
    TournamentGameData read(*directory_);
    const auto result = engine::json::Read(text, read);
    std::string problem = result.ok() ? Check(read) : result.error;
    if (!problem.empty()) {
        if (why != nullptr)
            *why = std::move(problem);
        return false;
    }
    // Human names are cleaned in the list and again in the matches, as each match carries its own
    // copy; cleaning one place only could show two spellings of the same player.
    for (TournamentPlayerData& player : read.HumanPlayers)
        player.Avatar.AvatarName = ProfileName::Clean(player.Avatar.AvatarName);
    for (TournamentMatchData& match : read.Matches)
        for (TournamentPlayerData* player : {&match.Player1, &match.Player2})
            if (player->IsHuman())
                player->Avatar.AvatarName = ProfileName::Clean(player->Avatar.AvatarName);
    *this = std::move(read);
    return true;
}

bool TournamentGameData::SaveToFile() const {
    // MayReplace is asked first, and when it refuses, nothing is written. False can therefore mean
    // a refusal as well as a failed write.
    return SaveFiles(*directory_).MayReplace(GameKeys::PLAYER_TM_SAVE_FILE) &&
           directory_->WriteAllText(GameKeys::PLAYER_TM_SAVE_FILE, ToJson());
}

// Runs a complete load into a throwaway record, so each call, and each HasSavedGame, reads and
// checks the whole file again.
SaveFiles::LoadStatus TournamentGameData::SavedGameState() const {
    TournamentGameData probe(*directory_);
    return probe.Load();
}

SaveFiles::LoadStatus TournamentGameData::Load() {
    // Hands the checks of ReadFrom to LoadWith, along with the reason for a rejection; this record
    // changes only if ReadFrom accepts the text.
    const auto read = [this](std::string_view text, std::string& why) {
        return ReadFrom(text, &why);
    };
    return SaveFiles(*directory_).LoadWith(GameKeys::PLAYER_TM_SAVE_FILE, DAMAGED_SAVE_FILE, read);
}

bool TournamentGameData::DeleteSaveFile() const {
    return SaveFiles(*directory_).Delete(GameKeys::PLAYER_TM_SAVE_FILE);
}

}  // namespace Vortanas
