#pragma once
// A text label: UTF-8 text laid out in the object's rectangle.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    TextStyle style;
    /// Shrinks the font (down to half) until the text fits the rectangle; with
    /// wrapping, until every word fits a line whole as well.
    bool bestFit = false;
    /// The smallest size best fit goes down to (0: half of style.fontSize). A text
    /// grown for legibility keeps the floor of its ungrown size this way.
    float minFontSize = 0;
    /// Draws a text cursor after the end of the text (set by InputField).
    bool showCaret = false;

    /// Drawn colour: style.color multiplied by the Graphic colour (which the
    /// selectables tint).
    Color DrawColor() const;
    /// Font size actually used in a rectangle of `size` (bestFit applied).
    float FittedFontSize(Renderer& renderer, Vector2 size);

    void Draw(Renderer& renderer, float opacity) override;

private:
    // Last best-fit result, kept while nothing that affects it changes.
    std::string fitText_;
    Vector2 fitSize_{-1, -1};
    TextStyle fitStyle_;
    float fitMin_ = 0;
    float fitted_ = 0;
};

}  // namespace engine
