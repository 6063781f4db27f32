/*
 * Builds the letter board: a category banner above a framed grid of tiles, hung from the top of
 * the screen, plus two synthesised sounds. All sizes follow from the constants and the grid's row
 * and column counts, so the frame and the block grow with them. The Matrix component is created
 * first and then handed its label, tiles and audio sources as they are made. Tiles are appended
 * row by row, so a tile's place in the list gives its row and column.
 */
#include "board/BoardBuilder.h"

#include <string>
#include <utility>

#include "board/Matrix.h"
#include "board/MatrixPanel.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Accessibility.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

// With the gap, tiles repeat every 65 units across and 89 down. The top face, 52 by 76, leaves a
// margin of 4 on each side of its tile.
constexpr engine::Vector2 kTileSize{60, 84};
constexpr float kTileGap = 5;
constexpr engine::Vector2 kTopSize{52, 76};
constexpr engine::Vector2 kShineSize{44, 26};
constexpr float kFramePadding = 12;
constexpr engine::Vector2 kBannerSize{820, 86};
constexpr float kBannerGap = 14;
constexpr float kTopMargin = 18;
constexpr float kLetterFontSize = 58;
constexpr float kCategoryFontSize = 50;

constexpr engine::Color kFrameColor = ui_style::kDeepBlue;
using ui_style::kDarkGold;
using ui_style::kGold;
constexpr engine::Color kTileRim = engine::Color::Rgb(64, 104, 255);
constexpr engine::Color kBlankShade = engine::Color::Rgb(4, 6, 40, 110);
constexpr engine::Color kShineColor = engine::Color::Rgb(255, 255, 255, 60);
constexpr engine::Color kLetterOutline = engine::Color::Rgb(40, 0, 96);

/// A board image: it never catches the pointer.
engine::Image& AddImage(engine::GameObject& parent, std::string name, engine::Vector2 size,
                        engine::Color color, float cornerRadius) {
    // The qualified name matters: a plain AddImage here would find this function itself and
    // recurse without end.
    engine::Image& image = ui_style::AddImage(parent, std::move(name), size, color, cornerRadius);
    image.raycastTarget = false;
    return image;
}

/// A soft blip, short enough for tiles lighting every 0.1 s.
engine::AudioClip EnableClip() {
    return engine::synth::Make(
        "board-enable", {{engine::synth::Wave::Sine, 1320, 1760, 0, 0.07f, 0.5f, 0.003f, 30}});
}

/// A bright bell as a letter shows.
engine::AudioClip OpenClip() {
    using engine::synth::Wave;
    return engine::synth::Make("board-open", {{Wave::Sine, 1568, 0, 0, 0.6f, 0.6f, 0.003f, 7},
                                              {Wave::Sine, 3136, 0, 0, 0.4f, 0.22f, 0.002f, 10},
                                              {Wave::Triangle, 784, 0, 0, 0.3f, 0.2f, 0.003f, 12}});
}

engine::AudioSource& AddSound(engine::GameObject& parent, std::string name,
                              engine::AudioClip clip) {
    // Each clip gets a child object and source of its own, so the two board sounds do not share
    // one source's clip.
    auto& source = parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
}

// The index only names the object; the position is the tile's centre within the parent. The
// contrast preference is read here, while the tile is built.
MatrixPanel& AddPanel(engine::GameObject& parent, int index, engine::Vector3 position,
                      Vortanas::SoundManager* soundManager) {
    engine::Image& background = AddImage(parent, "Panel_" + std::to_string(index), kTileSize,
                                         MatrixPanel::BACKGROUND_COLOR, 8);
    // High contrast: a white rim round every tile and black outlines on the letters.
    const bool strong = Accessibility::HighContrast(parent.runtime().preferences());
    background.borderWidth = strong ? 4 : 2;
    background.borderColor = strong ? engine::Color::White() : kTileRim;
    engine::GameObject& object = background.gameObject();
    object.transform.localPosition = position;

    // Creation order is the stacking order: the shade, then the top face with its shine, then the
    // letter in front. Keep the label last, or another layer may cover it.
    engine::Image& shade = AddImage(object, "Shade", kTileSize, kBlankShade, 8);
    engine::Image& top = AddImage(object, "Top", kTopSize, MatrixPanel::TOP_COLOR, 6);
    engine::Image& shine = AddImage(top.gameObject(), "Shine", kShineSize, kShineColor, 5);
    // Gives 38 - 13 - 4 = 21, so the shine's upper edge lies at 34, 4 below the edge of the top
    // face at 38.
    shine.transform().localPosition = {0, kTopSize.y / 2 - kShineSize.y / 2 - 4, 0};
    engine::Text& label = ui_style::AddLabel(object, "Label", "", kTileSize, kLetterFontSize,
                                             MatrixPanel::LABEL_COLOR);
    label.style.fontSize = kLetterFontSize;  // fills its tile at every text size
    label.style.outline = strong ? 4 : 3;
    label.style.outlineColor = strong ? engine::Color::Black() : kLetterOutline;

    auto& panel = object.AddComponent<MatrixPanel>();
    panel.SoundManager = soundManager;
    panel.Top = &top;
    panel.Label = &label;
    panel.Shade = &shade;
    // Reset comes after the links above are set, so it runs on a tile that has all its parts.
    panel.Reset();
    return panel;
}

}  // namespace

