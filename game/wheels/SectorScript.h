#pragma once
// One of the 24 sectors of a layer of the main wheel: its kind, its number
// written one decimal digit per label along the radius, its icon and its colour.
// The component sits on the sector's own object; hiding the sector deactivates
// that object. Every initialiser stores the type and the number, writes the
// digits and colours the sector by its type.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Graphic;
class Text;
}  // namespace engine

namespace Vortanas {

class SectorScript : public engine::Component {
public:
    /// The sector's icon (an object with an engine::Image); hidden for amount sectors.
    engine::GameObject* Icon = nullptr;
    /// The number one decimal digit per label; label 0 is nearest the rim.
    std::array<engine::Text*, 4> Digits{};
    /// The amount of an amount sector; 50, 10 or 0 on icon sectors; the fixed amount
    /// of a special amount sector.
    int Number = 0;
    Vortanas::SectorType SectorType = Vortanas::SectorType::Default;

    /// The coloured surface of the sector (set in the scene) and the colour it has
    /// in the scene, which types without a colour of their own show.
    engine::Graphic* Shape = nullptr;
    engine::Color SceneColor = engine::Color::White();
    /// Digits with solid black or white outlines (Accessibility::HighContrast).
    bool HighContrast = false;

    /// An icon sector: shows `sprite` (an atlas name) in Icon, digits from label 1.
    void Initialize(Vortanas::SectorType type, std::string_view sprite, int number);
    /// A sector without icon, digits from label 0. For `None` the whole sector is
    /// hidden instead and only the type changes.
    void Initialize(Vortanas::SectorType type, int number);
    /// Removes the sector: its type becomes `None` and it is hidden.
    void Open();

    /// Clears the four labels; when Number > 0 writes the characters of `number`
    /// one per label, from label 1 when `hasIcon`, else from label 0 (extra
    /// characters are dropped).
    void InitializeDigits(Vortanas::SectorType sectorType, const std::string& number, bool hasIcon);

    /// The colour a sector of `type` takes; nothing for types that keep the scene colour.
    static std::optional<engine::Color> ColorOfType(Vortanas::SectorType type);
    /// Digit colour that reads well on a sector of `background`.
    static engine::Color DigitColorOn(engine::Color background);

private:
    void Colorize(Vortanas::SectorType type);
};

}  // namespace Vortanas
