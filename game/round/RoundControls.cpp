/*
 * Switches a round's controls between offering the wheel, holding it and typing a solution. Every
 * method works straight on the objects behind the record's pointers and skips a control that is
 * null, so a screen may have only some of them. StopSolving leaves the wheel and side buttons
 * locked, so the caller must offer them again.
 */
#include "round/RoundControls.h"

#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/ModalLayer.h"
#include "wheels/VortanaScript.h"

namespace Vortanas {

void RoundControls::EnableWheel() const {
    SideButtons(true);
    if (Wheel != nullptr)
        Wheel->CanRotate(true);
    if (TapMode)
        ShowTurnWheelButton(true);
}

// The spin button of tap mode is not touched here; callers that want it gone hide it themselves.
void RoundControls::DisableWheel() const {
    SideButtons(false);
    if (Wheel != nullptr)
        Wheel->CanRotate(false);
}

void RoundControls::SideButtons(bool status) const {
    if (BuyVowelButton != nullptr)
        BuyVowelButton->interactable = status;
    if (SolvePuzzleButton != nullptr)
        SolvePuzzleButton->interactable = status;
}

void RoundControls::ShowTurnWheelButton(bool shown) const {
    if (TurnWheelButton != nullptr)
        TurnWheelButton->gameObject().SetActive(shown);
}

void RoundControls::TurnWheelByButton() const {
    ShowTurnWheelButton(false);
    DisableWheel();
    if (Wheel != nullptr)
        Wheel->Autospin();
}

// Whether the wheel may rotate is left as it was.
void RoundControls::WheelIsRotating() const {
    ShowTurnWheelButton(false);
    SideButtons(false);
}

bool RoundControls::StartSolving() const {
    if (Matrix == nullptr || Matrix->HasPuzzleSolved())
        return false;
    ShowTurnWheelButton(false);
    // A vowel bought or a second solve while letters are typed would mix the modes.
    DisableWheel();
    Matrix->EnablePanelBlinking = true;
    Matrix->AnimateFirstPanel();
    if (Keyboard != nullptr)
        Keyboard->Show(KeyboardType::Default);
    return true;
}

void RoundControls::SolveKey(const std::string& key) const {
    if (Matrix == nullptr)
        return;
    // Length counts characters, not bytes, so a two-byte Greek letter counts as one. An empty key
    // has length 0 and erases, as longer keys do.
    if (engine::utf8::Length(key) == 1) {
        Matrix->CheckGhost(key);
    } else {
        Matrix->BackspaceClicked();
    }
}

void RoundControls::StopSolving() const {
    if (Matrix != nullptr) {
        Matrix->EnablePanelBlinking = false;
        Matrix->ClearGhost();
    }
    if (Keyboard != nullptr)
        Keyboard->Hide();
}

bool SpinKeyPressed(engine::Runtime& runtime) {
    const engine::InputState& input = runtime.input();
    if (!input.KeyDown(engine::Key::Enter) && !input.KeyDown(engine::Key::Space))
        return false;
    return runtime.events().focus() == nullptr && !ModalLayer::IsAnyOpen(runtime);
}

}  // namespace Vortanas
