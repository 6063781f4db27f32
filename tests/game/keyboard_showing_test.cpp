// What each showing of the keyboard offers, how used letters stay greyed out for
// the scene, and which notification each press posts.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/audio/AudioDevice.h"
#include "keyboard_fixture.h"

namespace keyboard_test {
namespace {

using KeyboardShowingTest = KeyboardFixture;

TEST_F(KeyboardShowingTest, KeysAreNamedForTheDriver) {
    ASSERT_EQ(keyboard->keys.size(), 24u);
    for (const char* letter : {"Α", "Β", "Γ", "Δ", "Ε", "Ζ", "Η", "Θ", "Ι", "Κ", "Λ", "Μ",
                               "Ν", "Ξ", "Ο", "Π", "Ρ", "Σ", "Τ", "Υ", "Φ", "Χ", "Ψ", "Ω"}) {
        engine::Button* key = Key(letter);
        ASSERT_NE(key, nullptr) << letter;
        EXPECT_EQ(Keyboard::LetterOf(key), letter);
        EXPECT_GE(key->transform().size.x, 100);
        EXPECT_GE(key->transform().size.y, 100);
    }
    EXPECT_EQ(keyboard->KeyOf("Ϊ"), nullptr);
    ASSERT_NE(keyboard->Backspace, nullptr);
    EXPECT_EQ(keyboard->Backspace->gameObject().name, "Key_Backspace");
    // Longer than one character, so it cannot be mistaken for a letter in the solve notification,
    // which both share.
    EXPECT_GT(engine::utf8::Length(Keyboard::BACKSPACE_TEXT), 1u);
}

TEST_F(KeyboardShowingTest, EachShowingOffersItsLetters) {
    // An enabled set is the letters of the showing's kind less the used ones. PickConsonants also
    // loses Σ, Τ, Λ and Π, which are given in advance: 17 consonants less these four and Κ leave
    // 12.
    struct Case {
        KeyboardType type;
        const char* enabled;
        bool backspace;
        bool solving;
    };
    // "Κ" and "Ε" were used earlier in the scene.
    const Case cases[] = {
        {KeyboardType::Default, "ΑΒΓΔΖΗΘΙΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", true, true},
        {KeyboardType::Consonants, "ΒΓΔΖΘΛΜΝΞΠΡΣΤΦΧΨ", false, false},
        {KeyboardType::Vowels, "ΑΗΙΟΥΩ", false, false},
        {KeyboardType::PickConsonants, "ΒΓΔΖΘΜΝΞΡΦΧΨ", false, false},
        {KeyboardType::PickVowel, "ΑΗΙΟΥΩ", false, false},
        {KeyboardType::BuyVowel, "ΑΗΙΟΥΩ", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Set anew for each case, because PickConsonants adds the given letters to used. Its Α
        // would otherwise be missing from the PickVowel case that follows.
        keyboard->used = {"Κ", "Ε"};
        keyboard->Show(c.type);
        EXPECT_EQ(keyboard->keyboardType, c.type);
        EXPECT_EQ(EnabledLetters(), c.enabled);
        EXPECT_EQ(keyboard->Backspace->gameObject().activeSelf(), c.backspace);
        EXPECT_EQ(keyboard->isSolving, c.solving);
        for (engine::Button* key : keyboard->keys) {
            const auto* label = key->gameObject().GetComponentInChildren<engine::Text>();
            EXPECT_EQ(label->style.color,
                      key->interactable ? Keyboard::ENABLED_LABEL : Keyboard::DISABLED_LABEL);
        }
        keyboard->Hide();
        // Long enough for both slides, so the next case starts from a keyboard at rest.
        harness.RunFor(Keyboard::SHOW_TIME + Keyboard::HIDE_TIME);
    }
}

// A press does three things in one go: it posts, marks the letter as used and hides the keyboard.
// Show reads used again, so Κ stays disabled in the later Consonants and Default showings, and
// tapping it posts nothing.
TEST_F(KeyboardShowingTest, ChosenConsonantStaysGreyForTheScene) {
    ShowAndWait(KeyboardType::Consonants);
    ASSERT_TRUE(harness.Tap("Key_Κ"));
    EXPECT_EQ(posted, (std::vector<Posted>{{Keyboard::OnKeyPressedNotificaton, "Κ", keyboard}}));
    EXPECT_FALSE(keyboard->IsShown());
    EXPECT_TRUE(keyboard->IsUsed("Κ"));
    EXPECT_TRUE(keyboard->IsUsed(Key("Κ")));

    harness.RunFor(Keyboard::HIDE_TIME);
    ShowAndWait(KeyboardType::Vowels);
    ShowAndWait(KeyboardType::Consonants);
    EXPECT_FALSE(Key("Κ")->interactable);
    EXPECT_FALSE(harness.Tap("Key_Κ"));
    ShowAndWait(KeyboardType::Default);
    EXPECT_FALSE(Key("Κ")->interactable);
    EXPECT_EQ(posted.size(), 1u);
}

// DisableOneLetter records the letter as used but leaves the keys on screen alone; Show applies
// it, which is why the key can still be pressed until the next showing.
TEST_F(KeyboardShowingTest, LetterRevealedByABoosterIsDisabledFromTheNextShowing) {
    ShowAndWait(KeyboardType::Consonants);
    keyboard->DisableOneLetter("Μ");
    EXPECT_TRUE(Key("Μ")->interactable);
    keyboard->Hide();
    harness.RunFor(Keyboard::HIDE_TIME);
    ShowAndWait(KeyboardType::Consonants);
    EXPECT_FALSE(Key("Μ")->interactable);
}

// Unlike in a Consonants showing, a press here does not hide the keyboard, so the pressed key must
// be disabled at once or the same letter could be chosen twice.
TEST_F(KeyboardShowingTest, PickConsonantsStaysUpForSeveralLetters) {
    ShowAndWait(KeyboardType::PickConsonants);
    for (const char* given : {"Α", "Σ", "Τ", "Λ", "Π"}) {
        EXPECT_TRUE(keyboard->IsUsed(given)) << given;
        EXPECT_FALSE(Key(given)->interactable) << given;
    }
    for (const char* letter : {"Κ", "Ν", "Ρ"}) {
        ASSERT_TRUE(harness.Tap(std::string("Key_") + letter)) << letter;
        EXPECT_FALSE(Key(letter)->interactable) << letter;
    }
    EXPECT_EQ(Letters(Keyboard::OnKeyPressedNotificaton),
              (std::vector<std::string>{"Κ", "Ν", "Ρ"}));
    EXPECT_EQ(posted.size(), 3u);
    EXPECT_TRUE(keyboard->IsShown());
    // A slide out would move the keyboard within this second, so the position check catches a late
    // hide.
    harness.RunFor(1);
    EXPECT_EQ(keyboard->transform().localPosition, keyboard->showPosition);
}

// While solving, letters are typed rather than chosen: Α can be pressed twice and used stays as it
// was. isSolving lasts until Hide.
TEST_F(KeyboardShowingTest, SolvingPostsOnlyTheSolveNotification) {
    keyboard->used = {"Ν", "Ο"};
    ShowAndWait(KeyboardType::Default);
    EXPECT_FALSE(Key("Ν")->interactable);
    EXPECT_FALSE(Key("Ο")->interactable);
    EXPECT_TRUE(keyboard->Backspace->gameObject().activeInHierarchy());

    ASSERT_TRUE(harness.Tap("Key_Α"));
    ASSERT_TRUE(harness.Tap("Key_Α"));
    ASSERT_TRUE(harness.Tap("Key_Backspace"));
    EXPECT_EQ(Letters(Keyboard::OnSolvePuzzleKeyPressedNotificaton),
              (std::vector<std::string>{"Α", "Α", Keyboard::BACKSPACE_TEXT}));
    EXPECT_EQ(posted.size(), 3u);
    EXPECT_EQ(keyboard->used, (std::vector<std::string>{"Ν", "Ο"}));
    EXPECT_TRUE(keyboard->isSolving);
    harness.RunFor(1);
    EXPECT_EQ(keyboard->transform().localPosition, keyboard->showPosition);

    keyboard->Hide();
    EXPECT_FALSE(keyboard->isSolving);
}

// Buying and picking differ in the notification, not in the effect: both mark the vowel as used
// and hide the keyboard, so the bought Ε is disabled when PickVowel shows.
TEST_F(KeyboardShowingTest, VowelChoicesPostTheirNotifications) {
    ShowAndWait(KeyboardType::BuyVowel);
    ASSERT_TRUE(harness.Tap("Key_Ε"));
    EXPECT_FALSE(keyboard->IsShown());
    harness.RunFor(Keyboard::HIDE_TIME);

    ShowAndWait(KeyboardType::PickVowel);
    EXPECT_FALSE(Key("Ε")->interactable);
    ASSERT_TRUE(harness.Tap("Key_Ο"));
    EXPECT_FALSE(Key("Ο")->interactable);
    EXPECT_FALSE(keyboard->IsShown());

    EXPECT_EQ(posted,
              (std::vector<Posted>{{Keyboard::OnBuyVowelKeyPressedNotificaton, "Ε", keyboard},
                                   {Keyboard::OnKeyPressedNotificaton, "Ο", keyboard}}));
    EXPECT_EQ(keyboard->used, (std::vector<std::string>{"Ε", "Ο"}));
}

// Calls the method straight after Show, with no wait for the slide, and expects the same post,
// mark and hide as a tap on the key.
TEST_F(KeyboardShowingTest, ComputerPlayerPressesThroughTheEntryPoint) {
    keyboard->Show(KeyboardType::Consonants);
    keyboard->OnKeyPressed("Τ");
    EXPECT_EQ(posted, (std::vector<Posted>{{Keyboard::OnKeyPressedNotificaton, "Τ", keyboard}}));
    EXPECT_TRUE(keyboard->IsUsed("Τ"));
    EXPECT_FALSE(keyboard->IsShown());
}

// Κ is in the list to show that consonants do not count; Ω is the last of the seven vowels.
TEST_F(KeyboardShowingTest, UnusedVowelsRunOutWithTheSeventh) {
    keyboard->used = {"Α", "Ε", "Η", "Ι", "Ο", "Υ", "Κ"};
    EXPECT_TRUE(keyboard->HasUnusedVowels());
    keyboard->DisableOneLetter("Ω");
    EXPECT_FALSE(keyboard->HasUnusedVowels());
}

TEST_F(KeyboardShowingTest, ClickSoundsOnlyWithSoundOn) {
    engine::AudioDevice& audio = runtime().audio();
    ShowAndWait(KeyboardType::Default);
    // Drops any sound made while the keyboard was being shown. Sound is off in this fixture until
    // SetIsSoundOn below.
    audio.ClearPlayed();
    ASSERT_TRUE(harness.Tap("Key_Α"));
    EXPECT_TRUE(audio.Played().empty());

    sound.SetIsSoundOn(true);
    ASSERT_TRUE(harness.Tap("Key_Β"));
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"KeyClick"}));
}

}  // namespace
}  // namespace keyboard_test
