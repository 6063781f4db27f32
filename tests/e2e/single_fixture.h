#pragma once
// The single-player round played through the harness: packaged assets whose every
// category holds one puzzle of the test's choice, the game with its scenes, and
// helpers that steer the wheel to a sector (through the wheel's own body and Spin),
// press keyboard keys and answer dialogs as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "core/GameKeys.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/automation/InputScript.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzlesList.h"
#include "single/SinglePlayerData.h"
#include "single/SinglePlayerScene.h"
#include "support/Harness.h"
#include "support/ProcessTag.h"
#include "ui/Style.h"
#include "wheels/SectorsScript.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelTurnManager.h"

namespace single_testing {

namespace fs = std::filesystem;
using Vortanas::BoosterStatus;
using Vortanas::GameState;
using Vortanas::SectorType;

/// Consonants of the default puzzle: Κ three times, Σ twice, Ρ once.
inline constexpr char kPuzzle[] = "ΚΑΚΟΣ ΚΑΙΡΟΣ";

class SingleRound : public ::testing::Test {
protected:
    SingleRound() { Use(kPuzzle); }
    ~SingleRound() override { Close(); }

    /// Packaged puzzles: every category holds `puzzle` (none when it is empty;
    /// `dynamicAmount` makes each a dynamic category asking for that many entries).
    void Use(const std::string& puzzle, std::uint64_t seed = 12345, int dynamicAmount = 0) {
        Close();
        assets_ = fs::temp_directory_path() / ("vortana-single-" + testsupport::ProcessTag() + "-" +
                                               std::to_string(counter_++));
        fs::remove_all(assets_);
        fs::create_directories(assets_ / "puzzles");
        if (!puzzle.empty()) {
            for (const int id : Vortanas::PuzzleCategoryId::CategoryIds()) {
                Vortanas::PuzzlesList list;
                list.CategoryID = id;
                list.TeamID = {id};
                list.Category = "ΔΟΚΙΜΗ";
                list.Puzzles = {puzzle, puzzle};
                list.Total = 2;
                if (dynamicAmount > 0) {
                    list.IsDynamic = 1;
                    list.Amount = dynamicAmount;
                }
                const auto file = assets_ / "puzzles" /
                                  (Vortanas::PuzzleFiles::GetFileForCategoryId(id) + ".json");
                ASSERT_TRUE(engine::WriteFileAtomic(file, engine::json::Write(list)));
            }
        }
        testing_support::HarnessOptions options;
        options.assetsDir = assets_;
        options.seed = seed;
        harness_ = std::make_unique<testing_support::Harness>(options);
        MakeGame();
        sm().ResetGame();
    }

    /// A new run of the game on the same data directory and packaged puzzles.
    void Restart() {
        game_.reset();
        harness_->Restart();
        MakeGame();
    }

    testing_support::Harness& h() { return *harness_; }
    engine::Runtime& runtime() { return harness_->runtime(); }
    Vortanas::SinglePlayerData& sm() { return game_->SinglePlayerData(); }
    Vortanas::Game& game() { return *game_; }
    Vortanas::SoundManager& sound() { return game_->SoundManager(); }
    std::string SceneName() { return runtime().currentScene()->name(); }

    Vortanas::SinglePlayerScene* Controller() {
        return h().Find<Vortanas::SinglePlayerScene>("SinglePlayerScene");
    }
    Vortanas::VortanaScript* Wheel() { return Controller()->Wheel; }
    Vortanas::Keyboard* Keys() { return Controller()->Keyboard; }
    Vortanas::Matrix* Board() { return Controller()->Matrix; }

    /// The buy-vowel button is shown in its grey look (a vowel cannot be paid).
    bool BuyVowelGreyed() {
        const auto* caption = h().Find<engine::Text>("Canvas/BuyVowelButton/Text");
        return caption != nullptr && caption->style.color == Vortanas::ui_style::kGreyCaption;
    }

    void SetTapMode(bool tap) {
        runtime().preferences().SetInt(Vortanas::WheelTurnManager::IsSwipeOff, tap ? 1 : 0);
    }

