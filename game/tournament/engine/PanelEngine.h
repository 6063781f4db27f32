#pragma once
// One cell of the simulated board: a character, hidden (Unlocked) or revealed (Locked).

#include <string>

namespace VortanasEngine {

enum class PanelStatus : int { Unlocked = 0, Locked = 1 };

class PanelEngine {
public:
    /// Locked when `character` is empty, otherwise Unlocked.
    explicit PanelEngine(std::string character)
        : Status(character.empty() ? PanelStatus::Locked : PanelStatus::Unlocked),
          character(std::move(character)) {}

    PanelStatus Status;
    std::string character;

    void Open() { Status = PanelStatus::Locked; }
    bool IsHidden() const { return Status == PanelStatus::Unlocked; }
};

}  // namespace VortanasEngine
