// The profiles screen: creating, editing and removing profiles by mouse and
// keyboard, the file it writes, and leaving it without a valid profile.

#include <gtest/gtest.h>

#include "engine/ui/BackButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/FamilyProfilesPanel.h"
#include "profiles/ProfileButton.h"
#include "profiles/SimpleAvatarButton.h"
#include "profiles_fixture.h"

namespace {

using Vortanas::Avatar;
using Vortanas::GameKeys;
using Vortanas::PlayerType;

// Drives the profiles screen as a player would, by tapping named objects and typing, then compares
// the form, the cards and the exact text of the saved file. A test usually writes its starting
// files, opens the screen, and opens the editor from a card or the create button. Done either
// saves or raises a dialog, which has to be answered before the form can be used again. The
// harness, the game and the data directory come from the fixture, so files written in one round of
// a loop are still there in the next.
class ProfilesScreenTest : public profiles_fixture::ProfilesFixture {
protected:
    void OpenScreen() { Open(GameKeys::CREATE_PROFILES_SCENE); }
    bool EditorShown() {
        // An editor that is absent and one that is inactive, itself or through a parent, both
        // count as not shown.
        engine::GameObject* editor = harness.Object("Canvas/CreateProfilePanel");
        return editor != nullptr && editor->activeInHierarchy();
    }
    /// Taps `button` and lets the keyboard slide in.
    void Edit(const char* button) {
        // A failed ASSERT here returns from the helper, not from the test that called it, so the
        // test's next lines still run.
        ASSERT_TRUE(harness.Tap(button));
        harness.RunFor(0.7);
        ASSERT_TRUE(EditorShown());
    }
    void TypeOnKeys(const std::vector<std::string>& letters) {
        // Each entry names a key object, not just a letter: "Backspace" taps "Key_Backspace".
        for (const std::string& letter : letters)
            ASSERT_TRUE(harness.Tap("Key_" + letter)) << letter;
    }
    // A missing file and an empty one both give "", so tests that care about absence ask Exists
    // instead.
    std::string SavedProfiles() {
        return Files().ReadAllText(GameKeys::GAME_PROFILES_SAVED_FILE).value_or("");
    }
    Vortanas::FamilyProfilesPanel* Family() {
        return harness.Find<Vortanas::FamilyProfilesPanel>("Canvas");
    }
    Vortanas::CreateProfilePanel* Editor() {
        return harness.Find<Vortanas::CreateProfilePanel>("Canvas/CreateProfilePanel");
    }
    /// The text of the dialog shown, once it has slid in.
    std::string DialogText() {
        harness.RunFor(0.5);
        auto* text = harness.Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        return text != nullptr ? text->text : "";
    }
    void CloseDialog() {
        ASSERT_TRUE(harness.Tap("ButtonB"));
        // Waits up to 3 s for the dialog object to go, so the next DialogText cannot read the old
        // message.
        EXPECT_TRUE(
            harness.RunUntil([this] { return harness.Object("Canvas/Dialog") == nullptr; }, 3));
    }
};

TEST_F(ProfilesScreenTest, CreatingTheMainProfileWritesTheFile) {
    OpenScreen();
    Edit("MainProfileButton");
    ASSERT_TRUE(harness.Tap("Avatar7"));
    TypeOnKeys({"Α"});
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.Step();
    // The whole text is compared, which fixes the order of the fields as well as their values. The
    // family list is written even when empty.
    EXPECT_EQ(SavedProfiles(), R"({"Profiles":[],"MainProfile":{"AvatarName":"Α","AvatarId":7}})");
    EXPECT_FALSE(EditorShown());
    auto* main = harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->AvatarId, 7);
    EXPECT_EQ(main->Name(), "Α");
    EXPECT_EQ(main->Photo->sprite, "BAvatar-7");
}

