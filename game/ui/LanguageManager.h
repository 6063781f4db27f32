#pragma once
// Message texts, dialog button sets and dialog results, and the manager that turns
// a message key into its text. Every screen makes its own manager with Greek.

#include <string>

namespace MyTools {

enum class Language : int { Greek = 0, English = 1 };

}  // namespace MyTools

namespace Vortanas {

enum class MessageKeys : int {
    Version = 0,
    NewOrContinue = 1,
    ExitOrNot = 2,
    InteruptOrNot = 3,
    YouCanNotBuyVowel2000 = 4,
    YouCanNotBuyVowel2500 = 5,
    NoMoreVowels = 6,
    GameOver = 7,
    Congratulations = 8,
    NoMoreConsonantsBuyVowelOrSolvePuzzle = 9,
    YouHaveSixtySecondsToSolveThePuzzle = 10,
    PickUpThreeConsonants = 11,
    PickUpFourConsonants = 12,
    PickUpThreeConsonantsAndOneVowel = 13,
    YouHaveTwentySecondsToSolveThePuzzle = 14,
    PickUpOneVowel = 15,
    TimeUp = 16,
    NewRecord = 17,
    VideoRewardNotReady = 18,
    SelectOneUpToFourPlayer = 19,
    SelectTwoUpToFourPlayer = 20,
    SelectPlayers = 21,
    SelectPlayersForTournament = 22,
    CanNotBuyVowelTournamentMode = 23,
    NextRound = 24,
    SameAvatar = 25,
    CreateProfile = 26,
    PickUpBalader = 27,
    PickUpQuestion = 28,
};

/// Which buttons a dialog offers.
enum class MessageButtons : int {
    None = 0,         ///< no button; the dialog closes by itself
    Close = 1,        ///< "Εντάξει"
    YesNo = 2,        ///< "Ναι" and "Όχι"
    NewContinue = 3,  ///< "Νέο" and "Συνέχεια"
    SolveTie = 4,     ///< "Το ξέρω" and "Ισοπαλία"
};

/// What a closing dialog reports. ExitRound to Tie come from the button pressed;
/// the others are chosen by the screen that shows the message and come back as given.
enum class MessageResult : int {
    None = 0,
    Close = 1,
    PuzzleSolved = 2,
    EndOrRound = 3,
    PickConsonants = 4,
    PickVowel = 5,
    StartTimer = 6,
    EndOfTime = 7,
    EndOfGame = 8,
    EndOfJackpotRound = 9,
    WaitAnswer = 10,
    ExitRound = 11,
    ContinueRound = 12,
    NewGame = 13,
    ContinueGame = 14,
    Retaired = 15,
    SolvePuzzle = 16,
    Tie = 17,
    CreateProfile = 18,
    PickBalader = 19,
    Question_0 = 20,
    Question_500 = 21,
};

/// Texts of the messages in one language, chosen at construction.
class LanguageManager {
public:
    explicit LanguageManager(MyTools::Language language = MyTools::Language::Greek)
        : language_(language) {}

    MyTools::Language language() const { return language_; }

    /// The text of `key` in this manager's language; empty for an unknown key.
    std::string GetText(MessageKeys key) const;
    /// Greek text of `key`; empty for a value outside the keys.
    static std::string GreekDictionary(MessageKeys key);
    /// English text of `key`; empty where there is none or for an unknown value.
    static std::string EnglishDictionary(MessageKeys key);

private:
    MyTools::Language language_;
};

}  // namespace Vortanas
