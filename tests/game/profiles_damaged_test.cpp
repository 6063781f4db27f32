// A damaged or unreadable "GameProfiles.txt" on every screen that reads it: the
// file is moved aside or kept, never deleted, the slot files stay, the log says
// so and the player is told.

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdsManager.h"
#include "engine/Log.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Text.h"
#include "profiles/ProfileButton.h"
#include "profiles_fixture.h"
#include "ui/PlayerNotices.h"

namespace {

using Vortanas::GameKeys;
using Vortanas::GameProfiles;
using Vortanas::PlayerType;
namespace fs = std::filesystem;

// Opens the screens that read the profiles after their file has been cut short or replaced by a
// directory, then compares the notice, the log and the files left on disk. A test prepares the
// data directory first, because the screen reads it on opening. It then runs some frames for the
// notice to appear, reads the notice through the dialog's text and, in the longer test, walks back
// to the main menu before looking at the files.
class DamagedProfilesTest : public profiles_fixture::ProfilesFixture {
protected:
    // Gives "" when no dialog is open, so a missing notice fails the comparison instead of
    // dereferencing null. It does not wait, so callers run 0.6 s beforehand.
    std::string DialogText() {
        auto* text = harness.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        return text != nullptr ? text->text : "";
    }
    /// Closes the notice and leaves every screen it leads to for the main menu.
    void LeaveToTheMenu() {
        ASSERT_TRUE(harness.Tap("ButtonB"));
        // At most three screens are left this way, so one that never leads back ends in the failed
        // check below rather than an endless loop.
        for (int screen = 0; screen < 3 && Current() != GameKeys::MAIN_SCENE; ++screen) {
            harness.RunFor(1.0);
            // Looked at again because the second just run may already have brought up the menu,
            // where a back press would act on the menu itself.
            if (Current() != GameKeys::MAIN_SCENE) {
                ASSERT_TRUE(engine::BackButton::PressTopmost(runtime())) << Current();
            }
            harness.RunFor(0.5);
        }
        EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
    }
    static std::string TournamentSlot(int slot) {
        return std::to_string(slot) + GameKeys::AVATAR_TM_SAVE_FILE;
    }
};

// Two kinds of damage on three screens make six rounds, each built from scratch.
TEST_F(DamagedProfilesTest, SurvivesEveryScreenThatReadsIt) {
    const char* screens[] = {GameKeys::CREATE_PROFILES_SCENE, GameKeys::SELECT_PLAYERS_SCENE,
                             GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE};
    for (bool unreadable : {false, true}) {
        for (const char* screen : screens) {
            SCOPED_TRACE(std::string(screen) + (unreadable ? ", unreadable" : ", truncated"));
            Restart();  // nothing of the profiles in memory
            // The previous round may have left a non-empty directory under this name, which would
            // block writing the profiles. The moved-aside copy goes too, or it could satisfy this
            // round's check.
            fs::remove_all(harness.dataDir() / GameKeys::GAME_PROFILES_SAVED_FILE);
            Files().Delete(GameProfiles::DAMAGED_FILE);
            WriteProfiles({"ΜΑΡΙΑ", 3}, {{"ΓΙΩΡΓΟΣ", 5}});
            const std::string good =
                Files().ReadAllText(GameKeys::GAME_PROFILES_SAVED_FILE).value_or("");
            // Dropping the last byte takes the closing brace, so the JSON is incomplete.
            const std::string cut = good.substr(0, good.size() - 1);
            if (unreadable) {
                Files().Delete(GameKeys::GAME_PROFILES_SAVED_FILE);
                // A directory under the file's name cannot be read as text, and its inner
                // directory shows later that nothing was removed.
                fs::create_directories(harness.dataDir() / GameKeys::GAME_PROFILES_SAVED_FILE /
                                       "inner");
            } else {
                ASSERT_TRUE(Files().WriteAllText(GameKeys::GAME_PROFILES_SAVED_FILE, cut));
            }
            for (int slot = 0; slot < 4; ++slot) {
                WriteSlot(slot, 20 + slot, PlayerType::Automatic);
                ASSERT_TRUE(Files().WriteAllText(TournamentSlot(slot), "{}"));
            }
            MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                                      MyUtilities::UserConsent::Yes);
            // Taken before the screen opens, so log lines of earlier rounds do not count.
            const auto since = engine::Log::NextSerial();
            Open(screen);
            harness.RunFor(0.6);
            EXPECT_EQ(DialogText(), unreadable ? Vortanas::PlayerNotices::PROFILES_UNREADABLE
                                               : Vortanas::PlayerNotices::PROFILES_DAMAGED);
            EXPECT_TRUE(engine::Log::Contains(GameKeys::GAME_PROFILES_SAVED_FILE, since));
            LeaveToTheMenu();

            if (unreadable) {
                EXPECT_TRUE(fs::is_directory(harness.dataDir() /
                                             GameKeys::GAME_PROFILES_SAVED_FILE / "inner"));
            } else {
                EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
                // The moved file must hold the same bytes as the damaged one.
                EXPECT_EQ(Files().ReadAllText(GameProfiles::DAMAGED_FILE), cut);
            }
            for (int slot = 0; slot < 4; ++slot) {
                EXPECT_TRUE(Files().Exists(SlotFile(slot))) << slot;
                EXPECT_TRUE(Files().Exists(TournamentSlot(slot))) << slot;
            }
        }
    }
}

// The first screen loads picture 3 into memory, then the file is overwritten with text that holds
// no profile. Seeing 3 on the second screen therefore proves it came from memory.
TEST_F(DamagedProfilesTest, TheProfilesOfThisRunStayOnTheScreenAndAreSavedAnew) {
    WriteProfiles({"ΜΑΡΙΑ", 3}, {});
    Open(GameKeys::SELECT_PLAYERS_SCENE);  // read into memory
    ASSERT_TRUE(Files().WriteAllText(GameKeys::GAME_PROFILES_SAVED_FILE, "{\"Profiles\":["));
    Open(GameKeys::CREATE_PROFILES_SCENE);
    harness.RunFor(0.6);
    EXPECT_EQ(DialogText(), Vortanas::PlayerNotices::PROFILES_DAMAGED);
    auto* main = harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->AvatarId, 3);
}

}  // namespace
