// The tournament's state and bracket: who takes part, the draw, pairing and
// advancing, losers and winners, the simulated games of a match, the letters of a
// game, the save file read back and damaged save files, and the city keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "profiles/Nicknames.h"
#include "support/Harness.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"

namespace {

using Vortanas::FamilyPlayerData;
using Vortanas::GameKeys;
using Vortanas::PlayerSkills;
using Vortanas::PlayerType;
using Vortanas::TournamentCities;
using Vortanas::TournamentCity;
using Vortanas::TournamentGameData;
using Vortanas::TournamentMatchData;
using Vortanas::TournamentPlayerData;

using Slots = std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>;

// Activates the first `humans` slots with avatar ids counted from 1 and leaves the rest
// value-initialised, so inactive. HumanSlots(2) gives the ids 1 and 2. The index is not checked,
// so `humans` must not exceed FamilyPlayerData::SLOTS.
Slots HumanSlots(int humans) {
    Slots slots{};
    for (int i = 0; i < humans; ++i) {
        slots[static_cast<std::size_t>(i)].IsActive = true;
        slots[static_cast<std::size_t>(i)].Avatar.AvatarId = i + 1;
        slots[static_cast<std::size_t>(i)].Avatar.AvatarName = "Παίκτης " + std::to_string(i + 1);
    }
    return slots;
}

// Googletest builds a new fixture for every test, so each one has its own harness with its runtime
// and preferences. Every object from MakeData works on that harness's data directory: what one
// saves, a second one can read back, and WriteSave can put a file of its own in the same place.
class TournamentBracket : public ::testing::Test {
protected:
    engine::Runtime& runtime() { return harness.runtime(); }
    engine::Preferences& prefs() { return runtime().preferences(); }
    TournamentGameData MakeData() { return TournamentGameData(runtime().dataDirectory()); }
    std::filesystem::path PathOf(const char* name) { return harness.dataDir() / name; }
    // The directory is created first because a test may write a save before anything else has made
    // it. An ASSERT in a helper leaves only the helper, so the calling test goes on after a failed
    // write.
    void WriteSave(const std::string& bytes) {
        std::filesystem::create_directories(harness.dataDir());
        ASSERT_TRUE(engine::WriteFileAtomic(PathOf(GameKeys::PLAYER_TM_SAVE_FILE), bytes));
    }
    /// Plays every match of the round to its end, simulated.
    static void FinishRound(TournamentGameData& data) {
        // The condition is tested before each game, so a match that is already over is left as it
        // is. The others end after three to five games, when one side has its third win.
        for (TournamentMatchData& match : data.Matches)
            while (!match.IsGameOver())
                match.PlayOneGame({"ΖΩΑ", "ΜΥΓΑ ΤΗΣ-ΜΕΣΟΓΕΙΟΥ"});
    }

    testing_support::Harness harness;
};

// The field is always sixteen, so each human displaces the computer player with the highest id
// still in it. One human leaves 17 to 31 in, four humans leave 17 to 28.
TEST_F(TournamentBracket, TheWeakestComputerPlayersTakeNoPartForEachHuman) {
    for (int humans = 1; humans <= 4; ++humans) {
        SCOPED_TRACE(humans);
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            // The seed is set before the tournament is started so that a failing draw can be
            // repeated from the traced number of humans and the seed.
            engine::Random::Seed(seed);
            TournamentGameData data = MakeData();
            ASSERT_TRUE(
                data.StartNewTournament(TournamentCity::Athens, HumanSlots(humans), prefs()));
            // The draw shuffles the ids, so membership is compared as a set. A set would swallow a
            // duplicate, which is why the size of the id list is checked separately below.
            std::set<int> expected;
            for (int h = 1; h <= humans; ++h)
                expected.insert(h);
            // With three humans i runs from 0 to 12, which gives the ids 17 to 29, thirteen
            // computer players beside the humans 1 to 3.
            for (int i = 0; i < 16 - humans; ++i)
                expected.insert(17 + i);
            EXPECT_EQ(std::set<int>(data.ActivePlayerIds.begin(), data.ActivePlayerIds.end()),
                      expected);
            EXPECT_EQ(data.ActivePlayerIds.size(), 16u);
            EXPECT_EQ(data.Players.size(), 16u) << "all sixteen are created";
            EXPECT_EQ(data.Matches.size(), 8u);
        }
    }
}

