// The family round played on the real screen: banking, the double score, the
// second chance, bankrupt and the jackpot, the loss cards, the vowel price, the
// tie, the last puzzle, a game of computer players that plays itself, and a game
// left and continued from the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "board/MatrixPanel.h"
#include "engine/ui/Image.h"
#include "family/FamilyModeStats.h"
#include "family_round_fixture.h"
#include "ui/DisplayUI.h"
#include "ui/LanguageManager.h"
#include "ui/MyLedUI.h"

namespace {

using namespace family_round;
using Vortanas::LanguageManager;

// Plays family rounds through the loaded scene and checks what they leave in the game data, on the
// screen, in the preferences and in the save file. A test starts a game with NewGame, may set
// scores or boosters on the players, and then loads the round, which picks those values up. From
// there it steers the wheel, taps keys and answers dialogs, waiting for a human's free wheel
// between moves. The game data is shared by the test and the scene, so a value written while the
// round runs counts at once. Dialog texts are compared with the Greek dictionary's.
std::string Text(MessageKeys key) {
    return LanguageManager::GreekDictionary(key);
}

/// The tiles of the default puzzle "ΚΑΚΟΣ ΚΑΙΡΟΣ", in order.
const std::vector<std::string> kSolution{"Κ", "Α", "Κ", "Ο", "Σ", "Κ", "Α", "Ι", "Ρ", "Ο", "Σ"};

// Loads the statistics afresh from the preferences, so a test sees the record that was stored and
// not a value held in memory by the running round.
int BestScore(engine::Runtime& runtime) {
    Vortanas::FamilyModeStats stats(runtime.preferences());
    stats.Load();
    return stats.BestScore;
}

struct BankCase {
    int roundScore;
    int banked;
};

class Banking : public FamilyRound, public ::testing::WithParamInterface<BankCase> {};

TEST_P(Banking, ASolveBanksTheRoundScoreAndAtLeast50) {
    NewGame({Human()}, 3);
    // The scene is not loaded yet, so the current player has to be chosen here before a round
    // score can be written through CurrentPlayer.
    fg().SetCurrentPlayer();
    fg().CurrentPlayer->RoundScore = GetParam().roundScore;
    StartRound();
    ASSERT_TRUE(h().Tap("Canvas/SidePanel/SolvePuzzleButton"));
    ASSERT_TRUE(Type(kSolution));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::Congratulations));
    EXPECT_EQ(fg().CurrentPlayer->GameScore, GetParam().banked);
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, 0);
    EXPECT_EQ(BestScore(runtime()), GetParam().banked) << "a human's record";
    // The congratulations are still unanswered at this point: the next round and its scene are set
    // before the player closes the dialog.
    EXPECT_EQ(fg().Round, 2);
    EXPECT_EQ(fg().CurrentScene, GameKeys::FAMILY_MODE_SCENE);
    EXPECT_TRUE(runtime().dataDirectory().Exists(GameKeys::PLAYER_FM_SAVE_FILE));
}

// The bank is the larger of the round score and 50: 30 and 0 are raised to 50, while 51 passes
// unchanged.
INSTANTIATE_TEST_SUITE_P(FamilyRound, Banking,
                         ::testing::Values(BankCase{30, 50}, BankCase{51, 51}, BankCase{0, 50}));

TEST_F(FamilyRound, DoubleScoreDoublesEveryTileUntilAMiss) {
    // With a lone player the turn comes back to the same person even after the miss, so
    // CurrentPlayer can be read throughout.
    NewGame({Human()});
    StartRound();
    StopFamilyOn(SectorType::DoubleScore);
    ASSERT_TRUE(PressKey("Σ"));  // two tiles at 2 × 50
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, 200);
    EXPECT_EQ(fg().CurrentPlayer->DoubleScore, BoosterStatus::Enabled);
    EXPECT_EQ(Round()->DoubleScoreUI->Status(), BoosterStatus::Enabled);

    const int amount = StopOnFamilyAmount();
    ASSERT_TRUE(PressKey("Ρ"));  // one tile at 2 × the amount
    ASSERT_TRUE(WaitForHumanWheel());
    // If the wheel showed 300, Ρ on its one tile would add 2 × 300 and the total would be 200 +
    // 600 = 800.
    const int total = 200 + 2 * amount;
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, total);
    EXPECT_EQ(Round()->roundScoreUI->Text(), std::to_string(total));

    StopOnFamilyAmount();
    ASSERT_TRUE(PressKey("Β"));
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, total);
    EXPECT_EQ(fg().CurrentPlayer->DoubleScore, BoosterStatus::Disabled);
}

