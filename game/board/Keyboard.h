#pragma once
// The on-screen Greek keyboard of the play scenes: 24 letter keys and a backspace
// key on a panel that slides up from the bottom of the screen when a letter has to
// be chosen and slides away after the choice (except while a solution is typed).
// Each showing offers only the letters its KeyboardType allows; letters in `used`
// stay greyed out for the rest of the scene.
//
// Key presses reach OnKeyPressed, the one entry point for the key buttons, the
// physical keyboard and computer players. The choice is posted, with the keyboard
// as sender and the key's text as argument, as OnKeyPressedNotificaton,
// OnBuyVowelKeyPressedNotificaton or OnSolvePuzzleKeyPressedNotificaton. The
// backspace key passes BACKSPACE_TEXT, the only key text longer than one letter.
//
// On a desktop a letter typed on the physical keyboard presses the matching key:
// Greek letters (any case or accent; "Ϊ" presses "Ι") and, on a Latin layout, the
// standard Greek mapping (A→Α … U→Θ, J→Ξ, C→Ψ, V→Ω). Backspace presses the
// backspace key. A key is pressed this way only while the keyboard is shown and
// the key is active and interactable, and never while a text field has the focus
// or a modal layer (a dialog) is open.
//
// The keyboard needs a Move component on its object (BuildKeyboard adds one; a
// missing one is added when the keyboard wakes). Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Vortanas {

class Move;
class SoundManager;

enum class KeyboardType : int {
    Default = 0,  ///< solving: every letter, backspace shown
    Consonants = 1,
    Vowels = 2,
    PickConsonants = 3,  ///< final round: several consonants in a row
    PickVowel = 4,       ///< final round: one vowel
    BuyVowel = 5,
};

class Keyboard : public engine::Component {
public:
    static constexpr char OnKeyPressedNotificaton[] = "Keyboard.OnKeyPressedNotificaton";
    static constexpr char OnBuyVowelKeyPressedNotificaton[] =
        "Keyboard.OnBuyVowelKeyPressedNotificaton";
    static constexpr char OnSolvePuzzleKeyPressedNotificaton[] =
        "Keyboard.OnSolvePuzzleKeyPressedNotificaton";
    /// What the backspace key passes to OnKeyPressed.
    static constexpr char BACKSPACE_TEXT[] = "Backspace";
    /// Seconds of the slide in and of the slide out.
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.05f;
    /// How far above its resting height (plus its own height) the keyboard shows.
    static constexpr float SHOW_LIFT = 145;
    /// The letters the final round gives away, used at Show(PickConsonants).
    static constexpr std::string_view FINAL_ROUND_GIVEN_LETTERS[] = {"Α", "Σ", "Τ", "Λ", "Π"};
    /// Label colours of a key that can and cannot be pressed.
    static constexpr engine::Color ENABLED_LABEL = engine::Color::Black();
    static constexpr engine::Color DISABLED_LABEL = engine::Color::Rgb(128, 128, 136);

    // Set by the scene.
    engine::Button* Backspace = nullptr;  ///< shown only while solving
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* AudioButtonClick = nullptr;
    /// The letter keys: when left empty, every button below the keyboard's object
    /// other than Backspace, collected when the keyboard wakes. A key's letter is
    /// the text of its child label.
    std::vector<engine::Button*> keys;

    /// Letters used in this scene; disabled at every showing.
    std::vector<std::string> used;
    bool isSolving = false;
    KeyboardType keyboardType = KeyboardType::Default;
    /// Set when the keyboard wakes: hidePosition is its local position then,
    /// showPosition (0, y + h × scale + SHOW_LIFT, 0) for its rectangle's height h.
    engine::Vector3 showPosition{};
    engine::Vector3 hidePosition{};

    /// Prepares the keys for `type` and slides the keyboard in (0.5 s).
    void Show(KeyboardType type);
    /// Leaves solving mode and slides the keyboard out (0.05 s).
    void Hide();
    /// Plays the click and acts on `letter` as the current showing says. Callers
    /// other than the keys (computer players) are trusted to pass allowed letters.
    void OnKeyPressed(const std::string& letter);
    /// Bound to each key's click (and the backspace's): OnKeyPressed(letter) while
    /// the keyboard is shown; ignored after Hide.
    void OnKeyButton_Clicked(const std::string& letter);

    bool IsUsed(const engine::Button* key) const;
    bool IsUsed(std::string_view letter) const;
    /// Marks `letter` used; it is disabled from the next showing on.
    void DisableOneLetter(const std::string& letter);
    bool HasUnusedVowels() const;
    void EnableAllLetters();
    void DisableVowels();
    void DisableConsonants();
    void DisableUsedLetters();

    /// True from Show until Hide.
    bool IsShown() const { return shown_; }
    /// The key of `letter`, or null.
    engine::Button* KeyOf(std::string_view letter) const;
    /// The letter of `key` (its label's text); empty when it has no label.
    static std::string LetterOf(const engine::Button* key);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    struct PendingSlide {
        engine::Vector3 to;
        float time;
    };
    void SlideTo(engine::Vector3 to, float time);
    void SetKeyEnabled(engine::Button& key, bool enabled);
    void PressPhysical(engine::Button* key);
    void ReadPhysicalKeys();

    Vortanas::Move* move_ = nullptr;
    /// A slide asked for while another one runs; it starts when that one ends.
    std::optional<PendingSlide> pending_;
    bool shown_ = false;
};

/// Builds the keyboard under `parent` (a full-screen canvas with its origin at the
/// bottom left): an object named "Keyboard" across the bottom of the screen,
/// resting below it, with the keys "Key_Α" … "Key_Ω" in alphabetical rows of five
/// and "Key_Backspace" last. `soundManager` may be null (no click is played).
Keyboard& BuildKeyboard(engine::GameObject& parent, Vortanas::SoundManager* soundManager);

}  // namespace Vortanas
