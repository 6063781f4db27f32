// The match simulator's turn rules, each on a tiny board with the wheel's draws
// steered by a seed found for the sectors wanted: second chance, bankrupt with a
// held second chance, the exactly-500 rule, tile scoring, the empty winner's 25,
// special characters, the starter, and games no plan can finish.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tournament/engine/VortanaEngine.h"

namespace {

using Vortanas::PlayerSkills;
using Vortanas::PlayerType;
using VortanasEngine::PanelStatus;
using VortanasEngine::PlayerEngine;
using VortanasEngine::VortanaEngine;
using VortanasEngine::WheelEngine;

using SectorTest = std::function<bool(int)>;

/// Seeds the generator so that the next spins satisfy `wanted`, one test per spin.
void SteerSpins(const std::vector<SectorTest>& wanted) {
    // Tries seeds in order from 1, drawing one sector index per wanted spin. After a failed test
    // `all` stays false and later draws are skipped, which is harmless because the next seed
    // starts afresh.
    for (std::uint64_t seed = 1; seed < 1000000; ++seed) {
        engine::Random::Seed(seed);
        bool all = true;
        for (const SectorTest& test : wanted)
            all = all && test(WheelEngine::Sectors[engine::Random::Range(0, 24)]);
        if (all) {
            // The trial draws have moved the generator on, so it is seeded again; the turns that
            // follow then repeat exactly the draws that were tested.
            engine::Random::Seed(seed);
            return;
        }
    }
    FAIL() << "no seed gives the spins wanted";
}

SectorTest Is(int value) {
    return [value](int s) { return s == value; };
}
const SectorTest Amount = [](int s) { return s >= 1; };

PlayerEngine Computer(PlayerSkills skill = PlayerSkills::Level_3) {
    PlayerEngine player;
    player.PlayerType = PlayerType::Automatic;
    player.PlayerSkills = skill;
    return player;
}

// The engine works on `one` and `two` themselves: tests change them after construction and read
// results back from them. They are declared before `engine` so that they exist when it is built.
struct Game {
    PlayerEngine one = Computer();
    PlayerEngine two = Computer();
    VortanaEngine engine;

