// The choice of players of a family game: candidates, slots and their files,
// the messages, the start of a game, and the main menu's entries; and, through
// the automation driver, profiles and slots kept across a restart.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "family/FamilyGameData.h"
#include "family/SelectPlayersScene.h"
#include "profiles/AvatarButton.h"
#include "profiles/AvatarPanel.h"
#include "profiles/Nicknames.h"
#include "profiles_fixture.h"
#include "puzzles/PuzzleSelector.h"
#include "ui/PlayerNotices.h"

namespace {

using Vortanas::Avatar;
using Vortanas::AvatarButton;
using Vortanas::GameKeys;
using Vortanas::GameMode;
using Vortanas::PlayerType;
using Vortanas::SelectPlayersScene;

// Drives the players' screen as a user would: each test writes profile and slot files, opens a
// scene, taps objects by name, lets frames run, and then reads the scene's slots, the list of
// taken ids, the dialog's text or the files on disk. The files come before the scene is opened, so
// what the screen shows was restored from them. The game's family data outlives a scene change,
// which is how a test sees what the screen handed over. Ids from 17 up are computer players here,
// lower ones are the people's profiles.
class SelectionTest : public profiles_fixture::ProfilesFixture {
protected:
    void OpenScreen() { Open(GameKeys::SELECT_PLAYERS_SCENE); }
    SelectPlayersScene& Screen() {
        // Looked up afresh on every call, because a test may have loaded the scene again or
        // restarted in between.
        auto* screen = harness.Find<SelectPlayersScene>("SelectPlayersScene");
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    std::string DialogText() {
        // Without a dialog the text is empty, so a comparison with the expected message fails
        // instead of reading a null pointer.
        auto* text = harness.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        return text != nullptr ? text->text : "";
    }
    bool ListShown() {
        // A panel that does not exist counts as not shown; one that is active itself but lies
        // under an inactive parent does too.
        engine::GameObject* list = harness.Object("Canvas/AllPlayersPanel");
        return list != nullptr && list->activeInHierarchy();
    }
    /// Fills `slot` with the candidate of `id` by tapping.
    void Choose(int slot, int id) {
        // An ASSERT in this helper ends only the helper. The calling test goes on, so its own
        // checks after the call still run.
        ASSERT_TRUE(harness.Tap("AvatarPanel" + std::to_string(slot)));
        harness.Step();
        // The main profile has a button of its own, while the others are found by the file name of
        // their picture. With main id 3, choosing 3 taps MainButton and choosing 21 taps a
        // Candidate button. The test for an id above 0 keeps a main button without a picture from
        // matching.
        const std::string target = id == Screen().MainButton->ID && Screen().MainButton->ID > 0
                                       ? std::string("MainButton")
                                       : "Candidate-" + Avatar::ImageFileOf(id);
        ASSERT_TRUE(harness.Tap(target)) << target;
        harness.Step();
    }
    Vortanas::FamilyGameData& Game() { return game->FamilyGameData(); }
    /// The family button of the main menu: the player is told, then the choice of players.
    void OpenTheFamilyGameOnADamagedSave() {
        // The caller must have put an unusable save in place first; otherwise the damaged-save
        // message checked below does not belong here.
        Open(GameKeys::MAIN_SCENE);
        ASSERT_TRUE(harness.Tap("PlayOfflineMatchButton"));
        harness.RunFor(0.4);
        EXPECT_EQ(DialogText(), Vortanas::PlayerNotices::SAVE_DAMAGED);
        ASSERT_TRUE(harness.Tap("ButtonB"));
        // The change of scene is waited for, at most 3 seconds, rather than expected in the frame
        // of the tap.
        EXPECT_TRUE(
            harness.RunUntil([&] { return Current() == GameKeys::SELECT_PLAYERS_SCENE; }, 3));
    }
};

TEST_F(SelectionTest, ComputerCandidatesAreThoseNoProfileUsesInAlternatingColumns) {
    // Id 20 belongs to a computer's picture but is taken by a profile, and id 0 stands for a
    // profile without a picture.
    WriteProfiles({"Μαρία", 3}, {{"Ρομπότ", 20}, {"Νίκος", 0}});
    OpenScreen();
    std::vector<int> ids;
    for (const AvatarButton* button : Screen().Candidates()) {
        if (button->IsVirtual)
            ids.push_back(button->ID);
    }
    // Of the sixteen ids from 17 to 32 only 20 is missing, which leaves fifteen.
    const std::vector<int> expected{17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    EXPECT_EQ(ids, expected);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // Indexing the candidates with k is right only because the computer players come first in
        // the list, ahead of the profile with id 20.
        const AvatarButton* button = Screen().Candidates()[k];
        // The column follows the position, not the id: 19 is at position 2 and goes to column 0,
        // and 21 at position 3 goes to column 1 although both are odd.
        EXPECT_EQ(button->gameObject().parent(), Screen().VirtualPlayersList[k % 2]) << k;
        EXPECT_EQ(button->Name(), MyTools::Nicknames::GetGreekName(button->ID));
    }
    // The family profile with a picture is a candidate too; the empty one is not.
    EXPECT_EQ(Screen().Candidates().size(), 16u);
    // The main profile is not among the sixteen candidates counted above, fifteen computers and
    // one profile; it is reached through its own button.
    EXPECT_EQ(Screen().MainButton->ID, 3);
    EXPECT_TRUE(Screen().MainButton->IsMain);
}

TEST_F(SelectionTest, ARestoredSlotRefusesTheSameCandidate) {
    WriteProfiles({"Μαρία", 3}, {{"Ελένη", 5}});
    WriteSlot(0, 5, PlayerType::Human, "Ελένη");
    WriteSlot(1, 18, PlayerType::Automatic, "Παναγιώτα");
    OpenScreen();
    // Restoring the slots must also fill the list of taken ids, since that list is what lets the
    // screen refuse 18 for another slot.
    EXPECT_EQ(Screen().selectedIds, (std::vector<int>{5, 18}));
    EXPECT_EQ(Screen().GamePlayers[1]->PlayerName(), "Παναγιώτα");
    EXPECT_TRUE(Screen().GamePlayers[1]->IsVirtual());

    // Slot 1 already holds 18, so slot 2 must stay empty, and the list of candidates closes even
    // though nothing was chosen.
    Choose(2, 18);
    harness.RunFor(0.4);
    EXPECT_EQ(DialogText(), "Αυτός ο παίκτης είναι επιλεγμένος!");
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(Screen().GamePlayers[2]->IsEmpty());

    // The dialog is modal: it is closed before the next choice.
    ASSERT_TRUE(harness.Tap("Canvas/Dialog/Panel/ButtonBar/ButtonA"));
    harness.RunFor(1);
    // The same player again in its own slot is allowed: its id was released.
    Choose(1, 18);
    EXPECT_EQ(Screen().GamePlayers[1]->AvatarId(), 18);
    // The id must be released and taken once each: without the release the choice would be
    // refused, and without the removal the list would read 5, 18, 18.
    EXPECT_EQ(Screen().selectedIds, (std::vector<int>{5, 18}));
}

TEST_F(SelectionTest, ChosenSlotsAreWrittenAndAResetSlotLosesItsFile) {
    WriteProfiles({"Μαρία", 3}, {});
    OpenScreen();
    Choose(0, 3);
    Choose(2, 21);
    // Two slots were filled, yet all four have a file: the empty slots are written too.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(Files().Exists(SlotFile(slot))) << slot;
    Vortanas::FamilyPlayerData saved;
    ASSERT_TRUE(saved.Load(Files(), 2, GameKeys::AVATAR_FM_SAVE_FILE));
    // The name was never typed; it is the nickname that goes with computer picture 21.
    EXPECT_EQ(saved.Avatar, (Avatar{"Σταμάτης", 21}));
    EXPECT_EQ(saved.PlayerType, PlayerType::Automatic);
    EXPECT_TRUE(saved.IsActive);
    // The same object is loaded again, now from slot 0, which was filled through the main button
    // and must therefore be marked as main.
    ASSERT_TRUE(saved.Load(Files(), 0, GameKeys::AVATAR_FM_SAVE_FILE));
    EXPECT_TRUE(saved.IsMain);

    ASSERT_TRUE(harness.Tap("Canvas/GamePlayers/AvatarPanel2/ResetButton"));
    harness.Step();
    harness.Step();
    EXPECT_TRUE(Screen().GamePlayers[2]->IsEmpty());
    EXPECT_EQ(Screen().selectedIds, std::vector<int>{3});
    EXPECT_TRUE(Files().Exists(SlotFile(0)));
    // The reset removes more than the file of slot 2: those of the empty slots 1 and 3 go as well,
    // and only the filled slot 0 keeps its file.
    for (int slot : {1, 2, 3})
        EXPECT_FALSE(Files().Exists(SlotFile(slot))) << slot;

    // Leaving through the close button must not discard the choice that is left.
    ASSERT_TRUE(harness.Tap("CloseButton"));
    harness.Step();
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
    EXPECT_TRUE(Files().Exists(SlotFile(0)));
}

TEST_F(SelectionTest, ContinueStartsTheGameOfTheFilledSlots) {
    // One human among the players makes the game Offline; computers alone make it Automatic. The
    // slots have gaps on purpose, to show that empty ones are skipped.
    const struct {
        std::vector<std::pair<int, int>> slots;  ///< slot, id
        float slider;
        GameMode mode;
        int puzzles;
    } cases[] = {
        {{{1, 20}, {3, 23}}, 4.9f, GameMode::Automatic, 4},
        {{{0, 22}, {2, 3}}, 2.0f, GameMode::Offline, 2},
        {{{3, 3}}, 10.0f, GameMode::Offline, 10},
    };
    for (const auto& c : cases) {
        WriteProfiles({"Μαρία", 3}, {});
        // Slots of the case before would otherwise be restored as extra players: 1 and 3 of the
        // first case would join 0 and 2 of the second.
        for (int slot = 0; slot < 4; ++slot)
            Files().Delete(SlotFile(slot));
        for (const auto& [slot, id] : c.slots)
            WriteSlot(slot, id, id >= 17 ? PlayerType::Automatic : PlayerType::Human,
                      id >= 17 ? MyTools::Nicknames::GetGreekName(id) : "Μαρία");
        OpenScreen();
        engine::Slider& slider = *Screen().PuzzleSelector->Slider;
        // The slider has to keep a fraction, so that 4.9 reaches the scene and the expected 4
        // puzzles prove that it is cut, not rounded to 5.
        slider.wholeNumbers = false;
        slider.SetValue(c.slider, false);
        ASSERT_TRUE(harness.Tap("ContinueButton"));
        harness.Step();
        EXPECT_EQ(Current(), GameKeys::FAMILY_MODE_SCENE);
        EXPECT_EQ(Game().GameMode, c.mode);
        EXPECT_EQ(Game().TotalRounds, c.puzzles);
        EXPECT_EQ(Game().Round, 1);
        EXPECT_TRUE(Game().IsNewGame);
        // Asserted rather than expected, because the loop below indexes the players by the number
        // of filled slots.
        ASSERT_EQ(Game().Players.size(), c.slots.size());
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const int id = c.slots[i].second;
            // Players stand in the order of the slots with the gaps closed: slots 1 and 3 become
            // players 0 and 1.
            EXPECT_EQ(Game().Players[i].Avatar.AvatarId, id);
            EXPECT_EQ(Game().Players[i].Type, id >= 17 ? PlayerType::Automatic : PlayerType::Human);
        }
        EXPECT_EQ(Game().ActivePlayerIDs.size(), c.slots.size());
        // The order of turns is a list of its own, with as many entries as there are players, and
        // the player of the first filled slot stands at its end.
        EXPECT_EQ(Game().ActivePlayerIDs.back(), c.slots[0].second);
    }
}

TEST_F(SelectionTest, AnEmptyTableIsRefused) {
    WriteProfiles({"Μαρία", 3}, {});
    OpenScreen();
    ASSERT_TRUE(harness.Tap("ContinueButton"));
    harness.RunFor(0.4);
    EXPECT_EQ(DialogText(), "Πρέπει να επιλέξεις τουλάχιστον έναν παίκτη");
    EXPECT_EQ(Current(), GameKeys::SELECT_PLAYERS_SCENE);
    // The refusal happens before any game data is set up, so no half-started game is left behind.
    EXPECT_TRUE(Game().Players.empty());
}

TEST_F(SelectionTest, WithoutAValidProfileTheScreenLeadsToTheProfiles) {
    // The first pass has a file whose profiles all lack a picture, the second has no file at all.
    // The second depends on the screen having deleted the file in the first, which is checked
    // below.
    for (bool file : {true, false}) {
        if (file)
            WriteProfiles({"Μαρία", 0}, {{"Β", 0}});
        OpenScreen();
        harness.RunFor(0.4);
        EXPECT_EQ(DialogText(), "Πρέπει να δημιουργήσεις τουλάχιστον ένα προφίλ παίκτη.");
        EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
        ASSERT_TRUE(harness.Tap("ButtonB"));
        ASSERT_TRUE(
            harness.RunUntil([&] { return Current() == GameKeys::CREATE_PROFILES_SCENE; }, 2));
    }
}

TEST_F(SelectionTest, DamagedOrRepeatedSlotFilesLeaveSlotsEmpty) {
    WriteProfiles({"Μαρία", 3}, {});
    WriteSlot(0, 18, PlayerType::Automatic);
    // Slots are restored in order, so slot 0 keeps 18 and the repeat in slot 1 is dropped.
    WriteSlot(1, 18, PlayerType::Automatic);
    // Slot 2 breaks off in the middle of a word and cannot be parsed; slot 3 parses, but its
    // picture id 77 is not accepted.
    ASSERT_TRUE(Files().WriteAllText(SlotFile(2), "{\"IsActive\":tru"));
    ASSERT_TRUE(Files().WriteAllText(SlotFile(3), R"({"IsActive":true,"Avatar":{"AvatarId":77}})"));
    OpenScreen();
    EXPECT_EQ(Screen().GamePlayers[0]->AvatarId(), 18);
    for (int slot : {1, 2, 3})
        EXPECT_TRUE(Screen().GamePlayers[static_cast<std::size_t>(slot)]->IsEmpty()) << slot;
    // A rejected slot must not leave its id behind, or that player could not be chosen any more.
    EXPECT_EQ(Screen().selectedIds, std::vector<int>{18});
}

TEST_F(SelectionTest, TheMainMenuOpensTheProfilesAndANewFamilyGame) {
    // Stored before the main menu is loaded, so that the menu finds an answer already given.
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    Open(GameKeys::MAIN_SCENE);
    ASSERT_TRUE(harness.Tap("ProfileButton"));
    harness.Step();
    EXPECT_EQ(Current(), GameKeys::CREATE_PROFILES_SCENE);

    // A leftover round in memory: only a real reset can bring it back to the 1 expected below.
    Game().Round = 3;
    ASSERT_TRUE(Files().WriteAllText(GameKeys::PLAYER_FM_SAVE_FILE, "not a game"));
    OpenTheFamilyGameOnADamagedSave();
    EXPECT_EQ(Game().Round, 1);
    EXPECT_FALSE(Files().Exists(GameKeys::PLAYER_FM_SAVE_FILE));
}

TEST_F(SelectionTest, ASaveOfNobodyIsToldAndLeadsToTheChoiceOfPlayers) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    WriteProfiles({"Μαρία", 3}, {});
    // A separate object writes the save, so the running game's own data stays untouched and can
    // learn of it only through the file.
    Vortanas::FamilyGameData nobody(Files());
    nobody.TotalRounds = 3;
    nobody.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    ASSERT_TRUE(nobody.SaveToFile());
    // Confirms what is being tested: the file is well formed and names no players, so the refusal
    // comes from the empty list and not from broken text.
    ASSERT_NE(Files().ReadAllText(GameKeys::PLAYER_FM_SAVE_FILE)->find("\"Players\":[]"),
              std::string::npos);
    OpenTheFamilyGameOnADamagedSave();
    // The unusable save is kept under another name, while the normal name is freed so that the
    // menu does not meet it again.
    EXPECT_TRUE(Files().Exists(Vortanas::FamilyGameData::DAMAGED_SAVE_FILE));
    EXPECT_FALSE(Files().Exists(GameKeys::PLAYER_FM_SAVE_FILE));
}

