// The profiles screen: creating, editing and removing profiles by mouse and
// keyboard, the file it writes, and leaving it without a valid profile.

#include <gtest/gtest.h>

#include "engine/ui/BackButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/FamilyProfilesPanel.h"
#include "profiles/ProfileButton.h"
#include "profiles/SimpleAvatarButton.h"
#include "profiles_fixture.h"

namespace {

using Vortanas::Avatar;
using Vortanas::GameKeys;
using Vortanas::PlayerType;

// Works the profiles screen by taps and typed text, then checks both the widgets and the exact
// JSON in the data directory. A test writes the files it needs, opens the scene, opens the editor
// with Edit, picks a picture and a name, and confirms or cancels. Files must be written before
// OpenScreen, since the screen shows what it finds when it opens. Family() and Editor() look the
// component up again on each call, because removing a family profile rebuilds the screen and an
// old pointer may not outlive that.
class ProfilesScreenTest : public profiles_fixture::ProfilesFixture {
protected:
    void OpenScreen() { Open(GameKeys::CREATE_PROFILES_SCENE); }
    bool EditorShown() {
        engine::GameObject* editor = harness.Object("Canvas/CreateProfilePanel");
        // A missing editor object counts as not shown.
        return editor != nullptr && editor->activeInHierarchy();
    }
    /// Taps `button` and lets the keyboard slide in.
    void Edit(const char* button) {
        // A fatal failure in a helper ends just the helper, and the calling test goes on with its
        // next line.
        ASSERT_TRUE(harness.Tap(button));
        // The slide in takes 0.5 s, so after 0.7 s the keys are at rest where a tap expects them.
        harness.RunFor(0.7);
        ASSERT_TRUE(EditorShown());
    }
    // Backspace is reached this way too, as "Key_Backspace", while the space has a button of its
    // own outside this naming.
    void TypeOnKeys(const std::vector<std::string>& letters) {
        for (const std::string& letter : letters)
            ASSERT_TRUE(harness.Tap("Key_" + letter)) << letter;
    }
    std::string SavedProfiles() {
        // A missing file reads as an empty string, so a comparison with JSON fails plainly instead
        // of crashing.
        return Files().ReadAllText(GameKeys::GAME_PROFILES_SAVED_FILE).value_or("");
    }
    Vortanas::FamilyProfilesPanel* Family() {
        return harness.Find<Vortanas::FamilyProfilesPanel>("Canvas");
    }
    Vortanas::CreateProfilePanel* Editor() {
        return harness.Find<Vortanas::CreateProfilePanel>("Canvas/CreateProfilePanel");
    }
};

TEST_F(ProfilesScreenTest, CreatingTheMainProfileWritesTheFile) {
    OpenScreen();
    Edit("MainProfileButton");
    ASSERT_TRUE(harness.Tap("Avatar7"));
    TypeOnKeys({"Α"});
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.Step();
    EXPECT_EQ(SavedProfiles(), R"({"Profiles":[],"MainProfile":{"AvatarName":"Α","AvatarId":7}})");
    EXPECT_FALSE(EditorShown());
    // The button on the screen has to follow the file: id, name and picture are each checked.
    auto* main = harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->AvatarId, 7);
    EXPECT_EQ(main->Name(), "Α");
    EXPECT_EQ(main->Photo->sprite, "BAvatar-7");
}

TEST_F(ProfilesScreenTest, DoneWithoutAPictureDoesNothingAndTheEditorKeepsItsChoice) {
    OpenScreen();
    Edit("CreateProfileButton");
    // Backspace takes the Σ away, leaving "ΝΙΚΟ", and the space button then adds a blank. That
    // blank at the end is kept and also saved.
    TypeOnKeys({"Ν", "Ι", "Κ", "Ο", "Σ", "Backspace"});
    ASSERT_TRUE(harness.Tap("SpaceButton"));
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.Step();
    EXPECT_TRUE(EditorShown());
    // The refused Done must not write even an empty profiles file.
    EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
    EXPECT_EQ(Editor()->SelectedName(), "ΝΙΚΟ ");

    ASSERT_TRUE(harness.Tap("Avatar12"));
    ASSERT_TRUE(harness.Tap("Avatar4"));  // the last tap is the choice
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.Step();
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"ΝΙΚΟ ","AvatarId":4}],"MainProfile":{"AvatarName":"","AvatarId":0}})");

    // A second profile: the editor shows the last picture and name again.
    harness.RunFor(0.2);  // the keyboard slides away
    Edit("CreateProfileButton");
    EXPECT_EQ(Editor()->SelectedAvatarId(), 4);
    EXPECT_EQ(Editor()->SelectedName(), "ΝΙΚΟ ");
    // Counts the framed buttons to show that the earlier tap on picture 12 left no second frame.
    int framed = 0;
    for (const auto* button : Editor()->simpleAvatarButtonsList)
        framed += button->IsSelected ? 1 : 0;
    EXPECT_EQ(framed, 1);
}

