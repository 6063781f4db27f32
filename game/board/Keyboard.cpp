/*
 * Turns key presses into posted choices and decides which keys can be pressed. Show sets up the
 * keys for one kind of choice and asks SlideTo to bring the keyboard in; a tap or a typed letter
 * then goes through the key's listener to OnKeyButton_Clicked and on to OnKeyPressed, which posts
 * it and, except while solving or picking consonants, calls Hide. The used letters outlast a
 * showing, whereas the enabled state of the keys is worked out afresh at each Show. BuildKeyboard
 * creates the objects and wires them together.
 */
#include "board/Keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/Move.h"
#include "core/Character.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ModalLayer.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

/// The standard Greek layout of a Latin keyboard (capitals; lower case folds to them).
constexpr std::array<std::pair<char, std::string_view>, 24> kLatinToGreek{{
    {'A', "Α"}, {'B', "Β"}, {'G', "Γ"}, {'D', "Δ"}, {'E', "Ε"}, {'Z', "Ζ"}, {'H', "Η"}, {'U', "Θ"},
    {'I', "Ι"}, {'K', "Κ"}, {'L', "Λ"}, {'M', "Μ"}, {'N', "Ν"}, {'J', "Ξ"}, {'O', "Ο"}, {'P', "Π"},
    {'R', "Ρ"}, {'S', "Σ"}, {'T', "Τ"}, {'Y', "Υ"}, {'F', "Φ"}, {'X', "Χ"}, {'C', "Ψ"}, {'V', "Ω"},
}};

/// The key letter that a typed character stands for; empty when none.
std::string KeyLetterOfTyped(const std::string& typed) {
    // Folding case and accents first lets the comparisons below deal with capitals alone.
    std::string upper = engine::utf8::ToGreekUpper(typed);
    if (upper == Character::I_Diaeresis)
        return Character::I_Only;
    // A Greek letter takes two bytes in UTF-8, so a length of one means ASCII: "c" folds to "C"
    // and gives "Ψ", while a digit or "Q" has no entry and gives an empty string.
    if (upper.size() == 1) {
        for (const auto& [latin, greek] : kLatinToGreek) {
            if (upper[0] == latin)
                return std::string(greek);
        }
        return {};
    }
    return upper;
}

// Null comes back both for a null key and for a key without a text child, so callers test the
// result once.
engine::Text* LabelOf(const engine::Button* key) {
    if (key == nullptr)
        return nullptr;
    return key->gameObject().GetComponentInChildren<engine::Text>();
}

}  // namespace

void Keyboard::Awake() {
    move_ = gameObject().GetComponent<Vortanas::Move>();
    if (move_ == nullptr)
        move_ = &gameObject().AddComponent<Vortanas::Move>();
    if (keys.empty()) {
        std::vector<engine::Button*> buttons;
        gameObject().GetComponentsInChildren(buttons);
        for (engine::Button* button : buttons) {
            // The backspace key's label can be a single character too, as "⌫" is, so the length
            // test alone would not keep it out of the letter keys.
            if (button != Backspace && engine::utf8::Length(LetterOf(button)) == 1)
                keys.push_back(button);
        }
    }
    isSolving = false;
    hidePosition = transform().localPosition;
    // The lift cancels the resting offset that BuildKeyboard sets: a keyboard 764 high at scale 1
    // rests at y = -909, the lift is 764 + 145 = 909, and it shows at y = 0.
    const float lift = transform().size.y * transform().localScale.y + SHOW_LIFT;
    showPosition = {0, hidePosition.y + lift, 0};
}

void Keyboard::Show(KeyboardType type) {
    keyboardType = type;
    // Clears the greying left by the previous showing, so it has to come before the restrictions
    // of the new type.
    EnableAllLetters();
    isSolving = true;
    const bool solving = type == KeyboardType::Default;
    if (Backspace != nullptr)
        Backspace->gameObject().SetActive(solving);
    switch (type) {
        case KeyboardType::Default:
            break;
        case KeyboardType::Consonants:
            isSolving = false;
            DisableVowels();
            break;
        case KeyboardType::Vowels:
        case KeyboardType::PickVowel:
        case KeyboardType::BuyVowel:
            isSolving = false;
            DisableConsonants();
            break;
        case KeyboardType::PickConsonants:
            isSolving = false;
            // These go into the used list and are not just greyed for this showing, so "Α", a
            // vowel that DisableVowels covers here anyway, is still disabled when PickVowel
            // follows. Showing this type twice adds the letters twice, which does no harm because
            // the list is only searched.
            for (std::string_view letter : FINAL_ROUND_GIVEN_LETTERS)
                used.emplace_back(letter);
            DisableVowels();
            break;
    }
    // Has to follow the switch, since PickConsonants adds to the used letters there.
    DisableUsedLetters();
    // Presses count from this point, while the keyboard is still sliding in.
    shown_ = true;
    SlideTo(showPosition, SHOW_TIME);
}