TEST_F(ProfilesScreenTest, DoneOnAnIncompleteFormSaysWhatIsMissingAndANewProfileStartsEmpty) {
    OpenScreen();
    Edit("CreateProfileButton");
    ASSERT_TRUE(harness.Tap("DoneButton"));
    EXPECT_EQ(DialogText(), Vortanas::CreateProfilePanel::NO_PICTURE_NOR_NAME);
    CloseDialog();
    // Five letters less the last one, then a space, leave "ΝΙΚΟ " with its trailing space. The
    // name is complete now, so the next dialog complains of the picture alone.
    TypeOnKeys({"Ν", "Ι", "Κ", "Ο", "Σ", "Backspace"});
    ASSERT_TRUE(harness.Tap("SpaceButton"));
    ASSERT_TRUE(harness.Tap("DoneButton"));
    EXPECT_EQ(DialogText(), Vortanas::CreateProfilePanel::NO_PICTURE);
    CloseDialog();
    EXPECT_TRUE(EditorShown());
    EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
    // The name has outlived the dialog, and the space at its end is kept rather than trimmed.
    EXPECT_EQ(Editor()->SelectedName(), "ΝΙΚΟ ");

    ASSERT_TRUE(harness.Tap("Avatar12"));
    ASSERT_TRUE(harness.Tap("Avatar4"));  // the last tap is the choice
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.Step();
    // The main profile was never filled in, yet it is written with an empty name and picture 0.
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"ΝΙΚΟ ","AvatarId":4}],"MainProfile":{"AvatarName":"","AvatarId":0}})");

    // A second profile starts from an empty form.
    harness.RunFor(0.2);  // the keyboard slides away
    Edit("CreateProfileButton");
    // -1 means no picture chosen yet, which differs from 0, the empty picture that asks for
    // removal.
    EXPECT_EQ(Editor()->SelectedAvatarId(), -1);
    EXPECT_EQ(Editor()->SelectedName(), "");
    for (const auto* button : Editor()->simpleAvatarButtonsList)
        EXPECT_FALSE(button->IsSelected) << button->AvatarId;
}

TEST_F(ProfilesScreenTest, ANameWithNoLetterNorDigitIsRefused) {
    OpenScreen();
    Edit("CreateProfileButton");
    ASSERT_TRUE(harness.Tap("Avatar4"));
    ASSERT_TRUE(harness.Tap("NameField"));
    // Right-to-left letters and symbols are cleaned away; spaces alone stay blank.
    for (const char* typed : {"", "שלום", "★☺!?", "   "}) {
        // The field is not cleared between rounds, so the order matters: the first three entries
        // leave nothing behind, and the spaces come last.
        harness.Type(typed);
        harness.Step();
        ASSERT_TRUE(harness.Tap("DoneButton"));
        EXPECT_EQ(DialogText(), Vortanas::CreateProfilePanel::NO_NAME) << typed;
        CloseDialog();
        ASSERT_TRUE(harness.Tap("NameField"));
    }
    EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
    // The refused form has added no card to the screen either.
    EXPECT_TRUE(Family()->ProfileButtons.empty());
}

// The visits return to profiles opened before, so a picture or name left over from the previous
// card would show up as a mismatch.
TEST_F(ProfilesScreenTest, EachProfileOpensWithItsOwnPictureAndNameAndAnEditChangesOnlyIt) {
    WriteProfiles({"ΜΑΡΙΑ", 3}, {{"ΓΙΩΡΓΟΣ", 5}, {"ΝΙΚΟΣ", 8}});
    const struct {
        const char* button;
        const char* name;
        int id;
    } profiles[] = {
        {"MainProfileButton", "ΜΑΡΙΑ", 3}, {"ProfileButton0", "ΓΙΩΡΓΟΣ", 5},
        {"ProfileButton1", "ΝΙΚΟΣ", 8},    {"ProfileButton0", "ΓΙΩΡΓΟΣ", 5},
        {"MainProfileButton", "ΜΑΡΙΑ", 3},
    };
    for (int visit = 0; visit < 2; ++visit) {  // and again on a screen opened anew
        OpenScreen();
        for (const auto& p : profiles) {
            Edit(p.button);
            EXPECT_EQ(Editor()->SelectedAvatarId(), p.id) << p.button;
            EXPECT_EQ(Editor()->SelectedName(), p.name) << p.button;
            // Exactly the button with the profile's own number may be marked, which also catches
            // an old mark that was not cleared.
            for (const auto* button : Editor()->simpleAvatarButtonsList)
                EXPECT_EQ(button->IsSelected, button->AvatarId == p.id) << p.button;
            // Closing without Done discards the visit, so the second pass expects the same values.
            ASSERT_TRUE(harness.Tap("CloseButton"));
            harness.RunFor(0.3);
        }
    }
    // OK on the second family profile with a new picture and name changes it alone.
    Edit("ProfileButton1");
    ASSERT_TRUE(harness.Tap("Avatar9"));
    // The form opens filled in, so two Backspaces turn ΝΙΚΟΣ into ΝΙΚ and the last key makes ΝΙΚΥ.
    TypeOnKeys({"Backspace", "Backspace", "Υ"});
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.Step();
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"ΓΙΩΡΓΟΣ","AvatarId":5},{"AvatarName":"ΝΙΚΥ","AvatarId":9}],)"
        R"("MainProfile":{"AvatarName":"ΜΑΡΙΑ","AvatarId":3}})");
}