TEST_F(ProfilesScreenTest, PicturesInTwoRowsByParity) {
    OpenScreen();
    auto* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(editor->simpleAvatarButtonsList.size(), 17u);
    for (const auto* button : editor->simpleAvatarButtonsList) {
        // Even ids sit in row 0 and odd ones in row 1: 12 goes to "ImagesRow0" and 7 to
        // "ImagesRow1".
        const std::string row = "ImagesRow" + std::to_string(button->AvatarId % 2);
        EXPECT_EQ(button->gameObject().parent()->name, row) << button->AvatarId;
        EXPECT_EQ(button->Filename, Avatar::ImageFileOf(button->AvatarId));
    }
}

TEST_F(ProfilesScreenTest, TypedNamesAreCleanedAndBounded) {
    OpenScreen();
    Edit("CreateProfileButton");
    // The tap gives the field the focus, so the text below arrives as typed input and not through
    // the on-screen keys.
    ASSERT_TRUE(harness.Tap("NameField"));
    harness.Type("Ζωή\x07 <b>");
    harness.Step();
    // The first part leaves "Ζωή b", which is 5 characters. The limit of 12 leaves room for 7
    // more, so the surname stops at "Παπαδοπ" and its closing tag never gets in.
    harness.Type("Παπαδοπούλου</b>");
    harness.Step();
    EXPECT_EQ(Editor()->SelectedName(), "Ζωή bΠαπαδοπ");
}

TEST_F(ProfilesScreenTest, TheEmptyPictureRemovesAFamilyProfileAndRebuildsTheScreen) {
    WriteProfiles({"Μαρία", 3}, {{"Α", 2}, {"Β", 5}});
    OpenScreen();
    ASSERT_EQ(Family()->ProfileButtons.size(), 2u);
    // Family buttons are numbered from 0 in file order, so this is the profile with picture 2.
    Edit("ProfileButton0");
    // Tapping the empty picture is a choice in itself, unlike tapping none, where Done does
    // nothing.
    ASSERT_TRUE(harness.Tap("Avatar0"));
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.RunFor(0.1);
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"Β","AvatarId":5}],"MainProfile":{"AvatarName":"Μαρία","AvatarId":3}})");
    // Asserted before the index below, which needs an element to read.
    ASSERT_EQ(Family()->ProfileButtons.size(), 1u);
    EXPECT_EQ(Family()->ProfileButtons[0]->AvatarId, 5);
}

TEST_F(ProfilesScreenTest, TheEmptyPictureEmptiesTheMainProfile) {
    WriteProfiles({"Μαρία", 3}, {{"Β", 5}});
    OpenScreen();
    Edit("MainProfileButton");
    ASSERT_TRUE(harness.Tap("Avatar0"));
    ASSERT_TRUE(harness.Tap("DoneButton"));
    harness.RunFor(0.1);
    // The main profile stays in the file as an empty record instead of being removed, and its name
    // goes although just the picture was changed.
    EXPECT_EQ(
        SavedProfiles(),
        R"({"Profiles":[{"AvatarName":"Β","AvatarId":5}],"MainProfile":{"AvatarName":"","AvatarId":0}})");
    auto* main = harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton");
    EXPECT_EQ(main->AvatarId, 0);
    EXPECT_EQ(main->Name(), "");
    EXPECT_EQ(main->Photo->sprite, GameKeys::CLEAR_PROFILE_SPRITE);
}

TEST_F(ProfilesScreenTest, LeavingWithoutAValidProfileDeletesTheProfilesAndEverySlotFile) {
    // The valid round comes first and its files must survive; the second round writes over them
    // with ids of 0 throughout, and then everything must go. The names are still there in that
    // round and do not save the profiles.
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
        // `valid` doubles as the expected existence of each file.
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
    // The editor is still open here, so the scene changes under it. Neither this nor the cancel
    // above may save anything.
    runtime().LoadScene(GameKeys::MAIN_SCENE);
    harness.RunFor(0.2);
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);
    EXPECT_FALSE(Files().Exists(GameKeys::GAME_PROFILES_SAVED_FILE));
}

TEST_F(ProfilesScreenTest, ADamagedProfilesFileShowsNoProfile) {
    // The text breaks off inside an object, so it is refused as a whole and the screen opens as if
    // there were no file.
    ASSERT_TRUE(Files().WriteAllText(GameKeys::GAME_PROFILES_SAVED_FILE, "{\"Profiles\":[{"));
    OpenScreen();
    EXPECT_TRUE(Family()->ProfileButtons.empty());
    EXPECT_EQ(harness.Find<Vortanas::ProfileButton>("Canvas/MainProfileButton")->AvatarId, 0);
}

}  // namespace
