/*
 * Lays text out, draws it into textures and keeps the results. Get looks a block up by a binary
 * key and on a miss has Render break the lines, draw them into a surface and upload it, while
 * Measure breaks lines with the same code but stops at the size. Both read their lines from
 * lines_, which Layout refills on each call. The strings key_ and piece_ are shared scratch space,
 * so a key must be copied before a call that may look up a font.
 */
#include "render/TextCache.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "render/TextEstimate.h"

namespace engine {
namespace {

constexpr std::size_t kTextureBudget = 64u << 20;  // bytes
constexpr std::size_t kMaxBlocks = 2048;
constexpr std::size_t kMaxSizes = 4096;

// Four bytes, low byte first. The fixed width keeps neighbouring fields apart: as decimal digits,
// 1 then 23 and 12 then 3 would give the same key.
void AppendInt(std::string& key, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        key.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::int32_t Pack(SDL_Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

}  // namespace

TextCache::TtfLibrary::TtfLibrary() : ok(TTF_Init() == 0) {
    if (!ok)
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

// TTF_Quit has to pair with a TTF_Init that succeeded, hence the check.
TextCache::TtfLibrary::~TtfLibrary() {
    if (ok)
        TTF_Quit();
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path regular,
                     std::filesystem::path bold)
    : renderer_(renderer),
      paths_{std::move(regular), std::move(bold)},
      blocks_(kTextureBudget, kMaxBlocks),
      sizes_(kMaxSizes, kMaxSizes) {}

// The measuring fonts are left to member destruction, which closes them before files_ frees the
// bytes they read and before library_ quits.
TextCache::~TextCache() {
    blocks_.Clear();
    fonts_.Clear();
}

void TextCache::ClearTextures() {
    blocks_.Clear();
}

// The outline is a setting of the font object itself, so each outline width gets a font of its own
// in the cache. This overwrites key_; callers build their own key afterwards or keep a copy.
TTF_Font* TextCache::Font(bool bold, int size, int outline) {
    const int face = bold ? 1 : 0;
    if (!library_.ok || missing_[face])
        return nullptr;
    key_.clear();
    AppendInt(key_, face);
    AppendInt(key_, size);
    AppendInt(key_, outline);
    if (FontPtr* found = fonts_.Find(key_))
        return found->get();
    FontPtr font = Open(face, size);
    if (!font)
        return nullptr;
    if (outline > 0)
        TTF_SetFontOutline(font.get(), outline);
    return fonts_.Insert(key_, std::move(font), 1).get();
}

FontPtr TextCache::Open(int face, int size) {
    FontFile& file = files_[face];
    if (!file.bytes)
        file.bytes.reset(SDL_LoadFile(paths_[face].string().c_str(), &file.size));
    // SDL_RWFromConstMem does not copy, so the file's bytes must stay in place as long as a font
    // made from them is open. The 1 hands over the stream, not the bytes.
    FontPtr font(
        file.bytes ? TTF_OpenFontRW(
                         SDL_RWFromConstMem(file.bytes.get(), static_cast<int>(file.size)), 1, size)
                   : nullptr);
    if (!font) {
        // One failure at one size marks the whole face. Later calls return early, which also keeps
        // the error from being logged again.
        missing_[face] = true;
        Log::Error("Font " + paths_[face].string() + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

TTF_Font* TextCache::MeasuringFont(bool bold, int size) {
    const int face = bold ? 1 : 0;
    if (!library_.ok || missing_[face])
        return nullptr;
    Measuring& measuring = measuring_[face];
    if (!measuring.font) {
        measuring.font = Open(face, size);
        measuring.size = size;
    } else if (measuring.size != size) {
        // If resizing fails, a cached font of that size stands in. measuring.size keeps its old
        // value, so the next call tries the resize again.
        if (TTF_SetFontSize(measuring.font.get(), size) != 0)
            return Font(bold, size, 0);
        measuring.size = size;
    }
    return measuring.font.get();
}

int TextCache::Width(TTF_Font* font, std::string_view piece) {
    if (piece.empty())
        return 0;
    piece_.assign(piece);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, piece_.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

// An empty text gives one empty line, and "a\n" gives two, the second empty. Lines are offsets
// into `text`, so they mean something only together with that same text.
void TextCache::Layout(TTF_Font* font, std::string_view text, int wrapWidth) {
    lines_.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        LayoutParagraph(font, text, start, end, wrapWidth);
        if (end >= text.size())
            break;
        start = end + 1;
    }
}

// Fills each line greedily. With room for five equal letters, "aa bb cc" first fits up to 2, then
// up to 5, overflows at 8, and is cut at 5 into "aa bb" and "cc". Widths are measured from the
// line's start rather than added up by word, so the spaces count too.
void TextCache::LayoutParagraph(TTF_Font* font, std::string_view text, std::size_t begin,
                                std::size_t end, int wrapWidth) {
    const auto piece = [&](std::size_t a, std::size_t b) { return text.substr(a, b - a); };
    const int whole = Width(font, piece(begin, end));
    if (wrapWidth <= 0 || whole <= wrapWidth) {
        lines_.push_back({begin, end, whole});
        return;
    }
    std::size_t lineStart = begin;
    std::size_t fitEnd = std::string_view::npos;  // end of the last word that fits
    std::size_t pos = begin;
    while (lineStart < end) {
        const std::size_t wordEnd = std::min(text.find(' ', pos), end);
        const int width = Width(font, piece(lineStart, wordEnd));
        if (width <= wrapWidth) {
            if (wordEnd >= end) {
                lines_.push_back({lineStart, end, width});
                return;
            }
            fitEnd = wordEnd;
            pos = wordEnd + 1;
            continue;
        }
        std::size_t cut;
        std::size_t next;
        if (fitEnd != std::string_view::npos) {
            cut = fitEnd;
            next = fitEnd + 1;
        } else {
            // One word wider than the line: as many code points as fit, at least one.
            std::size_t p = lineStart;
            // Taken without measuring: the line must move on even when one code point is wider
            // than wrapWidth, or the outer loop would not end.
            utf8::Decode(text, p);
            cut = p;
            while (p < wordEnd) {
                std::size_t q = p;
                utf8::Decode(text, q);
                if (Width(font, piece(lineStart, q)) > wrapWidth)
                    break;
                cut = p = q;
            }
            next = cut;
        }
        lines_.push_back({lineStart, cut, Width(font, piece(lineStart, cut))});
        // Spaces at a break belong to neither line. If they run to the end of the paragraph, no
        // empty line follows.
        while (next < end && text[next] == ' ')
            ++next;
        lineStart = pos = next;
        // The old value lies before the new line's start and would cut that line there.
        fitEnd = std::string_view::npos;
    }
}

void TextCache::BuildKey(std::string_view text, const TextParams& p, bool withColor) {
    key_.clear();
    AppendInt(key_, p.size);
    AppendInt(key_, p.bold ? 1 : 0);
    AppendInt(key_, p.wrapWidth);
    AppendInt(key_, p.outline);
    if (withColor) {
        AppendInt(key_, Pack(p.color));
        // Without an outline its colour is unused, so 0 lets blocks that differ only in it share
        // an entry.
        AppendInt(key_, p.outline > 0 ? Pack(p.outlineColor) : 0);
        AppendInt(key_, static_cast<std::int32_t>(p.align));
    }
    key_.append(text);
}

Vector2 TextCache::Measure(std::string_view text, const TextParams& params) {
    BuildKey(text, params, false);
    if (const Vector2* found = sizes_.Find(key_))
        return *found;
    // MeasuringFont may fall back on Font, which rewrites key_.
    const std::string key = key_;
    TTF_Font* font = MeasuringFont(params.bold, params.size);
    if (!font) {
        const Vector2 s = EstimateTextSize(text, static_cast<float>(params.size),
                                           static_cast<float>(params.wrapWidth));
        // The estimate is returned without being stored in sizes_.
        return {s.x + 2.0f * params.outline, s.y + 2.0f * params.outline};
    }
    Layout(font, text, params.wrapWidth);
    int widest = 0;
    for (const Line& line : lines_)
        widest = std::max(widest, line.width);
    // The outline adds its width on both sides: three lines with a skip of 50 and an outline of 2
    // are 154 high.
    const Vector2 size{static_cast<float>(widest + 2 * params.outline),
                       static_cast<float>(static_cast<int>(lines_.size()) * TTF_FontLineSkip(font) +
                                          2 * params.outline)};
    sizes_.Insert(key, size, 1);
    return size;
}

const TextBlock* TextCache::Get(std::string_view text, const TextParams& params) {
    // Checked before BuildKey, because Font writes key_ as well.
    if (!Font(params.bold, params.size, 0))
        return nullptr;
    BuildKey(text, params, true);
    if (const TextBlock* found = blocks_.Find(key_))
        return found;
    const std::string key = key_;
    TextBlock block = Render(text, params);
    // Four bytes a pixel plus 64, so a 100 × 50 block costs 20064 and an empty one still costs
    // something. Blocks without a texture are stored too, so blank text is not laid out again each
    // time.
    const std::size_t cost = static_cast<std::size_t>(block.width) * block.height * 4 + 64;
    return &blocks_.Insert(key, std::move(block), cost);
}

TextBlock TextCache::Render(std::string_view text, const TextParams& params) {
    TextBlock block;
    TTF_Font* font = Font(params.bold, params.size, 0);
    // The most recent font is never the one evicted, so `font` survives this lookup.
    TTF_Font* outlineFont =
        params.outline > 0 ? Font(params.bold, params.size, params.outline) : nullptr;
    if (!font)
        return block;
    Layout(font, text, params.wrapWidth + LineSlack(params.wrapWidth));
    // If the outline font did not open, the text is drawn plain and gets no margin.
    const int o = outlineFont ? params.outline : 0;
    const int skip = TTF_FontLineSkip(font);
    int widest = 0;
    for (const Line& line : lines_)
        widest = std::max(widest, line.width);
    block.width = widest + 2 * o;
    block.height = static_cast<int>(lines_.size()) * skip + 2 * o;
    if (widest <= 0)
        return block;

    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas)
        return block;
    // Transparent pixels carry the colour drawn over them, so blending leaves no dark fringe.
    const SDL_Color base = outlineFont ? params.outlineColor : params.color;
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, base.r, base.g, base.b, 0));
    const auto draw = [&](TTF_Font* f, SDL_Color color, int dx) {
        int y = 0;
        for (const Line& line : lines_) {
            if (line.end > line.begin) {
                piece_.assign(text.substr(line.begin, line.end - line.begin));
                SurfacePtr glyphs(TTF_RenderUTF8_Blended(
                    f, piece_.c_str(), SDL_Color{color.r, color.g, color.b, 255}));
                if (glyphs) {
                    // Lines are placed within the widest one: in a block 200 wide, a line of 150
                    // starts at 25 when centred and at 50 when aligned right.
                    int x = 0;
                    if (params.align == TextAlign::Center)
                        x = (widest - line.width) / 2;
                    if (params.align == TextAlign::Right)
                        x = widest - line.width;
                    SDL_Rect at{x + dx, y + dx, glyphs->w, glyphs->h};
                    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(glyphs.get(), nullptr, canvas.get(), &at);
                }
            }
            y += skip;
        }
    };
    // The outline goes first so that the fill covers its middle. The fill is moved by o right and
    // down, as outlined glyphs extend that far beyond the plain ones.
    if (outlineFont)
        draw(outlineFont, params.outlineColor, 0);
    draw(font, params.color, o);
    block.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (block.texture)
        SDL_SetTextureBlendMode(block.texture.get(), SDL_BLENDMODE_BLEND);
    return block;
}

}  // namespace engine