TEST_F(SelectionTest, TheMainMenuContinuesASavedFamilyGame) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    Vortanas::FamilyGameData saved(Files());
    std::vector<Vortanas::FamilyPlayer> players(2);
    players[0].Avatar = {"Μαρία", 3};
    players[0].Type = PlayerType::Human;
    players[1].Avatar = {"Ευαγγελία", 20};
    players[1].Type = PlayerType::Automatic;
    // Starting a game sets the round to 1, so the round and the score of the game in progress are
    // filled in afterwards.
    saved.StartNewGame(players, 4, GameMode::Offline);
    saved.Round = 3;
    // Selects the current player first; the score on the next line is written through that
    // pointer.
    saved.SetCurrentPlayer();
    saved.CurrentPlayer->GameScore = 2100;
    saved.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
    ASSERT_TRUE(saved.SaveToFile());

    Open(GameKeys::MAIN_SCENE);
    ASSERT_TRUE(harness.Tap("PlayOfflineMatchButton"));
    harness.RunFor(0.4);
    ASSERT_TRUE(harness.Tap("ButtonC"));  // "Συνέχεια"
    ASSERT_TRUE(harness.RunUntil([&] { return Current() == GameKeys::FAMILY_MODE_SCENE; }, 3));
    EXPECT_FALSE(Game().IsNewGame);
    EXPECT_EQ(Game().Round, 3);
    ASSERT_NE(Game().CurrentPlayer, nullptr);
    EXPECT_EQ(Game().CurrentPlayer->GameScore, 2100);
    // The index into the order of turns and the current player have to agree after loading.
    EXPECT_EQ(Game().CurrentPlayer->Avatar.AvatarId,
              Game().ActivePlayerIDs[static_cast<std::size_t>(Game().CurrentIndex)]);
    // The pointer must lie inside the loaded list of players. One that pointed to a copy would
    // show the right score now, but later changes to it would not reach the list.
    EXPECT_GE(Game().CurrentPlayer, &Game().Players.front());
    EXPECT_LE(Game().CurrentPlayer, &Game().Players.back());
}