// The result is assigned inside the callback and dereferenced after it, so this relies on Build
// running the callback before it returns. The caller gets a reference to a component that belongs
// to the new object under the parent. The sound manager pointer is passed on to the tiles
// unchecked.
Matrix& BuildBoard(engine::GameObject& parent, Vortanas::SoundManager* soundManager) {
    Matrix* built = nullptr;
    parent.runtime().Build([&] {
        const float width = static_cast<float>(parent.runtime().ScreenWidth());
        const float height = static_cast<float>(parent.runtime().ScreenHeight());
        // There is one gap fewer than there are tiles: three columns would take 3 * 60 + 2 * 5 =
        // 190.
        const engine::Vector2 grid{Matrix::COLUMNS * kTileSize.x + (Matrix::COLUMNS - 1) * kTileGap,
                                   Matrix::ROWS * kTileSize.y + (Matrix::ROWS - 1) * kTileGap};
        const engine::Vector2 frame{grid.x + 2 * kFramePadding, grid.y + 2 * kFramePadding};
        const float blockHeight = kBannerSize.y + kBannerGap + frame.y;

        engine::GameObject& object = parent.CreateChild("Matrix");
        object.transform.size = {width, blockHeight};
        // Takes the parent's origin as the screen's lower left corner and places the block by its
        // centre. With a height of 1920 and a block of 600 the centre is at 1602, so the top edge
        // is at 1902, 18 below the screen's.
        object.transform.localPosition = {width / 2, height - kTopMargin - blockHeight / 2, 0};
        Matrix& matrix = object.AddComponent<Matrix>();

        // From here on, coordinates are relative to the block's centre, and the parts are hung
        // downwards from this upper edge.
        const float top = blockHeight / 2;
        engine::Image& banner = AddImage(object, "CategoryBanner", kBannerSize, kGold, 43);
        banner.borderWidth = 5;
        banner.borderColor = kDarkGold;
        banner.transform().localPosition = {0, top - kBannerSize.y / 2, 0};
        engine::Text& category = ui_style::AddLabel(banner.gameObject(), "CategoryUI", "",
                                                    {kBannerSize.x - 60, kBannerSize.y - 12},
                                                    kCategoryFontSize, kFrameColor);
        category.bestFit = true;
        matrix.CategoryUI = &category;

        // The frame starts 86 + 14 = 100 below the block's upper edge. It is created before the
        // tiles so that it lies behind them.
        const float frameTop = top - kBannerSize.y - kBannerGap;
        engine::Image& backdrop = AddImage(object, "Frame", frame, kFrameColor, 22);
        backdrop.borderWidth = 6;
        backdrop.borderColor = kGold;
        backdrop.transform().localPosition = {0, frameTop - frame.y / 2, 0};

        engine::GameObject& panels = object.CreateChild("Panels");
        // Puts the origin at the grid's upper left corner, inside the padding, so tile positions
        // can be counted from there.
        panels.transform.localPosition = {-grid.x / 2, frameTop - kFramePadding, 0};
        for (int row = 0; row < Matrix::ROWS; ++row) {
            for (int column = 0; column < Matrix::COLUMNS; ++column) {
                // The first tile's centre is (30, -42), its right neighbour's (95, -42) and the
                // one below it (30, -131).
                const engine::Vector3 position{
                    kTileSize.x / 2 + static_cast<float>(column) * (kTileSize.x + kTileGap),
                    -kTileSize.y / 2 - static_cast<float>(row) * (kTileSize.y + kTileGap), 0};
                // The number passed equals the tile's index in Panels only because rows are the
                // outer loop; swapping the loops would break that match.
                matrix.Panels.push_back(
                    &AddPanel(panels, row * Matrix::COLUMNS + column, position, soundManager));
            }
        }

        // The sources belong to the board object and not to single tiles, so the whole grid has
        // one of each.
        matrix.AudioEnablePanel = &AddSound(object, "AudioEnablePanel", EnableClip());
        matrix.AudioOpenPanel = &AddSound(object, "AudioOpenPanel", OpenClip());
        built = &matrix;
    });
    return *built;
}

}  // namespace Vortanas
