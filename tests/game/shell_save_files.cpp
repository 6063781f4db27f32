// The save-file convention: bytes written, byte-order mark on reading, damaged
// files treated as absent.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/testing/WriteFault.h"
#include "ui/SaveFiles.h"
#include "support/ProcessTag.h"

namespace {

using Vortanas::GameKeys;
using Vortanas::SaveFiles;

// Checks the save files from both sides: records go through SaveFiles, while Bytes and WriteRaw
// reach the same files directly, so the format is not judged by the code that produces it. A
// record describes itself in Fields, which hands each name and member to a visitor, and that one
// list serves both writing and reading. Saved holds a list of Slot records, which covers nesting.
// Each test works in a temporary directory of its own that the fixture clears before and after.
struct Slot {
    std::string AvatarName;
    int AvatarId = 0;
    template <class V>
    void Fields(V& v) {
        v("AvatarName", AvatarName);
        v("AvatarId", AvatarId);
    }
};

struct Saved {
    int Round = 1;
    std::string Puzzle;
    Vortanas::GameMode Mode = Vortanas::GameMode::Single;
    Vortanas::SectorType Sector = Vortanas::SectorType::Default;
    std::vector<Slot> Players;
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order of the keys in the file. Moving one breaks the
        // byte comparison in the first test, and renaming one makes older text lose that field.
        v("Round", Round);
        v("Puzzle", Puzzle);
        v("Mode", Mode);
        v("Sector", Sector);
        v("Players", Players);
    }
};

class SaveFilesTest : public ::testing::Test {
protected:
    // Static, because it runs in the initialiser list before the members exist. The process tag
    // and the test name keep tests that run side by side apart, and the removal clears what an
    // interrupted run may have left under the same name.
    static std::filesystem::path FreshDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto path =
            std::filesystem::temp_directory_path() /
            (std::string("vortana-savefiles-") + testsupport::ProcessTag() + "-" + test->name());
        std::filesystem::remove_all(path);
        return path;
    }
    SaveFilesTest() : root(FreshDirectory()), directory(root), files(directory) {}
    ~SaveFilesTest() override {
        // The form with an error code does not throw when a file can not be removed, and a
        // destructor must not let an exception out.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string Bytes(const std::string& name) {
        // An absent file gives a readable text that matches no expected content, so the comparison
        // fails with a clear message.
        return engine::ReadFile(directory.PathOf(name)).value_or("<missing>");
    }
    void WriteRaw(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(engine::WriteFileAtomic(directory.PathOf(name), bytes));
    }

    // Members are initialised in the order of declaration: the directory is built from root and
    // the save files from the directory. Keep these three in this order.
    std::filesystem::path root;
    engine::DataDirectory directory;
    SaveFiles files;
};

TEST_F(SaveFilesTest, SavedBytesAreOneLineOfUnescapedUtf8Json) {
    Saved saved;
    saved.Round = 3;
    saved.Puzzle = "ΚΑΛΗ ΧΡΟΝΙΑ-ΑΘΗΝΑ";
    saved.Mode = Vortanas::GameMode::Tournament;
    saved.Sector = Vortanas::SectorType::Amount2500;
    saved.Players = {{"Ελένη", 4}, {"Νίκος", 17}};
    ASSERT_TRUE(files.Save(GameKeys::PLAYER_TM_SAVE_FILE, saved));

    const std::string bytes = Bytes("PlayerTM.txt");
    // Enumerations are written as their integers, here 6 for Tournament and 20 for Amount2500.
    // Greek letters stand as plain UTF-8 and not as escapes.
    EXPECT_EQ(bytes,
              "{\"Round\":3,\"Puzzle\":\"ΚΑΛΗ ΧΡΟΝΙΑ-ΑΘΗΝΑ\",\"Mode\":6,\"Sector\":20,"
              "\"Players\":[{\"AvatarName\":\"Ελένη\",\"AvatarId\":4},"
              "{\"AvatarName\":\"Νίκος\",\"AvatarId\":17}]}");
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    EXPECT_EQ(bytes.front(), '{');  // no byte-order mark

    Saved loaded;
    EXPECT_EQ(files.Load(GameKeys::PLAYER_TM_SAVE_FILE, loaded), SaveFiles::LoadStatus::Loaded);
    // The records have no equality operator, so they are compared through their JSON, which covers
    // each field named in Fields.
    EXPECT_EQ(engine::json::Write(loaded), engine::json::Write(saved));
}