TEST_F(FamilyRound, TheSecondChanceKeepsTheTurnOnceThenAMissPassesIt) {
    NewGame({Human(3), Human(5)});  // turn order 5, 3
    PlayerWithId(5).SecondChange = BoosterStatus::Enabled;
    StartRound();
    ASSERT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 5);
    StopFamilyOn(SectorType::Default);
    ASSERT_TRUE(PressKey("Β"));
    ASSERT_TRUE(h().RunUntil(
        [this] { return Round()->PopUpUI->SecondChange->gameObject().activeSelf(); }, 5))
        << "the second-chance pop-up";
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 5) << "the same player plays on";
    EXPECT_EQ(fg().CurrentPlayer->SecondChange, BoosterStatus::Disabled);

    StopFamilyOn(SectorType::Default);
    ASSERT_TRUE(PressKey("Δ"));
    // The start of the handover is awaited first; otherwise the wait for a free wheel might be met
    // by the turn that is just ending.
    ASSERT_TRUE(h().RunUntil([this] { return Round()->IsPassingTurn(); }, 5));
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 3);
}

struct BankruptCase {
    BoosterStatus jackpot;
    BoosterStatus after;
};

class FamilyBankrupt : public FamilyRound, public ::testing::WithParamInterface<BankruptCase> {};

// A round score of 3000 falls to 0 and both other boosters go out, whatever the jackpot was. The
// jackpot is the one thing that depends on its state: Ready is lost, Enabled survives.
TEST_P(FamilyBankrupt, TakesTheRoundAndKeepsOnlyAnEnabledJackpot) {
    NewGame({Human(3), Human(5)});
    FamilyPlayer& first = PlayerWithId(5);
    first.RoundScore = 3000;
    first.Jackpot = GetParam().jackpot;
    first.SecondChange = BoosterStatus::Enabled;
    first.DoubleScore = BoosterStatus::Enabled;
    StartRound();
    StopFamilyOn(SectorType::Bankrupt);
    ASSERT_TRUE(WaitForHumanWheel());
    const FamilyPlayer& bankrupt = PlayerWithId(5);
    EXPECT_EQ(bankrupt.RoundScore, 0);
    EXPECT_EQ(bankrupt.Jackpot, GetParam().after);
    EXPECT_EQ(bankrupt.SecondChange, BoosterStatus::Disabled);
    EXPECT_EQ(bankrupt.DoubleScore, BoosterStatus::Disabled);
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 3) << "the turn passes";
}

INSTANTIATE_TEST_SUITE_P(
    FamilyRound, FamilyBankrupt,
    ::testing::Values(BankruptCase{BoosterStatus::Ready, BoosterStatus::Disabled},
                      BankruptCase{BoosterStatus::Enabled, BoosterStatus::Enabled}));

struct LossCase {
    MysteryCardType card;
    int left;
};

class LossCard : public FamilyRound, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossCard, TakesItsShareByIntegerDivisionAndPassesTheTurn) {
    NewGame({Human(3), Human(5)});
    PlayerWithId(5).RoundScore = 1001;
    StartRound();
    SelectCard(GetParam().card);
    EXPECT_EQ(PlayerWithId(5).RoundScore, GetParam().left);
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 3);
}

// An odd score shows which way the division rounds. Half leaves 1001 / 2 = 500. The quarter is
// worked out first and then taken away: 1001 - 1001 / 4 = 1001 - 250 = 751, whereas 1001 * 3 / 4
// would give 750.
INSTANTIATE_TEST_SUITE_P(FamilyRound, LossCard,
                         ::testing::Values(LossCase{MysteryCardType::LooseHalfMoney, 500},
                                           LossCase{MysteryCardType::LooseQuarterMoney, 751}));

TEST_F(FamilyRound, AVowelCosts2500) {
    NewGame({Human()});
    fg().SetCurrentPlayer();
    // One point short of the price, so the button answers with a refusal. The later 2600 leaves
    // exactly 100, which also shows that the two tiles of Α earn nothing.
    fg().CurrentPlayer->RoundScore = 2499;
    StartRound();
    ASSERT_TRUE(h().Tap("Canvas/SidePanel/BuyVowelButton"));
    EXPECT_EQ(WaitDialog(), "Δεν μπορείς να αγοράσεις φωνήεν. Χρειάζεσαι 2500 πόντους.");
    ASSERT_TRUE(Answer("ButtonB"));

    fg().CurrentPlayer->RoundScore = 2600;
    ASSERT_TRUE(h().Tap("Canvas/SidePanel/BuyVowelButton"));
    ASSERT_TRUE(PressKey("Α"));
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, 100) << "paid once, on the vowel key";
}