TEST_F(SelectionTest, ProfilesAndSlotsAreKeptAcrossARestart) {
    using Json = nlohmann::json;
    {
        // The driver holds on to this runtime, so the block ends its life before the restart
        // below.
        engine::AutomationDriver driver(runtime());
        // Every command must be answered with ok; a failure names the command line and the whole
        // answer.
        const auto send = [&driver](const std::string& line) {
            const Json answer = Json::parse(driver.Handle(line));
            EXPECT_TRUE(answer["ok"]) << line << " " << answer.dump();
            return answer;
        };
        send(R"({"cmd":"load","scene":"CreateProfilesScene"})");
        send(R"({"cmd":"tap","target":"MainProfileButton"})");
        send(R"({"cmd":"advance","seconds":0.7})");
        send(R"({"cmd":"tap","target":"Avatar9"})");
        send(R"({"cmd":"tap","target":"NameField"})");
        send(R"({"cmd":"text","text":"Άννα"})");
        send(R"({"cmd":"tap","target":"DoneButton"})");
        send(R"({"cmd":"advance","seconds":0.2})");
        send(R"({"cmd":"tap","target":"CreateProfileButton"})");
        send(R"({"cmd":"advance","seconds":0.7})");
        send(R"({"cmd":"tap","target":"Avatar2"})");
        send(R"({"cmd":"tap","target":"NameField"})");
        // Four presses clear the field before the second name is typed; the exact state compared
        // below leaves no room for remaining letters.
        send(R"({"cmd":"key","key":"Backspace"})");
        send(R"({"cmd":"key","key":"Backspace"})");
        send(R"({"cmd":"key","key":"Backspace"})");
        send(R"({"cmd":"key","key":"Backspace"})");
        send(R"({"cmd":"text","text":"Πέτρος"})");
        send(R"({"cmd":"tap","target":"DoneButton"})");
        send(R"({"cmd":"tap","target":"ExitButton"})");
        send(R"({"cmd":"advance","seconds":0.1})");
        send(R"({"cmd":"load","scene":"SelectPlayersScene"})");
        send(R"({"cmd":"tap","target":"AvatarPanel0"})");
        send(R"({"cmd":"tap","target":"Candidate-BAvatar-2"})");
        send(R"({"cmd":"tap","target":"AvatarPanel3"})");
        send(R"({"cmd":"tap","target":"Candidate-BAvatar-25"})");
        // The comparison is on the exact text. The JSON library sorts the keys, so their order
        // does not depend on the order of writing.
        EXPECT_EQ(
            send(R"({"cmd":"state","asset":"GameProfiles"})")["state"].dump(),
            R"({"MainProfile":{"AvatarId":9,"AvatarName":"Άννα"},"Profiles":[{"AvatarId":2,"AvatarName":"Πέτρος"}]})");
    }
    // From here on, everything the screen shows must have come from storage, not from objects of
    // the first run.
    Restart();
    OpenScreen();
    EXPECT_EQ(Screen().GamePlayers[0]->PlayerName(), "Πέτρος");
    EXPECT_EQ(Screen().GamePlayers[3]->AvatarId(), 25);
    EXPECT_EQ(Screen().GamePlayers[3]->PlayerName(), "Χρήστος");
    EXPECT_TRUE(Screen().GamePlayers[1]->IsEmpty());
    EXPECT_EQ(Screen().selectedIds, (std::vector<int>{2, 25}));
    EXPECT_EQ(Screen().MainButton->Name(), "Άννα");
}

}  // namespace
