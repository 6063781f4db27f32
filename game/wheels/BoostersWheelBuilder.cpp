#include "wheels/BoostersWheelBuilder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheels/BoosterSectorUI.h"
#include "wheels/BoosterSectors.h"
#include "wheels/BoostersWheel.h"
#include "wheels/SectorShape.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/WheelRim.h"
#include "wheels/WheelSounds.h"

namespace Vortanas {
namespace {

constexpr int kSectors = BoosterSectors::SECTOR_COUNT;
constexpr float kStep = 360.0f / kSectors;
constexpr float kIconRadius = 218;
constexpr float kIconSize = 150;
constexpr float kBodyRadius = BoostersWheelBuilder::SECTOR_RADIUS + BoostersWheelBuilder::BODY_BAND;

engine::Image& AddSprite(engine::GameObject& parent, const std::string& name, const char* sprite,
                         engine::Vector2 size, engine::Vector3 position) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.size = size;
    object.transform.localPosition = position;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

BoosterSectorUI& BuildSector(engine::GameObject& layer, int index) {
    engine::GameObject& object = layer.CreateChild("Sector" + std::to_string(index));
    object.transform.localRotation = -kStep * static_cast<float>(index);
    object.transform.size = {2 * BoostersWheelBuilder::SECTOR_RADIUS,
                             2 * BoostersWheelBuilder::SECTOR_RADIUS};
    auto& shape = object.AddComponent<SectorShape>();
    shape.innerRadius = 0;
    shape.outerRadius = BoostersWheelBuilder::SECTOR_RADIUS;
    shape.sweep = kStep;
    auto& sector = object.AddComponent<BoosterSectorUI>();
    sector.Shape = &shape;
    sector.Icon =
        &AddSprite(object, "Icon", "", {kIconSize, kIconSize}, {0, kIconRadius, 0}).gameObject();
    sector.Icon->SetActive(false);
    return sector;
}

}  // namespace

BoostersWheel& BoostersWheelBuilder::BuildWheel(engine::GameObject& parent,
                                                Vortanas::SoundManager* soundManager,
                                                engine::Vector3 localPosition) {
    BoostersWheel* built = nullptr;
    parent.runtime().Build([&] {
        engine::GameObject& root = parent.CreateChild("BoostersWheel");
        root.transform.localPosition = localPosition;
        root.transform.size = {2 * OUTER_RADIUS, 2 * OUTER_RADIUS};
        auto& tick = root.AddComponent<engine::AudioSource>();
        tick.clip = WheelSounds::Tick();
        tick.volume = 0.6f;
        auto& wheel = root.AddComponent<BoostersWheel>();
        wheel.SoundManager = soundManager;
        auto& back = root.AddComponent<WheelRim>();
        back.part = WheelRim::Part::Back;
        back.radius = kBodyRadius;
        back.width = RIM_WIDTH;
        back.sectors = kSectors;
        back.hubRadius = HUB_RADIUS;

        engine::GameObject& body = root.CreateChild("Wheel");
        body.transform.size = {2 * kBodyRadius, 2 * kBodyRadius};
        auto& rigidbody = body.AddComponent<engine::Rigidbody2D>();
        rigidbody.mass = WHEEL_MASS;
        rigidbody.inertia = WHEEL_INERTIA;
        auto& disc = body.AddComponent<engine::Image>();
        disc.cornerRadius = kBodyRadius;
        disc.raycastTarget = false;
        wheel.MyWheel = &body;

        engine::GameObject& layerObject = body.CreateChild("Sectors");
        auto& layer = layerObject.AddComponent<BoosterSectors>();
        for (int i = 0; i < kSectors; ++i)
            layer.Sectors[static_cast<std::size_t>(i)] = &BuildSector(layerObject, i);
        wheel.Sectors = &layerObject;

        engine::GameObject& rim = body.CreateChild("Rim");
        rim.transform.size = body.transform.size;
        auto& front = rim.AddComponent<WheelRim>();
        front.part = WheelRim::Part::Front;
        front.radius = SECTOR_RADIUS;
        front.width = BODY_BAND + RIM_WIDTH;
        front.sectors = kSectors;
        front.hubRadius = HUB_RADIUS;

        AddSprite(root, "Hub", "Wheel-Hub", {2 * HUB_RADIUS + 20, 2 * HUB_RADIUS + 20}, {});
        AddSprite(root, "Top", "Wheel-Pointer", {84, 107}, {0, OUTER_RADIUS + 8, 0});

        engine::GameObject& plate = root.CreateChild("DisplayPlate");
        plate.transform.localPosition = {0, DISPLAY_HEIGHT, 0};
        plate.transform.size = {600, 104};
        auto& plateImage = plate.AddComponent<engine::Image>();
        plateImage.color = engine::Color::Rgb(10, 16, 92);
        plateImage.cornerRadius = 52;
        plateImage.borderWidth = 6;
        plateImage.borderColor = engine::Color::Rgb(255, 196, 36);
        plateImage.raycastTarget = false;
        engine::GameObject& display = plate.CreateChild("Display");
        display.transform.size = {550, 90};
        auto& label = display.AddComponent<engine::Text>();
        label.style.fontSize = 60;
        label.style.bold = true;
        label.style.wrap = false;
        label.style.color = engine::Color::White();
        label.bestFit = true;
        wheel.Display = &display;

        engine::GameObject& icons = root.CreateChild("Icons");
        for (std::size_t i = 0; i < ICON_SPRITES.size(); ++i)
            AddSprite(icons, ICON_SPRITES[i], ICON_SPRITES[i], {kIconSize, kIconSize}, {});
        icons.SetActive(false);
        wheel.Icons = &icons;

        SwipeAnimation& hint = BuildSwipeHint(root, {-220, -90, 0}, {220, -90, 0}, 1.2f);
        hint.gameObject().name = "SwipeIcon";
        wheel.SwipeIcon = &hint;

        engine::GameObject& stopped = root.CreateChild("audioWheelStopped");
        auto& stopSound = stopped.AddComponent<engine::AudioSource>();
        stopSound.clip = WheelSounds::Stopped();
        wheel.audioWheelStopped = &stopSound;
        built = &wheel;
    });
    return *built;
}

}  // namespace Vortanas
