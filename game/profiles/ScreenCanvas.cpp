/*
 * Builds the shared frame of a screen: a canvas with a blue band across its top and a gold rim
 * under it, plus the labels placed on it. AddScreenCanvas has to run first, because the two label
 * functions add their text to the canvas it returns, and AddScreenTitle also reads that canvas's
 * width.
 */
#include "profiles/ScreenCanvas.h"

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Vortanas {

using namespace ui_style;

engine::GameObject& AddScreenCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene);
    const float w = canvas.transform.size.x;
    const float h = canvas.transform.size.y;
    engine::Image& band = AddImage(canvas, "TitleBand", {w, 190}, kPanelBlue);
    band.raycastTarget = false;
    // Half of the 190 height is 95, so the band's top edge lies on the canvas top and its lower
    // edge at h - 190.
    band.transform().localPosition = {w / 2, h - 95, 0};
    engine::Image& rim = AddImage(canvas, "TitleRim", {w, 8}, kGold);
    rim.raycastTarget = false;
    // Centred 4 below the band's lower edge, the 8 high rim covers h - 198 to h - 190 and touches
    // the band without a gap.
    rim.transform().localPosition = {w / 2, h - 194, 0};
    return canvas;
}

engine::Text& AddScreenTitle(engine::GameObject& canvas, const std::string& text, float y) {
    engine::Text& title =
        AddLabel(canvas, "Title", text, {740, 120}, 80, kGold);  // clear of the exit button
    // The text can be of any length while the box stays 740 by 120, so the size is fitted to the
    // box.
    title.bestFit = true;
    title.transform().localPosition = {canvas.transform.size.x / 2, y, 0};
    return title;
}

engine::Text& AddCaption(engine::GameObject& canvas, std::string name, const std::string& text,
                         float x, float y, float width) {
    engine::Text& caption =
        AddLabel(canvas, std::move(name), text, {width, 70}, 50, engine::Color::Rgb(200, 214, 255));
    caption.transform().localPosition = {x, y, 0};
    return caption;
}

}  // namespace Vortanas