TEST_F(ProfilesScreenTest, CancellingANewProfileLeavesNoCard) {
    WriteProfiles({"ΜΑΡΙΑ", 3}, {{"ΓΙΩΡΓΟΣ", 5}});
    const auto before = SavedProfiles();
    OpenScreen();
    // Done twice, since a card left by the first cancel could also upset the second.
    for (int time = 0; time < 2; ++time) {
        Edit("CreateProfileButton");
        ASSERT_TRUE(harness.Tap("Avatar7"));
        ASSERT_TRUE(harness.Tap("CloseButton"));
        harness.RunFor(0.3);
    }
    EXPECT_FALSE(EditorShown());
    // The one card is the family profile from the file; the main profile has its own button and is
    // not counted here.
    ASSERT_EQ(Family()->ProfileButtons.size(), 1u);
    EXPECT_EQ(SavedProfiles(), before);
}

TEST_F(ProfilesScreenTest, PicturesInTwoRowsByParity) {
    OpenScreen();
    auto* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->simpleAvatarButtonsList.size(), 17u);
    for (const auto* button : editor->simpleAvatarButtonsList) {
        // The remainder by 2 picks the row: picture 7 sits in ImagesRow1, picture 4 in ImagesRow0.
        const std::string row = "ImagesRow" + std::to_string(button->AvatarId % 2);
        EXPECT_EQ(button->gameObject().parent()->name, row) << button->AvatarId;
        EXPECT_EQ(button->Filename, Avatar::ImageFileOf(button->AvatarId));
    }
}

TEST_F(ProfilesScreenTest, TypedNamesAreCleanedAndBounded) {
    OpenScreen();
    Edit("CreateProfileButton");
    ASSERT_TRUE(harness.Tap("NameField"));
    harness.Type("Ζωή\x07 <b>");
    harness.Step();
    harness.Type("Παπαδοπούλου</b>");
    harness.Step();
    // The control character and the angle brackets are dropped, leaving "Ζωή b", 5 characters. The
    // second text then adds 7 more and is cut at 12 in total. The bound counts characters, not
    // bytes, as each Greek letter takes two in UTF-8.
    EXPECT_EQ(Editor()->SelectedName(), "Ζωή bΠαπαδοπ");
}

TEST_F(ProfilesScreenTest, TheEmptyPictureRemovesAFamilyProfileAndRebuildsTheScreen) {
    WriteProfiles({"Μαρία", 3}, {{"Α", 2}, {"Β", 5}});
    OpenScreen();
    ASSERT_EQ(Family()->ProfileButtons.size(), 2u);
    const auto before = SavedProfiles();
    Edit("ProfileButton0");
    // Picture 0 does not become the profile's picture; on Done it turns the edit into a request to
    // remove the profile.
    ASSERT_TRUE(harness.Tap("Avatar0"));
    ASSERT_TRUE(harness.Tap("DoneButton"));
    EXPECT_EQ(DialogText(), "Να διαγραφεί το προφίλ «Α»;");
    ASSERT_TRUE(harness.Tap("ButtonC"));  // "Όχι": nothing changes
    harness.RunFor(0.5);
    EXPECT_EQ(SavedProfiles(), before);
    ASSERT_EQ(Family()->ProfileButtons.size(), 2u);
    EXPECT_TRUE(EditorShown());

    // The editor is still open with the empty picture chosen, so Done alone asks the question
    // again.
    ASSERT_TRUE(harness.Tap("DoneButton"));
    ASSERT_TRUE(harness.Tap("ButtonA"));  // "Ναι"
    harness.RunFor(0.5);
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"Β","AvatarId":5}],"MainProfile":{"AvatarName":"Μαρία","AvatarId":3}})");
    ASSERT_EQ(Family()->ProfileButtons.size(), 1u);
    // The later profile has moved up into index 0, so buttons and file entries stay in step after
    // a removal.
    EXPECT_EQ(Family()->ProfileButtons[0]->AvatarId, 5);
}

