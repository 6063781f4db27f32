/*
 * Assembles a prize wheel as a tree of game objects and wires the finished parts into the wheel
 * component. BuildWheel runs the whole sequence inside one Build callback: a fixed root, a turning
 * body with two sector layers and the front rim, then the hub, pointer, display, icons, swipe hint
 * and sounds. What must turn hangs under the body, and what must stand still hangs under the root.
 * The public helpers take sizes, sector counts and positions as arguments, so they are not tied to
 * the main wheel's measures. Parents need their size before the rims are added, because the rims
 * copy it.
 */
#include "wheels/WheelBuilder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Accessibility.h"
#include "ui/Style.h"
#include "wheels/SectorScript.h"
#include "wheels/SectorShape.h"
#include "wheels/SectorsScript.h"
#include "wheels/SwipeAnimation.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelRim.h"
#include "wheels/WheelSounds.h"

namespace Vortanas {
namespace {

constexpr int kSectors = SectorsScript::SECTOR_COUNT;

/// Colours of the amount sectors in the scene, around the wheel.
constexpr engine::Color kSceneColors[] = {
    engine::Color::Rgb(229, 45, 52),  engine::Color::Rgb(255, 140, 20),
    engine::Color::Rgb(38, 176, 92),  engine::Color::Rgb(0, 168, 214),
    engine::Color::Rgb(232, 72, 170), engine::Color::Rgb(122, 76, 220),
};

/// Radial positions of the digit labels (label 0 nearest the rim) and of the icon.
constexpr float kDigitRadius[4] = {396, 332, 272, 214};
// Measured from the wheel's centre along the sector's own upward axis. At a size of 88 the icon
// spans radii 346 to 434, the same stretch as digit label 0.
constexpr float kIconRadius = 390;
constexpr float kIconSize = 88;
constexpr float kDigitFont = 58;

/// The icons in the order the wheel's Icons holds them.
constexpr const char* kIconSprites[] = {
    "Sector-Bankrupt", "Sector-DoubleScore", "Sector-SecondChance", "Sector-MysteryCard",
    "Sector-LoseTurn", "Sector-Jackpot",     "Sector-Wildcard",
};
// Runs parallel to kIconSprites: BuildWheel indexes both with one counter bounded by the sprite
// list, so an entry added there needs a name here.
constexpr const char* kIconNames[] = {"Bankrupt", "DoubleScore", "SecondChance", "MysteryCard",
                                      "LoseTurn", "Jackpot",     "Wildcard"};

// Builds one sector with its icon and digit labels. The sector object is already rotated about the
// wheel's centre, so children placed at {0, radius} land on that sector's own axis without further
// trigonometry. The sector component keeps plain pointers to these children, which therefore have
// to stay in the tree as long as it uses them.
SectorScript& BuildSector(engine::GameObject& layer, int index, engine::Color sceneColor) {
    SectorShape& shape =
        WheelBuilder::AddSector(layer, index, kSectors, WheelBuilder::SECTOR_RADIUS);
    shape.color = sceneColor;
    engine::GameObject& object = shape.gameObject();

    auto& sector = object.AddComponent<SectorScript>();
    sector.Shape = &shape;
    sector.SceneColor = sceneColor;
    // The preference is read once, while building; a later change does not reach the sector
    // through this code.
    sector.HighContrast = Accessibility::HighContrast(layer.runtime().preferences());

    engine::GameObject& icon = object.CreateChild("Icon");
    icon.transform.localPosition = {0, kIconRadius, 0};
    icon.transform.size = {kIconSize, kIconSize};
    auto& image = icon.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    icon.SetActive(false);
    sector.Icon = &icon;

    // The loop runs to the size of Digits but reads kDigitRadius, which has four entries, so
    // Digits must not grow beyond four without more radii.
    for (std::size_t k = 0; k < sector.Digits.size(); ++k) {
        engine::GameObject& label = object.CreateChild("Digit" + std::to_string(k));
        label.transform.localPosition = {0, kDigitRadius[k], 0};
        label.transform.size = {90, 66};
        auto& text = label.AddComponent<engine::Text>();
        text.style.fontSize = kDigitFont;
        text.style.bold = true;
        text.style.wrap = false;
        text.style.outline = 3;
        text.style.outlineColor = engine::Color::Rgb(20, 16, 50, 150);
        text.style.color = SectorScript::DigitColorOn(sceneColor);
        sector.Digits[k] = &text;
    }
    return sector;
}

SectorsScript& BuildLayer(engine::GameObject& wheel, const char* name, bool hidden) {
    engine::GameObject& object = wheel.CreateChild(name);
    auto& layer = object.AddComponent<SectorsScript>();
    for (int i = 0; i < kSectors; ++i) {
        // Six colours go round 24 sectors four times: sector 7 takes colour 1, and sector 23 takes
        // colour 5 next to sector 0 with colour 0. As 24 is a multiple of 6, no neighbours match,
        // even where the circle closes.
        const engine::Color color =
            kSceneColors[static_cast<std::size_t>(i) % std::size(kSceneColors)];
        SectorScript& sector = BuildSector(object, i, color);
        if (hidden) {
            // None marks the position as having no special sector, so a stop there is decided by
            // the main layer until a layout sets another type.
            sector.SectorType = Vortanas::SectorType::None;
            sector.gameObject().SetActive(false);
        }
        // The slot has to equal the sector's position, because layouts and stops address sectors
        // by that index.
        layer.Sectors[static_cast<std::size_t>(i)] = &sector;
    }
    return layer;
}

}  // namespace

engine::Image& WheelBuilder::AddSprite(engine::GameObject& parent, const std::string& name,
                                       const char* sprite, engine::Vector2 size,
                                       engine::Vector3 position) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.size = size;
    object.transform.localPosition = position;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    // Pictures added here take no pointer events, so they do not get in the way of a swipe across
    // the wheel.
    image.raycastTarget = false;
    return image;
}

