// Message texts in Greek and English.

#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"
#include "ui/LanguageManager.h"

namespace {

using MyTools::Language;
using Vortanas::LanguageManager;
using Vortanas::MessageKeys;

// Checks the message lookup in two ways. A table of language, key and expected text is run through
// GetText, with a new LanguageManager for each row, and then every Greek entry is fetched straight
// from the static dictionary to see that it has a text in valid UTF-8. No scene or runtime is
// needed.
TEST(LanguageManagerTest, TextsAsThePlayerSeesThem) {
    struct Case {
        Language language;
        MessageKeys key;
        std::string text;
    };
    // Keys are also made from numbers outside 0 to 28, here -1, 29 and 100: GetText must return
    // for these as well.
    const Case cases[] = {
        {Language::Greek, MessageKeys::Version, "Έκδοση: "},  // trailing blank
        {Language::Greek, MessageKeys::NewOrContinue,
         "Υπάρχει αποθηκευμένο παιχνίδι;"},  // the Greek question mark
        {Language::Greek, MessageKeys::PickUpThreeConsonants, "Διάλεξε 3 σύμφωνα."},
        {Language::Greek, MessageKeys::YouHaveTwentySecondsToSolveThePuzzle,
         "Έχεις 10 δευτερόλεπτα για να λύσεις τον γρίφο."},
        {Language::Greek, MessageKeys::PickUpQuestion, "Θα σηκώσεις τη φέτα για 500 ή χρεωκοπία"},
        {Language::Greek, static_cast<MessageKeys>(29), ""},
        {Language::Greek, static_cast<MessageKeys>(-1), ""},
        {Language::English, MessageKeys::Version, "Version: "},
        {Language::English, MessageKeys::GameOver, "Game Over"},
        {Language::English, MessageKeys::ExitOrNot, "?"},
        {Language::English, MessageKeys::YouCanNotBuyVowel2500, ""},
        {Language::English, MessageKeys::PickUpFourConsonants, ""},
        {Language::English, MessageKeys::SelectPlayersForTournament,
         "SELECT PLAYERS - TOURNAMENT MODE"},
        {Language::English, MessageKeys::CreateProfile, "?"},
        {Language::English, MessageKeys::PickUpBalader, ""},
        {Language::English, MessageKeys::PickUpQuestion, ""},
        {Language::English, static_cast<MessageKeys>(100), ""},
    };
    for (const auto& c : cases) {
        // The rows have no names, so a failure prints both numbers to tell which one it was.
        EXPECT_EQ(LanguageManager(c.language).GetText(c.key), c.text)
            << "language " << static_cast<int>(c.language) << ", key " << static_cast<int>(c.key);
    }
}

TEST(LanguageManagerTest, EveryKeyHasAGreekText) {
    // The keys are taken as the unbroken run 0 to 28; a key added after 28 is checked here once
    // the bound is raised.
    for (int key = 0; key <= 28; ++key) {
        const std::string text = LanguageManager::GreekDictionary(static_cast<MessageKeys>(key));
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_TRUE(engine::utf8::IsValid(text)) << key;
    }
}

}  // namespace
