/*
 * Plays one turn in the playground scene by taps: the wheel is spun until the keyboard offers
 * consonants, a hidden consonant of the puzzle is pressed, and its tiles must end up locked. The
 * scene is registered and loaded first, because the board, keyboard and wheel are looked up by
 * path inside it. Each timed run lets a movement finish before the next step depends on it.
 */
#include <gtest/gtest.h>

#include "Game.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "core/Character.h"
#include "support/Harness.h"
#include "testbed/BoardAndWheelPlayground.h"
#include "wheels/VortanaScript.h"

namespace {

using testing_support::Harness;

TEST(PlaygroundTest, SpinCallAndOpenThroughTheInput) {
    Harness h;
    Vortanas::Game game(h.runtime());
    Vortanas::RegisterBoardAndWheelPlayground(h.runtime(), game.SoundManager());
    ASSERT_TRUE(h.runtime().LoadSceneNow(Vortanas::BoardAndWheelPlayground::SCENE_NAME));
    auto* board = h.Find<Vortanas::Matrix>("Canvas/Matrix");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return !board->puzzle.empty(); }, 2));
    h.RunFor(8);  // laid out

    auto* keyboard = h.Find<Vortanas::Keyboard>("Canvas/Keyboard");
    auto* wheel = h.Find<Vortanas::VortanaScript>("Canvas/MainWheel");
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(wheel, nullptr);
    // Spin until the wheel stops on an amount (a special sector lets it spin again).
    bool amount = false;
    for (int spin = 0; spin < 8 && !amount; ++spin) {
        ASSERT_TRUE(h.Tap("TurnWheelButton"));
        // The result is not checked here: after a timeout amount stays false and the loop spins
        // again, at most eight times.
        h.RunUntil(
            [&] {
                return keyboard->keyboardType == Vortanas::KeyboardType::Consonants ||
                       wheel->CanRotate();
            },
            12);
        amount = keyboard->keyboardType == Vortanas::KeyboardType::Consonants;
    }
    ASSERT_TRUE(amount);
    h.RunFor(1);  // slid in

    // Call a consonant of the puzzle: its tiles open.
    std::string letter;
    for (auto* panel : board->Panels) {
        if (panel->panelState == Vortanas::PanelState::Enabled &&
            Vortanas::Character::IsGreekConsonant(panel->character) && panel->character != "," &&
            panel->character != "'" && panel->character != "-") {
            letter = panel->character;
            break;
        }
    }
    if (letter.empty())
        GTEST_SKIP() << "puzzle without a hidden consonant";
    ASSERT_TRUE(h.Tap("Key_" + letter));
    // The wait grows with the tiles to open: a letter found three times gets 3 + 2 = 5 seconds.
    h.RunFor(board->CountCharacter(letter) + 2.0);
    EXPECT_TRUE(keyboard->IsUsed(letter));
    for (auto* panel : board->Panels) {
        // Each panel the board's own comparison matches must be locked, not just the one picked
        // above.
        if (Vortanas::Matrix::CompareCharacters(panel->character, letter)) {
            EXPECT_EQ(panel->panelState, Vortanas::PanelState::Locked);
        }
    }
}

}  // namespace