// Each sound gets a child object of its own, while AddTick puts its source on the root itself. The
// tick thus stays the only AudioSource directly on a root built here.
engine::AudioSource* WheelBuilder::AddSound(engine::GameObject& parent, const char* name,
                                            engine::AudioClip clip) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return &source;
}

void WheelBuilder::AddTick(engine::GameObject& root) {
    auto& tick = root.AddComponent<engine::AudioSource>();
    tick.clip = WheelSounds::Tick();
    tick.volume = 0.6f;
}

engine::GameObject& WheelBuilder::AddRoot(engine::GameObject& parent, const char* name,
                                          engine::Vector3 localPosition, float outerRadius) {
    engine::GameObject& root = parent.CreateChild(name);
    root.transform.localPosition = localPosition;
    // Twice the outer radius, so the root spans the full wheel, rim included. AddBackRim copies
    // this size.
    root.transform.size = {2 * outerRadius, 2 * outerRadius};
    AddTick(root);
    return root;
}

WheelRim& WheelBuilder::AddRim(engine::GameObject& object, WheelRim::Part part, float radius,
                               float width, int sectors, float hubRadius) {
    auto& rim = object.AddComponent<WheelRim>();
    rim.part = part;
    rim.radius = radius;
    rim.width = width;
    rim.sectors = sectors;
    rim.hubRadius = hubRadius;
    return rim;
}

// Hangs under the root and so stays still while the body turns. The cached picture gets a margin
// of a tenth of the outer radius: radius 500 and width 40 would give 54 units.
WheelRim& WheelBuilder::AddBackRim(engine::GameObject& root, float radius, float width, int sectors,
                                   float hubRadius) {
    engine::GameObject& rim = root.CreateChild("BackRim");
    rim.transform.size = root.transform.size;
    rim.AddComponent<engine::CachedLayer>().padding = 0.1f * (radius + width);
    return AddRim(rim, WheelRim::Part::Back, radius, width, sectors, hubRadius);
}