    /// Loads the round and waits until the wheel may be spun.
    void Start() {
        ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE));
        ASSERT_TRUE(WaitForWheel()) << "the wheel was never enabled";
    }

    bool WaitForWheel(double timeout = 15) {
        return h().RunUntil(
            [this] {
                return SceneName() == Vortanas::GameKeys::SINGLE_PLAYER_SCENE &&
                       sm().GameState == GameState::TurnWheel && Wheel()->CanRotate() &&
                       !Wheel()->isAnimating && !Keys()->IsShown();
            },
            timeout);
    }

    /// The first position whose reading (special layer over main) satisfies `match`.
    int FindSector(const std::function<bool(SectorType type, int amount)>& match) {
        for (int i = 0; i < 24; ++i) {
            const SectorType special = Wheel()->SpecialLayer()->TypeOfSector(i);
            const SectorType type =
                special == SectorType::None ? Wheel()->MainLayer()->TypeOfSector(i) : special;
            if (match(type, Wheel()->MainLayer()->AmountOfSector(i)))
                return i;
        }
        return -1;
    }

    /// Turns the body so that `index` is under the pointer and lets it stop there.
    void StopAt(int index) {
        ASSERT_GE(index, 0);
        engine::Rigidbody2D* body = Wheel()->Body();
        for (int k = 0; k < 24; ++k) {
            if (Vortanas::VortanaScript::GetSectorIndex(-15.0f * static_cast<float>(k)) == index) {
                body->SetRotation(-15.0f * static_cast<float>(k));
                break;
            }
        }
        Wheel()->CanRotate(false);
        Wheel()->Spin(0, 3);
        h().RunFor(0.3);
    }

    void StopOn(SectorType type) {
        StopAt(FindSector([type](SectorType t, int) { return t == type; }));
    }

    /// Stops on an amount sector of the main layer; returns its amount.
    int StopOnAmount() {
        const int index = FindSector([](SectorType t, int) { return t == SectorType::Default; });
        const int amount = Wheel()->MainLayer()->AmountOfSector(index);
        StopAt(index);
        return amount;
    }

    /// Presses the key of `letter` once the keyboard has slid in.
    bool Press(const std::string& letter) {
        if (!h().RunUntil([this] { return Keys()->IsShown(); }, 5))
            return false;
        h().RunFor(0.6);
        return h().Tap("Canvas/Keyboard/Key_" + letter);
    }

    /// The dialogs on the canvas, oldest first.
    std::vector<engine::GameObject*> Dialogs() {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* canvas = runtime().Find("Canvas")) {
            for (const auto& child : canvas->children()) {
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

    /// Waits for a dialog, lets it slide in and returns its message (empty when
    /// none came).
    std::string WaitDialog(double timeout = 10) {
        if (!h().RunUntil([this] { return NewestDialog() != nullptr; }, timeout))
            return "";
        h().RunFor(0.35);
        engine::GameObject* dialog = NewestDialog();
        engine::GameObject* label = dialog ? dialog->Find("Panel/MessageUI") : nullptr;
        const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }

    /// Presses a button ("ButtonA", "ButtonB", "ButtonC") of the newest dialog and
    /// runs until that dialog is gone.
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

    /// Plays a game from a fresh round by calling only letters the puzzle does not
    /// hold, answering every dialog with its second button, until the scene is left
    /// (or ten minutes of game time); returns the dialogs' texts.
    std::vector<std::string> PlayMissesToTheEnd(int& spinsTapped) {
        SetTapMode(true);
        std::vector<std::string> messages;
        if (!runtime().LoadSceneNow(Vortanas::GameKeys::SINGLE_PLAYER_SCENE)) {
            ADD_FAILURE() << "the round did not load";
            return messages;
        }
        const std::vector<std::string> absentConsonants{"Β", "Γ", "Δ", "Ζ", "Θ", "Λ", "Μ",
                                                        "Ν", "Ξ", "Π", "Τ", "Φ", "Χ", "Ψ"};
        const std::vector<std::string> absentVowels{"Ε", "Η", "Υ", "Ω"};
        const double end = runtime().clock().time + 600;
        while (SceneName() == Vortanas::GameKeys::SINGLE_PLAYER_SCENE &&
               runtime().clock().time < end) {
            if (runtime().Find("Canvas/Dialog") != nullptr) {
                messages.push_back(WaitDialog());
                if (!Answer("ButtonB")) {
                    ADD_FAILURE() << messages.back();
                    return messages;
                }
            } else if (runtime().Find("Canvas/MysteryCards") != nullptr) {
                h().RunFor(3);
                h().Tap("Card1");
                h().RunUntil([this] { return runtime().Find("Canvas/MysteryCards") == nullptr; },
                             10);
            } else if (Keys()->IsShown()) {
                const bool vowels = Keys()->keyboardType != Vortanas::KeyboardType::Consonants;
                for (const std::string& letter : vowels ? absentVowels : absentConsonants) {
                    if (!Keys()->IsUsed(letter)) {
                        if (!Press(letter)) {
                            ADD_FAILURE() << letter;
                            return messages;
                        }
                        break;
                    }
                }
            } else if (h().Object("TurnWheelButton") != nullptr) {
                if (!h().Tap("TurnWheelButton")) {
                    ADD_FAILURE() << "the spin button did not answer";
                    return messages;
                }
                ++spinsTapped;
            } else {
                h().Step();
            }
        }
        return messages;
    }

    engine::FileText SaveFile() {
        return runtime().dataDirectory().ReadAllText(Vortanas::GameKeys::PLAYER_SM_SAVE_FILE);
    }

private:
    void MakeGame() {
        game_ = std::make_unique<Vortanas::Game>(runtime());
        // Stand-ins for screens that other parts of the game register.
        for (const char* name :
             {Vortanas::GameKeys::MAIN_SCENE, Vortanas::GameKeys::BOOSTERS_SCENE}) {
            if (!runtime().HasScene(name))
                runtime().RegisterScene(name, [](engine::Scene&) {});
        }
    }

    void Close() {
        game_.reset();
        harness_.reset();
        if (!assets_.empty()) {
            std::error_code ec;
            fs::remove_all(assets_, ec);
        }
    }

    static inline int counter_ = 0;
    fs::path assets_;
    std::unique_ptr<testing_support::Harness> harness_;
    std::unique_ptr<Vortanas::Game> game_;
};

}  // namespace single_testing