void Keyboard::Hide() {
    isSolving = false;
    shown_ = false;
    SlideTo(hidePosition, HIDE_TIME);
}

// Starts a slide at once when the keyboard is at rest, otherwise remembers one request for
// FixedUpdate. During a slide in, Hide stores the way out; a Show before the slide ends finds
// endPosition already equal to its target and drops the stored request, so the keyboard stays in.
void Keyboard::SlideTo(engine::Vector3 to, float time) {
    if (move_ == nullptr)
        return;
    if (move_->IsMoving()) {
        // The running slide is not disturbed; the last request follows it.
        if (move_->endPosition == to) {
            pending_.reset();
        } else {
            pending_ = PendingSlide{to, time};
        }
        return;
    }
    pending_.reset();
    // A keyboard already in place, as when Hide is called twice, starts no new move.
    if (transform().localPosition != to)
        move_->MoveTo(to, time);
}

void Keyboard::FixedUpdate() {
    if (pending_ && move_ != nullptr && !move_->IsMoving()) {
        // Copied before the reset, which destroys the stored value. The reset comes before the new
        // move so that the request runs once.
        const PendingSlide slide = *pending_;
        pending_.reset();
        if (transform().localPosition != slide.to)
            move_->MoveTo(slide.to, slide.time);
    }
}

void Keyboard::OnKeyButton_Clicked(const std::string& letter) {
    // A tap can still land on a key while the keyboard slides away; shown_ is already false then,
    // so a second choice is not made.
    if (shown_)
        OnKeyPressed(letter);
}

void Keyboard::OnKeyPressed(const std::string& letter) {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(AudioButtonClick);
    // The cases return after handling their own type; Default, Consonants and Vowels go on to the
    // code below the switch.
    switch (keyboardType) {
        case KeyboardType::BuyVowel:
            // Hiding comes before the post, so a handler that shows the keyboard again during the
            // post is not undone by a later Hide.
            Hide();
            used.push_back(letter);
            MyTools::NotificationExtensions::PostNotification(this, OnBuyVowelKeyPressedNotificaton,
                                                              MyTools::Box(letter));
            return;
        case KeyboardType::PickVowel:
            Hide();
            used.push_back(letter);
            DisableUsedLetters();
            MyTools::NotificationExtensions::PostNotification(this, OnKeyPressedNotificaton,
                                                              MyTools::Box(letter));
            return;
        case KeyboardType::PickConsonants:
            // The keyboard stays up for the next consonant, so the key just pressed must be greyed
            // now and cannot wait for the next Show.
            used.push_back(letter);
            DisableUsedLetters();
            MyTools::NotificationExtensions::PostNotification(this, OnKeyPressedNotificaton,
                                                              MyTools::Box(letter));
            return;
        default:
            break;
    }
    // While a solution is typed, the letter is not marked used and the keyboard stays up, because
    // the same letter may be needed on several tiles. BACKSPACE_TEXT is posted this way as well,
    // so the receiver has to tell it from a letter.
    if (isSolving) {
        MyTools::NotificationExtensions::PostNotification(this, OnSolvePuzzleKeyPressedNotificaton,
                                                          MyTools::Box(letter));
        return;
    }
    // One choice ends a Consonants or Vowels showing; the letter is greyed when the next Show
    // reads the used list.
    Hide();
    used.push_back(letter);
    MyTools::NotificationExtensions::PostNotification(this, OnKeyPressedNotificaton,
                                                      MyTools::Box(letter));
}

bool Keyboard::IsUsed(const engine::Button* key) const {
    return key != nullptr && IsUsed(LetterOf(key));
}

bool Keyboard::IsUsed(std::string_view letter) const {
    return std::find(used.begin(), used.end(), letter) != used.end();
}

void Keyboard::DisableOneLetter(const std::string& letter) {
    used.push_back(letter);
}

// Looks at the used list and not at the enabled state of the keys, so the answer does not depend
// on which type was shown last.
bool Keyboard::HasUnusedVowels() const {
    return std::any_of(keys.begin(), keys.end(), [this](const engine::Button* key) {
        const std::string letter = LetterOf(key);
        return Character::IsGreekVowel(letter) && !IsUsed(letter);
    });
}

