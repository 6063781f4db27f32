#pragma once
// The tournament while the players move between its screens (city, programme,
// match). One asset lives for the whole run, owned by the game and handed to the
// screens by reference. Its fields, in declaration order, are the members of
// "PlayerTM.txt", nested records inline.
//
// The bracket: ActivePlayerIds in bracket order; a round pairs ids 0-1, 2-3, …;
// after a round every loser moves to InactivePlayerIds and the winners keep their
// order. Ids 16 and below are humans (HumanPlayers), above 16 computers (Players).
//
// A save file is checked when read: a city that holds tournaments, at most four
// humans (pictures 1 to 16) and sixteen computers (17 to 32, skills 1 to 5),
// distinct ids, every bracket id naming a player, every match between two active
// players with 0 to 3 wins each, CurrentMatchIndex inside the matches, scores and
// letters in range. A file that fails (or does not parse) is logged, moved aside
// and counts as no tournament. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "profiles/FamilyPlayerData.h"
#include "tournament/TournamentMatchData.h"
#include "tournament/TournamentPlayerData.h"
#include "ui/SaveFiles.h"

namespace engine {
class DataDirectory;
class Preferences;
}  // namespace engine

namespace Vortanas {

class TournamentGameData {
public:
    static constexpr int PLAYERS = 16;
    static constexpr int MAX_HUMANS = 4;
    /// Where an unreadable save file is moved, so that it is not read again.
    static constexpr char DAMAGED_SAVE_FILE[] = "PlayerTM.txt.damaged";

    /// `directory` (the runtime's) must outlive the asset. Starts cleared.
    explicit TournamentGameData(const engine::DataDirectory& directory);

    bool IsUnlocked = false;  ///< saved, always false
    Vortanas::TournamentCity TournamentCity = TournamentCity::None;
    bool HasEnded = false;  ///< saved, always false
    std::vector<TournamentPlayerData> HumanPlayers;
    std::vector<TournamentPlayerData> Players;
    std::vector<int> ActivePlayerIds;
    std::vector<int> InactivePlayerIds;
    int CurrentMatchIndex = 0;
    std::vector<TournamentMatchData> Matches;
    std::string Category;
    std::string Puzzle;
    std::vector<std::string> UsedCharacters;
    std::vector<std::string> VowelsOfPuzzle;
    std::vector<std::string> ConsonantsOfPuzzle;

    template <class V>
    void Fields(V& v) {
        v("IsUnlocked", IsUnlocked);
        v("TournamentCity", TournamentCity);
        v("HasEnded", HasEnded);
        v("HumanPlayers", HumanPlayers);
        v("Players", Players);
        v("ActivePlayerIds", ActivePlayerIds);
        v("InactivePlayerIds", InactivePlayerIds);
        v("CurrentMatchIndex", CurrentMatchIndex);
        v("Matches", Matches);
        v("Category", Category);
        v("Puzzle", Puzzle);
        v("UsedCharacters", UsedCharacters);
        v("VowelsOfPuzzle", VowelsOfPuzzle);
        v("ConsonantsOfPuzzle", ConsonantsOfPuzzle);
    }

    /// Matches[CurrentMatchIndex]; null when the index is outside the matches.
    TournamentMatchData* CurrentMatch();
    const TournamentMatchData* CurrentMatch() const;

    void Clear();
    void ClearTournamentData();
    void ClearPlayers();
    void ClearMatches();
    void ClearPuzzle();

    /// Starts a tournament in `city` with the active `slots` as its humans:
    /// "CURRENT_TOURNAMENT" written and saved, the sixteen computer players of
    /// the city's table (named by MyTools::Nicknames), the draw, the first round,
    /// and "PlayerTM.txt" saved. A city without a table starts nothing (false).
    bool StartNewTournament(Vortanas::TournamentCity city,
                            const std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots,
                            engine::Preferences& preferences);
    /// The humans: one per active slot, in slot order, Human with skill Unknown.
    void InitHumanPlayers(const std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots);
    /// The sixteen computer players: player i has avatar 17 + i, name
    /// Nicknames::GetName(i) and the skill at position i of `skills`.
    void InitVirtualPlayers(const std::vector<PlayerSkills>& skills);
    /// Fills ActivePlayerIds: the first 16 − h computer players (h humans), each
    /// inserted at a random index before the end, then every human the same way,
    /// then the last id moved to a random index of the shortened list.
    void Draw();
    /// The round's matches from ActivePlayerIds (ids 2k and 2k + 1); a pairing
    /// whose player is not found is skipped. `newTournament` also empties
    /// InactivePlayerIds.
    void CreateMatches(bool newTournament = false);
    /// After a round: each match's loser leaves ActivePlayerIds for
    /// InactivePlayerIds, in match order; both players' rounds reset.
    void ResetMatches();
    /// Every match of the round is over (true with no match).
    bool IsRoundOver() const;

    /// The player with id ActivePlayerIds[0]; null when there is none.
    const TournamentPlayerData* GetWinnerPlayer() const;
    /// The player with `avatarId` among the humans (16 and below) or the computers.
    const TournamentPlayerData* FindPlayer(int avatarId) const;
    std::optional<std::size_t> GetIndexForHumanPlayer(int avatarId) const;
    std::optional<std::size_t> GetIndexForVirtualPlayer(int avatarId) const;

    /// The puzzle of a game on the wheel screen: both strings kept, the puzzle's
    /// vowels and consonants (special characters included) as not yet called, no
    /// letter used, and the current match's computer players' plans built.
    void InitWith(std::string category, std::string puzzle);
    bool HasPuzzleMoreConsonants() const { return !ConsonantsOfPuzzle.empty(); }
    bool HasPuzzleMoreVowels() const { return !VowelsOfPuzzle.empty(); }
    /// The letter leaves the puzzle's lists, is added to UsedCharacters once and
    /// leaves both plans of the current match (DisableCharacter).
    void AddUsedCharacter(const std::string& letter);
    void DisableCharacter(const std::string& letter);

    // --- the save file ---
    std::string ToJson() const;
    /// Overwrites the asset from `text` after checking it as above. False (the
    /// asset unchanged) when the text is damaged; `why` says what was wrong.
    bool ReadFrom(std::string_view text, std::string* why = nullptr);
    /// Writes "PlayerTM.txt" atomically; false when the write failed.
    bool SaveToFile() const;
    /// How "PlayerTM.txt" is found, the asset left unchanged: Loaded (a sound
    /// tournament), Missing, Damaged (logged and moved aside) or Unreadable (logged
    /// and kept).
    SaveFiles::LoadStatus SavedGameState() const;
    /// Overwrites the asset from "PlayerTM.txt" and says how it was found, as
    /// SavedGameState; anything but Loaded leaves the asset unchanged.
    SaveFiles::LoadStatus Load();
    /// Load() == Loaded.
    bool LoadFromFile() { return Load() == SaveFiles::LoadStatus::Loaded; }
    /// "PlayerTM.txt" exists and can be read (a damaged one is logged and moved aside).
    bool HasSavedGame() const { return SavedGameState() == SaveFiles::LoadStatus::Loaded; }
    /// False when the file exists but can not be read (it is kept).
    bool DeleteSaveFile() const;

private:
    const engine::DataDirectory* directory_;
};

}  // namespace Vortanas
