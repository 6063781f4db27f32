/*
 * Assembles the final wheel under a given parent and returns its script with the scene pointers
 * filled in. BuildWheel makes the fixed root first, then the turning body, and hangs the sector
 * layer and front rim on the body; the back rim, hub, pointer, display and swipe hint go to the
 * root and so stay still during a spin. BuildSector supplies the sectors, whose places in the
 * layer's array match their positions on the wheel. No prizes are dealt here: that is left to
 * FinalWheelScript::Init.
 */
#include "wheels/FinalWheelBuilder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/FinalWheelSector.h"
#include "wheels/FinalWheelSectors.h"
#include "wheels/SectorShape.h"
#include "wheels/WheelBuilder.h"
#include "wheels/WheelRim.h"

namespace Vortanas {
namespace {

using Parts = WheelBuilder;
using B = FinalWheelBuilder;
constexpr int kSectors = FinalWheelSectors::SECTOR_COUNT;

/// The sectors' colours, around the wheel.
constexpr engine::Color kColors[] = {
    engine::Color::Rgb(28, 84, 214),
    engine::Color::Rgb(232, 72, 170),
    engine::Color::Rgb(122, 76, 220),
};

FinalWheelSector& BuildSector(engine::GameObject& layer, int index) {
    SectorShape& shape = Parts::AddSector(layer, index, kSectors, B::SECTOR_RADIUS);
    // The three colours repeat; as 24 is a multiple of 3, sector 23 takes the third and sector 0
    // the first, so no neighbours match at the seam.
    shape.color = kColors[static_cast<std::size_t>(index) % std::size(kColors)];
    engine::GameObject& object = shape.gameObject();
    auto& sector = object.AddComponent<FinalWheelSector>();

    engine::GameObject& number = object.CreateChild("Number");
    number.transform.localPosition = {0, B::NUMBER_RADIUS, 0};
    number.transform.size = {70, 50};
    auto& label = number.AddComponent<engine::Text>();
    label.style.fontSize = 40;
    label.style.bold = true;
    label.style.wrap = false;
    label.style.outline = 3;
    label.style.outlineColor = engine::Color::Rgb(20, 16, 50, 160);
    label.text = std::to_string(index + 1);
    sector.NumberLabel = &label;

    engine::GameObject& icon = object.CreateChild("Icon");
    icon.transform.localPosition = {0, B::CARD_RADIUS, 0};
    // Width and height are swapped because the card inside is turned a quarter: 96 by 64 fills 64
    // by 96.
    icon.transform.size = {B::CARD_SIZE.y, B::CARD_SIZE.x};
    engine::Image& card =
        Parts::AddSprite(icon, "Card", FinalWheelSector::CARD_BACK_SPRITE, B::CARD_SIZE, {});
    // This is +90 degrees; once Icon stands at -90 in the world the two cancel and the card is
    // upright.
    card.transform().localRotation = -FinalWheelScript::CARD_LIFT_ROTATION;
    sector.Icon = &icon;
    return sector;
}

}  // namespace

FinalWheelScript& FinalWheelBuilder::BuildWheel(engine::GameObject& parent,
                                                Vortanas::SoundManager* soundManager,
                                                engine::Vector3 localPosition) {
    FinalWheelScript* built = nullptr;
    parent.runtime().Build([&] {
        engine::GameObject& root =
            Parts::AddRoot(parent, "FinalWheel", localPosition, OUTER_RADIUS);
        auto& wheel = root.AddComponent<FinalWheelScript>();
        wheel.SoundManager = soundManager;

        Parts::AddBackRim(root, SECTOR_RADIUS, RIM_WIDTH, kSectors, HUB_RADIUS);
        engine::GameObject& body = Parts::AddBody(root, OUTER_RADIUS, WHEEL_MASS, WHEEL_INERTIA);
        wheel.Wheel = &body;

        engine::GameObject& layerObject = body.CreateChild("Sectors");
        auto& layer = layerObject.AddComponent<FinalWheelSectors>();
        for (int i = 0; i < kSectors; ++i)
            layer.Sectors[static_cast<std::size_t>(i)] = &BuildSector(layerObject, i);
        wheel.Sectors = &layerObject;

        Parts::AddFrontRim(body, SECTOR_RADIUS, RIM_WIDTH, kSectors, HUB_RADIUS);

        Parts::AddSprite(root, "Hub", "Wheel-Hub", {2 * HUB_RADIUS + 20, 2 * HUB_RADIUS + 20}, {});
        wheel.Top =
            &Parts::AddSprite(root, "Top", "Wheel-Pointer", {92, 117}, {0, SECTOR_RADIUS + 46, 0})
                 .gameObject();
        wheel.Display = &Parts::AddDisplay(root, DISPLAY_HEIGHT, 220, 180);
        wheel.SwipeIcon = &Parts::AddSwipeIcon(root, {-260, 180, 0}, {260, 180, 0});
        built = &wheel;
    });
    // The callback must have run by now: built stays null until its last line.
    return *built;
}

}  // namespace Vortanas
