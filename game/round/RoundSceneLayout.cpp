/*
 * Builds the look shared by the round screens by adding children to a canvas the caller passes in.
 * Canvas points count from the lower left corner, but children of the HUD band are placed from the
 * band's centre, so the helpers for displays, lamps and the exit button pass their points through
 * At first. Later children lie over earlier ones, so the background has to come first and the spin
 * button after the wheel. Nothing is remembered between calls: the results refer to objects in the
 * scene's tree.
 */
#include "round/RoundSceneLayout.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/DisplayUI.h"
#include "ui/MyLedUI.h"
#include "ui/Style.h"
#include "wheels/VortanaScript.h"
#include "wheels/WheelBuilder.h"

namespace Vortanas::round_layout {
namespace {

using namespace ui_style;

constexpr engine::Color kHaloBlue = engine::Color::Rgb(20, 38, 150);
constexpr float kCanvasWidth = 1080;

/// A caption above a display.
void AddCaption(engine::GameObject& parent, const std::string& caption, float x, float y,
                float width) {
    // One line only: wrapping is off, so bestFit has to bring a long caption down to the display's
    // width.
    engine::Text& text =
        Rimmed(AddText(parent, "Caption", caption, {width, 46}, 30, kLightGold, true), kDeepBlue);
    text.style.wrap = false;
    text.bestFit = true;
    Place(text.gameObject(), x, y);
}

}  // namespace

// Sets the position relative to the parent, not the screen, and puts z back to 0. Returning the
// object lets a caller create, place and keep it in one expression.
engine::GameObject& Place(engine::GameObject& object, float x, float y) {
    object.transform.localPosition = {x, y, 0};
    return object;
}

void BuildBackground(engine::GameObject& canvas) {
    // A child's position is its centre, hence half the canvas size to cover it from corner to
    // corner.
    const engine::Vector2 size = canvas.transform.size;
    engine::Image& background = AddImage(canvas, "Background", size, kDeepBlue);
    background.raycastTarget = false;
    Place(background.gameObject(), size.x / 2, size.y / 2);

    // A spotlight behind the wheel.
    engine::Image& glow = AddImage(canvas, "Glow", {1010, 1010}, kHaloBlue.WithAlpha(0.6f), 505);
    // None of the decoration takes pointer hits; otherwise these large images could catch touches
    // meant for other controls.
    glow.raycastTarget = false;
    Place(glow.gameObject(), kWheelCentre.x, kWheelCentre.y);
    // Drawn over the glow around the same centre. With radii of 505 and 440, a ring of 65 units of
    // the glow stays visible around it.
    engine::Image& halo = AddImage(canvas, "Halo", {880, 880}, kPanelBlue, 440);
    halo.borderWidth = 10;
    halo.borderColor = kGold.WithAlpha(0.8f);
    halo.raycastTarget = false;
    Place(halo.gameObject(), kWheelCentre.x, kWheelCentre.y);
}

// The band's centre is (540, 1180), from 1080 / 2 and (1410 + 950) / 2. The canvas point (140,
// 1300) therefore becomes (-400, 120). This must agree with where BuildHud places the band: moving
// one without the other shifts all its content.
engine::Vector2 At(float x, float y) {
    return {x - kCanvasWidth / 2, y - (kHudTop + kHudBottom) / 2};
}

engine::GameObject& BuildHud(engine::GameObject& canvas) {
    const float w = canvas.transform.size.x;
    // Leaves 12 units free on each side: on a canvas 1080 wide the band is 1056 wide and 460 high.
    engine::Image& panel =
        AddImage(canvas, "Hud", {w - 24, kHudTop - kHudBottom}, kDeepBlue.WithAlpha(0.92f), 34);
    panel.borderWidth = 5;
    panel.borderColor = kGold;
    panel.raycastTarget = false;
    return Place(panel.gameObject(), w / 2, (kHudTop + kHudBottom) / 2);
}

DisplayUI& AddDisplay(engine::GameObject& hud, const std::string& name, const std::string& caption,
                      float x, float y, engine::Vector2 size, float fontSize) {
    const engine::Vector2 at = At(x, y);
    engine::GameObject& group = Place(hud.CreateChild(name + "Group"), at.x, at.y);
    // The caption is 46 high, so a centre 26 above the display's top edge leaves a gap of 3. For a
    // display 100 high the centre is at 76 and the caption's lower edge at 53, over the display's
    // edge at 50.
    AddCaption(group, caption, 0, size.y / 2 + 26, size.x);
    engine::GameObject& object = group.CreateChild(name);
    return DisplayUI::Build(object, size, fontSize);
}

QV_Vortana::MyLedUI& AddLamp(engine::GameObject& hud, const std::string& name,
                             const std::array<std::string, 3>& icons,
                             const std::string& emblemSprite, const std::string& glyph,
                             const std::string& caption, float x, float y) {
    // The group carries the position; the bulb stays at its origin and the caption hangs from the
    // group, not from the bulb.
    const engine::Vector2 at = At(x, y);
    engine::GameObject& group = Place(hud.CreateChild(name + "Group"), at.x, at.y);
    engine::GameObject& object = group.CreateChild(name);
    QV_Vortana::MyLedUI& lamp = QV_Vortana::MyLedUI::Build(object, {112, 112}, icons);
    // An empty sprite name selects the glyph, so `glyph` is ignored whenever a sprite is given.
    if (!emblemSprite.empty()) {
        engine::Image& emblem = AddImage(object, "Emblem", {62, 62}, engine::Color::White());
        emblem.sprite = emblemSprite;
        emblem.preserveAspect = true;
        emblem.raycastTarget = false;
    } else {
        engine::Text& text =
            AddText(object, "Emblem", glyph, {80, 70}, 46, engine::Color::White(), true);
        text.style.wrap = false;
        text.style.outline = 3;
        text.style.outlineColor = kDeepBlue;
    }
    engine::Text& label =
        AddText(group, "Caption", caption, {168, 36}, 27, engine::Color::White(), true);
    label.style.wrap = false;
    label.bestFit = true;
    // The bulb ends 56 below the group's centre and the caption, 36 high, starts at 60, which
    // leaves 4 units between them.
    Place(label.gameObject(), 0, -78);
    return lamp;
}

engine::GameObject& AddSoundSwitch(engine::GameObject& canvas, SoundManager& soundManager) {
    // The qualifier is needed: the plain name would find this function itself and recurse without
    // end.
    engine::GameObject& sound = ui_style::AddSoundSwitch(canvas, soundManager);
    Place(sound, kSoundSwitchAt.x, kSoundSwitchAt.y);
    sound.transform.localScale = {kSoundSwitchScale, kSoundSwitchScale};
    return sound;
}

engine::Button& AddExitButton(engine::GameObject& hud, float x, float y) {
    engine::Button& exit = MakeExitButton(hud);
    // The button is created at the band's origin and only then moved, so `hud` must be the band
    // that At is reckoned for.
    const engine::Vector2 at = At(x, y);
    Place(exit.gameObject(), at.x, at.y);
    return exit;
}

engine::Button& MakeExitButton(engine::GameObject& parent) {
    return ui_style::MakeExitButton(parent, "ExitButton", 120);
}

engine::Button& AddSideButton(engine::GameObject& canvas, const std::string& name,
                              const std::string& caption, float x, float y) {
    // Grown captions take two lines: the button grows downwards, its top stays.
    const float grown = 150 * (TextScale(canvas.runtime()) - 1);
    engine::Button& button = AddButton(canvas, name, caption, {260, 150 + grown});
    // Half the growth is taken off the centre to hold the top edge. At a text scale of 1.2 the
    // button grows by 30 to 180 and its centre drops by 15, so its top is still y + 75.
    Place(button.gameObject(), x, y - grown / 2);
    if (auto* label = button.gameObject().Find("Text")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            SetFontSize(*text, 34);
            text->bestFit = true;
        }
    }
    return button;
}