// The computer player at index i must have id 17 + i, the i-th nickname and the i-th entry of the
// city's skill table. The three follow the same index, so reordering one of them changes who is
// strong.
TEST_F(TournamentBracket, ComputerPlayersAreNamedAndSkilledByTheirCity) {
    TournamentGameData data = MakeData();
    ASSERT_TRUE(data.StartNewTournament(TournamentCity::London, HumanSlots(1), prefs()));
    const std::vector<PlayerSkills> table = TournamentCities::SkillTable(TournamentCity::London);
    // An ASSERT, because the loop below indexes the table up to 15 and would read past the end of
    // a shorter one.
    ASSERT_EQ(table.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const TournamentPlayerData& player = data.Players[static_cast<std::size_t>(i)];
        EXPECT_EQ(player.Avatar.AvatarId, 17 + i);
        EXPECT_EQ(player.Avatar.AvatarName, MyTools::Nicknames::GetName(i));
        EXPECT_EQ(player.PlayerType, PlayerType::Automatic);
        EXPECT_EQ(player.PlayerSkills, table[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(data.HumanPlayers.at(0).PlayerType, PlayerType::Human);
    // A human has no skill level: the city's table is applied to the computer players alone.
    EXPECT_EQ(data.HumanPlayers.at(0).PlayerSkills, PlayerSkills::Unknown);
    // The preference keeps the city as its number, 5 for London. Athens is 1, as the save file
    // cases further down show, so renumbering the cities would change the meaning of stored
    // values.
    EXPECT_EQ(prefs().GetInt(GameKeys::CURRENT_TOURNAMENT), 5);
    EXPECT_TRUE(std::filesystem::exists(PathOf(GameKeys::PLAYER_TM_SAVE_FILE)));
    // Rome has a label and can be opened by a trophy, yet starting a tournament there is refused
    // with false.
    EXPECT_FALSE(MakeData().StartNewTournament(TournamentCity::Rome, HumanSlots(1), prefs()));
}

TEST_F(TournamentBracket, TheDrawNeverLeavesTheLastDrawnIdAtTheEnd) {
    // Without the final move the strongest computer player always ends last.
    int strongestLast = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // The steps are called one by one instead of through StartNewTournament, in the order the
        // draw needs: the humans and the computer players must exist before Draw can arrange their
        // ids.
        engine::Random::Seed(seed);
        TournamentGameData data = MakeData();
        data.InitHumanPlayers(HumanSlots(1));
        data.InitVirtualPlayers(TournamentCities::SkillTable(TournamentCity::Athens));
        data.Draw();
        // Id 17 is the first computer player and the strongest, so the sum counts in how many of
        // the 200 draws it stands last.
        strongestLast += data.ActivePlayerIds.back() == 17 ? 1 : 0;
    }
    // An even draw over sixteen places would put 17 last in about 200 / 16 = 12.5 draws. The bound
    // of 40 leaves wide room for chance, while a draw that always ended with 17 would count 200.
    EXPECT_LT(strongestLast, 40);
}

// LooserID always names somebody, even while a match is still open: the player with fewer wins,
// and Player1 when they are equal. A caller that needs a real loser must ask IsGameOver first.
TEST_F(TournamentBracket, LooserOnEqualWinsIsPlayer1AndTheGameIsOverAtThree) {
    struct Case {
        int wins1;
        int wins2;
        bool over;
        int loser;  ///< 1 or 2
    };
    // The pairs 2-2 and 0-0 fix the tie rule, 3-2 and 0-3 the end at three wins for either side,
    // and 1-2 an open match with a player behind.
    const Case cases[] = {{2, 2, false, 1}, {3, 0, true, 2},  {3, 2, true, 2},
                          {0, 3, true, 1},  {0, 0, false, 1}, {1, 2, false, 1}};
    for (const Case& c : cases) {
        TournamentMatchData match(TournamentPlayerData({"Α", 20}, PlayerSkills::Level_1),
                                  TournamentPlayerData({"Β", 21}, PlayerSkills::Level_2));
        match.Player1.Wins = c.wins1;
        match.Player2.Wins = c.wins2;
        EXPECT_EQ(match.IsGameOver(), c.over) << c.wins1 << "-" << c.wins2;
        // GameOver and IsGameOver must give the same answer for the same wins.
        EXPECT_EQ(match.GameOver(), c.over);
        // The case's 1 or 2 is turned into the avatar ids 20 and 21, because LooserID returns an
        // id and not a position in the match.
        EXPECT_EQ(match.LooserID(), c.loser == 1 ? 20 : 21) << c.wins1 << "-" << c.wins2;
    }
}

TEST_F(TournamentBracket, WinnersKeepTheirBracketOrderAndLosersLeaveInMatchOrder) {
    engine::Random::Seed(3);
    TournamentGameData data = MakeData();
    ASSERT_TRUE(data.StartNewTournament(TournamentCity::Paris, HumanSlots(2), prefs()));
    // This has to be a copy: ResetMatches replaces ActivePlayerIds with the winners, and the
    // pairing check below still needs the original draw.
    const std::vector<int> drawn = data.ActivePlayerIds;
    FinishRound(data);
    std::vector<int> winners;
    std::vector<int> losers;
    for (const TournamentMatchData& match : data.Matches) {
        // FinishRound has brought every match to three wins for one side, so if Player1 does not
        // have three, Player2 does.
        const bool firstWon = match.Player1.Wins == 3;
        winners.push_back(firstWon ? match.Player1.Avatar.AvatarId : match.Player2.Avatar.AvatarId);
        losers.push_back(firstWon ? match.Player2.Avatar.AvatarId : match.Player1.Avatar.AvatarId);
    }
    // Neighbours in the draw meet each other: match 0 takes the places 0 and 1, match 7 the places
    // 14 and 15.
    for (std::size_t m = 0; m < 8; ++m) {
        EXPECT_EQ(data.Matches[m].Player1.Avatar.AvatarId, drawn[2 * m]);
        EXPECT_EQ(data.Matches[m].Player2.Avatar.AvatarId, drawn[2 * m + 1]);
    }
    // ResetMatches reads the results out of the finished matches, so it must run before
    // CreateMatches builds the next round over them. It keeps the match order, which lets the
    // winners of matches 0 and 1 meet in the new match 0.
    data.ResetMatches();
    EXPECT_EQ(data.ActivePlayerIds, winners);
    EXPECT_EQ(data.InactivePlayerIds, losers);
    data.CreateMatches();
    ASSERT_EQ(data.Matches.size(), 4u);
    EXPECT_EQ(data.Matches[0].Player1.Avatar.AvatarId, winners[0]);
    EXPECT_EQ(data.Matches[0].Player2.Avatar.AvatarId, winners[1]);
    // Wins count within one match, so a winner enters the next round at 0 and not at 3.
    EXPECT_EQ(data.Matches[0].Player1.Wins, 0);
    EXPECT_EQ(data.InactivePlayerIds, losers) << "a new round keeps the knocked-out";
    for (const char* label : {"2ος Γύρος"})
        EXPECT_EQ(TournamentCities::RoundLabel(static_cast<int>(data.ActivePlayerIds.size())),
                  label);
}

TEST_F(TournamentBracket, AWholeTournamentEndsWithOneWinnerFoundByItsId) {
    engine::Random::Seed(11);
    TournamentGameData data = MakeData();
    ASSERT_TRUE(data.StartNewTournament(TournamentCity::Kairo, HumanSlots(1), prefs()));
    // The human's matches are simulated here as well: only the bracket is tested.
    data.HumanPlayers[0].PlayerType = PlayerType::Automatic;
    data.HumanPlayers[0].PlayerSkills = PlayerSkills::Level_3;
    // StartNewTournament has already built the first round, so the matches are built again for the
    // human's new type and skill to reach them.
    data.CreateMatches(true);
    const std::string labels[] = {"1ος Γύρος", "2ος Γύρος", "Ημιτελικοί", "Τελικός"};
    // The label is read before the round is played, when the active ids number 16, 8, 4 and then
    // 2. After the final one id is left, and CreateMatches has nobody to pair it with.
    for (const std::string& label : labels) {
        EXPECT_EQ(TournamentCities::RoundLabel(static_cast<int>(data.ActivePlayerIds.size())),
                  label);
        FinishRound(data);
        data.ResetMatches();
        data.CreateMatches();
    }
    ASSERT_EQ(data.ActivePlayerIds.size(), 1u);
    EXPECT_TRUE(data.Matches.empty());
    // The losers gather over the rounds: 8 + 4 + 2 + 1 = 15.
    EXPECT_EQ(data.InactivePlayerIds.size(), 15u);
    ASSERT_NE(data.GetWinnerPlayer(), nullptr);
    EXPECT_EQ(data.GetWinnerPlayer()->Avatar.AvatarId, data.ActivePlayerIds[0]);
}

// Checks the border of the id ranges from both sides: 16 is looked up among HumanPlayers and 17
// among Players.
TEST_F(TournamentBracket, IdsUpTo16AreHumansAndAbove16Computers) {
    TournamentGameData data = MakeData();
    TournamentPlayerData human;
    human.Avatar = {"Άνθρωπος", 16};
    data.HumanPlayers.push_back(human);
    data.Players.emplace_back(Vortanas::Avatar{"Υπολογιστής", 17}, PlayerSkills::Level_4);
    // This entry in Players also carries 16. A lookup that searched the computer players for that
    // id would return it in place of the human.
    data.Players.emplace_back(Vortanas::Avatar{"Ψεύτικος", 16}, PlayerSkills::Level_4);
    for (const int id : {16, 17}) {
        data.ActivePlayerIds = {id};
        ASSERT_NE(data.GetWinnerPlayer(), nullptr);
        EXPECT_EQ(data.GetWinnerPlayer()->Avatar.AvatarName, id == 16 ? "Άνθρωπος" : "Υπολογιστής");
    }
    data.ActivePlayerIds = {16, 40};
    data.CreateMatches();
    EXPECT_TRUE(data.Matches.empty()) << "a pairing with an unknown id is skipped";
    // With no active id left there is no winner, and the result is null, so callers have to test
    // it.
    data.ActivePlayerIds.clear();
    EXPECT_EQ(data.GetWinnerPlayer(), nullptr);
}

TEST_F(TournamentBracket, ASimulatedGameIsBookedAndAFinishedMatchGetsNoFourthWin) {
    engine::Random::Seed(5);
    TournamentMatchData match(TournamentPlayerData({"Α", 17}, PlayerSkills::Level_5),
                              TournamentPlayerData({"Β", 18}, PlayerSkills::Level_1));
    int games = 0;
    // PlayOneGame returns true for a game it has booked and false once the match is over. The loop
    // therefore counts the booked games: 3 for a 3-0, 5 for a 3-2.
    while (match.PlayOneGame({"ΖΩΑ", "ΜΥΓΑ ΤΣΕ*ΤΣΕ"}))
        ++games;
    EXPECT_TRUE(match.IsGameOver());
    EXPECT_GE(games, 3);
    EXPECT_LE(games, 5);
    // Every game gives exactly one win, so a drawn or unbooked game would break this sum.
    EXPECT_EQ(match.Player1.Wins + match.Player2.Wins, games);
    EXPECT_EQ(match.Player1.TotalWins, match.Player1.Wins);
    EXPECT_EQ(std::max(match.Player1.Wins, match.Player2.Wins), 3);
    EXPECT_FALSE(match.PlayOneGame({"ΖΩΑ", "ΜΥΓΑ"}));
    EXPECT_EQ(std::max(match.Player1.Wins, match.Player2.Wins), 3);
    const TournamentPlayerData& winner = match.Player1.Wins == 3 ? match.Player1 : match.Player2;
    EXPECT_GE(winner.TotalScore, 3 * 25) << "every win books at least 25";
}

TEST_F(TournamentBracket, LettersOfAGameLeaveThePuzzleListsAndBothPlans) {
    TournamentGameData data = MakeData();
    ASSERT_TRUE(data.StartNewTournament(TournamentCity::Athens, HumanSlots(1), prefs()));
    // InitWith splits the puzzle into its distinct letters in order of first appearance. The space
    // is dropped, while the star is kept among the consonants.
    data.InitWith("ΖΩΑ", "ΜΥΓΑ ΤΣΕ*ΤΣΕ");
    EXPECT_EQ(data.VowelsOfPuzzle, (std::vector<std::string>{"Υ", "Α", "Ε"}));
    EXPECT_EQ(data.ConsonantsOfPuzzle, (std::vector<std::string>{"Μ", "Γ", "Τ", "Σ", "*"}));
    data.AddUsedCharacter("Τ");
    // Calling the same letter again must change nothing, neither add a second entry nor remove
    // another consonant.
    data.AddUsedCharacter("Τ");
    EXPECT_EQ(data.UsedCharacters, std::vector<std::string>{"Τ"});
    EXPECT_EQ(data.ConsonantsOfPuzzle, (std::vector<std::string>{"Μ", "Γ", "Σ", "*"}));
    for (const TournamentPlayerData* player :
         {&data.CurrentMatch()->Player1, &data.CurrentMatch()->Player2}) {
        // Plans belong to computer players, so a human in the current match is skipped. Which of
        // the two it is depends on the draw.
        if (player->PlayerType != PlayerType::Automatic)
            continue;
        EXPECT_EQ(std::count(player->Consonants.begin(), player->Consonants.end(), "Τ"), 0);
        // Without this check an empty plan would also satisfy the count of 0 above.
        EXPECT_FALSE(player->Consonants.empty());
    }
}

TEST_F(TournamentBracket, ASavedTournamentReadsBackMidRound) {
    engine::Random::Seed(9);
    TournamentGameData data = MakeData();
    ASSERT_TRUE(data.StartNewTournament(TournamentCity::Sydney, HumanSlots(3), prefs()));
    // The state is deliberately uneven: match 2 stands at 2-1, match 5 is finished, and the
    // current index points away from its default, so a field lost on the way to the file shows up.
    data.Matches[2].Player1.Wins = 2;
    data.Matches[2].Player2.Wins = 1;
    data.Matches[5].Player2.Wins = 3;
    data.CurrentMatchIndex = 2;
    ASSERT_TRUE(data.SaveToFile());
    TournamentGameData read = MakeData();
    ASSERT_TRUE(read.LoadFromFile());
    // Comparing the two JSON texts covers each field that is written, without naming them one by
    // one.
    EXPECT_EQ(read.ToJson(), data.ToJson());
    EXPECT_EQ(read.CurrentMatchIndex, 2);
    EXPECT_EQ(read.CurrentMatch()->Player1.Wins, 2);
    EXPECT_TRUE(read.Matches[5].IsGameOver());
    EXPECT_EQ(read.TournamentCity, TournamentCity::Sydney);
    const std::string json = data.ToJson();
    // These lines pin the order of the keys in the file. A find that fails returns npos, the
    // largest value, so a missing key on the left fails as well, and the last comparison is a
    // plain check for presence.
    EXPECT_LT(json.find("\"IsUnlocked\""), json.find("\"TournamentCity\""));
    EXPECT_LT(json.find("\"Matches\""), json.find("\"Category\""));
    EXPECT_LT(json.find("\"ConsonantsOfPuzzle\""), std::string::npos);
}

TEST_F(TournamentBracket, ADamagedSaveFileIsNoTournamentAndIsMovedAside) {
    engine::Random::Seed(9);
    TournamentGameData good = MakeData();
    ASSERT_TRUE(good.StartNewTournament(TournamentCity::Athens, HumanSlots(1), prefs()));
    const std::string sound = good.ToJson();
    // Changes the first occurrence of `from` in the sound text. If `from` is not there the test
    // fails, since otherwise an undamaged file would be taken for the damaged case.
    const auto with = [&sound](const std::string& from, const std::string& to) {
        std::string text = sound;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Writes the active ids as a JSON list with the first one replaced.
    // ids(good.ActivePlayerIds[0]) reproduces the list as it stands in the file, and ids(99) is
    // the same list with an id that no player has.
    const auto ids = [&good](int first) {
        std::string list = "[" + std::to_string(first);
        for (std::size_t i = 1; i < good.ActivePlayerIds.size(); ++i)
            list += "," + std::to_string(good.ActivePlayerIds[i]);
        return list + "]";
    };
    // A copied player makes seventeen entries in Players, written by ToJson itself, so the text is
    // well formed and just the count is wrong.
    TournamentGameData crowded = good;
    crowded.Players.push_back(crowded.Players[0]);
    const std::string seventeen = crowded.ToJson();
    TournamentGameData nobody = good;
    nobody.HumanPlayers.clear();
    struct Case {
        const char* name;
        std::string text;
    };
    // After the first two rows the texts are still valid JSON and must be refused for what they
    // contain. In "no matches" the old list is moved under the key X, which leaves Matches empty
    // without breaking the brackets.
    const Case cases[] = {
        {"not JSON", "PlayerTM"},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"current match outside", with("\"CurrentMatchIndex\":0", "\"CurrentMatchIndex\":8")},
        {"negative current match", with("\"CurrentMatchIndex\":0", "\"CurrentMatchIndex\":-1")},
        {"an id with no player", with("\"ActivePlayerIds\":" + ids(good.ActivePlayerIds[0]),
                                      "\"ActivePlayerIds\":" + ids(99))},
        {"more than sixteen players", seventeen},
        {"no human player", nobody.ToJson()},
        {"city outside", with("\"TournamentCity\":1", "\"TournamentCity\":6")},
        {"city none", with("\"TournamentCity\":1", "\"TournamentCity\":0")},
        {"wins above three", with("\"Wins\":0", "\"Wins\":4")},
        {"skill outside", with("\"PlayerSkills\":5", "\"PlayerSkills\":9")},
        {"no matches", with("\"Matches\":[", "\"Matches\":[],\"X\":[")},
        {"a letter of two", with("\"UsedCharacters\":[]", "\"UsedCharacters\":[\"ΑΒ\"]")},
        {"a match round outside", with("\"Round\":0", "\"Round\":-7")},
        {"a rank outside", with("\"PlayerRank\":0", "\"PlayerRank\":9")},
        {"a score beyond the bound", with("\"RoundScore\":0", "\"RoundScore\":2000000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be written anew for every case, because reading a damaged one moves it
        // away from its name.
        WriteSave(c.text);
        TournamentGameData data = MakeData();
        EXPECT_FALSE(data.HasSavedGame());
        EXPECT_FALSE(data.LoadFromFile());
        EXPECT_EQ(data.TournamentCity, TournamentCity::None) << "the asset is unchanged";
        EXPECT_FALSE(std::filesystem::exists(PathOf(GameKeys::PLAYER_TM_SAVE_FILE)));
    }
    // The counter-check: a reader that refused every file would pass the whole table above.
    WriteSave(sound);
    EXPECT_TRUE(MakeData().HasSavedGame()) << "the sound file itself reads";
}

TEST_F(TournamentBracket, WinningACityWritesItsTrophyAndOpensTheNext) {
    struct Case {
        TournamentCity city;
        const char* trophy;
        const char* opened;
    };
    // Each row's opened city is the next row's winner, from Athens through to Rome. Rome has no
    // row of its own because nothing follows it.
    const Case cases[] = {
        {TournamentCity::Athens, "ATHENS_TROPHY", "PARIS_TOURNAMENT"},
        {TournamentCity::Paris, "PARIS_TROPHY", "KAIRO_TOURNAMENT"},
        {TournamentCity::Kairo, "KAIRO_TROPHY", "SYDNEY_TOURNAMENT"},
        {TournamentCity::Sydney, "SYDNEY_TROPHY", "LONDON_TOURNAMENT"},
        {TournamentCity::London, "LONDON_TROPHY", "ROME_TOURNAMENT"},
    };
    for (const Case& c : cases) {
        // Cleared for every row, so a key written for the city before cannot satisfy the checks.
        prefs().DeleteAll();
        TournamentCities::UnlockNextTournament(prefs(), c.city);
        EXPECT_EQ(prefs().GetInt(c.trophy), 1);
        EXPECT_EQ(prefs().GetInt(c.opened), 1);
        // Leaves the next city open with the trophy missing. RepairTrophies must conclude from the
        // open city that the one before it was won.
        prefs().DeleteKey(c.trophy);
        TournamentCities::RepairTrophies(prefs());
        EXPECT_TRUE(prefs().HasKey(c.trophy)) << "repaired from " << c.opened;
    }
    // With no keys stored Athens is open and Paris and Rome are closed, so the first city needs no
    // key to be entered.
    prefs().DeleteAll();
    EXPECT_TRUE(TournamentCities::IsOpen(prefs(), TournamentCity::Athens));
    EXPECT_FALSE(TournamentCities::IsOpen(prefs(), TournamentCity::Paris));
    EXPECT_FALSE(TournamentCities::IsOpen(prefs(), TournamentCity::Rome));
}

TEST_F(TournamentBracket, CityAndRoundLabels) {
    // Besides the real cities, None and the number 42, which names no city, must give an empty
    // label.
    const std::pair<TournamentCity, const char*> cities[] = {
        {TournamentCity::Athens, "Αθήνα"},   {TournamentCity::Paris, "Παρίσι"},
        {TournamentCity::Kairo, "Κάιρο"},    {TournamentCity::Sydney, "Σίδνεϊ"},
        {TournamentCity::London, "Λονδίνο"}, {TournamentCity::Rome, "Ρώμη"},
        {TournamentCity::None, ""},          {static_cast<TournamentCity>(42), ""}};
    for (const auto& [city, label] : cities)
        EXPECT_EQ(TournamentCities::CityLabel(city), label);
    // The label goes by the number of players still in. A count that is no round, such as 3 or 0,
    // gives an empty text.
    const std::pair<int, const char*> rounds[] = {
        {16, "1ος Γύρος"}, {8, "2ος Γύρος"}, {4, "Ημιτελικοί"}, {2, "Τελικός"}, {1, "Τέλος"},
        {3, ""},           {0, ""}};
    for (const auto& [active, label] : rounds)
        EXPECT_EQ(TournamentCities::RoundLabel(active), label);
}

}  // namespace