TEST_F(FamilyRound, ATieInTheFirstPuzzlePlaysRoundOneAgain) {
    // One consonant on two tiles and one vowel: a single call of Σ uses up the consonants and
    // leaves a vowel that has to be bought or guessed.
    UsePuzzle("ΣΑΣ");
    NewGame({Human()}, 3);
    StartRound();
    const int amount = StopOnFamilyAmount();
    ASSERT_TRUE(PressKey("Σ"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::NoMoreConsonantsBuyVowelOrSolvePuzzle));
    ASSERT_TRUE(Answer("ButtonB"));
    // The tie is offered because the lone player cannot pay for a vowel, so the amount must stay
    // below 1250; 500, for instance, gives a score of 1000.
    ASSERT_LT(2 * amount, 2500) << "nobody can buy a vowel";
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, 2 * amount);

    // The replay opens a scene of the same name, so the name cannot show that it was loaded again;
    // the serial number can.
    const std::size_t visit = runtime().sceneSerial();
    ASSERT_TRUE(h().Tap("Canvas/SidePanel/SolvePuzzleButton"));
    EXPECT_EQ(WaitDialog(), "Δεν υπάρχουν άλλα φωνήεντα!");
    const auto caption = [this](const char* button) {
        auto* text = NewestDialog()->Find(std::string("Panel/ButtonBar/") + button + "/Text");
        return text != nullptr ? text->GetComponent<engine::Text>()->text : std::string();
    };
    EXPECT_EQ(caption("ButtonA"), "Το ξέρω");
    EXPECT_EQ(caption("ButtonC"), "Ισοπαλία");
    ASSERT_TRUE(Answer("ButtonC"));

    ASSERT_TRUE(h().RunUntil([this] { return Leaderboard() != nullptr; }, 3));
    h().RunFor(3);
    ASSERT_TRUE(h().Tap("Canvas/Leaderboard/CloseButton"));
    ASSERT_TRUE(h().RunUntil([&] { return runtime().sceneSerial() != visit; }, 10));
    ASSERT_EQ(SceneName(), GameKeys::FAMILY_MODE_SCENE);
    // A tie neither advances the round nor banks anything, but the round score is carried into the
    // replay.
    EXPECT_EQ(fg().Round, 1);
    EXPECT_EQ(fg().CurrentPlayer->GameScore, 0) << "nobody banks";
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, 2 * amount);
    EXPECT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(Round()->roundUI->Text(), "1 / 3");
}

TEST_F(FamilyRound, TheLastPuzzleLeadsToTheFinalRound) {
    NewGame({Human(3), Human(5)}, 1);
    StartRound();
    ASSERT_TRUE(h().Tap("Canvas/SidePanel/SolvePuzzleButton"));
    ASSERT_TRUE(Type(kSolution));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::Congratulations));
    // The final is already set as the next scene while the dialog is open, and the turn has gone
    // back to the first of the active players. The scene itself changes after the dialog and the
    // leaderboard are closed.
    EXPECT_EQ(fg().CurrentScene, GameKeys::FAMILY_FINAL_WHEEL_SCENE);
    EXPECT_EQ(fg().CurrentIndex, 0);
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, fg().ActivePlayerIDs[0]);
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([this] { return Leaderboard() != nullptr; }, 3));
    h().RunFor(3);
    ASSERT_TRUE(h().Tap("Canvas/Leaderboard/CloseButton"));
    EXPECT_TRUE(
        h().RunUntil([this] { return SceneName() == GameKeys::FAMILY_FINAL_WHEEL_SCENE; }, 10));
}