// Measures the button as it stands, so call it once the button has its final size. For a height of
// 150, half is 75: the caption's box spans -22 to 62 and the price -64 to -24. The gap of 2
// between them holds for any height, because both follow the same half.
engine::Text& AddPrice(engine::Button& button) {
    const float half = button.transform().size.y / 2;
    if (auto* label = button.gameObject().Find("Text")) {
        label->transform.size = {232, 2 * half - 66};
        label->transform.localPosition = {0, 20, 0};
    }
    engine::Text& price = AddLabel(button.gameObject(), "Price", "", {200, 40}, 34, kDeepBlue);
    Place(price.gameObject(), 0, 31 - half);
    return price;
}

WheelArea BuildWheelArea(engine::GameObject& canvas, SoundManager* soundManager,
                         engine::GameObject* sideButtons) {
    // Button positions below are canvas coordinates, so another parent has to lie at the canvas
    // origin for them to fit.
    engine::GameObject& side = sideButtons != nullptr ? *sideButtons : canvas;
    const float w = canvas.transform.size.x;
    WheelArea area;
    // The radius as seen on screen, after scaling. Taking 160 more off below puts the wheel's top
    // edge 160 units under the screen's lower edge at the start, whatever its size.
    const float wheelRadius = (WheelBuilder::SECTOR_RADIUS + WheelBuilder::RIM_WIDTH) * kWheelScale;
    area.Start =
        &Place(canvas.CreateChild("WheelStartTransform"), kWheelCentre.x, -wheelRadius - 160);
    area.Final = &Place(canvas.CreateChild("WheelFinalTransform"), kWheelCentre.x, kWheelCentre.y);
    area.Wheel =
        &WheelBuilder::BuildWheel(canvas, soundManager, area.Start->transform.localPosition);
    // Scales the wheel alone; the start and final transforms hold plain canvas positions.
    area.Wheel->transform().localScale = {kWheelScale, kWheelScale};

    // At 260 wide, a centre 140 from the side leaves a margin of 10 on either side of the screen.
    area.BuyVowelButton =
        &AddSideButton(side, "BuyVowelButton", "Αγόρασε φωνήεν", 140, kSideButtonsY);
    area.SolvePuzzleButton =
        &AddSideButton(side, "SolvePuzzleButton", "Λύσε τον γρίφο", w - 140, kSideButtonsY);

    engine::Button& spin = AddButton(canvas, "TurnWheelButton", "ΓΥΡΝΑ", {200, 200});
    // A corner radius of half the 200 unit side turns the square button into a disc.
    spin.gameObject().GetComponent<engine::Image>()->cornerRadius = 100;
    spin.gameObject().GetComponent<engine::Image>()->borderWidth = 8;
    Place(spin.gameObject(), kWheelCentre.x, kWheelCentre.y);
    area.TurnWheelButton = &spin;
    return area;
}

// Name and clip are taken by value and moved on, so a caller passing temporaries pays for no copy.
engine::AudioSource& AddSound(engine::GameObject& parent, std::string name,
                              engine::AudioClip clip) {
    auto& source = parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
}

}  // namespace Vortanas::round_layout
