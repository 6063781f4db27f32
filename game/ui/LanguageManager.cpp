/*
 * Turns a message key into text by using the key's number as an index into one fixed table per
 * language. GetText picks the table from the language set at construction, and both static
 * dictionaries go through Lookup, which does the range check. The tables are constants, so a
 * lookup changes no state and hands the caller its own string. Only the order of the rows ties a
 * text to its key, so the enum and both tables have to change together.
 */
#include "ui/LanguageManager.h"

#include <array>
#include <cstddef>

namespace Vortanas {
namespace {

// Row n is the text of the key with value n; the name behind a row is a comment that nothing
// checks. GameOver, for example, is 7 and picks the eighth row, "Τέλος παιχνιδιού!". A new key
// needs a row in both tables and a larger size for both arrays. A row too many does not compile,
// but a missing one leaves a null pointer at the end, from which no std::string may be built.
constexpr std::array<const char*, 29> kGreek = {
    "Έκδοση: ",                                                           // Version
    "Υπάρχει αποθηκευμένο παιχνίδι;",                                     // NewOrContinue
    "Θέλεις σίγουρα να αφήσεις το παιχνίδι;",                             // ExitOrNot
    "Θέλεις σίγουρα να διακόψεις το παιχνίδι; Θα χάσεις δύο γυρίσματα!",  // InteruptOrNot
    "Δεν μπορείς να αγοράσεις φωνήεν. Χρειάζεσαι 2000 πόντους.",          // YouCanNotBuyVowel2000
    "Δεν μπορείς να αγοράσεις φωνήεν. Χρειάζεσαι 2500 πόντους.",          // YouCanNotBuyVowel2500
    "Δεν υπάρχουν άλλα φωνήεντα!",                                        // NoMoreVowels
    "Τέλος παιχνιδιού!",                                                  // GameOver
    "Συγχαρητήρια!",                                                      // Congratulations
    "Δεν υπάρχουν άλλα σύμφωνα. Αγόρασε ένα φωνήεν ή λύσε τον γρίφο!",  // NoMoreConsonantsBuyVowelOrSolvePuzzle
    "Έχεις 60 δευτερόλεπτα για να λύσεις τον γρίφο.",  // YouHaveSixtySecondsToSolveThePuzzle
    "Διάλεξε 3 σύμφωνα.",                              // PickUpThreeConsonants
    "Έχεις μπαλαντέρ, διάλεξε 4 σύμφωνα.",             // PickUpFourConsonants
    "Διάλεξε 3 σύμφωνα και 1 φωνήεν.",                 // PickUpThreeConsonantsAndOneVowel
    "Έχεις 10 δευτερόλεπτα για να λύσεις τον γρίφο.",  // YouHaveTwentySecondsToSolveThePuzzle
    "Διάλεξε 1 φωνήεν.",                               // PickUpOneVowel
    "Τέλος χρόνου!",                                   // TimeUp
    "Νέο ρεκόρ",                                       // NewRecord
    "Το βίντεο με ανταμοιβή δεν είναι έτοιμο!",        // VideoRewardNotReady
    "Πρέπει να επιλέξεις τουλάχιστον έναν παίκτη",     // SelectOneUpToFourPlayer
    "Πρέπει να επιλέξεις τουλάχιστον δύο παίκτες",     // SelectTwoUpToFourPlayer
    "ΕΠΙΛΟΓΗ ΠΑΙΚΤΩΝ",                                 // SelectPlayers
    "ΕΠΙΛΟΓΗ ΠΑΙΚΤΩΝ - ΤΟΥΡΝΟΥΑ",                      // SelectPlayersForTournament
    "Δεν μπορείς να αγοράσεις φωνήεν. Χρειάζεσαι 200 πόντους.",  // CanNotBuyVowelTournamentMode
    "Επόμενος γύρος",                                            // NextRound
    "Αυτός ο παίκτης είναι επιλεγμένος!",                        // SameAvatar
    "Πρέπει να δημιουργήσεις τουλάχιστον ένα προφίλ παίκτη.",    // CreateProfile
    "Στον τελικό γύρο θα έχεις ένα σύμφωνο επιπλέον.",           // PickUpBalader
    "Θα σηκώσεις τη φέτα για 500 ή χρεωκοπία",                   // PickUpQuestion
};

// Keeps the row order and size of kGreek. A row is returned just as written, "?" included, with no
// fallback to the Greek text.
constexpr std::array<const char*, 29> kEnglish = {
    "Version: ",                         // Version
    "?",                                 // NewOrContinue
    "?",                                 // ExitOrNot
    "?",                                 // InteruptOrNot
    "?",                                 // YouCanNotBuyVowel2000
    "",                                  // YouCanNotBuyVowel2500
    "?",                                 // NoMoreVowels
    "Game Over",                         // GameOver
    "Congratulations",                   // Congratulations
    "?",                                 // NoMoreConsonantsBuyVowelOrSolvePuzzle
    "?",                                 // YouHaveSixtySecondsToSolveThePuzzle
    "?",                                 // PickUpThreeConsonants
    "",                                  // PickUpFourConsonants
    "?",                                 // PickUpThreeConsonantsAndOneVowel
    "?",                                 // YouHaveTwentySecondsToSolveThePuzzle
    "?",                                 // PickUpOneVowel
    "?",                                 // TimeUp
    "?",                                 // NewRecord
    "?",                                 // VideoRewardNotReady
    "?",                                 // SelectOneUpToFourPlayer
    "?",                                 // SelectTwoUpToFourPlayer
    "SELECT PLAYERS - OFFLINE MODE",     // SelectPlayers
    "SELECT PLAYERS - TOURNAMENT MODE",  // SelectPlayersForTournament
    "?",                                 // CanNotBuyVowelTournamentMode
    "Next Round",                        // NextRound
    "?",                                 // SameAvatar
    "?",                                 // CreateProfile
    "",                                  // PickUpBalader
    "",                                  // PickUpQuestion
};

// N is deduced from the table passed in, so the bound follows the array when rows are added.
template <std::size_t N>
std::string Lookup(const std::array<const char*, N>& table, MessageKeys key) {
    const auto index = static_cast<int>(key);
    // An enum based on int can hold any int through a cast, so both ends are checked before
    // indexing. With 29 rows, 28 is the last valid index, while -1 and 29 give an empty string.
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::string LanguageManager::GetText(MessageKeys key) const {
    // Every language other than Greek gets the English table, so a further Language value would
    // need its own branch here.
    return language_ == MyTools::Language::Greek ? GreekDictionary(key) : EnglishDictionary(key);
}

std::string LanguageManager::GreekDictionary(MessageKeys key) {
    return Lookup(kGreek, key);
}

std::string LanguageManager::EnglishDictionary(MessageKeys key) {
    return Lookup(kEnglish, key);
}

}  // namespace Vortanas