// Hangs under the body and so turns with the sectors; the body needs its size beforehand.
WheelRim& WheelBuilder::AddFrontRim(engine::GameObject& body, float radius, float width,
                                    int sectors, float hubRadius) {
    engine::GameObject& rim = body.CreateChild("Rim");
    rim.transform.size = body.transform.size;
    return AddRim(rim, WheelRim::Part::Front, radius, width, sectors, hubRadius);
}

// Creates the part that physics turns. The radius is meant to include the rim, as BuildWheel
// passes it, because both the body's size and the cached margin derive from it. Layers and rim
// must be added under the returned object to turn with it.
engine::GameObject& WheelBuilder::AddBody(engine::GameObject& root, float radius, float mass,
                                          float inertia) {
    engine::GameObject& body = root.CreateChild("Wheel");
    body.transform.size = {2 * radius, 2 * radius};
    auto& rigidbody = body.AddComponent<engine::Rigidbody2D>();
    rigidbody.mass = mass;
    rigidbody.inertia = inertia;
    rigidbody.interpolate = true;  // every frame of a spin turns, not only those with a step
    // The turning part is one picture, turned as a whole (its rim reaches a
    // little past the sectors).
    body.AddComponent<engine::CachedLayer>().padding = 0.1f * radius;
    return body;
}

// Adds one wedge whose object is as large as the whole wheel and shares its centre, so rotating
// the object is enough to put the wedge in place. The sector count must not be zero, as it divides
// the full circle.
SectorShape& WheelBuilder::AddSector(engine::GameObject& layer, int index, int sectors,
                                     float radius) {
    const float step = 360.0f / static_cast<float>(sectors);
    engine::GameObject& object = layer.CreateChild("Sector" + std::to_string(index));
    // Negative angles turn clockwise, matching the way positions are counted. With 24 sectors the
    // step is 15 degrees and sector 3 sits at -45; with 8 sectors the step is 45 and sector 3 sits
    // at -135.
    object.transform.localRotation = -step * static_cast<float>(index);
    object.transform.size = {2 * radius, 2 * radius};
    auto& shape = object.AddComponent<SectorShape>();
    shape.innerRadius = 0;
    shape.outerRadius = radius;
    shape.sweep = step;
    return shape;
}

// Returns the inner text object, not the plate, since the wheel's Display refers to the object
// that carries the text. The text should be narrower than the plate: BuildWheel passes 580 and
// 640.
engine::GameObject& WheelBuilder::AddDisplay(engine::GameObject& root, float height,
                                             float plateWidth, float textWidth) {
    engine::GameObject& plate = root.CreateChild("DisplayPlate");
    plate.transform.localPosition = {0, height, 0};
    plate.transform.size = {plateWidth, 104};
    auto& plateImage = plate.AddComponent<engine::Image>();
    plateImage.color = ui_style::kDeepBlue;
    // Half the plate's height of 104, which makes both ends full half circles.
    plateImage.cornerRadius = 52;
    plateImage.borderWidth = 6;
    plateImage.borderColor = ui_style::kGold;
    plateImage.raycastTarget = false;
    engine::GameObject& display = plate.CreateChild("Display");
    display.transform.size = {textWidth, 90};
    auto& label = display.AddComponent<engine::Text>();
    ui_style::SetFontSize(label, 60);
    label.style.bold = true;
    label.style.wrap = false;
    label.style.color = engine::Color::White();
    // Without wrapping, a long sector text has to be fitted to the one line.
    label.bestFit = true;
    return display;
}

// Collects sprite names in child order, and that order gives each name its meaning. A child
// without an Image is skipped and moves the later names forward one place, so the holder should
// contain nothing but icons. A null holder yields an empty list.
std::vector<std::string> WheelBuilder::IconSprites(const engine::GameObject* icons) {
    std::vector<std::string> sprites;
    if (icons == nullptr)
        return sprites;
    for (const auto& child : icons->children()) {
        if (const auto* image = child->GetComponent<engine::Image>())
            sprites.push_back(image->sprite);
    }
    return sprites;
}

