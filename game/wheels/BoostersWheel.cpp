/*
 * Colours and lays out the booster wheel and turns a stop position into a booster type. InitWheel
 * draws a random base colour, derives the palette and hands it to the BoosterSectors layer with
 * the fixed LAYOUT. WheelSpin supplies the movement and calls back through the overrides here,
 * which read the type from that same layer, so InitWheel has to come before the first spin.
 */
#include "wheels/BoostersWheel.h"

#include "core/NotificationExtensions.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "wheels/BoosterSectors.h"
#include "wheels/WheelBuilder.h"

namespace Vortanas {

// Positions computed by the wheel index the layer's sectors directly, so the two counts must
// agree.
static_assert(BoostersWheel::SECTOR_COUNT == BoosterSectors::SECTOR_COUNT);

// ------------------------------------------------------------------- layout

std::array<engine::Color, 11> BoostersWheel::GetPallete(MyTools::RGBColor base) {
    const MyTools::HSLColor hsl = MyTools::ColorConvertor::RGBtoHSL(base);
    std::array<engine::Color, 11> palette;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Only the lightness changes between entries, from 234 down to 22, so all of them stay
        // shades of one colour.
        const MyTools::RGBColor rgb =
            MyTools::ColorConvertor::HSLtoRGB({hsl.Hue, hsl.Saturation, PALETTE_LIGHTNESS[i]});
        // Byte channels become the engine's 0 to 1 range, fully opaque.
        palette[i] = {static_cast<float>(rgb.Red) / 255.0f, static_cast<float>(rgb.Green) / 255.0f,
                      static_cast<float>(rgb.Blue) / 255.0f, 1.0f};
    }
    return palette;
}

void BoostersWheel::InitWheel() {
    const MyTools::RGBColor base{engine::Random::Range(1, 255), engine::Random::Range(1, 255),
                                 engine::Random::Range(1, 255)};
    const std::array<engine::Color, 11> palette = GetPallete(base);
    if (MyWheel != nullptr) {
        if (auto* body = MyWheel->GetComponent<engine::Image>())
            body->color = palette[BODY_ENTRY];
    }
    // Even colour first, because the layer picks by position modulo 2: position 0 gets entry 1 and
    // position 1 the darker entry 4.
    const std::array<engine::Color, 2> colors{palette[EVEN_SECTOR_ENTRY],
                                              palette[ODD_SECTOR_ENTRY]};
    if (BoosterSectors* layer = Layer())
        layer->Initialize(LAYOUT, colors, IconSprites());
    // Posted even when the body or the layer is not set.
    MyTools::NotificationExtensions::PostNotification(this, OnWheelIsReadyNotificaton);
}

std::vector<std::string> BoostersWheel::IconSprites() const {
    return WheelBuilder::IconSprites(Icons);
}

// ----------------------------------------------------------------- stopping

void BoostersWheel::ReportStop(int index) {
    const BoosterSectors* layer = Layer();
    // Without a layer the first type of LAYOUT is reported, so listeners get a valid type for
    // every stop.
    const BoosterSectorType type = layer ? layer->TypeOfSector(index) : LAYOUT[0];
    MyTools::NotificationExtensions::PostNotification(this, OnWheelStoppedOnSectorNotificaton,
                                                      MyTools::Box(type));
}

void BoostersWheel::WheelStoppedSound() {
    if (SoundManager != nullptr)
        SoundManager->PlaySound(audioWheelStopped);
}

// ------------------------------------------------------- display and tick

std::string_view BoostersWheel::SectorText(int index) {
    // The text comes from string literals, so the returned view stays valid.
    const BoosterSectors* layer = Layer();
    return layer ? BoosterSectorText(layer->TypeOfSector(index)) : std::string_view{};
}

// --------------------------------------------------------------- references

BoosterSectors* BoostersWheel::Layer() const {
    // Null when Sectors is unset or carries no layer; callers must check.
    return Sectors ? Sectors->GetComponent<BoosterSectors>() : nullptr;
}

}  // namespace Vortanas