// The flag and the label colour change together here, so that a key's look matches whether it can
// be pressed. PressPhysical reads the same flag.
void Keyboard::SetKeyEnabled(engine::Button& key, bool enabled) {
    key.interactable = enabled;
    if (engine::Text* label = LabelOf(&key))
        label->style.color = enabled ? ENABLED_LABEL : DISABLED_LABEL;
}

void Keyboard::EnableAllLetters() {
    for (engine::Button* key : keys)
        SetKeyEnabled(*key, true);
}

void Keyboard::DisableVowels() {
    for (engine::Button* key : keys) {
        if (Character::IsGreekVowel(LetterOf(key)))
            SetKeyEnabled(*key, false);
    }
}

void Keyboard::DisableConsonants() {
    for (engine::Button* key : keys) {
        if (Character::IsGreekConsonant(LetterOf(key)))
            SetKeyEnabled(*key, false);
    }
}

void Keyboard::DisableUsedLetters() {
    for (engine::Button* key : keys) {
        if (IsUsed(key))
            SetKeyEnabled(*key, false);
    }
}

// Typed characters without a key, such as punctuation, end in the null return, which PressPhysical
// ignores.
engine::Button* Keyboard::KeyOf(std::string_view letter) const {
    for (engine::Button* key : keys) {
        if (const engine::Text* label = LabelOf(key); label && label->text == letter)
            return key;
    }
    return nullptr;
}

std::string Keyboard::LetterOf(const engine::Button* key) {
    const engine::Text* label = LabelOf(key);
    return label ? label->text : std::string();
}

void Keyboard::Update() {
    ReadPhysicalKeys();
}

void Keyboard::PressPhysical(engine::Button* key) {
    // Tested again for each typed character: when two letters arrive in one frame and the first
    // one hides the keyboard, the second is dropped.
    if (shown_ && key != nullptr && key->interactable && key->isActiveAndEnabled())
        key->Invoke();
}

void Keyboard::ReadPhysicalKeys() {
    engine::InputState& input = runtime().input();
    // Leaves early in frames without input, before the focus and the dialogs are looked up.
    if (input.text.empty() && input.keysDown.empty())
        return;
    if (runtime().events().focus() != nullptr || Vortanas::ModalLayer::IsAnyOpen(runtime()))
        return;
    // One frame's text can hold several characters, and they are pressed in the order typed.
    for (const std::string& typed : engine::utf8::Chars(input.text)) {
        const std::string letter = KeyLetterOfTyped(typed);
        if (!letter.empty())
            PressPhysical(KeyOf(letter));
    }
    // Outside solving the backspace key's object is inactive, so PressPhysical refuses it.
    if (input.KeyDown(engine::Key::Backspace))
        PressPhysical(Backspace);
}

namespace {

// The order of the letters is the order of the slots. With the backspace key they fill the 5 × 5
// grid exactly: 24 + 1 = 25.
constexpr char kAlphabet[] = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr engine::Vector2 kKeySize{192, 128};
constexpr float kRowGap = 16;
constexpr float kPadding = 30;
constexpr float kKeyFontSize = 84;

constexpr engine::Color kPanelColor = ui_style::kDeepBlue;
constexpr engine::Color kPanelRim = ui_style::kGold;
constexpr engine::Color kConsonantFace = engine::Color::Rgb(250, 250, 255);
constexpr engine::Color kVowelFace = engine::Color::Rgb(255, 208, 236);
constexpr engine::Color kKeyRim = engine::Color::Rgb(0, 0, 212);
constexpr engine::Color kBackspaceFace = engine::Color::Rgb(212, 66, 59);
constexpr engine::Color kBackspaceRim = engine::Color::Rgb(150, 24, 24);

/// A key; its taps reach `hitPadding` around it, so that the keys leave no gap.
engine::Button& AddKey(engine::GameObject& parent, std::string name, engine::Vector3 position,
                       engine::Color face, engine::Color rim, float hitPadding) {
    engine::Image& image = ui_style::AddPanel(parent, std::move(name), kKeySize, face, 26, 5, rim);
    image.transform().localPosition = position;
    image.hitPadding = hitPadding;
    auto& button = image.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    return button;
}

// The click is computed rather than loaded: a triangle tone of 0.045 seconds that falls from 1500
// to 900.
engine::AudioClip KeyClickClip() {
    engine::synth::Note click;
    click.wave = engine::synth::Wave::Triangle;
    click.frequency = 1500;
    click.endFrequency = 900;
    click.duration = 0.045f;
    click.volume = 0.6f;
    click.attack = 0.002f;
    click.decay = 50;
    return engine::synth::Make("KeyClick", {click});
}

}  // namespace