SwipeAnimation& WheelBuilder::AddSwipeIcon(engine::GameObject& root, engine::Vector3 start,
                                           engine::Vector3 end) {
    // When called from BuildWheel this starts a Build inside another Build, so the runtime has to
    // accept nested calls.
    SwipeAnimation& hint = BuildSwipeHint(root, start, end, 1.2f);
    hint.gameObject().name = "SwipeIcon";
    return hint;
}

VortanaScript& WheelBuilder::BuildWheel(engine::GameObject& parent,
                                        Vortanas::SoundManager* soundManager,
                                        engine::Vector3 localPosition) {
    VortanaScript* built = nullptr;
    parent.runtime().Build([&] {
        // Root and body both use this outer radius, while the sectors and the inner edge given to
        // the rims stay at SECTOR_RADIUS.
        const float outer = SECTOR_RADIUS + RIM_WIDTH;
        engine::GameObject& root = AddRoot(parent, "MainWheel", localPosition, outer);
        auto& wheel = root.AddComponent<VortanaScript>();
        wheel.SoundManager = soundManager;

        AddBackRim(root, SECTOR_RADIUS, RIM_WIDTH, kSectors, HUB_RADIUS);
        engine::GameObject& body = AddBody(root, outer, WHEEL_MASS, WHEEL_INERTIA);
        wheel.Wheel = &body;

        // The main layer starts visible and the special layer hidden with all its types None, so
        // the wheel is consistent even before its first layout.
        wheel.Sectors = &BuildLayer(body, "Sectors", false).gameObject();
        wheel.SpecialSectors = &BuildLayer(body, "SpecialSectors", true).gameObject();

        AddFrontRim(body, SECTOR_RADIUS, RIM_WIDTH, kSectors, HUB_RADIUS);

        // Placed under the root, so the hub does not turn. Its picture reaches 10 units past
        // HUB_RADIUS on each side.
        AddSprite(root, "Hub", "Wheel-Hub", {2 * HUB_RADIUS + 20, 2 * HUB_RADIUS + 20}, {});
        // The picture is 117 high and its centre lies 46 above the sector edge, so its lower end
        // reaches 12.5 units into the sectors (58.5 - 46).
        wheel.Top = &AddSprite(root, "Top", "Wheel-Pointer", {92, 117}, {0, SECTOR_RADIUS + 46, 0})
                         .gameObject();

        wheel.Display = &AddDisplay(root, DISPLAY_HEIGHT, 640, 580);

        engine::GameObject& icons = root.CreateChild("Icons");
        for (std::size_t i = 0; i < std::size(kIconSprites); ++i)
            AddSprite(icons, kIconNames[i], kIconSprites[i], {kIconSize, kIconSize}, {});
        // The holder stays hidden because only the sprite names of its children are needed;
        // VortanaScript reads them at each layout.
        icons.SetActive(false);
        wheel.Icons = &icons;

        // The hand travels 520 units to the right, the direction that starts a spin, at a height
        // of 180 above the centre. In 1.2 seconds at 30 moves a second that is 36 moves of about
        // 14.4 units.
        wheel.SwipeIcon = &AddSwipeIcon(root, {-260, 180, 0}, {260, 180, 0});

        wheel.audioJackpot = AddSound(root, "audioJackpot", WheelSounds::Jackpot());
        wheel.audioBankrupt = AddSound(root, "audioBankrupt", WheelSounds::Bankrupt());
        wheel.audioBooster = AddSound(root, "audioBooster", WheelSounds::Booster());
        wheel.audioLooseTurn = AddSound(root, "audioLooseTurn", WheelSounds::LooseTurn());
        wheel.audioWheelStopped = AddSound(root, "audioWheelStopped", WheelSounds::Stopped());
        built = &wheel;
    });
    return *built;
}

}  // namespace Vortanas