    explicit Game(const std::string& puzzle) : engine(one, two, "ΚΑΤΗΓΟΡΙΑ", puzzle) {
        engine.matrix.InitWith(puzzle);
    }
};

TEST(MatchSimulatorTurn, SecondChanceSectorKeepsTheTurnAndForgivesOneMiss) {
    Game game("ΑΒ");
    game.one.Consonants = {"Γ", "Β"};
    SteerSpins({Is(WheelEngine::SecondChange), Amount});
    EXPECT_EQ(game.engine.PlayTurn(0), 0);
    EXPECT_TRUE(game.one.HasSecondChange);
    EXPECT_EQ(game.engine.PlayTurn(0), 0) << "the missed Γ is forgiven";
    EXPECT_FALSE(game.one.HasSecondChange);
    // Γ alone has left the plan after two turns, so the second-chance spin itself called no
    // letter, and the forgiven miss still used its letter up.
    EXPECT_EQ(game.one.Consonants, std::vector<std::string>{"Β"});
}

TEST(MatchSimulatorTurn, BankruptTakesTheMoneyButKeepsAHeldSecondChance) {
    Game game("ΑΒ");
    game.one.Consonants = {"Γ", "Β"};
    game.one.RoundScore = 300;
    game.one.HasSecondChange = true;
    SteerSpins({Is(WheelEngine::Bankrupt), Amount});
    // The result is the index of the player to move next, here 1, while -1 means that the game has
    // ended. The test then calls PlayTurn(0) again itself, skipping the opponent's turn.
    EXPECT_EQ(game.engine.PlayTurn(0), 1);
    EXPECT_EQ(game.one.RoundScore, 0);
    EXPECT_TRUE(game.one.HasSecondChange);
    EXPECT_EQ(game.engine.PlayTurn(0), 0) << "next turn: the miss is still forgiven";
    EXPECT_FALSE(game.one.HasSecondChange);
}

TEST(MatchSimulatorTurn, ConsonantFoundThreeTimesOn340Adds1020) {
    Game game("ΒΑΒΑΒ");
    game.one.Consonants = {"Β"};
    // Starting from 5 shows that the win is added and does not replace the score: Β stands on
    // three tiles, so 5 + 3 × 340 = 1025. Α stays hidden, so the same player goes on.
    game.one.RoundScore = 5;
    SteerSpins({Is(340)});
    EXPECT_EQ(game.engine.PlayTurn(0), 0);
    EXPECT_EQ(game.one.RoundScore, 1025);
}

struct FiveHundredCase {
    const char* name;
    std::string puzzle;
    std::vector<std::string> consonants;
    std::vector<std::string> vowels;
    int score;
    int expected;
};

class MatchSimulatorNothingElse : public ::testing::TestWithParam<FiveHundredCase> {};

TEST_P(MatchSimulatorNothingElse, SetsTheScoreToExactly500AndPasses) {
    const FiveHundredCase& c = GetParam();
    Game game(c.puzzle);
    game.one.Consonants = c.consonants;
    game.one.Vowels = c.vowels;
    game.one.RoundScore = c.score;
    game.two.Vowels = {"Α"};
    EXPECT_EQ(game.engine.PlayTurn(0), 1);
    EXPECT_EQ(game.one.RoundScore, c.expected);
    EXPECT_FALSE(game.engine.matrix.HasSolved());
}

// The start scores 0, 499 and 300 all end at 500, which tells setting from adding: 499 + 500 would
// give 999. In the last case a hidden Β is in no plan of the player to move.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchSimulatorNothingElse,
    ::testing::Values(FiveHundredCase{"OnlyVowelsHiddenWithNothing", "Α", {"Β"}, {"Α"}, 0, 500},
                      FiveHundredCase{"OnlyVowelsHiddenBelowThePrice", "Α", {}, {"Α"}, 499, 500},
                      FiveHundredCase{"NoConsonantPlanWith300", "ΒΑ", {}, {"Α"}, 300, 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchSimulatorTurn, TheLastVowelBoughtWithTheSet500WinsWith25) {
    Game game("ΒΑ");
    // With Β shown, Α is the last hidden letter. The first turn cannot pay for it from 0 and gets
    // 500; the second pays 500, drops to 0 and solves the puzzle, so the winner is credited with
    // 25.
    game.engine.matrix.CheckCharacter("Β");
    game.one.Vowels = {"Α"};
    EXPECT_EQ(game.engine.PlayTurn(0), 1);
    EXPECT_EQ(game.one.RoundScore, 500);
    game.engine.WinnerIndex = 1;
    EXPECT_EQ(game.engine.PlayTurn(0), -1);
    EXPECT_TRUE(game.engine.matrix.HasSolved());
    EXPECT_EQ(game.engine.WinnerIndex, 0);
    EXPECT_EQ(game.one.RoundScore, 25);
}

TEST(MatchSimulatorTurn, AMissedVowelCostsThePriceAndPasses) {
    Game game("ΒΑ");
    game.one.Vowels = {"Ε", "Α"};
    // Each purchase takes 500, found or not: 1200 - 500 = 700 after the missed Ε, then 700 - 500 =
    // 200 after Α. With no consonants in the plan nothing is spun, so no seed is needed.
    game.one.RoundScore = 1200;
    EXPECT_EQ(game.engine.PlayTurn(0), 1);
    EXPECT_EQ(game.one.RoundScore, 700);
    EXPECT_EQ(game.engine.PlayTurn(0), 0) << "the found vowel keeps the turn";
    EXPECT_EQ(game.one.RoundScore, 200);
}

TEST(MatchSimulatorBoard, SpecialCharactersAreShownFromTheStart) {
    // Ten characters give eight panels, as the space and the hyphen get none. Unlocked marks a
    // panel still hidden. The comma, asterisk and apostrophe count among the consonants although
    // they are shown.
    Game game("ΑΒ, Γ*Δ-'Ε");
    std::vector<std::string> hidden;
    for (const auto& panel : game.engine.matrix.panels)
        if (panel.Status == PanelStatus::Unlocked)
            hidden.push_back(panel.character);
    EXPECT_EQ(hidden, (std::vector<std::string>{"Α", "Β", "Γ", "Δ", "Ε"}));
    EXPECT_EQ(game.engine.matrix.panels.size(), 8u);
    EXPECT_EQ(game.engine.matrix.consonants,
              (std::vector<std::string>{"Β", ",", "Γ", "*", "Δ", "'"}));
    EXPECT_EQ(game.engine.matrix.CheckCharacter("Ϊ"), 0) << "no accent folding";
}

TEST(MatchSimulatorGame, APuzzleWithSpecialCharactersEndsWhenItsLettersAreRevealed) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        Game game("ΚΑΛΟ, ΤΑΞΙΔΙ*ΣΟΥ-ΜΕ Τ'ΑΣΤΕΡΙΑ");
        game.engine.ResetPlayers();
        game.engine.PlayRound();
        EXPECT_TRUE(game.engine.matrix.HasSolved()) << "seed " << seed;
        EXPECT_FALSE(game.engine.Unsolvable);
        EXPECT_GT(game.engine.players[game.engine.WinnerIndex]->RoundScore, 0);
    }
}

