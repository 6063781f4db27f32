// The single-player asset as a record: its save-file bytes, a new game, the letter
// lists, the diamonds and the best score in the preferences store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "single/SingleModeStats.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"

namespace {

using Vortanas::BoosterStatus;
using Vortanas::GameKeys;
using Vortanas::SinglePlayerData;

// Follows the single-player record along its two ways of storing things: the fields as compact
// JSON in a save file, and the diamonds and best score in the preferences. File tests fill a
// record, save it, and then look at the raw bytes or load them into a second record. The letter
// tests move called letters out of the lists of remaining ones until the puzzle counts as solved.
// This text pins key order, number form and defaults at once, so adding, renaming or reordering a
// saved field means changing it as well.
constexpr char kNewGameBytes[] =
    R"({"TEST_INDEX":0,"CurrentScene":"","GameState":0,"WheelType":0,"ContinueGame":false,)"
    R"("IsBoosterSceneReady":false,"HasBoosterWheelTurned":false,"Round":1,"RoundScore":0,)"
    R"("GameScore":0,"Spins":5,"DoubleScore":0,"SecondChange":0,"TripleScore":0,)"
    R"("RandomConsonant":0,"RandomVowel":0,"Jackpot":0,"Balader":0,"Category":"","Puzzle":"",)"
    R"("UsedCharacters":[],"VowelsOfPuzzle":[],"ConsonantsOfPuzzle":[]})";

class SingleDataTest : public ::testing::Test {
protected:
    engine::Runtime& runtime() { return harness.runtime(); }
    // Records made here share the harness's preferences and data directory, so a second one can
    // read back what the first one stored.
    SinglePlayerData MakeData() {
        return SinglePlayerData(runtime().preferences(), runtime().dataDirectory());
    }
    // A file that cannot be read gives an empty text, and the comparison in the test then fails
    // with a readable message.
    std::string FileBytes() {
        return engine::ReadFile(harness.dataDir() / GameKeys::PLAYER_SM_SAVE_FILE).value_or("");
    }
    /// A game in the middle of a puzzle, every field away from its new-game value.
    void FillMidPuzzle(SinglePlayerData& data) {
        data.CurrentScene = GameKeys::SINGLE_PLAYER_SCENE;
        data.GameState = Vortanas::GameState::PickConsonant;
        data.WheelType = Vortanas::WheelType::Booster;
        data.ContinueGame = true;
        data.HasBoosterWheelTurned = true;
        data.Round = 4;
        data.RoundScore = 4500;
        data.GameScore = 12000;
        data.Spins = 3;
        data.DoubleScore = BoosterStatus::Ready;
        data.SecondChange = BoosterStatus::Enabled;
        data.Balader = BoosterStatus::Ready;
        data.Category = "ΖΩΑ";
        data.Puzzle = "ΠΡΩΤΕΪΝΗ";
        data.UsedCharacters = {"Σ", "Ϊ"};
        data.VowelsOfPuzzle = {"Ω", "Ε"};
        data.ConsonantsOfPuzzle = {"Π", "Ρ"};
    }

