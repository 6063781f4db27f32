// The single-player save file as the game meets it on the disk: damaged files,
// integers outside the enumerations, failed writes and deletion.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/testing/WriteFault.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"

namespace {

using Vortanas::GameKeys;
using Vortanas::SinglePlayerData;

// Puts bytes on the disk, or lets SinglePlayerData save them, and then asks an object made by
// MakeData what it finds. Whichever of HasSavedGame and LoadFromFile meets a damaged file first
// moves it aside under another name, after which there is no saved game. A refused load must leave
// the object as it was, so the tests set a field beforehand and compare afterwards. The objects
// share the preferences and data directory of one runtime, and so meet the same file.
class SingleDataFileTest : public ::testing::Test {
protected:
    engine::Runtime& runtime() { return harness.runtime(); }
    SinglePlayerData MakeData() {
        return SinglePlayerData(runtime().preferences(), runtime().dataDirectory());
    }
    std::filesystem::path PathOf(const char* name) { return harness.dataDir() / name; }
    void WriteSave(const std::string& bytes) {
        // Does nothing when the directory is already there; otherwise the write below would have
        // no place to go.
        std::filesystem::create_directories(harness.dataDir());
        ASSERT_TRUE(engine::WriteFileAtomic(PathOf(GameKeys::PLAYER_SM_SAVE_FILE), bytes));
    }

