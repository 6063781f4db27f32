// Offscreen pictures of the single-player final round and of the presents room: the
// round with its lamps lit, the card lifted out and the countdown running; the card
// turned face up after a solution; the level's summary; the room with two presents
// won. The PNGs go to
// the build directory, and also to $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "core/Character.h"
#include "core/GameKeys.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/automation/InputScript.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "single/BoxUIScript.h"
#include "single/SingleFinalWheelScene.h"
#include "single/SinglePlayerData.h"
#include "support/Offscreen.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/FinalWheelSector.h"
#include "wheels/FinalWheelSectors.h"

namespace {

using Vortanas::GameKeys;

// Plays the real game on an offscreen runtime and saves pictures at chosen moments. The helpers
// wait for a dialog or the keyboard to appear, let it settle and then tap it, since a tap made too
// early would miss. They return false on a timeout or a missing button, so the test can stop at
// the step that failed. The long test runs strictly in the order of the round: wheel, given
// letters, chosen letters, countdown, answer, card and summary.
class FinalRoundRender : public testing_support::OffscreenTest {
protected:
    FinalRoundRender() : OffscreenTest("vortana-final-render-") {
        // Seeded before the game is created, so that the deal and the puzzle repeat from run to
        // run.
        engine::Random::Seed(7);
        // The round runs for many simulated seconds, of which only a few moments are wanted as
        // pictures.
        runtime->drawEveryFrame = false;
        game = std::make_unique<Vortanas::Game>(*runtime);
    }
    Vortanas::SingleFinalWheelScene* Final() {
        engine::GameObject* object = runtime->Find("SingleFinalWheelScene");
        return object ? object->GetComponent<Vortanas::SingleFinalWheelScene>() : nullptr;
    }
    engine::GameObject* Dialog() {
        engine::GameObject* overlay = runtime->Find("Canvas/Overlay");
        for (const auto& child : overlay->children()) {
            // A closed dialog can stay among the children for a while, marked as destroyed.
            // Skipping it lets a new dialog be found, and lets the wait for closing end.
            if (child->name == "Dialog" && !child->IsDestroyed())
                return child.get();
        }
        return nullptr;
    }
    /// Waits for a dialog with a close button and presses it.
    bool CloseDialog() {
        if (!RunUntil([this] { return Dialog() != nullptr; }, 30))
            return false;
        // The dialog exists before its opening is over, so it gets 0.4 seconds before the tap.
        RunFor(0.4);
        engine::GameObject* button = Dialog()->Find("Panel/ButtonBar/ButtonB");
        if (button == nullptr || !engine::TapAt(*runtime, engine::CenterOf(*button), 1.0f / 60))
            return false;
        return RunUntil([this] { return Dialog() == nullptr; }, 3);
    }
    bool Key(const std::string& letter) {
        Vortanas::Keyboard* keyboard = Final()->Keyboard;
        if (!RunUntil([keyboard] { return keyboard->IsShown(); }, 5))
            return false;
        // The extra wait also separates two keys in a row, as the keyboard may still be shown from
        // the one before.
        RunFor(0.6);
        engine::GameObject* key = runtime->Find("Canvas/Keyboard/Key_" + letter);
        return key != nullptr && engine::TapAt(*runtime, engine::CenterOf(*key), 1.0f / 60);
    }