// Unlike a family profile, the main one keeps its place: its entry and button remain, with an
// empty name and picture 0.
TEST_F(ProfilesScreenTest, TheEmptyPictureEmptiesTheMainProfile) {
    WriteProfiles({"Μαρία", 3}, {{"Β", 5}});
    OpenScreen();
    Edit("MainProfileButton");
    ASSERT_TRUE(harness.Tap("Avatar0"));
    ASSERT_TRUE(harness.Tap("DoneButton"));
    EXPECT_EQ(DialogText(), "Να διαγραφεί το προφίλ «Μαρία»;");
    ASSERT_TRUE(harness.Tap("ButtonA"));
    harness.RunFor(0.5);
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"Β","AvatarId":5}],"MainProfile":{"AvatarName":"","AvatarId":0}})");
    auto* main = harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton");
    EXPECT_EQ(main->AvatarId, 0);
    EXPECT_EQ(main->Name(), "");
    EXPECT_EQ(main->Photo->sprite, GameKeys::CLEAR_PROFILE_SPRITE);
}

// The first round has a main profile with picture 3 and keeps its files; the second has picture 0
// throughout and loses them. Both profiles still have names in the second round, so a name alone
// does not make a profile valid.
TEST_F(ProfilesScreenTest, LeavingWithoutAValidProfileDeletesTheProfilesAndEverySlotFile) {
    for (bool valid : {true, false}) {
        WriteProfiles({"Μαρία", valid ? 3 : 0}, {{"Β", 0}});
        for (int slot = 0; slot < 4; ++slot) {
            WriteSlot(slot, 20 + slot, PlayerType::Automatic);
            ASSERT_TRUE(
                Files().WriteAllText(std::to_string(slot) + GameKeys::AVATAR_TM_SAVE_FILE, "{}"));
        }
        OpenScreen();
        ASSERT_TRUE(harness.Tap("ExitButton"));
        harness.Step();
        EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
        // The expected existence is simply the value of the round, for the profiles and for both
        // kinds of slot file.
        EXPECT_EQ(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE), valid);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(Files().Exists(SlotFile(slot)), valid) << slot;
            EXPECT_EQ(Files().Exists(std::to_string(slot) + GameKeys::AVATAR_TM_SAVE_FILE), valid);
        }
    }
}

TEST_F(ProfilesScreenTest, AnotherScreenCanOpenWhileTheEditorIsShown) {
    OpenScreen();
    Edit("MainProfileButton");
    ASSERT_TRUE(engine::BackButton::PressTopmost(runtime()));  // the editor's cancel
    harness.Step();
    EXPECT_FALSE(EditorShown());
    Edit("MainProfileButton");
    // This time the scene changes with the editor still open, without a cancel first. The absent
    // file below shows that neither way of leaving saved anything.
    runtime().LoadScene(GameKeys::MAIN_SCENE);
    harness.RunFor(0.2);
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
    EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
}

TEST_F(ProfilesScreenTest, ADamagedProfilesFileShowsNoProfile) {
    // The text breaks off inside the first profile, so no entry can be read whole.
    ASSERT_TRUE(Files().WriteAllText(GameKeys::GAME_PROFILES_SAVED_FILE, "{\"Profiles\":[{"));
    OpenScreen();
    EXPECT_TRUE(Family()->ProfileButtons.empty());
    // The main button then stands at picture 0, the same as an emptied main profile.
    EXPECT_EQ(harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton")->AvatarId, 0);
}

}  // namespace
