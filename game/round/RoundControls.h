#pragma once
// The controls a round screen gates while one player plays: the main wheel, the
// spin button of tap mode, the buy-vowel and solve buttons, and the board and
// keyboard of a solution being typed. The round flow (RoundScene) builds it from
// its references and calls these steps. A plain record
// of non-owning pointers set by the screen (any may be null); build one when
// needed. Main thread only.

#include <string>

namespace engine {
class Button;
class Runtime;
}  // namespace engine

namespace Vortanas {

class Keyboard;
class Matrix;
class VortanaScript;

struct RoundControls {
    VortanaScript* Wheel = nullptr;
    engine::Button* TurnWheelButton = nullptr;
    engine::Button* BuyVowelButton = nullptr;
    engine::Button* SolvePuzzleButton = nullptr;
    Vortanas::Matrix* Matrix = nullptr;
    Vortanas::Keyboard* Keyboard = nullptr;
    /// Tap mode: the wheel is spun with TurnWheelButton instead of a swipe.
    bool TapMode = false;

    /// A human's turn at the wheel: side buttons interactable, the wheel may turn,
    /// and in tap mode the spin button is shown.
    void EnableWheel() const;
    /// Side buttons locked and the wheel held.
    void DisableWheel() const;
    /// BuyVowelButton and SolvePuzzleButton interactable or not.
    void SideButtons(bool status) const;
    void ShowTurnWheelButton(bool shown) const;
    /// The spin button pressed: hidden, the controls locked (an automatic spin posts
    /// no rotating notification) and the wheel spun by itself.
    void TurnWheelByButton() const;
    /// A swipe started the wheel: the spin button hidden, side buttons locked.
    void WheelIsRotating() const;
    /// Solving mode: the spin button hidden, the controls locked, the board's first
    /// tile blinking and the keyboard shown for typing. False (nothing done) when
    /// there is no board or it is already solved.
    bool StartSolving() const;
    /// A key typed while solving: one letter is tried on the board, any other key
    /// erases the last one.
    void SolveKey(const std::string& key) const;
    /// Leaves solving mode: the typed letters erased, the cursor stopped and the
    /// keyboard hidden (the caller gives the controls back).
    void StopSolving() const;
};

/// Enter or Space went down this frame with no text field focused and no dialog
/// open: a round's key to spin the offered wheel.
bool SpinKeyPressed(engine::Runtime& runtime);

}  // namespace Vortanas
