#pragma once
// One letter tile of the puzzle board. The board (Matrix) drives it and decides
// every rule; the tile only shows. Init lights it with its puzzle character, the
// openings turn it over after a delay to show the letter, SetGhost shows a typed
// solution letter, and blinking marks the solving cursor.
//
// A turn is two scale steps of Top, each about 0.5 s: edge-on, then the label is
// shown and Top turns back to full. When a turn started by Open has ended the tile
// posts OnPanelOpenedNotificaton (argument: its character); 0.5 s after an Open or
// a JustOpen flagged as last it posts OnLastPanelOpenedNotificaton or
// OnLastPanelJustOpenedNotificaton (no argument). The tile is the sender of all
// three, through the game's hub.
//
// The tile's own Image (on its object) is its background; Top and Label are set by
// the scene and are shown and hidden through their objects' active flags. The
// state fields change at once when an operation is called; the turn follows after
// its delay. Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace Vortanas {

class SoundManager;

enum class PanelState : int {
    Disabled = 0,  ///< blank tile
    Enabled = 1,   ///< holds a hidden character
    Locked = 2,    ///< opened or being opened
};

class MatrixPanel : public engine::Component {
public:
    static constexpr char OnPanelOpenedNotificaton[] = "MatrixPanel.OnPanelOpenedNotificaton";
    static constexpr char OnLastPanelOpenedNotificaton[] =
        "MatrixPanel.OnLastPanelOpenedNotificaton";
    static constexpr char OnLastPanelJustOpenedNotificaton[] =
        "MatrixPanel.OnLastPanelJustOpenedNotificaton";

    static constexpr engine::Color BACKGROUND_COLOR = engine::Color::Rgb(0, 0, 212);
    static constexpr engine::Color TOP_COLOR = engine::Color::Rgb(239, 154, 215);
    static constexpr engine::Color LABEL_COLOR = engine::Color::White();
    /// Label colour while it shows a typed solution letter.
    static constexpr engine::Color GHOST_LABEL_COLOR = engine::Color::Rgb(255, 236, 0);
    /// Opacity of Top in the dim half of a blink.
    static constexpr float BLINK_ALPHA = 0.5f;
    /// Seconds of each half of a blink.
    static constexpr float BLINK_HALF_TIME = 0.5f;
    /// Speed of a scale step: 1 / speed seconds at a steady frame rate.
    static constexpr float TURN_SPEED = 2;
    /// Wait between the end of a last turn and the last-tile notification.
    static constexpr float LAST_PANEL_DELAY = 0.5f;
    static constexpr engine::Vector3 FULL_SCALE{1, 1, 1};
    static constexpr engine::Vector3 EDGE_ON_SCALE{0, 1, 1};

    // Set by the scene.
    Vortanas::SoundManager* SoundManager = nullptr;  ///< null: the tile plays nothing
    engine::Image* Top = nullptr;                    ///< the lit face
    engine::Text* Label = nullptr;
    engine::Image* Shade = nullptr;  ///< dims a blank tile; shown while Top is hidden (optional)

    PanelState panelState = PanelState::Disabled;
    std::string character;       ///< the puzzle character; "" on a blank tile
    std::string ghostCharacter;  ///< the letter shown in solving mode
    std::string solveCharacter;  ///< set by the board when it opens the tile
    bool isAnimating = false;    ///< a turn or a blink is running
    bool IsBlinking = false;     ///< the tile is the solving cursor

    /// Back to a blank tile with the tile colours. Running turns are not stopped.
    void Reset();
    /// Reset, then holds `panelCharacter` (label text included) and, when it is not
    /// empty, lights up with `source`.
    void Init(const std::string& panelCharacter, engine::AudioSource* source);
    /// Plays `source`, shows Top, becomes Enabled.
    void Enable(engine::AudioSource* source);

    /// Locked at once; unless a turn or blink is running, turns after `delay`
    /// seconds, then plays `source` and posts OnPanelOpenedNotificaton (and, when
    /// `isLast`, OnLastPanelOpenedNotificaton 0.5 s later).
    void Open(float delay, engine::AudioSource* source, bool isLast);
    /// As Open without the per-tile notification; when `isLast`,
    /// OnLastPanelJustOpenedNotificaton 0.5 s after the turn.
    void JustOpen(float delay, engine::AudioSource* source, bool isLast);
    /// A non-empty `replace` becomes the character and label text first; then as
    /// Open with the sound only (no notification; `isLast` has no effect).
    void OpenSpecial(float delay, engine::AudioSource* source, const std::string& replace,
                     bool isLast);
    /// As Open with neither sound nor notification.
    void Show(float delay);

    /// Unless a turn or blink is running, Top blinks (opaque, then half
    /// transparent, 0.5 s each) until StopBlinking.
    void StartBlinking();
    /// Ends every running step of the tile (turns included) and leaves Top opaque.
    void StopBlinking();

    /// Shows `letter` in the ghost colour and stores it as the ghost letter.
    void SetGhost(const std::string& letter);
    /// On a tile not opened yet: forgets the ghost letter and hides the label.
    void ClearGhost();
    /// The tile holds a character and a ghost letter.
    bool HasGhostFound() const;
    /// The bases of character and solveCharacter are equal; true on a blank tile.
    bool HasFound() const;

private:
    /// Runs `turn` as the tile's turn (isAnimating until its scale steps end).
    void BeginTurn(engine::Routine turn);
    engine::Routine IFlip(float delay, engine::AudioSource* source, bool isLast);
    engine::Routine IJustFlip(float delay, engine::AudioSource* source, bool isLast);
    engine::Routine IFlipSpecial(float delay, engine::AudioSource* source);
    engine::Routine IShow(float delay);
    /// The part every turn shares: the wait, edge-on, label shown, back to full.
    engine::Routine ITurnOver(float delay);
    engine::Routine IScale(engine::Vector3 start, engine::Vector3 final, float speed);
    engine::Routine IPanelOn();
    engine::Routine IPanelOff();
    void PlaySound(engine::AudioSource* source);
    void SetTopAlpha(float alpha);
    void SetTopScale(engine::Vector3 scale);
    void SetLabelShown(bool shown);
    void SetTopShown(bool shown);
};

}  // namespace Vortanas
