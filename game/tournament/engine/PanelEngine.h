#pragma once
// One cell of the simulated board: a character, hidden (Unlocked) or revealed (Locked).

#include <string>
#include <utility>

namespace VortanasEngine {

enum class PanelStatus : int { Unlocked = 0, Locked = 1 };

class PanelEngine {
public:
    /// Locked when `character` is empty, otherwise Unlocked.
    explicit PanelEngine(std::string character);
    /// The same with the class of the character already known.
    PanelEngine(std::string character, bool isVowel);

    PanelStatus Status;
    std::string character;
    /// The character is a vowel (Character::IsGreekVowel), fixed at construction.
    bool isVowel;

    void Open() { Status = PanelStatus::Locked; }
    bool IsHidden() const { return Status == PanelStatus::Unlocked; }
};

}  // namespace VortanasEngine