TEST_F(FamilyRound, AGameOfComputersPlaysItselfToTheFinalRound) {
    NewGame({Computer(20), Computer(21), Computer(23)}, 2, GameMode::Automatic);
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::FAMILY_MODE_SCENE));
    bool congratulated = false;
    bool leaderboardWithoutButton = false;
    // The dialogs and the leaderboard come and go without input here, so the wait's condition also
    // notes what it sees at each check. Its result depends on the scene alone.
    const auto watch = [&] {
        if (engine::GameObject* dialog = NewestDialog()) {
            auto* label = dialog->Find("Panel/MessageUI");
            // A computer's solve names it; congratulations are for a person.
            if (label != nullptr && label->GetComponent<engine::Text>()->text.rfind(
                                        Vortanas::RoundScene::SOLVED_BY_TEXT, 0) == 0)
                congratulated = true;
        }
        // Unlike the flag above, this one is overwritten at each check while a board is up, so the
        // last sighting decides. The button must exist and be inactive.
        if (engine::GameObject* board = Leaderboard()) {
            auto* close = board->Find("CloseButton");
            leaderboardWithoutButton = close != nullptr && !close->activeSelf();
        }
        return SceneName() == GameKeys::FAMILY_FINAL_WHEEL_SCENE;
    };
    ASSERT_TRUE(h().RunUntil(watch, 1200)) << "round " << fg().Round;
    EXPECT_TRUE(congratulated);
    EXPECT_TRUE(leaderboardWithoutButton);
    EXPECT_EQ(fg().Round, 3);
    EXPECT_EQ(fg().CurrentIndex, 0);
    int banked = 0;
    for (const FamilyPlayer& player : fg().Players)
        banked += player.GameScore;
    // Two puzzles bank at least 50 apiece, whoever solves them, so the sum over the players cannot
    // be below 2 × 50.
    EXPECT_GE(banked, 100) << "two puzzles banked";
    EXPECT_EQ(BestScore(runtime()), 0) << "computers set no record";
}

TEST_F(FamilyRound, AComputerWithNothingLeftToCallPassesTheTurn) {
    NewGame({Human(3), Computer(20)});  // turn order 20, 3
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::FAMILY_MODE_SCENE));
    ASSERT_TRUE(h().RunUntil([this] { return !fg().Puzzle.empty(); }, 10));
    ASSERT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 20);
    // The letters are cleared after the puzzle has arrived and while the computer is the current
    // player. Vowels remain, but it has earned nothing yet and cannot pay for one, so passing is
    // all that is left.
    PlayerWithId(20).Consonants.clear();
    ASSERT_TRUE(WaitForHumanWheel(60)) << "the computer's turn stalled";
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 3);
    EXPECT_TRUE(fg().UsedCharacters.empty()) << "no letter was called";
}

/// The human (avatar 3) calls Κ and then misses, so that the computer (avatar 20,
/// skill 5) decides with a third of the consonants called and `draws` to draw.
class ComputerTurn : public FamilyRound {
protected:
    // Κ is one of the three different consonants Κ, Σ and Ρ, hence the third. It is on the board,
    // so the human keeps the turn; Β is not, so the turn passes. The draws are set after
    // StartRound, because AI_Draw belongs to the script of the loaded scene, and they are used up
    // from the front. They are kept in a member because the lambda is called after this method has
    // returned.
    void ComputerDecidesWith(std::vector<int> draws, int roundScore) {
        NewGame({Computer(20), Human(3)});  // turn order 3, 20
        PlayerWithId(20).RoundScore = roundScore;
        StartRound();
        left_ = {draws.begin(), draws.end()};
        Round()->AI_Draw = [this] {
            if (left_.empty())
                return 50;  // a spin in every band that has consonants left
            const int value = left_.front();
            left_.erase(left_.begin());
            return value;
        };
        StopOnFamilyAmount();
        ASSERT_TRUE(PressKey("Κ"));
        ASSERT_TRUE(WaitForHumanWheel());
        StopOnFamilyAmount();
        ASSERT_TRUE(PressKey("Β"));
        ASSERT_TRUE(h().RunUntil([this] { return Round()->IsPassingTurn(); }, 5));
        // Read while the turn is still being passed, before the computer can act and change its
        // list of vowels.
        plannedVowel = PlayerWithId(20).Vowels.front();
        ASSERT_TRUE(h().RunUntil([this] { return Round()->IsComputerTurn(); }, 5));
    }

    std::string plannedVowel;  ///< the first of the computer's vowels when its turn came

private:
    std::vector<int> left_;
};

