// Offscreen pictures of the single-player round: mid-puzzle with the wheel in and
// letters open, and with the consonant keyboard up. The PNGs go to the build
// directory, and also to $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "single/SinglePlayerData.h"
#include "single/SinglePlayerScene.h"
#include "support/Offscreen.h"
#include "wheels/SectorsScript.h"
#include "wheels/VortanaScript.h"

namespace {

// Holds a whole game on top of the offscreen runtime. The game works on that runtime by reference,
// and as a member of the derived class it is destroyed before the base class's members.
class SingleRoundRender : public testing_support::OffscreenTest {
protected:
    SingleRoundRender() : OffscreenTest("vortana-render-") {
        // A fixed seed makes the random choices the same in each run, so pictures of two runs can
        // be compared.
        engine::Random::Seed(20);
        runtime->drawEveryFrame = false;
        game = std::make_unique<Vortanas::Game>(*runtime);
    }
    // Looks the controller up by object name and gives null when the object or its component is
    // absent, so callers assert on the result before using it.
    Vortanas::SinglePlayerScene* Controller() {
        engine::GameObject* object = runtime->Find("SinglePlayerScene");
        return object ? object->GetComponent<Vortanas::SinglePlayerScene>() : nullptr;
    }

    std::unique_ptr<Vortanas::Game> game;
};

TEST_F(SingleRoundRender, MidPuzzleAndWithTheKeyboardUp) {
    ASSERT_TRUE(runtime->renderer().Draws());
    Vortanas::SinglePlayerData& sm = game->SinglePlayerData();
    // The reset has to come before the assignments, or it would wipe them, and the scene is loaded
    // after them so that it opens with these values.
    sm.ResetGame();
    sm.Round = 3;
    sm.GameScore = 18450;
    sm.RoundScore = 1600;
    sm.Spins = 4;
    sm.SecondChange = Vortanas::BoosterStatus::Enabled;
    sm.Jackpot = Vortanas::BoosterStatus::Ready;
    runtime->preferences().SetInt("keyBestScore", 42300);
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE));
    Vortanas::SinglePlayerScene* round = Controller();
    ASSERT_NE(round, nullptr);
    // The state alone is not enough: the wheel must also accept a turn and have finished its own
    // animation.
    const auto ready = [&] {
        return sm.GameState == Vortanas::GameState::TurnWheel && round->Wheel->CanRotate() &&
               !round->Wheel->isAnimating;
    };
    ASSERT_TRUE(RunUntil(ready, 10));

    // Two calls on amount sectors open some tiles.
    for (int call = 0; call < 2 && !sm.ConsonantsOfPuzzle.empty(); ++call) {
        Vortanas::VortanaScript& wheel = *round->Wheel;
        int index = 0;
        // Finds the first sector that the special layer leaves free, so an amount is under the
        // pointer. The loop relies on there being one.
        while (wheel.SpecialLayer()->TypeOfSector(index) != Vortanas::SectorType::None)
            ++index;
        // Sectors are 15 degrees wide. Index 2, for instance, gives 30 - 360 = -330 degrees, the
        // same position as 30.
        wheel.Body()->SetRotation(15.0f * static_cast<float>(index) - 360.0f);
        wheel.CanRotate(false);
        wheel.Spin(0, 3);
        ASSERT_TRUE(RunUntil([&] { return round->Keyboard->IsShown(); }, 2));
        RunFor(0.6);
        // Saved on the second call, when the letters of the first one are already open behind the
        // keyboard.
        if (call == 1) {
            EXPECT_TRUE(Save("single_keyboard.png"));
        }
        // Taking the letter from the puzzle's own remaining consonants makes the call a hit
        // whichever phrase was drawn.
        round->Keyboard->OnKeyPressed(sm.ConsonantsOfPuzzle.front());
        ASSERT_TRUE(RunUntil(ready, 20));
    }
    // Mid-spin look: the wheel turning, the last letters settled.
    round->Wheel->Body()->SetAngularVelocity(-260);
    RunFor(0.4);
    EXPECT_TRUE(Save("single.png"));
}

TEST_F(SingleRoundRender, TheSolvedPhraseStaysInViewUnderItsMessage) {
    Vortanas::SinglePlayerData& sm = game->SinglePlayerData();
    sm.ResetGame();
    sm.RoundScore = 2400;
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE));
    Vortanas::SinglePlayerScene* round = Controller();
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            return round->hasPuzzleLoaded && round->Wheel->CanRotate() &&
                   !round->Wheel->isAnimating;
        },
        10));
    round->OnSolvePuzzleClicked();
    ASSERT_TRUE(RunUntil([&] { return round->Keyboard->IsShown(); }, 2));
    RunFor(0.6);
    // Typed in board order, as the cursor moves.
    for (const Vortanas::MatrixPanel* panel : round->Matrix->Panels) {
        const std::string& letter = panel->character;
        // Empty tiles and signs that are not Greek letters are passed over, because the player
        // does not type them.
        if (!letter.empty() && (Vortanas::Character::IsGreekVowel(letter) ||
                                Vortanas::Character::IsGreekConsonant(letter))) {
            // The keyboard gets the base form of the letter, while the tile may hold another form
            // of it.
            round->Keyboard->OnKeyPressed(Vortanas::Character::GetBaseCharacter(letter));
            RunFor(0.05);
        }
    }
    ASSERT_TRUE(RunUntil([&] { return round->Banner->IsShown(); }, 3));
    RunFor(1);
    // The amounts stay under the message, below the board.
    const engine::Rect ribbon = round->Banner->Ribbon->transform.WorldRect();
    for (const Vortanas::MatrixPanel* panel : round->Matrix->Panels) {
        if (panel != nullptr && !panel->character.empty()) {
            // Heights grow upwards here, so the top edge of the ribbon must be lower than the
            // bottom edge of each filled tile. A ribbon at y 300 with height 200 ends at 500 and
            // clears a tile whose bottom is at 520.
            EXPECT_LT(ribbon.y + ribbon.h, panel->transform().WorldRect().y);
        }
    }
    EXPECT_TRUE(Save("single_solved.png"));
}

}  // namespace
