/*
 * Assembles the booster wheel's objects and fills in the references BoostersWheel needs. What must
 * turn (disc, sectors, front rim) hangs under the body, while the hub, pointer and display hang
 * under the root and stand still. Types and colours are not set here: the sectors stay plain until
 * InitWheel is called on the result.
 */
#include "wheels/BoostersWheelBuilder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "wheels/BoosterSectorUI.h"
#include "wheels/BoosterSectors.h"
#include "wheels/BoostersWheel.h"
#include "wheels/SectorShape.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/WheelBuilder.h"
#include "wheels/WheelRim.h"
#include "wheels/WheelSounds.h"

namespace Vortanas {
namespace {

constexpr int kSectors = BoosterSectors::SECTOR_COUNT;
constexpr float kIconRadius = 218;
constexpr float kIconSize = 150;
// 330 + 18 = 348, the radius at which the rim begins.
constexpr float kBodyRadius = BoostersWheelBuilder::SECTOR_RADIUS + BoostersWheelBuilder::BODY_BAND;

using Parts = WheelBuilder;

BoosterSectorUI& BuildSector(engine::GameObject& layer, int index) {
    SectorShape& shape =
        Parts::AddSector(layer, index, kSectors, BoostersWheelBuilder::SECTOR_RADIUS);
    engine::GameObject& object = shape.gameObject();
    auto& sector = object.AddComponent<BoosterSectorUI>();
    // The shape is also the surface that BoosterSectorUI colours.
    sector.Shape = &shape;
    sector.Icon = &Parts::AddSprite(object, "Icon", "", {kIconSize, kIconSize}, {0, kIconRadius, 0})
                       .gameObject();
    // Hidden while it has no sprite; BoosterSectorUI::Initialize shows it once it gets a name.
    sector.Icon->SetActive(false);
    return sector;
}

}  // namespace

BoostersWheel& BoostersWheelBuilder::BuildWheel(engine::GameObject& parent,
                                                Vortanas::SoundManager* soundManager,
                                                engine::Vector3 localPosition) {
    BoostersWheel* built = nullptr;
    // The lambda captures locals by reference and sets built, so it has to run before Build
    // returns.
    parent.runtime().Build([&] {
        engine::GameObject& root =
            Parts::AddRoot(parent, "BoostersWheel", localPosition, OUTER_RADIUS);
        auto& wheel = root.AddComponent<BoostersWheel>();
        wheel.SoundManager = soundManager;
        Parts::AddBackRim(root, kBodyRadius, RIM_WIDTH, kSectors, HUB_RADIUS);

        engine::GameObject& body = Parts::AddBody(root, kBodyRadius, WHEEL_MASS, WHEEL_INERTIA);
        auto& disc = body.AddComponent<engine::Image>();
        // A corner radius equal to the body's radius rounds the image into a disc.
        disc.cornerRadius = kBodyRadius;
        disc.raycastTarget = false;
        wheel.MyWheel = &body;

        engine::GameObject& layerObject = body.CreateChild("Sectors");
        auto& layer = layerObject.AddComponent<BoosterSectors>();
        // Array index and sector position must match, as TypeOfSector looks sectors up by
        // position.
        for (int i = 0; i < kSectors; ++i)
            layer.Sectors[static_cast<std::size_t>(i)] = &BuildSector(layerObject, i);
        wheel.Sectors = &layerObject;

        // Starts at the sectors' edge and spans 18 + 34 = 52, out to the outer radius of 382.
        Parts::AddFrontRim(body, SECTOR_RADIUS, BODY_BAND + RIM_WIDTH, kSectors, HUB_RADIUS);

        // 2 × 78 + 20 = 176 across, so the hub reaches 10 past its nominal radius on every side.
        Parts::AddSprite(root, "Hub", "Wheel-Hub", {2 * HUB_RADIUS + 20, 2 * HUB_RADIUS + 20}, {});
        Parts::AddSprite(root, "Top", "Wheel-Pointer", {84, 107}, {0, OUTER_RADIUS + 8, 0});

        wheel.Display = &Parts::AddDisplay(root, DISPLAY_HEIGHT, 600, 550);

        // These images are never seen; InitWheel reads their sprite names in order, so
        // ICON_SPRITES must follow the order of BoostersWheel::LAYOUT.
        engine::GameObject& icons = root.CreateChild("Icons");
        for (std::size_t i = 0; i < ICON_SPRITES.size(); ++i)
            Parts::AddSprite(icons, ICON_SPRITES[i], ICON_SPRITES[i], {kIconSize, kIconSize}, {});
        icons.SetActive(false);
        wheel.Icons = &icons;

        wheel.SwipeIcon = &Parts::AddSwipeIcon(root, {-220, -90, 0}, {220, -90, 0});

        wheel.audioWheelStopped =
            Parts::AddSound(root, "audioWheelStopped", WheelSounds::Stopped());
        built = &wheel;
    });
    return *built;
}

}  // namespace Vortanas
