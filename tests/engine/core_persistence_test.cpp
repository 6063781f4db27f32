/*
 * Checks how records and settings turn into text, reach disk and come back. The record tests write
 * and read JSON through the field lists that the structs declare, while the file tests work in the
 * data directory of the harness's runtime. The preference tests also restart the harness, so the
 * values they read afterwards must come from the stored file and not from memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/testing/WriteFault.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

enum class Mode { Single = 0, Offline = 1, Tournament = 6 };

struct Inner {
    int Id = 0;
    std::string Name;
    // The order of these calls is the order of the keys in the written text, and the names given
    // here are the keys looked up on reading.
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Name", Name);
    }
};

struct Save {
    int Round = 1;
    std::string Puzzle;
    Mode GameMode = Mode::Single;
    bool ContinueGame = false;
    float Rate = 0.5f;
    std::vector<std::string> Letters;
    Inner Player;
    std::vector<Inner> Players;
    template <class V>
    void Fields(V& v) {
        v("Round", Round);
        v("Puzzle", Puzzle);
        v("GameMode", GameMode);
        v("ContinueGame", ContinueGame);
        v("Rate", Rate);
        v("Letters", Letters);
        v("Player", Player);
        v("Players", Players);
    }
};

TEST(JsonRecord, WritesCompactInDeclarationOrderWithEnumsAsIntegers) {
    Save s;
    s.Round = 2;
    s.Puzzle = "ΚΑΛΗ-ΜΕΡΑ";
    s.GameMode = Mode::Tournament;
    s.Letters = {"Α", "Ϊ"};
    s.Player = {7, "Νίκος"};
    // Rate is 0.5, which a float holds exactly, so its text has no rounding digits. The empty
    // Players is still written, as [].
    EXPECT_EQ(engine::json::Write(s),
              R"({"Round":2,"Puzzle":"ΚΑΛΗ-ΜΕΡΑ","GameMode":6,"ContinueGame":false,"Rate":0.5,)"
              R"("Letters":["Α","Ϊ"],"Player":{"Id":7,"Name":"Νίκος"},"Players":[]})");
}

TEST(JsonRecord, ReadOverwritesOnlyTheKeysPresent) {
    Save s;
    s.Round = 9;
    s.Puzzle = "KEEP";
    // The text opens with a byte order mark and holds a key the record lacks; neither makes the
    // read fail.
    const auto r = engine::json::Read(
        "\xEF\xBB\xBF{\"Round\":3,\"Unknown\":1,\"GameMode\":42,\"Players\":[{\"Id\":2}]}", s);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(s.Round, 3);
    EXPECT_EQ(s.Puzzle, "KEEP");
    EXPECT_EQ(static_cast<int>(s.GameMode), 42);  // outside the enumeration: kept as read
    ASSERT_EQ(s.Players.size(), 1u);
    EXPECT_EQ(s.Players[0].Id, 2);
}

TEST(JsonRecord, RejectsBadTextAndLeavesTheRecordAlone) {
    // The last entry has a good Round of 1 before a bad Puzzle. A reader that stored fields as it
    // went would leave Round at 1 instead of 7.
    const std::vector<std::string> bad = {
        "",
        "{",
        "not json",
        "[1,2]",
        R"({"Round":"two"})",
        R"({"Letters":[1]})",
        R"({"Player":{"Id":"x"}})",
        R"({"Round":1,"Puzzle":5})",
    };
    for (const auto& text : bad) {
        Save s;
        s.Round = 7;
        s.Puzzle = "SAME";
        const auto r = engine::json::Read(text, s);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_EQ(s.Round, 7) << text;
        EXPECT_EQ(s.Puzzle, "SAME") << text;
    }
}

struct FilesTest : ::testing::Test {
    Harness h;
    const engine::DataDirectory& dir() { return h.runtime().dataDirectory(); }
    // The fault is set through a free function, not through the harness, so it is cleared here
    // even when a failed ASSERT ends a test early.
    void TearDown() override { engine::testing::SetWriteFault(-1); }
};

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    ASSERT_TRUE(dir().WriteAllText("PlayerSM.txt", "{\"Round\":1}"));
    // Armed only after the first write has succeeded, so that the failure hits the replacement
    // while there is an old file to lose.
    engine::testing::SetWriteFault(5);
    EXPECT_FALSE(dir().WriteAllText("PlayerSM.txt", "{\"Round\":2,\"Puzzle\":\"ΑΒΓ\"}"));
    engine::testing::SetWriteFault(-1);
    EXPECT_EQ(dir().ReadAllText("PlayerSM.txt"), "{\"Round\":1}");
    EXPECT_EQ(dir().List(), std::vector<std::string>{"PlayerSM.txt"});  // no temporary left behind
}

TEST_F(FilesTest, ReadStripsAByteOrderMarkAndDeleteToleratesAbsence) {
    ASSERT_TRUE(dir().WriteAllText("a.txt", "\xEF\xBB\xBF{}"));
    EXPECT_EQ(dir().ReadAllText("a.txt"), "{}");
    dir().Delete("a.txt");
    dir().Delete("a.txt");
    EXPECT_FALSE(dir().Exists("a.txt"));
    // An absent file reads as an empty optional, which a caller can tell apart from a file with no
    // text.
    EXPECT_FALSE(dir().ReadAllText("a.txt").has_value());
}

TEST_F(FilesTest, NamesCannotLeaveTheDataDirectory) {
    // The write is not refused: the leading "../" is dropped and the file lands inside the data
    // directory as escape.txt.
    ASSERT_TRUE(dir().WriteAllText("../escape.txt", "x"));
    EXPECT_TRUE(dir().Exists("escape.txt"));
    EXPECT_FALSE(std::filesystem::exists(h.dataDir().parent_path() / "escape.txt"));
}

TEST_F(FilesTest, PreferencesSurviveARestart) {
    auto& prefs = h.runtime().preferences();
    EXPECT_FALSE(prefs.HasKey("SoundPlayer.KeySoundState"));
    prefs.SetInt("SoundPlayer.KeySoundState", 1);
    prefs.SetString("Name", "Μαρία");
    prefs.SetInt("Unsaved", 3);
    ASSERT_TRUE(prefs.Save());
    // Changes only the store in memory. The restart must not save it, so Name is expected back.
    prefs.DeleteKey("Name");  // not saved
    h.Restart();
    // `prefs` was taken before the restart, so the store is asked for again.
    auto& again = h.runtime().preferences();
    EXPECT_EQ(again.GetInt("SoundPlayer.KeySoundState"), 1);
    EXPECT_EQ(again.GetString("Name"), "Μαρία");
    EXPECT_EQ(again.GetInt("Missing", -4), -4);
}

TEST_F(FilesTest, AnInvalidUtf8ValueDoesNotStopTheStoreFromSaving) {
    auto& prefs = h.runtime().preferences();
    // The byte CE opens a two-byte UTF-8 sequence whose second byte is missing. Only Kept is
    // checked afterwards, not what becomes of Name.
    prefs.SetString("Name", std::string("Ν\xCE"));
    prefs.SetInt("Kept", 7);
    EXPECT_TRUE(prefs.Save());
    h.Restart();
    EXPECT_EQ(h.runtime().preferences().GetInt("Kept"), 7);
}

TEST_F(FilesTest, ACorruptPreferencesFileKeepsWhatCanBeReadAndIsMovedAside) {
    // Only the closing brace is missing, so the pair before the tear can be recovered. The start
    // itself then writes the repaired prefs.json, without a call to Save, and keeps the torn text
    // under the .damaged name.
    ASSERT_TRUE(dir().WriteAllText("prefs.json", "{\"a\":1"));
    h.Restart();
    EXPECT_EQ(h.runtime().preferences().GetInt("a"), 1);
    EXPECT_EQ(dir().ReadAllText("prefs.json.damaged"), "{\"a\":1");
    EXPECT_EQ(dir().ReadAllText("prefs.json"), "{\"a\":1}");
}

TEST_F(FilesTest, ValuesKeptFromADamagedStoreSurviveTwoStartsWithoutASave) {
    // Consent and diamonds, then a write torn off.
    ASSERT_TRUE(dir().WriteAllText(
        "prefs.json", R"({"KeyUserConsentVersion1.3.5":1,"keyDiamonds":35,"keyBestScore":9)"));
    // The second start reads what the first one left. Had the first kept the values only in memory
    // after moving the torn file aside, keyDiamonds would no longer be 35 here.
    for (int start = 1; start <= 2; ++start) {
        h.Restart();
        const auto& prefs = h.runtime().preferences();
        EXPECT_EQ(prefs.GetInt("KeyUserConsentVersion1.3.5"), 1) << "start " << start;
        EXPECT_EQ(prefs.GetInt("keyDiamonds"), 35) << "start " << start;
    }
    EXPECT_TRUE(dir().Exists("prefs.json.damaged"));
}

}  // namespace
