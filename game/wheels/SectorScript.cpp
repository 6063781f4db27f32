/*
 * Sets up one wheel sector from its type and number. Both Initialize overloads store the number,
 * show the object, set the icon, write the digits and then colour everything, except that the one
 * without a sprite hides the sector for None. Colours follow a chain: the type gives the
 * background or falls back to SceneColor, the background's brightness picks the digit colour, and
 * that picks the outline. HighContrast is read during colouring, so it has to be set before
 * Initialize.
 */
#include "wheels/SectorScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vortanas {
namespace {

constexpr engine::Color kDarkDigits = engine::Color::Rgb(28, 24, 60);
constexpr engine::Color kLightDigits = engine::Color::White();
/// Outlines that set each digit colour off its sector.
constexpr engine::Color kDarkOutline = engine::Color::Rgb(20, 16, 50, 150);
constexpr engine::Color kLightOutline = engine::Color::Rgb(255, 255, 255, 90);
/// The same in high contrast: solid, and wider.
constexpr engine::Color kStrongDarkOutline = engine::Color::Black();
constexpr engine::Color kStrongLightOutline = engine::Color::White();
constexpr float kStrongOutlineWidth = 5;

}  // namespace

void SectorScript::Initialize(Vortanas::SectorType type, std::string_view sprite, int number) {
    SectorType = type;
    // Must be stored before the digits are written, because InitializeDigits tests this member and
    // not its string.
    Number = number;
    gameObject().SetActive(true);
    if (Icon != nullptr) {
        if (auto* image = Icon->GetComponent<engine::Image>())
            image->sprite = std::string(sprite);
        Icon->SetActive(true);
    }
    InitializeDigits(type, std::to_string(number), true);
    Colorize(type);
}

void SectorScript::Initialize(Vortanas::SectorType type, int number) {
    SectorType = type;
    // Returns before Number, digits and colours are touched, so a hidden sector keeps its earlier
    // ones.
    if (type == Vortanas::SectorType::None) {
        gameObject().SetActive(false);
        return;
    }
    Number = number;
    gameObject().SetActive(true);
    if (Icon != nullptr)
        Icon->SetActive(false);
    InitializeDigits(type, std::to_string(number), false);
    Colorize(type);
}

void SectorScript::Open() {
    // The type is changed along with the visibility so that code asking for the type sees the
    // sector as gone. A later Initialize with another type shows it again.
    SectorType = Vortanas::SectorType::None;
    gameObject().SetActive(false);
}

void SectorScript::InitializeDigits(Vortanas::SectorType, const std::string& number, bool hasIcon) {
    for (engine::Text* digit : Digits) {
        if (digit != nullptr)
            digit->text.clear();
    }
    // Zero and negative numbers leave the labels blank, as they have just been cleared.
    if (Number <= 0)
        return;
    // With an icon, 450 fills labels 1 to 3 with 4, 5 and 0, and label 0 stays empty.
    std::size_t label = hasIcon ? 1 : 0;
    for (std::string& character : engine::utf8::Chars(number)) {
        if (label >= Digits.size())
            break;
        if (Digits[label] != nullptr)
            Digits[label]->text = std::move(character);
        // Advances past a missing label too, so its digit is lost but the others keep their
        // places.
        ++label;
    }
}

std::optional<engine::Color> SectorScript::ColorOfType(Vortanas::SectorType type) {
    using T = Vortanas::SectorType;
    switch (type) {
        case T::Bankrupt:
            return engine::Color::Rgb(71, 71, 71);
        case T::DoubleScore:
            return engine::Color::Rgb(146, 197, 141);
        case T::SecondChange:
        case T::SecondChange2:
            return engine::Color::Rgb(214, 66, 146);
        case T::MysteryCard:
            return engine::Color::Rgb(149, 33, 156);
        case T::LooseTurn:
            return engine::Color::Rgb(78, 139, 255);
        case T::Star:
            return engine::Color::Rgb(93, 149, 255);
        case T::Balader:
            // An explicit white, unlike the default case, which lets SceneColor show.
            return engine::Color::White();
        case T::Amount1000:
        case T::Amount3000:
        case T::Amount4000:
        case T::Amount4500:
        case T::Amount6000:
        case T::Amount8000:
        case T::Amount2500:
        case T::Amount1500:
        case T::Amount2000:
            return engine::Color::Rgb(245, 175, 8);
        default:
            return std::nullopt;
    }
}

engine::Color SectorScript::DigitColorOn(engine::Color background) {
    // Weighted brightness from 0 to 1. The amount sectors' (245, 175, 8) gives about 0.69 and
    // takes dark digits; Star's (93, 149, 255) gives about 0.57 and takes light ones.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.66f ? kDarkDigits : kLightDigits;
}

void SectorScript::Colorize(Vortanas::SectorType type) {
    const engine::Color color = ColorOfType(type).value_or(SceneColor);
    if (Shape != nullptr)
        Shape->color = color;
    const engine::Color digits = DigitColorOn(color);
    // The exact comparison works because DigitColorOn returns one of the two constants unchanged.
    const bool dark = digits == kDarkDigits;
    const engine::Color outline = HighContrast ? (dark ? kStrongLightOutline : kStrongDarkOutline)
                                               : (dark ? kLightOutline : kDarkOutline);
    for (engine::Text* digit : Digits) {
        if (digit != nullptr) {
            digit->style.color = digits;
            digit->style.outlineColor = outline;
            if (HighContrast)
                digit->style.outline = std::max(digit->style.outline, kStrongOutlineWidth);
        }
    }
}

}  // namespace Vortanas