    testing_support::Harness harness;
};

TEST_F(SingleDataTest, NewGameFileBytesAreCompactJsonInDeclarationOrder) {
    SinglePlayerData data = MakeData();
    FillMidPuzzle(data);
    // Resetting a filled record shows that the bytes come from ResetGame and not from the values
    // the fields were built with.
    data.ResetGame();
    ASSERT_TRUE(data.SaveToFile());
    // Exact equality also rules out a byte-order mark and a newline at the end of the file.
    EXPECT_EQ(FileBytes(), kNewGameBytes);
    EXPECT_EQ(data.ToJson(), kNewGameBytes);
}

TEST_F(SingleDataTest, GreekLettersAndEnumerationsAreWrittenAsSuch) {
    SinglePlayerData data = MakeData();
    FillMidPuzzle(data);
    ASSERT_TRUE(data.SaveToFile());
    const std::string bytes = FileBytes();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Enumerations are written as their numbers: PickConsonant is 4 and the Booster wheel is
    // 2.
    EXPECT_EQ(bytes.rfind("{\"TEST_INDEX\":0,\"CurrentScene\":\"SinglePlayer\",\"GameState\":4,"
                          "\"WheelType\":2,\"ContinueGame\":true,",
                          0),
              0u)
        << bytes;
    EXPECT_NE(bytes.find("\"DoubleScore\":1,\"SecondChange\":2,\"TripleScore\":0,"),
              std::string::npos);
    EXPECT_NE(bytes.find("\"UsedCharacters\":[\"Σ\",\"Ϊ\"]"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    // No escape sequences means that the Greek letters stand in the file as plain UTF-8.
    EXPECT_EQ(bytes.find("\\u"), std::string::npos);
}

TEST_F(SingleDataTest, FileAfterTheFirstSolvedPuzzleHoldsRoundTwoAndEmptyLists) {
    SinglePlayerData data = MakeData();
    data.Category = "ΦΑΓΗΤΟ";
    data.Puzzle = "ΜΟΥΣΑΚΑΣ";
    data.VowelsOfPuzzle = Vortanas::Character::GetVowels(data.Puzzle);
    data.ConsonantsOfPuzzle = Vortanas::Character::GetConsonants(data.Puzzle);
    // The puzzle has eight letters but six distinct ones, since Σ and Α occur twice. One call for
    // each distinct letter empties both lists.
    for (const char* letter : {"Μ", "Σ", "Κ", "Ο", "Υ", "Α"})
        data.AddUsedCharacter(letter);
    ASSERT_TRUE(data.HasPuzzleSolved());
    // What the round does when it banks a solved puzzle.
    data.GameScore += 5000;
    data.Round += 1;
    data.IsBoosterSceneReady = true;
    data.WheelType = Vortanas::WheelType::Booster;
    data.CurrentScene = GameKeys::BOOSTERS_SCENE;
    // Clears the puzzle's lists but leaves the progress alone: the file read below still holds
    // round 2.
    data.ClearPuzzleData();
    ASSERT_TRUE(data.SaveToFile());

    SinglePlayerData read = MakeData();
    // Set to a wrong value first, so that the 5 spins checked below can have come only from the
    // file.
    read.Spins = 0;
    ASSERT_TRUE(read.LoadFromFile());
    EXPECT_EQ(read.Round, 2);
    EXPECT_EQ(read.Spins, SinglePlayerData::NEW_GAME_SPINS);
    const std::string bytes = FileBytes();
    EXPECT_NE(bytes.find("\"Round\":2,"), std::string::npos);
    EXPECT_NE(bytes.find("\"UsedCharacters\":[],\"VowelsOfPuzzle\":[],\"ConsonantsOfPuzzle\":[]}"),
              std::string::npos)
        << bytes;
}

TEST_F(SingleDataTest, RoundTripKeepsEveryField) {
    SinglePlayerData data = MakeData();
    FillMidPuzzle(data);
    ASSERT_TRUE(data.SaveToFile());
    SinglePlayerData read = MakeData();
    ASSERT_TRUE(read.HasSavedGame());
    ASSERT_TRUE(read.LoadFromFile());
    // Comparing the two texts covers each saved field at once, and takes in new ones without a
    // change here.
    EXPECT_EQ(read.ToJson(), data.ToJson());
}

TEST_F(SingleDataTest, FieldsMissingFromTheFileKeepTheirValues) {
    // The file holds one known key and one unknown key with an array value; the unknown one must
    // be skipped without failing the load.
    ASSERT_TRUE(runtime().dataDirectory().WriteAllText(GameKeys::PLAYER_SM_SAVE_FILE,
                                                       R"({"Round":7,"Unknown":[1]})"));
    SinglePlayerData data = MakeData();
    // Set before loading, because a load lays the file over the current values and does not reset
    // the record first.
    data.Spins = 2;
    data.Category = "ΠΟΛΕΙΣ";
    ASSERT_TRUE(data.LoadFromFile());
    EXPECT_EQ(data.Round, 7);
    EXPECT_EQ(data.Spins, 2);
    EXPECT_EQ(data.Category, "ΠΟΛΕΙΣ");
}

TEST_F(SingleDataTest, ResetGameClearsAMidGameState) {
    SinglePlayerData data = MakeData();
    FillMidPuzzle(data);
    // These are fields that FillMidPuzzle leaves alone, so they are set here to give the reset
    // something to clear.
    data.IsBoosterSceneReady = true;
    data.TripleScore = data.RandomConsonant = data.RandomVowel = data.Jackpot =
        BoosterStatus::Enabled;
    data.ResetGame();
    EXPECT_EQ(data.ToJson(), kNewGameBytes);
}

TEST_F(SingleDataTest, CalledLettersLeaveTheListsByExactMatch) {
    SinglePlayerData data = MakeData();
    data.Puzzle = "ΚΑΪΚΙ";
    data.VowelsOfPuzzle = {"Α", "Ϊ", "Ι"};
    data.ConsonantsOfPuzzle = {"Κ"};

    // Ι and Ϊ count as different letters: calling the plain one takes it out and leaves the one
    // with the dialytika to be called by itself.
    data.AddUsedCharacter("Ι");
    EXPECT_EQ(data.VowelsOfPuzzle, (std::vector<std::string>{"Α", "Ϊ"}));
    EXPECT_TRUE(data.IsExistsCharacter("Ϊ"));
    EXPECT_FALSE(data.IsExistsCharacter("Ι"));
    data.AddUsedCharacter("Ι");  // a second call is listed once
    data.AddUsedCharacter("Ζ");  // not in the puzzle: only listed as used
    EXPECT_EQ(data.UsedCharacters, (std::vector<std::string>{"Ι", "Ζ"}));

    data.AddUsedCharacter("Κ");
    EXPECT_FALSE(data.HasPuzzleMoreConsonants());
    EXPECT_TRUE(data.HasPuzzleMoreVowels());
    // Solved means that both lists are empty; here the consonants are gone but Α and Ϊ are still
    // waiting.
    EXPECT_FALSE(data.HasPuzzleSolved());
    data.AddUsedCharacter("Α");
    data.AddUsedCharacter("Ϊ");
    EXPECT_TRUE(data.HasPuzzleSolved());
    // The random picks draw from the whole puzzle, called letters included.
    const std::string vowel = data.GetRandomVowel();
    EXPECT_TRUE(vowel == "Α" || vowel == "Ϊ" || vowel == "Ι") << vowel;
    // Κ is the puzzle's one consonant, so this random pick has a fixed answer, even though the
    // list of remaining consonants is empty by now.
    EXPECT_EQ(data.GetRandomConsonant(), "Κ");
}

TEST_F(SingleDataTest, FirstDiamondsAreGivenOnce) {
    SinglePlayerData data = MakeData();
    EXPECT_EQ(data.Diamonds(), 0);
    data.AddFirstDiamonds();
    EXPECT_EQ(data.Diamonds(), SinglePlayerData::FIRST_DIAMONDS);
    // Despite its name the call takes the diamonds when the balance covers the price: 100 given,
    // 100 spent, 0 left.
    ASSERT_TRUE(data.CanSpendDiamonds(100));
    data.AddFirstDiamonds();  // the key exists (at 0): nothing more
    EXPECT_EQ(data.Diamonds(), 0);
}

TEST_F(SingleDataTest, DiamondsAreSpentOnlyWhenTheBalanceCovers) {
    struct Case {
        int balance;
        int price;
        bool spent;
        int left;
    };
    // A price equal to the balance is accepted and one diamond short is refused with nothing
    // taken. A price of 0 passes even on an empty balance.
    for (const Case c : {Case{19, 20, false, 19}, Case{20, 20, true, 0}, Case{21, 20, true, 1},
                         Case{0, 0, true, 0}}) {
        // AddDiamonds adds to the stored balance, so the store is emptied to start each case from
        // 0.
        runtime().preferences().DeleteAll();
        SinglePlayerData data = MakeData();
        data.AddDiamonds(c.balance);
        EXPECT_EQ(data.CanSpendDiamonds(c.price), c.spent) << c.balance;
        EXPECT_EQ(data.Diamonds(), c.left) << c.balance;
    }
}

TEST_F(SingleDataTest, DiamondsAndBestScoreOutliveTheRun) {
    {
        // The inner scope ends the record and the statistics before the restart, as both were
        // built on the preferences of the run that is ending.
        SinglePlayerData data = MakeData();
        data.AddFirstDiamonds();
        data.AddDiamonds(5);
        Vortanas::SingleModeStats stats(runtime().preferences());
        stats.Load();
        EXPECT_EQ(stats.BestScore, 0);
        stats.BestScore = 41500;
        stats.Save();
    }
    harness.Restart();
    SinglePlayerData data = MakeData();
    // The 100 first diamonds and the 5 added.
    EXPECT_EQ(data.Diamonds(), 105);
    Vortanas::SingleModeStats stats(runtime().preferences());
    stats.Load();
    EXPECT_EQ(stats.BestScore, 41500);
    // Read by its key as well, so that a change of key that would lose players' stored scores
    // shows up here.
    EXPECT_EQ(runtime().preferences().GetInt(Vortanas::SingleModeStats::keyBestScore), 41500);
}

}  // namespace