TEST(MatchSimulatorGame, APuzzleWithoutLettersCreditsPlayer1WithNothing) {
    Game game(",*");
    // The board has no hidden panel, so the round ends without a letter being called, and the 25
    // for an empty winner is not paid.
    game.engine.WinnerIndex = 0;
    game.engine.PlayRound();
    EXPECT_EQ(game.engine.WinnerIndex, 0);
    EXPECT_EQ(game.one.RoundScore, 0);
}

struct StarterCase {
    int wins1;
    int wins2;
    int r;
    int starter;
};

TEST(MatchSimulatorGame, ThePlayerBehindStartsAndEqualWinsDraw) {
    // With equal wins the parity of r decides: 999 is odd and gives 1, 998 is even and gives 0. In
    // the last three rows r points to the other player, which shows that it is ignored once the
    // wins differ.
    const StarterCase cases[] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {2, 2, 999, 1}, {2, 2, 998, 0},
                                 {1, 2, 1, 0}, {2, 1, 0, 1}, {0, 2, 1, 0}};
    for (const StarterCase& c : cases) {
        Game game("ΑΒ");
        game.one.Wins = c.wins1;
        game.two.Wins = c.wins2;
        EXPECT_EQ(game.engine.StarterIndex(c.r), c.starter)
            << c.wins1 << "-" << c.wins2 << " r " << c.r;
    }
}

TEST(MatchSimulatorGame, EqualWinsDrawTheStarterAndTheOneBehindStarts) {
    struct Case {
        int wins1;
        int wins2;
        int minimumStarts1;  ///< of 400 games
        int maximumStarts1;
    };
    // A fair draw gives about 200 starts in 400 with a standard deviation of 10, so 140 to 260
    // leaves six deviations each way. Unequal wins leave nothing to chance, hence 400 or 0
    // exactly.
    for (const Case& c :
         {Case{0, 0, 140, 260}, Case{2, 2, 140, 260}, Case{1, 2, 400, 400}, Case{2, 0, 0, 0}}) {
        int starts1 = 0;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            engine::Random::Seed(seed);
            Game game("ΒΑ");
            game.one.Wins = c.wins1;
            game.two.Wins = c.wins2;
            game.engine.PlayRound();
            starts1 += game.engine.FirstPlayerIndex == 0 ? 1 : 0;
        }
        EXPECT_GE(starts1, c.minimumStarts1) << c.wins1 << "-" << c.wins2;
        EXPECT_LE(starts1, c.maximumStarts1) << c.wins1 << "-" << c.wins2;
    }
}