    testing_support::Harness harness;
};

/// How a screen would act on the state: a value outside the enumeration takes no branch.
const char* Describe(Vortanas::GameState state) {
    switch (state) {
        case Vortanas::GameState::None:
            return "none";
        case Vortanas::GameState::GameOver:
            return "over";
        default:
            return "";
    }
}

TEST_F(SingleDataFileTest, DamagedFileCountsAsNoSavedGameAndIsMovedAside) {
    // Some of these are not JSON at all, others are valid JSON with the wrong shape, such as a
    // list at the top or a text where a number belongs. The last one starts with bytes that can
    // not occur in UTF-8.
    const std::string damaged[] = {
        "",
        "{",
        "PlayerSM",
        "[1,2,3]",
        R"({"TEST_INDEX":0,"CurrentScene":"SinglePlayer","GameState":4,"Round":)",
        R"({"Round":"two"})",
        R"({"UsedCharacters":"Α"})",
        R"({"Spins":5,"VowelsOfPuzzle":[1]})",
        "\xff\xfe{\"Round\":2}",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // The file set aside in the round before is removed, so the one compared below must come
        // from this round.
        std::filesystem::remove(PathOf(SinglePlayerData::DAMAGED_SAVE_FILE));
        WriteSave(bytes);
        const std::size_t since = engine::Log::NextSerial();

        SinglePlayerData data = MakeData();
        data.Round = 3;
        EXPECT_FALSE(data.HasSavedGame());
        EXPECT_TRUE(engine::Log::Contains(GameKeys::PLAYER_SM_SAVE_FILE, since));
        // The file is moved and not copied: the save name is free again, and the same bytes stand
        // under the other name. The load that follows therefore finds nothing and leaves Round at
        // 3.
        EXPECT_FALSE(std::filesystem::exists(PathOf(GameKeys::PLAYER_SM_SAVE_FILE)));
        EXPECT_EQ(engine::ReadFile(PathOf(SinglePlayerData::DAMAGED_SAVE_FILE)), bytes);
        EXPECT_FALSE(data.LoadFromFile());
        EXPECT_EQ(data.Round, 3);
    }
}

TEST_F(SingleDataFileTest, DamagedFileMetOnContinueLeavesTheAssetUnchanged) {
    // Round is valid and stands before the bad Spins. Comparing the whole JSON shows that the 9
    // was not taken over before the error was met. Here the load itself is the first to read the
    // file.
    WriteSave(R"({"Round":9,"Spins":"many"})");
    SinglePlayerData data = MakeData();
    data.Spins = 4;
    const std::string before = data.ToJson();
    EXPECT_FALSE(data.LoadFromFile());
    EXPECT_EQ(data.ToJson(), before);
    EXPECT_FALSE(data.HasSavedGame());
    EXPECT_TRUE(std::filesystem::exists(PathOf(SinglePlayerData::DAMAGED_SAVE_FILE)));
}

TEST_F(SingleDataFileTest, ByteOrderMarkIsAccepted) {
    WriteSave("\xEF\xBB\xBF{\"Round\":6,\"Category\":\"ΖΩΑ\"}");
    SinglePlayerData data = MakeData();
    // Asking first must not use up or move a good file, since the load on the next line still
    // needs it.
    ASSERT_TRUE(data.HasSavedGame());
    ASSERT_TRUE(data.LoadFromFile());
    EXPECT_EQ(data.Round, 6);
    EXPECT_EQ(data.Category, "ΖΩΑ");
}

TEST_F(SingleDataFileTest, ValuesOutsideTheirRangesAreDamagedNotWrapped) {
    // Several values lie one step outside a limit that the next test accepts: -1 for Spins, where
    // 0 is read, and 1000000000 for GameScore, where 999999999 is read. The Spins value of eleven
    // digits would not fit 32 bits and must not be cut down to something that looks valid.
    const std::string damaged[] = {
        R"({"GameState":99})",
        R"({"GameState":-1})",
        R"({"WheelType":-4})",
        R"({"DoubleScore":7})",
        R"({"Balader":2147483647})",
        R"({"Spins":99999999999})",
        R"({"Spins":-1})",
        R"({"Round":0})",
        R"({"Round":-2147483648})",
        R"({"RoundScore":-5})",
        R"({"GameScore":2147483647})",
        R"({"GameScore":1000000000})",
        R"({"CurrentScene":"NoSuchScene"})",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        WriteSave(bytes);
        SinglePlayerData data = MakeData();
        data.Round = 3;
        const std::string before = data.ToJson();
        EXPECT_FALSE(data.HasSavedGame());
        // The file set aside in the round before is still there in this loop, so the comparison
        // also shows that a newer damaged file replaces it.
        EXPECT_EQ(engine::ReadFile(PathOf(SinglePlayerData::DAMAGED_SAVE_FILE)), bytes);
        EXPECT_FALSE(data.LoadFromFile());
        EXPECT_EQ(data.ToJson(), before);
    }
}

TEST_F(SingleDataFileTest, ValuesAtTheEdgesOfTheirRangesAreRead) {
    // The adjacent literals form one JSON object. GameState 15 reads as GameOver, Balader 2 as
    // Enabled, and the 3 for ContinueGame as true.
    WriteSave(R"({"CurrentScene":"SingleFinalWheelScene","GameState":15,"WheelType":2,)"
              R"("Round":999999,"RoundScore":0,"GameScore":999999999,"Spins":0,"Balader":2,)"
              R"("ContinueGame":3})");
    SinglePlayerData data = MakeData();
    ASSERT_TRUE(data.LoadFromFile());
    EXPECT_EQ(data.GameState, Vortanas::GameState::GameOver);
    EXPECT_STREQ(Describe(data.GameState), "over");
    EXPECT_EQ(data.Round, 999999);
    EXPECT_EQ(data.GameScore, 999999999);
    EXPECT_EQ(data.Balader, Vortanas::BoosterStatus::Enabled);
    EXPECT_TRUE(data.ContinueGame);
}

TEST_F(SingleDataFileTest, IntegersBeyondTheIntegerRangeDoNotCrash) {
    // These go past 32 bits on both sides, up to the largest unsigned 64-bit integer, and 1e400 is
    // beyond the range of a double. The result of the load is left open; what counts is that a
    // save still succeeds afterwards.
    for (const char* bytes : {R"({"GameState":99999999999})", R"({"GameState":-99999999999})",
                              R"({"GameState":18446744073709551615})", R"({"Round":1e400})"}) {
        SCOPED_TRACE(bytes);
        WriteSave(bytes);
        SinglePlayerData data = MakeData();
        data.LoadFromFile();  // loaded or treated as damaged; either way the game goes on
        EXPECT_TRUE(data.SaveToFile());
    }
}

TEST_F(SingleDataFileTest, FailedWriteKeepsTheLastGoodSave) {
    SinglePlayerData data = MakeData();
    data.Round = 2;
    ASSERT_TRUE(data.SaveToFile());
    const auto good = engine::ReadFile(PathOf(GameKeys::PLAYER_SM_SAVE_FILE));

    data.Round = 3;
    // The fault is on for this one save and lifted before the checks, because reading back and
    // later tests need normal writing.
    engine::testing::SetWriteFault(40);
    const bool saved = data.SaveToFile();
    engine::testing::SetWriteFault(-1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(engine::ReadFile(PathOf(GameKeys::PLAYER_SM_SAVE_FILE)), good);
    // A new object is needed, because the first one still holds Round 3 in memory. The 2 can then
    // only come from the last save that succeeded.
    SinglePlayerData read = MakeData();
    ASSERT_TRUE(read.LoadFromFile());
    EXPECT_EQ(read.Round, 2);
}

TEST_F(SingleDataFileTest, DeletedOrMissingFileIsNoSavedGame) {
    SinglePlayerData data = MakeData();
    EXPECT_FALSE(data.HasSavedGame());
    EXPECT_FALSE(data.LoadFromFile());
    data.DeleteSaveFile();  // nothing to delete: no error
    ASSERT_TRUE(data.SaveToFile());
    EXPECT_TRUE(data.HasSavedGame());
    data.DeleteSaveFile();
    EXPECT_FALSE(data.HasSavedGame());
    // Neither an absent file nor a deleted one counts as damage, so nothing was set aside along
    // the way.
    EXPECT_FALSE(std::filesystem::exists(PathOf(SinglePlayerData::DAMAGED_SAVE_FILE)));
}

}  // namespace