TEST_F(ComputerTurn, ABoughtVowelIsAnnouncedAndPaidOnce) {
    ComputerDecidesWith({95, 1, 99}, 6000);  // buy; then, if found, a failed attempt
    const std::string vowel = plannedVowel;
    ASSERT_TRUE(
        h().RunUntil([this] { return Round()->PopUpUI->BuyVowel->gameObject().activeSelf(); }, 3));
    // 6000 - 2500: the price is already gone when the purchase is announced, before the letter is
    // shown. The same 3500 at the end proves that calling the vowel costs nothing more.
    EXPECT_EQ(PlayerWithId(20).RoundScore, 3500);
    ASSERT_TRUE(h().RunUntil(
        [this] { return Round()->PopUpUI->LetterGuess->gameObject().activeSelf(); }, 3));
    EXPECT_EQ(Round()->PopUpUI->label->text, vowel);
    ASSERT_TRUE(WaitForHumanWheel(20));
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 3);
    EXPECT_EQ(PlayerWithId(20).RoundScore, 3500) << "paid once; kept after a failed attempt";
    EXPECT_NE(std::find(fg().UsedCharacters.begin(), fg().UsedCharacters.end(), vowel),
              fg().UsedCharacters.end());
}

TEST_F(ComputerTurn, ASucceededAttemptBanksWithoutARecord) {
    // The first 0 makes the computer try to solve and the second lets the try succeed, where the
    // 99 of the test above made it fail. The whole 6000 is banked, and the human loses what Κ had
    // earned.
    ComputerDecidesWith({0, 0}, 6000);
    ASSERT_TRUE(h().RunUntil(
        [this] { return Round()->PopUpUI->TrySolvePuzzle->gameObject().activeSelf(); }, 3));
    EXPECT_EQ(WaitDialog(),
              Vortanas::RoundScene::SOLVED_BY_TEXT + PlayerWithId(20).Avatar.AvatarName);
    EXPECT_EQ(PlayerWithId(20).GameScore, 6000);
    EXPECT_EQ(PlayerWithId(20).RoundScore, 0);
    EXPECT_EQ(PlayerWithId(3).RoundScore, 0) << "the others' rounds are lost";
    EXPECT_EQ(BestScore(runtime()), 0);
    EXPECT_EQ(fg().Round, 2);
}

TEST_F(FamilyRound, PunctuationIsNeverLeftToCallAndTheIKeyOpensTheDiaeresis) {
    UsePuzzle("ΤΣΑΪ, ΚΑΙ ΝΕΡΟ");
    NewGame({Human()});
    fg().SetCurrentPlayer();
    fg().CurrentPlayer->RoundScore = 2500;
    StartRound();
    // Each consonant is listed once, in the order of its first tile, and the comma and the spaces
    // are left out.
    EXPECT_EQ(fg().ConsonantsOfPuzzle, (std::vector<std::string>{"Τ", "Σ", "Κ", "Ν", "Ρ"}));
    ASSERT_TRUE(h().Tap("Canvas/SidePanel/BuyVowelButton"));
    ASSERT_TRUE(PressKey("Ι"));
    ASSERT_TRUE(WaitForHumanWheel());
    // One key removes both Ϊ and Ι from the vowels, for one payment: 2500 - 2500 = 0. A score
    // equal to the price is enough to buy.
    EXPECT_EQ(fg().VowelsOfPuzzle, (std::vector<std::string>{"Α", "Ε", "Ο"}));
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, 0);
}

TEST_F(FamilyRound, AGameLeftMidPuzzleIsContinuedFromTheMainMenu) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    NewGame({Human(3), Human(5)}, 4);
    StartRound();
    const int amount = StopOnFamilyAmount();
    ASSERT_TRUE(PressKey("Κ"));
    ASSERT_TRUE(WaitForHumanWheel());
    const int score = 3 * amount;
    ASSERT_EQ(PlayerWithId(5).RoundScore, score);
    ASSERT_TRUE(h().Tap("Canvas/Hud/ExitButton"));
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::ExitOrNot));
    ASSERT_TRUE(Answer("ButtonA"));
    ASSERT_TRUE(h().RunUntil([this] { return SceneName() == GameKeys::MAIN_SCENE; }, 3));

    // The game in memory is wiped before continuing, so the player, round and score checked below
    // have to come from the save file.
    fg().ResetGame();
    fg().Players.clear();
    h().RunFor(0.5);
    ASSERT_TRUE(h().Tap("PlayOfflineMatchButton"));
    h().RunFor(0.4);
    ASSERT_TRUE(h().Tap("ButtonC"));  // "Συνέχεια"
    ASSERT_TRUE(h().RunUntil([this] { return Round() != nullptr; }, 5));
    EXPECT_FALSE(fg().IsNewGame);
    EXPECT_EQ(fg().Round, 1);
    ASSERT_NE(fg().CurrentPlayer, nullptr);
    EXPECT_EQ(fg().CurrentPlayer->Avatar.AvatarId, 5);
    EXPECT_EQ(fg().CurrentPlayer->RoundScore, score);
    ASSERT_TRUE(WaitForHumanWheel());
    EXPECT_EQ(Round()->roundScoreUI->Text(), std::to_string(score));
}

