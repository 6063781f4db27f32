#pragma once
// A one-line text entry. A click gives it the focus; typed text (UTF-8, from the
// system's keyboard layout) is appended up to characterLimit code points;
// Backspace removes the last code point; Enter ends the edit. onValueChanged runs
// after each change by the player; onEndEdit when the focus goes (Enter, a press
// elsewhere). Control characters and invalid bytes are not taken. While focused,
// textComponent shows a blinking caret.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public TextReceiver {
public:
    Text* textComponent = nullptr;  ///< shows the text
    Text* placeholder = nullptr;    ///< shown while the text is empty
    int characterLimit = 0;         ///< 0: no limit
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text, bool notify = true);
    bool isFocused() const { return focused_; }

    void OnPointerClick(const PointerEvent&) override;
    void OnText(const char* utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;
    void OnFocusChanged(bool focused) override;

protected:
    void Update() override;

private:
    void Refresh();
    void Changed();
    std::string text_;
    bool focused_ = false;
    double focusTime_ = 0;  ///< game time the focus came (the caret blinks from there)
};

}  // namespace engine