TEST(MatchSimulatorGame, TheStrongerPlayerWinsMoreGames) {
    struct Case {
        PlayerSkills stronger;
        PlayerSkills weaker;
        int minimumWins;  ///< of 400 games
    };
    for (const Case& c : {Case{PlayerSkills::Level_5, PlayerSkills::Level_1, 250},
                          Case{PlayerSkills::Level_3, PlayerSkills::Level_2, 210}}) {
        int strongerWins = 0;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            engine::Random::Seed(seed);
            Game game(seed % 2 == 0 ? "ΜΥΓΑ ΤΗΣ-ΜΕΣΟΓΕΙΟΥ" : "ΚΟΥΝΟΥΠΙ ΤΙΓΡΗΣ");
            game.one.PlayerSkills = c.stronger;
            game.two.PlayerSkills = c.weaker;
            game.engine.PlayRound();
            strongerWins += game.engine.WinnerIndex == 0 ? 1 : 0;
        }
        EXPECT_GE(strongerWins, c.minimumWins)
            << static_cast<int>(c.stronger) << " vs " << static_cast<int>(c.weaker);
    }
}

TEST(MatchSimulatorOpenCase, AHiddenLetterInNeitherPlanEndsForTheHigherScore) {
    struct Case {
        int score1;
        int score2;
        int winner;
    };
    for (const Case& c : {Case{300, 700, 1}, Case{700, 300, 0}, Case{400, 400, 0}}) {
        // Once Β is shown, Ϊ is the one hidden letter, and both plans hold Γ alone, so nobody can
        // finish. The scores decide, not whose turn it is, and 400-400 goes to index 0.
        Game game("ΒΪ");
        game.engine.matrix.CheckCharacter("Β");
        game.one.RoundScore = c.score1;
        game.two.RoundScore = c.score2;
        game.one.Consonants = {"Γ"};
        game.two.Consonants = {"Γ"};
        EXPECT_EQ(game.engine.PlayTurn(1), -1);
        EXPECT_TRUE(game.engine.Unsolvable);
        EXPECT_EQ(game.engine.WinnerIndex, c.winner);
        EXPECT_FALSE(game.engine.matrix.HasSolved());
    }
}

TEST(MatchSimulatorOpenCase, AnEmptyConsonantPlanNeverSpins) {
    Game game("ΒΑ");
    game.one.RoundScore = 600;
    game.two.Vowels = {"Α"};
    // Notes the first draw of seed 7, then seeds again before the turn. If PlayTurn had spun, the
    // draw after it would come from further along the sequence.
    engine::Random::Seed(7);
    const int firstDraw = engine::Random::Range(0, 24);
    engine::Random::Seed(7);
    EXPECT_EQ(game.engine.PlayTurn(0), 1);
    EXPECT_EQ(game.one.RoundScore, 600);
    EXPECT_EQ(engine::Random::Range(0, 24), firstDraw) << "no spin was drawn";
    game.two.Vowels.clear();
    EXPECT_EQ(game.engine.PlayTurn(1), -1) << "nobody can call a hidden letter";
    EXPECT_TRUE(game.engine.Unsolvable);
    EXPECT_EQ(game.engine.WinnerIndex, 0);
}

TEST(MatchSimulatorOpenCase, GamesOnPuzzlesWithDiaeresisAlwaysEnd) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::Seed(seed);
        Game game("ΠΡΩΤΕΪΝΗ ΚΑΙ-ΑΫΠΝΙΑ ΘΕΪΚΗ");
        game.engine.PlayRound();
        // Either ending will do. A round in which both players kept passing with nothing to call
        // would not return from PlayRound at all.
        EXPECT_TRUE(game.engine.matrix.HasSolved() || game.engine.Unsolvable) << seed;
    }
}

}  // namespace
