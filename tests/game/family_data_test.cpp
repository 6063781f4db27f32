// The family game state: turn order, openers, skills, round resets, letters,
// computer plans and the save file "PlayerFM.txt", damaged ones included.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeStats.h"
#include "support/Harness.h"

namespace {

using Vortanas::BoosterStatus;
using Vortanas::FamilyGameData;
using Vortanas::FamilyPlayer;
using Vortanas::GameKeys;
using Vortanas::GameMode;
using Vortanas::PlayerSkills;
using Vortanas::PlayerType;

// Drives the family game state without any scene: starting a game, passing the turn, using
// letters, and saving and loading. StartNewGame fixes the turn order but leaves no current player;
// SetCurrentPlayer then chooses the opener from the round, and InitWith sets the puzzle and the
// computer players' letter plans. CurrentPlayer points into the Players list, while CurrentIndex
// counts within ActivePlayerIDs, so the two lists may be ordered differently. The save tests share
// the harness's data directory with the game under test.
FamilyPlayer MakePlayer(int id, PlayerType type = PlayerType::Human, std::string name = "") {
    FamilyPlayer player;
    player.Avatar = {name.empty() ? "P" + std::to_string(id) : name, id};
    player.Type = type;
    return player;
}

// All of these are human and named after their id, so id 20 becomes "P20" here and gets no
// computer skills. The damaged-file test relies on those names.
std::vector<FamilyPlayer> MakePlayers(std::vector<int> ids) {
    std::vector<FamilyPlayer> players;
    for (int id : ids)
        players.push_back(MakePlayer(id));
    return players;
}

// The harness must stay declared before the game: members are built in that order, and the game is
// constructed from the harness's data directory.
struct FamilyDataTest : ::testing::Test {
    testing_support::Harness harness;
    FamilyGameData game{harness.runtime().dataDirectory()};
    const engine::DataDirectory& Files() { return harness.runtime().dataDirectory(); }
};

TEST_F(FamilyDataTest, TurnOrderNeverPutsANewPlayerLast) {
    std::map<std::vector<int>, int> orders;
    for (int seed = 0; seed < 400; ++seed) {
        // Seeding before each pair of games makes the 400 draws the same on every run, so the
        // counts below cannot vary by chance.
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        game.StartNewGame(MakePlayers({1, 2}), 3, GameMode::Offline);
        EXPECT_EQ(game.ActivePlayerIDs, (std::vector<int>{2, 1}));
        game.StartNewGame(MakePlayers({1, 2, 3}), 3, GameMode::Offline);
        ++orders[game.ActivePlayerIDs];
        EXPECT_EQ(game.CurrentIndex, 0);
        EXPECT_EQ(game.CurrentPlayer, nullptr);
    }
    // With three players just two orders may occur, and in both the player listed first plays
    // last.
    ASSERT_EQ(orders.size(), 2u);
    const int cba = orders[{3, 2, 1}];
    const int bca = orders[{2, 3, 1}];
    EXPECT_EQ(cba + bca, 400);
    // An even split would give 200 each; 150 leaves wide room while still catching a choice that
    // favours one order.
    EXPECT_GT(cba, 150);
    EXPECT_GT(bca, 150);
}

TEST_F(FamilyDataTest, PuzzlesAreOpenedInRotationAndTheTurnPasses) {
    game.StartNewGame(MakePlayers({4, 5, 6}), 4, GameMode::Offline);
    std::vector<int> openers;
    // The opener moves on by one place each round and wraps: with three players, rounds 1 to 4
    // open at 0, 1, 2 and 0.
    for (int round = 1; round <= 4; ++round) {
        game.Round = round;
        game.SetCurrentPlayer();
        openers.push_back(game.CurrentIndex);
        ASSERT_NE(game.CurrentPlayer, nullptr);
        // The index is looked up in the turn order, not in Players, so the pointer has to be
        // matched by avatar id.
        EXPECT_EQ(game.CurrentPlayer->Avatar.AvatarId,
                  game.ActivePlayerIDs[static_cast<std::size_t>(game.CurrentIndex)]);
    }
    EXPECT_EQ(openers, (std::vector<int>{0, 1, 2, 0}));
    std::vector<int> turns;
    // Round 4 left the index at 0, so four passes give 1, 2, 0 and 1.
    for (int i = 0; i < 4; ++i) {
        game.NextPlayer();
        turns.push_back(game.CurrentIndex);
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(game.GetCurrentPlayerName(), "P" + std::to_string(game.ActivePlayerIDs[1]));

    FamilyGameData empty(Files());
    // Without players there is nobody to choose: the index becomes -1, and the getters must answer
    // with empty values instead of following the null pointer.
    empty.SetCurrentPlayer();
    EXPECT_EQ(empty.CurrentIndex, -1);
    EXPECT_EQ(empty.CurrentPlayer, nullptr);
    EXPECT_EQ(empty.GetCurrentPlayerName(), "");
    EXPECT_EQ(empty.GetCurrentPlayerType(), PlayerType::Unknown);
    EXPECT_EQ(empty.AI_GetConsonant(), "");
}

TEST_F(FamilyDataTest, SkillsFromTheAvatarIdOfComputerPlayers) {
    const struct {
        int id;
        PlayerType type;
        PlayerSkills skills;
    } cases[] = {{20, PlayerType::Automatic, PlayerSkills::Level_5},
                 {21, PlayerType::Automatic, PlayerSkills::Level_1},
                 {24, PlayerType::Automatic, PlayerSkills::Level_4},
                 {20, PlayerType::Human, PlayerSkills::Unknown}};
    // The rows fit a cycle of five ids, 21 giving Level_1, 24 Level_4 and 20 Level_5. The last row
    // repeats id 20 as a human, so the type matters before the id does.
    for (const auto& c : cases)
        EXPECT_EQ(MakePlayer(c.id, c.type).Skills(), c.skills) << c.id;
}

TEST_F(FamilyDataTest, ResetRoundDataKeepsAnEnabledJackpotAndOtherPlayersAreReset) {
    game.StartNewGame(MakePlayers({1, 2}), 2, GameMode::Offline);
    game.SetCurrentPlayer();
    for (FamilyPlayer& player : game.Players) {
        player.RoundScore = 900;
        player.DoubleScore = BoosterStatus::Ready;
        player.SecondChange = BoosterStatus::Ready;
        player.Jackpot =
            player.Avatar.AvatarId == 1 ? BoosterStatus::Enabled : BoosterStatus::Ready;
    }
    // Two players are ordered {2, 1}, so player 2 is current and player 1 is the one reset. The
    // round score and double score go, while the second chance and an enabled jackpot stay.
    game.ResetOtherPlayers();
    const FamilyPlayer& current = *game.CurrentPlayer;
    EXPECT_EQ(current.RoundScore, 900);
    for (const FamilyPlayer& player : game.Players) {
        // Comparing addresses works because CurrentPlayer points at an element of this same list.
        if (&player == &current)
            continue;
        EXPECT_EQ(player.RoundScore, 0);
        EXPECT_EQ(player.DoubleScore, BoosterStatus::Disabled);
        EXPECT_EQ(player.SecondChange, BoosterStatus::Ready);
        EXPECT_EQ(player.Jackpot,
                  player.Avatar.AvatarId == 1 ? BoosterStatus::Enabled : BoosterStatus::Disabled);
    }
}

TEST_F(FamilyDataTest, NobodyCanBuyVowel) {
    game.StartNewGame(MakePlayers({1, 2}), 2, GameMode::Offline);
    // One point short of the price is not enough, while exactly 2500 is. A single player who can
    // pay makes the answer false.
    game.Players[0].RoundScore = 2499;
    game.Players[1].RoundScore = 0;
    EXPECT_TRUE(game.NobodyCanBuyVowel(GameKeys::BUY_VOWEL_COST_FAMILY_MODE));
    game.Players[1].RoundScore = 2500;
    EXPECT_FALSE(game.NobodyCanBuyVowel(GameKeys::BUY_VOWEL_COST_FAMILY_MODE));
}

TEST_F(FamilyDataTest, AUsedLetterLeavesThePuzzleAndEveryPlan) {
    game.StartNewGame({MakePlayer(1), MakePlayer(20, PlayerType::Automatic),
                       MakePlayer(23, PlayerType::Automatic)},
                      2, GameMode::Offline);
    // Only the computer players receive plans, each with all 17 consonants and 7 vowels. The
    // puzzle's own letters come from the second text alone, once each in order of first
    // appearance, so "ΣΙΓΑ ΣΙΓΑ" leaves Σ, Γ and Ι, Α.
    game.InitWith("ΠΑΡΟΙΜΙΕΣ", "ΣΙΓΑ ΣΙΓΑ");
    EXPECT_TRUE(game.Players[0].Consonants.empty());
    EXPECT_EQ(game.Players[1].Consonants.size(), 17u);
    EXPECT_EQ(game.Players[2].Vowels.size(), 7u);
    EXPECT_EQ(game.ConsonantsOfPuzzle, (std::vector<std::string>{"Σ", "Γ"}));
    EXPECT_EQ(game.VowelsOfPuzzle, (std::vector<std::string>{"Ι", "Α"}));

    // The second pass uses the same letter again and must change nothing, so Σ is not listed twice
    // among the used ones.
    for (int twice = 0; twice < 2; ++twice) {
        game.AddUsedCharacter("Σ");
        EXPECT_EQ(game.ConsonantsOfPuzzle, std::vector<std::string>{"Γ"});
        EXPECT_EQ(game.UsedCharacters, std::vector<std::string>{"Σ"});
        for (const FamilyPlayer& player : game.Players) {
            EXPECT_EQ(std::count(player.Consonants.begin(), player.Consonants.end(), "Σ"), 0);
        }
    }
    // A letter counts as existing only while it is still to be found, so Σ is gone although the
    // puzzle contains it. Γ, Ι and Α remain, hence the puzzle is not solved yet.
    EXPECT_FALSE(game.IsExistsCharacter("Σ"));
    EXPECT_TRUE(game.IsExistsCharacter("Γ"));
    EXPECT_FALSE(game.HasPuzzleSolved());
}

TEST_F(FamilyDataTest, AComputerLetterIsTakenOutOfEveryPlan) {
    game.StartNewGame(
        {MakePlayer(20, PlayerType::Automatic), MakePlayer(23, PlayerType::Automatic)}, 2,
        GameMode::Automatic);
    game.SetCurrentPlayer();
    game.InitWith("ΦΑΓΗΤΟ", "ΜΟΥΣΑΚΑΣ");
    // Copied before the call, because AI_GetConsonant removes the letter it returns from the plan.
    const std::string first = game.CurrentPlayer->Consonants.front();
    EXPECT_EQ(game.AI_GetConsonant(), first);
    const std::string vowel = game.CurrentPlayer->Vowels.front();
    EXPECT_EQ(game.AI_GetVowel(), vowel);
    for (const FamilyPlayer& player : game.Players) {
        // One of 17 consonants is gone from both plans, also from that of the player who is not on
        // turn.
        EXPECT_EQ(player.Consonants.size(), 16u);
        EXPECT_EQ(std::count(player.Consonants.begin(), player.Consonants.end(), first), 0);
        EXPECT_EQ(std::count(player.Vowels.begin(), player.Vowels.end(), vowel), 0);
    }
    // An exhausted plan gives an empty string, which a caller has to handle as no letter.
    game.CurrentPlayer->Consonants.clear();
    EXPECT_EQ(game.AI_GetConsonant(), "");
}

TEST_F(FamilyDataTest, SavingAndReadingMidPuzzleGivesBackTheSameGame) {
    game.StartNewGame({MakePlayer(3, PlayerType::Human, "Μαρία"),
                       MakePlayer(20, PlayerType::Automatic, "Ευαγγελία"), MakePlayer(8)},
                      5, GameMode::Offline);
    // Round 2 makes the second player in the turn order open, so the saved index is 1 and not the
    // default start.
    game.Round = 2;
    game.SetCurrentPlayer();
    game.InitWith("ΤΑΙΝΙΕΣ", "Ο ΝΟΝΟΣ");
    game.AddUsedCharacter("Ν");
    game.SetRoundScore(1500);
    game.SetJackpot(BoosterStatus::Enabled);
    game.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    game.Players[1].GameScore = 4200;
    ASSERT_TRUE(game.SaveToFile());
    const std::string text = *Files().ReadAllText(GameKeys::PLAYER_FM_SAVE_FILE);
    // Searching backwards from position 0 can match only at the very start, so this pins the order
    // of the first keys and the numbers written for the enums.
    EXPECT_EQ(text.rfind("{\"CurrentScene\":\"FamilyModeScene\",\"GameMode\":1,\"GameState\":0,"
                         "\"WheelType\":0,\"IsNewGame\":true,\"Round\":2,\"TotalRounds\":5,"
                         "\"CurrentPlayer\":{\"Avatar\":{\"AvatarName\":",
                         0),
              0u)
        << text;

    FamilyGameData read(Files());
    ASSERT_TRUE(read.LoadFromFile());
    // Comparing the two JSON texts covers every saved field at once; the turn order and the
    // pointer are then checked on the objects themselves.
    EXPECT_EQ(read.ToJson(), game.ToJson());
    EXPECT_EQ(read.ActivePlayerIDs, game.ActivePlayerIDs);
    EXPECT_EQ(read.CurrentIndex, 1);
    ASSERT_NE(read.CurrentPlayer, nullptr);
    // The offset of the current player in the saved game is applied to the loaded list, so the
    // pointer must aim at the loaded game's own element. A detached copy would lose the score set
    // below.
    EXPECT_EQ(read.CurrentPlayer, &read.Players[0] + (game.CurrentPlayer - &game.Players[0]));
    read.SetGameScore(777);
    EXPECT_EQ(read.CurrentPlayer->GameScore, 777);
    EXPECT_EQ(
        read.Players[static_cast<std::size_t>(game.CurrentPlayer - &game.Players[0])].GameScore,
        777);

    // Copies keep their own current player.
    FamilyGameData copy = read;
    // A plainly copied pointer would still aim into the other object's list, so the address must
    // lie between the first and last player of the copy.
    ASSERT_NE(copy.CurrentPlayer, nullptr);
    EXPECT_GE(copy.CurrentPlayer, &copy.Players.front());
    EXPECT_LE(copy.CurrentPlayer, &copy.Players.back());
}

TEST_F(FamilyDataTest, DamagedSaveFilesAreTreatedAsAbsent) {
    game.StartNewGame(MakePlayers({3, 20}), 3, GameMode::Offline);
    game.SetCurrentPlayer();
    game.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    const std::string sound = game.ToJson();
    // Takes the last match because the file writes CurrentPlayer ahead of the Players list and P20
    // is the current player: the id edit must hit the entry in the list. A pattern that is not
    // found is reported instead of passing unnoticed.
    const auto with = [&sound](const std::string& from, const std::string& to) {
        std::string text = sound;
        const auto at = text.rfind(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // A game of nobody: the round would spin the wheel by itself for ever.
    FamilyGameData nobody(Files());
    // Rounds and scene are filled in so that the lack of players is what this case tests.
    nobody.TotalRounds = 3;
    nobody.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    // Each edit spoils one thing in a file that otherwise loads. Players 3 and 20 give the turn
    // order [20,3], so index 2 is one past its end, and round 5 exceeds the 3 rounds of the game.
    // The last case puts three players in front of the two, with ids that are themselves in range.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no players", nobody.ToJson()},
        {"not JSON", "{\"CurrentScene\":"},
        {"empty", ""},
        {"wrong type", with("\"Round\":1", "\"Round\":\"1\"")},
        {"id outside 0 to 32",
         with("\"AvatarName\":\"P20\",\"AvatarId\":20", "\"AvatarName\":\"P20\",\"AvatarId\":40")},
        {"duplicate ids", with("\"ActivePlayerIDs\":[20,3]", "\"ActivePlayerIDs\":[20,20]")},
        {"an id with no player", with("\"ActivePlayerIDs\":[20,3]", "\"ActivePlayerIDs\":[20,9]")},
        {"turn order too short", with("\"ActivePlayerIDs\":[20,3]", "\"ActivePlayerIDs\":[20]")},
        {"index outside the turn order", with("\"CurrentIndex\":0", "\"CurrentIndex\":2")},
        {"negative index", with("\"CurrentIndex\":0", "\"CurrentIndex\":-1")},
        {"game mode 9", with("\"GameMode\":1", "\"GameMode\":9")},
        {"no scene to go on with",
         with("\"CurrentScene\":\"FamilyModeScene\"", "\"CurrentScene\":\"\"")},
        {"another mode's scene",
         with("\"CurrentScene\":\"FamilyModeScene\"", "\"CurrentScene\":\"SinglePlayer\"")},
        {"round past the game", with("\"Round\":1", "\"Round\":5")},
        {"a word for a letter", with("\"UsedCharacters\":[]", "\"UsedCharacters\":[\"ΑΒ\"]")},
        {"five players", with("\"Players\":[",
                              "\"Players\":[{\"Avatar\":{\"AvatarId\":30}},{\"Avatar\":{"
                              "\"AvatarId\":31}},{\"Avatar\":{\"AvatarId\":32}},")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Files().WriteAllText(GameKeys::PLAYER_FM_SAVE_FILE, c.text));
        FamilyGameData read(Files());
        // These values mark the object, so the checks after the failed load can show that it left
        // the state untouched.
        read.Round = 4;
        read.TotalRounds = 6;
        EXPECT_FALSE(read.HasSavedGame()) << c.name;
        EXPECT_FALSE(Files().Exists(GameKeys::PLAYER_FM_SAVE_FILE)) << c.name;
        EXPECT_TRUE(Files().Exists(FamilyGameData::DAMAGED_SAVE_FILE)) << c.name;
        // Written again because HasSavedGame has already moved the damaged file aside, and
        // LoadFromFile has to meet it on its own.
        ASSERT_TRUE(Files().WriteAllText(GameKeys::PLAYER_FM_SAVE_FILE, c.text));
        EXPECT_FALSE(read.LoadFromFile()) << c.name;
        EXPECT_EQ(read.Round, 4) << c.name;
        EXPECT_TRUE(read.Players.empty()) << c.name;
    }
    // The unedited text must load, which shows that the edits caused the refusals above.
    ASSERT_TRUE(Files().WriteAllText(GameKeys::PLAYER_FM_SAVE_FILE, sound));
    FamilyGameData read(Files());
    EXPECT_TRUE(read.LoadFromFile());
}

TEST_F(FamilyDataTest, ResetGameKeepsThePlayers) {
    game.StartNewGame(MakePlayers({3, 20}), 3, GameMode::Offline);
    game.SetCurrentPlayer();
    game.InitWith("Κ", "ΑΒ");
    // The turn order, the current player and the puzzle are cleared together, so nothing left over
    // points at an old turn, while the two player entries stay.
    game.ResetGame();
    EXPECT_EQ(game.Players.size(), 2u);
    EXPECT_TRUE(game.ActivePlayerIDs.empty());
    EXPECT_EQ(game.CurrentPlayer, nullptr);
    EXPECT_EQ(game.GameMode, GameMode::Single);
    EXPECT_EQ(game.TotalRounds, 0);
    EXPECT_TRUE(game.IsNewGame);
    EXPECT_TRUE(game.Puzzle.empty());
    EXPECT_TRUE(game.VowelsOfPuzzle.empty());
}

TEST_F(FamilyDataTest, BestScoreInThePreferences) {
    engine::Preferences& preferences = harness.runtime().preferences();
    Vortanas::FamilyModeStats stats(preferences);
    stats.Load();
    EXPECT_EQ(stats.BestScore, 0);
    stats.BestScore = 15300;
    stats.Save();
    // A second Preferences object reads the directory afresh, so the score is found only if Save
    // really wrote it to disk.
    engine::Preferences disk(Files());
    EXPECT_EQ(disk.GetInt(Vortanas::FamilyModeStats::keyFamilyBestScore, 0), 15300);
}

}  // namespace
