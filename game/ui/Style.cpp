/*
 * Builds the game's widgets as child objects from two base builders and computes colour contrast.
 * AddImage and AddText create an object with its component; panels, buttons and switches set more
 * on those, and the exit button is a recoloured AddButton. No state is kept between calls: the
 * text size setting is read while a label is sized, so a label built earlier keeps its size until
 * SetFontSize runs on it again. The child name "Text" ties AddButton to the functions that look
 * its caption up later.
 */
#include "ui/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/AccessibleName.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/Accessibility.h"

namespace Vortanas::ui_style {

// Alpha is clamped, so a value outside 0..1 cannot push the mix past either colour. White at alpha
// 0.25 over black gives 0.25 in each channel.
engine::Color Over(engine::Color top, engine::Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a),
            top.b * a + bottom.b * (1 - a), 1};
}

// Alpha is ignored here: a translucent colour has to go through Over first, or its luminance is
// that of the full colour.
float RelativeLuminance(engine::Color color) {
    // Undoes the sRGB curve, because the weights below hold for linear light only; the dark end is
    // a straight line, the rest a power.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::GameObject& AddCanvas(engine::Scene& scene) {
    engine::Runtime& runtime = scene.runtime();
    const float w = static_cast<float>(runtime.ScreenWidth());
    const float h = static_cast<float>(runtime.ScreenHeight());
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::FocusScope>();
    canvas.transform.size = {w, h};
    // With the pivot in the corner, children are placed from the bottom left; the background
    // therefore has to be moved to the middle to cover the screen.
    canvas.transform.pivot = {0, 0};
    engine::Image& background = AddImage(canvas, "Background", {w, h}, kDeepBlue);
    background.transform().localPosition = {w / 2, h / 2, 0};
    return canvas;
}

engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.transform.size = size;
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Image& AddPanel(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius, float borderWidth,
                        engine::Color borderColor) {
    engine::Image& image = AddImage(parent, std::move(name), size, color, cornerRadius);
    image.borderWidth = borderWidth;
    image.borderColor = borderColor;
    return image;
}

float TextScale(engine::Runtime& runtime) {
    return Accessibility::TextScale(Accessibility::GetTextSize(runtime.preferences()));
}

float FontSize(engine::Runtime& runtime, float base) {
    return base * TextScale(runtime);
}

// The label must already sit on an object, since the runtime with the setting is reached through
// it. The floor comes from the unscaled base: base 50 may shrink to 25 at every text size.
void SetFontSize(engine::Text& label, float base) {
    label.style.fontSize = FontSize(label.gameObject().runtime(), base);
    label.minFontSize = base / 2;  // a grown text needs no smaller floor than its normal one
}

engine::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                      engine::Vector2 size, float fontSize, engine::Color color, bool bold) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.transform.size = size;
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.style.color = color;
    label.style.bold = bold;
    label.style.align = engine::TextAlign::Center;
    label.style.valign = engine::TextVAlign::Middle;
    label.style.wrap = true;
    label.bestFit = true;
    SetFontSize(label, fontSize);
    return label;
}

// Valid only for a button that has a "Text" child carrying an engine::Text; neither lookup is
// checked.
engine::Text& Caption(engine::Button& button) {
    return *button.gameObject().Find("Text")->GetComponent<engine::Text>();
}

engine::Button& MakeExitButton(engine::GameObject& parent, std::string name, float size) {
    engine::Button& exit = AddButton(parent, std::move(name), "✕", {size, size});
    auto* face = exit.gameObject().GetComponent<engine::Image>();
    face->color = kExitRed;
    face->borderColor = kExitRim;
    // Half the side as radius turns the square face into a circle: 55 for the default side of 110.
    face->cornerRadius = size / 2;
    if (engine::GameObject* label = exit.gameObject().Find("Text"))
        label->GetComponent<engine::Text>()->style.color = engine::Color::White();
    exit.gameObject().AddComponent<engine::BackButton>();
    exit.gameObject().AddComponent<engine::AccessibleName>().name = EXIT_NAME;
    return exit;
}

engine::Button& AddExitButton(engine::GameObject& canvas, std::string name) {
    engine::Button& exit = MakeExitButton(canvas, std::move(name));
    // The height is read once, so the canvas needs its final size before this call. On a canvas
    // 1080 high the centre lands at (80, 1000), 25 units clear of both edges.
    exit.transform().localPosition = {kExitInset, canvas.transform.size.y - kExitInset, 0};
    return exit;
}

void ShareFontSize(engine::Renderer& renderer, std::initializer_list<engine::Text*> row) {
    ShareFontSize(renderer, std::vector<engine::Text*>(row));
}

