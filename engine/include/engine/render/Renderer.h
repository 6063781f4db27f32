#pragma once
// What a drawing backend offers. All coordinates are logical canvas units with
// y upwards (the backend flips and scales them into its target). Angles are
// degrees counter-clockwise about the rectangle's pivot.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 48;
    Color color = Color::White();
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = true;   ///< wrap words at the box width
    float outline = 0;  ///< outline width in logical units (0: none)
    Color outlineColor = Color::Black();
    /// Drawn size multiplier: the text is laid out in box / scale at fontSize, then
    /// stretched (scaled objects reuse their cached texture).
    float scale = 1;
};

/// Pixels a drawn line may run over its wrap width of `wrapPixels`.
constexpr int LineSlack(int wrapPixels) {
    return wrapPixels > 0 ? 2 + wrapPixels * 6 / 100 : 0;
}

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void BeginFrame(Color clear) = 0;
    /// Starts a frame that draws only inside `area` (world units) over the picture
    /// of the frame finished last, which the target kept: `area` is cleared to
    /// `clear` and every draw until EndFrame is clipped to it. False (nothing
    /// started) when the target keeps no picture; BeginFrame is needed then.
    virtual bool BeginPartialFrame(Color clear, const Rect& area) {
        (void)clear;
        (void)area;
        return false;
    }
    virtual void EndFrame() = 0;

    virtual void FillRect(const Rect& rect, Color color) = 0;
    /// A rectangle with rounded corners of `radius`, optionally with an outline.
    virtual void FillRoundedRect(const Rect& rect, float radius, Color color, float borderWidth = 0,
                                 Color border = Color::Clear()) = 0;
    /// A filled convex or concave polygon given as a triangle fan around `center`:
    /// triangles (center, rim[i], rim[i + 1]) for i < count - 1. The fan is not
    /// closed; repeat rim[0] at the end for a full outline.
    virtual void FillFan(Vector2 center, const Vector2* rim, int count, Color color) = 0;
    /// Draws a sprite of the atlases by name stretched to `rect`, rotated by
    /// `degrees` about `pivot` (0..1 inside rect). An unknown sprite draws nothing.
    virtual void DrawSprite(std::string_view sprite, const Rect& rect, float degrees, Vector2 pivot,
                            Color tint) = 0;
    /// As DrawSprite, showing only the left `fill` (0..1) of the sprite, uncut on
    /// the left edge (progress bars). The default squeezes the whole sprite.
    virtual void DrawSpriteFilled(std::string_view sprite, const Rect& rect, float degrees,
                                  Vector2 pivot, Color tint, float fill) {
        DrawSprite(sprite, {rect.x, rect.y, rect.w * fill, rect.h}, degrees,
                   {fill > 0 ? pivot.x / fill : 0, pivot.y}, tint);
    }
    /// Natural width / height of a sprite; 0 when unknown (or nothing is drawn).
    virtual float SpriteAspect(std::string_view) { return 0; }
    /// Adds or replaces a sprite made in code from SVG text, drawn like the atlas ones.
    virtual void RegisterSvg(std::string name, std::string svgText) {
        (void)name;
        (void)svgText;
    }
    /// Draws `text` laid out inside `box` by `style`, rotated about the box centre.
    /// Drawn in the target's pixels, a line may run over the box by LineSlack: the
    /// rounding of a scaled font never breaks a word that fits the box when measured.
    virtual void DrawText(std::string_view text, const Rect& box, const TextStyle& style,
                          float degrees = 0) = 0;
    /// Width and height of `text` at `style` when laid out in `maxWidth` (0: one line).
    virtual Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) = 0;
    /// Restricts drawing to `clip` (none: the whole canvas).
    virtual void SetClip(std::optional<Rect> clip) = 0;

    /// Saves the last finished frame as PNG. False when the backend has no pixels.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
    /// True when something is actually drawn (not the null backend).
    virtual bool Draws() const = 0;

    /// Grows whenever the picture shown was damaged (uncovered, resized, device
    /// reset), so that an unchanged frame must still be drawn again.
    virtual unsigned damage() const { return 0; }
    /// Frames finished so far (EndFrame calls that reached a target).
    virtual std::uint64_t framesDrawn() const { return 0; }
    /// Directs the next frame into a canvas-sized image, not to the screen, for a
    /// screenshot. False when frames already land in such an image.
    virtual bool BeginCapture() { return false; }
    /// Ends BeginCapture; frames go to the screen again.
    virtual void EndCapture() {}

    /// Cached layers (engine::CachedLayer): false when the draws below are not offered.
    virtual bool SupportsLayers() const { return false; }
    /// Draws what follows, until EndLayer, into the picture of layer `id`: a
    /// texture covering `area` (world units, not turned). No clip applies inside.
    virtual void BeginLayer(const void* id, const Rect& area) {
        (void)id;
        (void)area;
    }
    /// Ends the layer begun last and draws its picture turned by `degrees`
    /// (counter-clockwise) about the world point `pivot`.
    virtual void EndLayer(float degrees, Vector2 pivot) {
        (void)degrees;
        (void)pivot;
    }
    /// Keeps the pixels drawn so far in this frame over `area` (world units,
    /// grown to whole pixels) as picture `id`. False when they cannot be kept.
    virtual bool KeepPicture(const void* id, const Rect& area) {
        (void)id;
        (void)area;
        return false;
    }
    /// Puts the pixels kept as `id` back, unblended, where they were taken from;
    /// false when they are gone or were taken over another `area`.
    virtual bool DrawKeptPicture(const void* id, const Rect& area) {
        (void)id;
        (void)area;
        return false;
    }
    /// Draws the picture that layer `id` last had, over `area`, turned by
    /// `degrees` about `pivot`. False when the picture is gone (it must be drawn again).
    virtual bool DrawLayer(const void* id, const Rect& area, float degrees, Vector2 pivot) {
        (void)id;
        (void)area;
        (void)degrees;
        (void)pivot;
        return false;
    }
};

}  // namespace engine