TEST_F(FamilyRound, ARoundInterruptedDuringAComputersTurnContinuesWithItsTurnAndScores) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    NewGame({Human(3), Computer(17)}, 4);
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::FAMILY_MODE_SCENE));
    // The human passes each turn of theirs until the computer has called a letter.
    const auto computerActing = [this] {
        // Round() is tested first because there may be no round object between scenes. A called
        // letter is required so that the save holds progress worth comparing.
        return Round() != nullptr && Round()->hasPuzzleLoaded && Round()->IsComputerTurn() &&
               !Round()->IsPassingTurn() && !fg().UsedCharacters.empty();
    };
    for (int turn = 0; turn < 10 && !computerActing(); ++turn) {
        // A timeout of 0 turns WaitForHumanWheel into a check of the present moment, so this wait
        // ends on whichever comes first, the computer acting or a human's free wheel.
        h().RunUntil([&] { return computerActing() || WaitForHumanWheel(0); }, 30);
        if (!computerActing() && WaitForHumanWheel(0)) {
            // This sector gives the turn away without a letter being called, so the letters in
            // UsedCharacters are the computer's own.
            StopFamilyOn(SectorType::LooseTurn);
            h().RunFor(0.5);
        }
    }
    ASSERT_TRUE(computerActing());
    h().RunFor(0.7);  // its next move is in flight
    runtime().ApplicationPause(true);
    // A second, separate copy read from the file that the pause wrote; it is the reference for the
    // comparisons after the restart.
    FamilyGameData kept(runtime().dataDirectory());
    ASSERT_TRUE(kept.LoadFromFile());
    ASSERT_EQ(kept.GetCurrentPlayerType(), PlayerType::Automatic);

    Restart();
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::MAIN_SCENE));
    h().RunFor(0.5);
    ASSERT_TRUE(h().Tap("PlayOfflineMatchButton"));
    h().RunFor(0.4);
    ASSERT_TRUE(h().Tap("ButtonC"));  // "Συνέχεια"
    ASSERT_TRUE(
        h().RunUntil([this] { return Round() != nullptr && !Round()->hasPuzzleLoaded; }, 5));
    ASSERT_TRUE(h().RunUntil([this] { return Round()->IsResumedRound(); }, 10));
    ASSERT_TRUE(h().RunUntil([this] { return !FamilyKeys()->IsShown(); }, 5));
    EXPECT_EQ(fg().Puzzle, kept.Puzzle);
    EXPECT_EQ(fg().CurrentIndex, kept.CurrentIndex);
    EXPECT_TRUE(Round()->IsComputerTurn());
    for (const FamilyPlayer& player : kept.Players) {
        EXPECT_EQ(PlayerWithId(player.Avatar.AvatarId).RoundScore, player.RoundScore);
        EXPECT_EQ(PlayerWithId(player.Avatar.AvatarId).Consonants, player.Consonants);
    }
    h().RunFor(1.2);  // the kept letters' tiles have turned
    for (const Vortanas::MatrixPanel* panel : Round()->Matrix->Panels) {
        if (panel == nullptr || panel->character.empty() || panel->character == " ")
            continue;
        // CompareCharacters is used instead of ==, because a called letter also opens its marked
        // forms, as Ι does with Ϊ.
        const bool called = std::any_of(
            kept.UsedCharacters.begin(), kept.UsedCharacters.end(), [&](const std::string& l) {
                return Vortanas::Matrix::CompareCharacters(panel->character, l);
            });
        if (called) {
            EXPECT_EQ(panel->panelState, Vortanas::PanelState::Locked) << panel->character;
        }
    }
    // The computer plays on from there.
    const std::size_t called = fg().UsedCharacters.size();
    // Either outcome shows that the turn is alive: a further letter, or the turn given away, since
    // a spin need not lead to a call.
    EXPECT_TRUE(h().RunUntil(
        [&] { return fg().UsedCharacters.size() > called || !Round()->IsComputerTurn(); }, 30));
}

}  // namespace