TEST_F(SaveFilesTest, ReadsAFileWithAByteOrderMarkAndKeepsAbsentFields) {
    // The first three bytes are the UTF-8 byte-order mark. The text has no Round, so the 9 set
    // below must survive the load.
    WriteRaw("PlayerSM.txt", "\xEF\xBB\xBF{\"Puzzle\":\"ΒΟΡΤΑΝΑ\",\"Mode\":1}");
    Saved loaded;
    loaded.Round = 9;
    ASSERT_EQ(files.Load("PlayerSM.txt", loaded), SaveFiles::LoadStatus::Loaded);
    EXPECT_EQ(loaded.Puzzle, "ΒΟΡΤΑΝΑ");
    EXPECT_EQ(loaded.Mode, Vortanas::GameMode::Offline);
    EXPECT_EQ(loaded.Round, 9);
    EXPECT_EQ(files.ReadText("PlayerSM.txt"), "{\"Puzzle\":\"ΒΟΡΤΑΝΑ\",\"Mode\":1}");
}

TEST_F(SaveFilesTest, DamagedFileIsLoggedAndLeavesTheRecordAsItWas) {
    // An empty file and one with nothing but the mark count as damaged, not as missing. The list
    // of numbers is valid JSON but not an object, and is refused as well.
    const std::string damaged[] = {
        "",
        "{\"Round\":4,\"Puzzle\":\"ΚΑ",  // truncated
        "{\"Round\":\"four\"}",          // wrong type
        "[1,2,3]",
        "\xEF\xBB\xBF",
    };
    for (const auto& text : damaged) {
        WriteRaw("PlayerFM.txt", text);
        Saved record;
        record.Round = 7;
        // Taken anew in each round, so that the message of an earlier round can not satisfy the
        // check on the log.
        const auto since = engine::Log::NextSerial();
        EXPECT_EQ(files.Load("PlayerFM.txt", record), SaveFiles::LoadStatus::Damaged) << text;
        // The truncated text holds a complete Round of 4 before it breaks off. Finding 7 here
        // shows that a failed load does not apply the part it could read.
        EXPECT_EQ(record.Round, 7) << text;
        EXPECT_TRUE(engine::Log::Contains("The save file PlayerFM.txt can not be read", since))
            << text;
    }
}

TEST_F(SaveFilesTest, MissingFileLeavesTheRecordAsItWas) {
    Saved record;
    record.Puzzle = "ΙΔΙΟ";
    EXPECT_EQ(files.Load("PlayerSM.txt", record), SaveFiles::LoadStatus::Missing);
    EXPECT_EQ(record.Puzzle, "ΙΔΙΟ");
    EXPECT_FALSE(files.Exists("PlayerSM.txt"));
    EXPECT_EQ(files.ReadText("PlayerSM.txt"), "");
}

TEST_F(SaveFilesTest, UnknownEnumerationValueIsKeptAsItsInteger) {
    WriteRaw("PlayerFM.txt", "{\"Mode\":42,\"Sector\":-3}");
    Saved record;
    ASSERT_EQ(files.Load("PlayerFM.txt", record), SaveFiles::LoadStatus::Loaded);
    EXPECT_EQ(static_cast<int>(record.Mode), 42);
    EXPECT_EQ(static_cast<int>(record.Sector), -3);
    // Loading only reads: the file still holds the same bytes afterwards, with 42 and -3 neither
    // clamped nor replaced by a default.
    EXPECT_EQ(Bytes("PlayerFM.txt"), "{\"Mode\":42,\"Sector\":-3}");
}

TEST_F(SaveFilesTest, DeletingOneSlotLeavesTheOthers) {
    // Writes 0AvatarTM.txt to 3AvatarTM.txt with the ids 1 to 4. Each id is one more than its
    // slot, so slot 3 must still hold 4 at the end.
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(files.Save(SaveFiles::SlotFileName(slot, GameKeys::AVATAR_TM_SAVE_FILE),
                               Slot{"Παίκτης", slot + 1}));
    }
    files.Delete("2AvatarTM.txt");
    files.Delete("2AvatarTM.txt");  // a missing file is no error
    // The whole listing is compared, so a leftover temporary file would fail the test as well as a
    // wrongly deleted slot.
    EXPECT_EQ(directory.List(),
              (std::vector<std::string>{"0AvatarTM.txt", "1AvatarTM.txt", "3AvatarTM.txt"}));
    EXPECT_EQ(Bytes("3AvatarTM.txt"), "{\"AvatarName\":\"Παίκτης\",\"AvatarId\":4}");
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files.Save("PlayerSM.txt", Saved{}));
    const std::string before = Bytes("PlayerSM.txt");
    Saved changed;
    changed.Round = 5;
    // The fault is a setting outside this fixture, so it is on for one save only. The result is
    // kept in a variable, and the fault is lifted before anything is checked or read back.
    engine::testing::SetWriteFault(4);
    const bool saved = files.Save("PlayerSM.txt", changed);
    engine::testing::SetWriteFault(-1);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes("PlayerSM.txt"), before);
}

}  // namespace