Keyboard& BuildKeyboard(engine::GameObject& parent, Vortanas::SoundManager* soundManager) {
    Keyboard* built = nullptr;
    parent.runtime().Build([&] {
        const float width = static_cast<float>(parent.runtime().ScreenWidth());
        // Five rows, four gaps and the padding at top and bottom: 640 + 64 + 60 = 764.
        const float height = kRows * kKeySize.y + (kRows - 1) * kRowGap + 2 * kPadding;
        // The width left over is shared by the gaps between columns and at both edges: 1080 wide
        // leaves 120 for six gaps, 20 each.
        const float columnGap = (width - kColumns * kKeySize.x) / (kColumns + 1);
        // The larger of the two gaps, so that the tap areas reach across the space in both
        // directions; with 20 and 16 it is 20.
        const float gap = std::max(columnGap, kRowGap);

        engine::GameObject& object = parent.CreateChild("Keyboard");
        object.transform.size = {width, height};
        object.transform.pivot = {0, 0};
        object.transform.localPosition = {0, -(height + Keyboard::SHOW_LIFT), 0};
        // Added before the Keyboard, whose Awake looks for a Move on this object and would
        // otherwise add its own.
        object.AddComponent<Vortanas::Move>();
        Keyboard& keyboard = object.AddComponent<Keyboard>();
        keyboard.SoundManager = soundManager;

        // The panel reaches below the screen's edge so that only its top corners show.
        constexpr float below = 60;
        engine::Image& panel = ui_style::AddPanel(object, "Panel", {width, height + below},
                                                  kPanelColor, 44, 7, kPanelRim);
        panel.transform().pivot = {0, 0};
        // Lowering the panel by the same amount it was made taller leaves its top edge at the
        // keyboard's height.
        panel.transform().localPosition = {0, -below, 0};

        // Gives the middle of a key's place; y grows upwards, so row 0 is the top one. At a width
        // of 1080, index 7 is row 1, column 2: x = 20 + 96 + 2 × 212 = 540 and y = 764 - 30 - 64 -
        // 144 = 526.
        const auto slot = [&](int index) {
            const int row = index / kColumns;
            const int column = index % kColumns;
            return engine::Vector3{
                columnGap + kKeySize.x / 2 + static_cast<float>(column) * (kKeySize.x + columnGap),
                height - kPadding - kKeySize.y / 2 -
                    static_cast<float>(row) * (kKeySize.y + kRowGap),
                0};
        };

        const std::vector<std::string> letters = engine::utf8::Chars(kAlphabet);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string& letter = letters[i];
            const bool vowel = Character::IsGreekVowel(letter);
            engine::Button& key = AddKey(object, "Key_" + letter, slot(static_cast<int>(i)),
                                         vowel ? kVowelFace : kConsonantFace, kKeyRim, gap);
            // A key's letter fills its key at every text size.
            ui_style::AddLabel(key.gameObject(), "Text", letter, kKeySize, kKeyFontSize,
                               Keyboard::ENABLED_LABEL)
                .style.fontSize = kKeyFontSize;
            // The letter is captured by copy because the list it comes from ends with this
            // callback; the keyboard is captured by reference, and the key is a child of its
            // object.
            key.AddListener([&keyboard, letter] { keyboard.OnKeyButton_Clicked(letter); });
            keyboard.keys.push_back(&key);
        }

        // Index 24 falls in row 4, column 4, the bottom right corner.
        engine::Button& backspace =
            AddKey(object, "Key_Backspace", slot(static_cast<int>(letters.size())), kBackspaceFace,
                   kBackspaceRim, gap);
        ui_style::AddLabel(backspace.gameObject(), "Text", "⌫", kKeySize, kKeyFontSize,
                           engine::Color::White())
            .style.fontSize = kKeyFontSize;
        backspace.AddListener(
            [&keyboard] { keyboard.OnKeyButton_Clicked(Keyboard::BACKSPACE_TEXT); });
        // Stays inactive until a Show for solving activates it.
        backspace.gameObject().SetActive(false);
        keyboard.Backspace = &backspace;

        engine::GameObject& sound = object.CreateChild("AudioButtonClick");
        auto& click = sound.AddComponent<engine::AudioSource>();
        click.clip = KeyClickClip();
        keyboard.AudioButtonClick = &click;

        built = &keyboard;
    });
    // Depends on Build having run the callback before it returns; until then the pointer is null.
    return *built;
}

}  // namespace Vortanas
