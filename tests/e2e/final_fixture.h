#pragma once
// The single-player final round played through the harness: the round's puzzle of
// the test's choice, the wheel steered to a rotation through its own body and Spin,
// the lamps, keys and dialogs used as a player would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/single_fixture.h"
#include "single/SingleFinalWheelScene.h"
#include "ui/LanguageManager.h"
#include "ui/LedScript.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/FinalWheelSector.h"

namespace final_testing {

using namespace single_testing;
using Vortanas::GameKeys;
using Vortanas::MessageKeys;

inline std::string Text(MessageKeys key) {
    return Vortanas::LanguageManager::GreekDictionary(key);
}

struct FinalStart {
    int round = 5;
    int spins = 5;
    int gameScore = 0;
    BoosterStatus balader = BoosterStatus::Disabled;
    BoosterStatus jackpot = BoosterStatus::Disabled;
};

/// A final-round screen (of either mode) driven as a player would: the wheel, the
/// dialogs, the keys and the lamps.
class FinalScreen : public SingleRound {
protected:
    /// The object that carries the round's controller.
    std::string controllerObject = GameKeys::SINGLE_FINAL_WHEEL_SCENE;

    Vortanas::FinalWheelScene* Screen() {
        return h().Find<Vortanas::FinalWheelScene>(controllerObject);
    }
    Vortanas::FinalWheelScript* FWheel() { return Screen()->Wheel; }
    Vortanas::Keyboard* FKeys() { return Screen()->Keyboard; }
    Vortanas::Matrix* FBoard() { return Screen()->Matrix; }

    /// Puts the body at `rotation` and lets it stop there; runs until the card is lifted
    /// out and the controller knows it.
    void StopAtRotation(float rotation) {
        FWheel()->Body()->SetRotation(rotation);
        FWheel()->CanRotate(false);
        FWheel()->Spin(0, 1);
        ASSERT_TRUE(h().RunUntil([this] { return Screen()->stopSector != nullptr; }, 5));
    }

    /// The dialogs under the overlay, oldest first.
    std::vector<engine::GameObject*> Dialogs() {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* overlay = runtime().Find("Canvas/Overlay")) {
            for (const auto& child : overlay->children()) {
                if (child->name == "Dialog" && !child->IsDestroyed())
                    out.push_back(child.get());
            }
        }
        return out;
    }
    engine::GameObject* NewestDialog() {
        const auto dialogs = Dialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    /// Waits for a dialog showing `message`, lets it slide in; false when none came.
    bool WaitFor(const std::string& message, double timeout = 30) {
        const bool shown = h().RunUntil(
            [&] {
                for (engine::GameObject* dialog : Dialogs()) {
                    engine::GameObject* label = dialog->Find("Panel/MessageUI");
                    const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
                    if (text != nullptr && text->text == message)
                        return true;
                }
                return false;
            },
            timeout);
        if (shown)
            h().RunFor(0.35);
        return shown;
    }
    /// Presses a button of the newest dialog and runs until it is gone.
    bool Answer(const std::string& button) {
        engine::GameObject* dialog = NewestDialog();
        engine::GameObject* target = dialog ? dialog->Find("Panel/ButtonBar/" + button) : nullptr;
        if (target == nullptr || !target->activeInHierarchy())
            return false;
        const bool clicked = h().TapAt(engine::CenterOf(*target));
        h().RunUntil(
            [this, dialog] {
                const auto dialogs = Dialogs();
                return std::find(dialogs.begin(), dialogs.end(), dialog) == dialogs.end();
            },
            3);
        return clicked;
    }
    /// Waits for the keyboard and taps the key of `letter`.
    bool Key(const std::string& letter) {
        if (!h().RunUntil([this] { return FKeys()->IsShown(); }, 5))
            return false;
        h().RunFor(0.6);
        return h().Tap("Canvas/Keyboard/Key_" + letter);
    }

    /// Texts of the player's lamps that are lit.
    std::vector<std::string> LitPlayerLamps() {
        std::vector<std::string> lit;
        for (int i = 0; i < 5; ++i) {
            auto* lamp = h().Find<QV_Vortana::LedScript>("PlayerLed" + std::to_string(i));
            if (lamp != nullptr && lamp->IsOn())
                lit.push_back(lamp->Text());
        }
        return lit;
    }
};

class FinalRound : public FinalScreen {
protected:
    Vortanas::SingleFinalWheelScene* Final() {
        return h().Find<Vortanas::SingleFinalWheelScene>("SingleFinalWheelScene");
    }

    /// Opens the final round and waits until the wheel may be spun.
    void StartFinal(const FinalStart& start = {}) {
        sm().ResetGame();
        sm().Round = start.round;
        sm().Spins = start.spins;
        sm().GameScore = start.gameScore;
        sm().Balader = start.balader;
        sm().Jackpot = start.jackpot;
        sm().CurrentScene = GameKeys::SINGLE_FINAL_WHEEL_SCENE;
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::SINGLE_FINAL_WHEEL_SCENE));
        ASSERT_TRUE(
            h().RunUntil([this] { return FWheel()->CanRotate() && !FWheel()->isAnimating; }, 15))
            << "the final wheel was never enabled";
    }

    /// From the stop through the computer's letters to the end of the picks: closes
    /// the consonant notice, presses `consonants`, closes the vowel notice, presses
    /// `vowel`, and waits for the countdown to run.
    void PickAndStart(const std::vector<std::string>& consonants, const std::string& vowel) {
        const bool wildcard = consonants.size() == 4;
        ASSERT_TRUE(WaitFor(Text(wildcard ? MessageKeys::PickUpFourConsonants
                                          : MessageKeys::PickUpThreeConsonants)));
        ASSERT_TRUE(Answer("ButtonB"));
        for (const std::string& letter : consonants)
            ASSERT_TRUE(Key(letter)) << letter;
        ASSERT_TRUE(WaitFor(Text(MessageKeys::PickUpOneVowel)));
        ASSERT_TRUE(Answer("ButtonB"));
        ASSERT_TRUE(Key(vowel));
        ASSERT_TRUE(h().RunUntil([this] { return Final()->TimerUI->IsActivated; }, 30))
            << "the countdown never started";
    }

    /// Types `letters` on the solving keyboard.
    void TypeSolution(const std::vector<std::string>& letters) {
        for (const std::string& letter : letters)
            ASSERT_TRUE(Key(letter)) << letter;
    }
};

}  // namespace final_testing