// Works in two passes, as the smallest size is known only once each label is measured: fitted
// sizes of 50, 42 and 46 make all three 42. Texts and rectangles must be final before the call,
// and a later SetFontSize on one label breaks the match. Null entries are skipped, and an empty
// row changes nothing.
void ShareFontSize(engine::Renderer& renderer, const std::vector<engine::Text*>& row) {
    float size = 0;
    for (engine::Text* label : row) {
        if (label == nullptr)
            continue;
        const float fitted = label->FittedFontSize(renderer, label->transform().size);
        // Zero means that no label has been measured yet.
        size = size == 0 ? fitted : std::min(size, fitted);
    }
    for (engine::Text* label : row) {
        if (label != nullptr)
            label->style.fontSize = size;
    }
}

engine::Text& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                       engine::Vector2 size, float fontSize, engine::Color color) {
    engine::Text& label =
        AddText(parent, std::move(name), std::move(text), size, fontSize, color, true);
    label.style.wrap = false;
    return label;
}

engine::Text& Rimmed(engine::Text& text, engine::Color ground) {
    // The rim is a fixed 3, not scaled with the font size. The label is changed in place and
    // returned so that calls can be chained.
    text.style.outline = 3;
    text.style.outlineColor = ground;
    return text;
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          engine::Vector2 size) {
    engine::Image& face = AddImage(parent, std::move(name), size, kGold, 32);
    face.borderWidth = 6;
    face.borderColor = kDarkGold;
    engine::GameObject& object = face.gameObject();
    // The button shares the object of its face, which lets the other functions reach the face
    // through the button's own object.
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    // A button of 300 by 120 leaves its caption 240 by 92. At a width of 60 or a height of 28
    // nothing would be left for it.
    AddText(object, "Text", std::move(caption),
            {size.x - 2 * kButtonPadding.x, size.y - 2 * kButtonPadding.y}, kButtonFontSize,
            kDeepBlue, true);
    return button;
}

// The colours are written from the palette, not remembered: ungreying an exit button would turn it
// gold. Each text below the button gets the same caption colour.
void SetGreyed(engine::Button& button, bool greyed) {
    engine::GameObject& object = button.gameObject();
    if (auto* face = object.GetComponent<engine::Image>()) {
        face->color = greyed ? kGreyFace : kGold;
        face->borderColor = greyed ? kGreyRim : kDarkGold;
    }
    std::vector<engine::Text*> labels;
    object.GetComponentsInChildren(labels);
    for (engine::Text* label : labels)
        label->style.color = greyed ? kGreyCaption : kDeepBlue;
}

engine::Toggle& AddSwitch(engine::GameObject& parent, std::string name) {
    const engine::Vector2 size{200, 100};
    // Radius 50 on a height of 100 rounds the ends into half circles. Their centres lie at x = -50
    // and 50, where the knobs sit, leaving an even gap of 12 round each.
    engine::Image& track = AddImage(parent, std::move(name), size, kSwitchTrack, 50);
    track.borderWidth = 5;
    track.borderColor = engine::Color::White().WithAlpha(0.7f);
    auto& toggle = track.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = &track;
    engine::Image& knob =
        AddImage(track.gameObject(), "Knob", {76, 76}, engine::Color::White(), 38);
    // The knob and the gold cover take no presses themselves, so that these reach the track with
    // the toggle on it.
    knob.raycastTarget = false;
    knob.transform().localPosition = {-50, 0, 0};

    // Created after the off knob so that it is drawn over it; its own knob is its child and
    // appears and disappears with it.
    engine::Image& on = AddImage(track.gameObject(), "On", size, kGold, 50);
    on.borderWidth = 5;
    on.borderColor = kDarkGold;
    on.raycastTarget = false;
    engine::Image& onKnob = AddImage(on.gameObject(), "Knob", {76, 76}, engine::Color::White(), 38);
    onKnob.raycastTarget = false;
    onKnob.transform().localPosition = {50, 0, 0};
    toggle.graphic = &on.gameObject();
    return toggle;
}

engine::GameObject& AddSoundSwitch(engine::GameObject& parent, SoundManager& soundManager) {
    engine::GameObject& sound = parent.CreateChild("Sound");
    AddText(sound, "Label", "Ήχος", {140, 60}, 42, engine::Color::White(), true)
        .transform()
        .localPosition = {0, -70, 0};
    engine::Toggle& toggle = AddSwitch(sound, "SoundToggle");
    // The visible caption is a sibling of the switch, not a child, so the switch needs a name of
    // its own.
    toggle.gameObject().AddComponent<engine::AccessibleName>().name = "Ήχος";
    toggle.transform().localPosition = {0, 15, 0};
    // The state is set before the listener is added, so showing the stored setting does not write
    // it back.
    toggle.SetIsOn(soundManager.IsSoundOn(), false);
    // The listener keeps a reference: the SoundManager must outlive the switch.
    toggle.onValueChanged.push_back([&soundManager](bool on) { soundManager.SetSoundStatus(on); });
    return sound;
}

}  // namespace Vortanas::ui_style