    std::unique_ptr<Vortanas::Game> game;
};

TEST_F(FinalRoundRender, LampsLitTimerRunningAndTheCardTurned) {
    ASSERT_TRUE(runtime->renderer().Draws());
    Vortanas::SinglePlayerData& sm = game->SinglePlayerData();
    // The reset comes first, since it would wipe the values set below. Round 10 is the final round
    // of level 2.
    sm.ResetGame();
    sm.Round = 10;
    sm.GameScore = 48650;
    sm.Balader = Vortanas::BoosterStatus::Enabled;
    runtime->preferences().SetInt("keyBestScore", 112300);
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::SINGLE_FINAL_WHEEL_SCENE));
    Vortanas::SingleFinalWheelScene* round = Final();
    ASSERT_NE(round, nullptr);
    Vortanas::FinalWheelScript& wheel = *round->Wheel;
    ASSERT_TRUE(RunUntil([&] { return wheel.CanRotate() && !wheel.isAnimating; }, 15));
    EXPECT_TRUE(Save("final_wheel.png"));

    // Stop on the 40.000 card.
    int index = 0;
    // The search has no end check: it relies on Bonus19 being dealt every time, as the special
    // cards replace only numbers 12 and 23.
    while (wheel.Layer()->Sectors[static_cast<std::size_t>(index)]->bonusSprite != "Bonus19")
        ++index;
    // Sectors are 15 degrees wide and counted against the rotation: index 23 needs -15 degrees,
    // index 22 needs -30, and the remainder turns index 0 into 0 instead of -360.
    wheel.Body()->SetRotation(-15.0f * static_cast<float>((24 - index) % 24));
    wheel.CanRotate(false);
    // The wheel already stands on the card, so the spin is given no force and only has to run
    // through the stop.
    wheel.Spin(0, 1);
    ASSERT_TRUE(RunUntil([&] { return round->stopSector != nullptr; }, 5));
    ASSERT_TRUE(RunUntil([&] { return round->HasComputerChoiceEnded; }, 30));
    ASSERT_TRUE(CloseDialog());

    // The player's letters: consonants and a vowel of the puzzle, not given, always leaving
    // one letter hidden so that the answer is still typed against the clock whatever
    // puzzle was drawn.
    std::vector<std::string> hidden;
    for (const Vortanas::MatrixPanel* panel : round->Matrix->Panels) {
        // Accents are removed first, so that an accented vowel and its plain form count as one
        // letter.
        const std::string letter = Vortanas::Character::GetBaseCharacter(panel->character);
        if (letter.empty() || !panel->solveCharacter.empty())
            continue;
        if ((Vortanas::Character::IsGreekConsonant(letter) ||
             Vortanas::Character::IsGreekVowel(letter)) &&
            std::find(hidden.begin(), hidden.end(), letter) == hidden.end())
            hidden.push_back(letter);
    }
    ASSERT_FALSE(hidden.empty());
    const auto isHidden = [&](const std::string& letter) {
        return std::find(hidden.begin(), hidden.end(), letter) != hidden.end();
    };
    // All hidden letters but one may be picked: five hidden allow four picks, a single one allows
    // none. The assertion above keeps this subtraction from wrapping round at zero.
    std::size_t picks = hidden.size() - 1;
    std::vector<std::string> consonants;
    std::string vowel;
    for (const std::string& letter : hidden) {
        if (picks == 0)
            break;
        if (Vortanas::Character::IsGreekConsonant(letter) && consonants.size() < 4) {
            consonants.push_back(letter);
            --picks;
        } else if (Vortanas::Character::IsGreekVowel(letter) && vowel.empty()) {
            vowel = letter;
            --picks;
        }
    }
    // Fillers complete the four consonants without uncovering anything. A hidden letter is skipped
    // here, since choosing it could uncover the last letter that must stay hidden.
    for (const char* filler : {"Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Ξ"}) {
        if (consonants.size() < 4 && !isHidden(filler) &&
            std::find(consonants.begin(), consonants.end(), filler) == consonants.end())
            consonants.push_back(filler);
    }
    for (const char* filler : {"Ε", "Ο", "Ω", "Υ", "Η", "Ι"}) {
        if (vowel.empty() && !isHidden(filler))
            vowel = filler;
    }
    // The order is fixed by the round: four consonants, a dialog to close, then the vowel.
    for (const std::string& letter : consonants)
        ASSERT_TRUE(Key(letter)) << letter;
    ASSERT_TRUE(CloseDialog());
    ASSERT_TRUE(Key(vowel));
    ASSERT_TRUE(RunUntil([&] { return round->TimerUI->IsActivated; }, 40));
    RunFor(11.3);
    EXPECT_TRUE(Save("final_round.png"));

    // Type what is left and let the card turn.
    for (const Vortanas::MatrixPanel* panel : round->Matrix->Panels) {
        // Looked at again for each panel, so one that has been filled in the meantime is not typed
        // a second time.
        if (!panel->character.empty() && panel->solveCharacter.empty()) {
            ASSERT_TRUE(Key(Vortanas::Character::GetBaseCharacter(panel->character)));
        }
    }
    ASSERT_TRUE(CloseDialog());
    ASSERT_TRUE(RunUntil([&] { return sm.Round == 11; }, 5));
    // The picture is taken shortly after the round number moves on, while the card is on show and
    // before the summary is waited for.
    RunFor(0.3);
    EXPECT_TRUE(Save("final_card.png"));
    EXPECT_EQ(sm.GameScore, 48650 + 40000);

    // The level's summary, the confetti falling over it.
    ASSERT_TRUE(RunUntil([this] { return Dialog() != nullptr; }, 3));
    RunFor(0.6);
    EXPECT_TRUE(Save("level_summary.png"));
}

TEST_F(FinalRoundRender, PresentsRoom) {
    ASSERT_TRUE(runtime->renderer().Draws());
    // Nine flags, one for each present: the ones at positions 0, 2, 7 and 8 mark those as won.
    // They are stored before the scene loads so that the room can read them.
    runtime->preferences().SetString(Vortanas::BoxUIScript::KeyPresents, "1-0-1-0-0-0-0-1-1");
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::PRESENTS_SCENE));
    RunFor(0.2);
    EXPECT_TRUE(Save("presents_room.png"));
}

}  // namespace
