/*
 * Keeps the edited string in text_ and mirrors it to a label, a placeholder and the change
 * handlers. A click asks the event system for focus; typed text and backspace then edit the end of
 * the string. Losing focus ends the edit and runs the onEndEdit handlers. Edits refresh the label
 * before handlers run, so these see both in step.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1.0;  // seconds; the caret shows for the first half

}  // namespace

void InputField::SetText(const std::string& text, bool notify) {
    // A limit of 0 or less keeps the whole text.
    std::string taken = characterLimit > 0 ? utf8::Substr(text, 0, characterLimit) : text;
    if (taken == text_) {
        // An equal text still rewrites the label and placeholder, but no handler hears of it.
        Refresh();
        return;
    }
    text_ = std::move(taken);
    Refresh();
    if (notify)
        Changed();
}

void InputField::Changed() {
    // Looping over a copy lets a handler add or remove handlers without breaking the loop.
    const auto handlers = onValueChanged;
    for (const auto& handler : handlers) {
        if (handler)
            handler(text_);
    }
}

void InputField::Refresh() {
    if (textComponent)
        textComponent->text = text_;
    if (placeholder && placeholder->enabled() != text_.empty())
        placeholder->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (!AcceptsPointer())
        return;
    runtime().events().SetFocus(this);
}

void InputField::OnText(const char* utf8Text) {
    if (!utf8Text)
        return;
    const std::string_view typed(utf8Text);
    std::size_t length = utf8::Length(text_);
    bool changed = false;
    for (std::size_t pos = 0; pos < typed.size();) {
        const std::size_t start = pos;
        const char32_t cp = utf8::Decode(typed, pos);
        // Control characters are dropped. A real U+FFFD takes three bytes, so one decoded from a
        // single byte marks malformed input and is skipped too.
        if (cp < 0x20 || cp == 0x7F || (cp == 0xFFFD && pos - start == 1))
            continue;
        // The limit counts code points, not bytes: with limit 5 and "abc" present, typing "defg"
        // adds only "de".
        if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit))
            break;
        text_.append(typed.substr(start, pos - start));
        ++length;
        changed = true;
    }
    if (!changed)
        return;
    Refresh();
    Changed();
}

void InputField::OnBackspace() {
    if (text_.empty())
        return;
    text_ = utf8::DropLast(text_);
    Refresh();
    Changed();
}

void InputField::OnSubmit() {
    EventSystem& events = runtime().events();
    if (events.focus() == this) {
        events.SetFocus(nullptr);  // ends the edit through OnFocusChanged
        return;
    }
    const auto handlers = onEndEdit;
    for (const auto& handler : handlers) {
        if (handler)
            handler(text_);
    }
}

void InputField::OnFocusChanged(bool focused) {
    // A repeated notice must not restart the blink or run the end-edit handlers twice.
    if (focused == focused_)
        return;
    focused_ = focused;
    focusTime_ = time();
    if (textComponent)
        textComponent->showCaret = focused_;
    if (focused_)
        return;
    const auto handlers = onEndEdit;
    for (const auto& handler : handlers) {
        if (handler)
            handler(text_);
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!textComponent)
        return;
    // Phase counts from the focus change, so the caret shows at once: 0.2 s in it is visible, at
    // 0.7 s hidden, at 1.2 s visible again.
    const double phase = std::fmod(time() - focusTime_, kBlinkPeriod);
    textComponent->showCaret = focused_ && phase < kBlinkPeriod / 2;
}

}  // namespace engine
