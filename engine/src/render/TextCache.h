#pragma once
// Text laid out and rasterised with SDL2_ttf, cached as textures. Fonts are the
// regular and bold faces given at construction, opened per pixel size. Lines
// break at '\n' and, with a wrap width, between words (a word longer than the
// width breaks between code points); a block drawn may use LineSlack beyond the
// width. A face that cannot be opened is logged
// once; text in it then draws nothing and is measured by an estimate.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "render/LruCache.h"
#include "render/SdlHandles.h"

namespace engine {

/// How a block of text is laid out and coloured, in pixels.
struct TextParams {
    int size = 48;
    bool bold = false;
    int wrapWidth = 0;  ///< 0: no wrapping
    int outline = 0;
    SDL_Color color{255, 255, 255, 255};
    SDL_Color outlineColor{0, 0, 0, 255};
    TextAlign align = TextAlign::Center;
};

/// A cached block: the texture (null when nothing is visible) and its size.
struct TextBlock {
    TexturePtr texture;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    /// `renderer` must outlive the cache.
    TextCache(SDL_Renderer* renderer, std::filesystem::path regular, std::filesystem::path bold);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The block of `text`; valid until the next call. Null when the font is missing.
    /// Colour alpha is not part of the key: the caller applies it to the texture.
    const TextBlock* Get(std::string_view text, const TextParams& params);
    /// Width and height of the block Get would make (colours ignored).
    Vector2 Measure(std::string_view text, const TextParams& params);

    /// Drops every texture (the device lost them).
    void ClearTextures();

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        int width;
    };
    TTF_Font* Font(bool bold, int size, int outline);
    /// A font of the face at `size` from its file's bytes; null (the face then marked
    /// missing) when it does not open.
    FontPtr Open(int face, int size);
    /// The face's font for measuring at `size`: one per face, resized as asked, so
    /// that what FreeType learns of a face (its hinting metrics) serves every size.
    TTF_Font* MeasuringFont(bool bold, int size);
    int Width(TTF_Font* font, std::string_view piece);
    void Layout(TTF_Font* font, std::string_view text, int wrapWidth);
    void LayoutParagraph(TTF_Font* font, std::string_view text, std::size_t begin, std::size_t end,
                         int wrapWidth);
    TextBlock Render(std::string_view text, const TextParams& params);
    void BuildKey(std::string_view text, const TextParams& params, bool withColor);

    struct TtfLibrary {
        TtfLibrary();
        ~TtfLibrary();
        bool ok;
    };
    /// A font file read once: every size opens from memory.
    struct FontFile {
        struct Free {
            void operator()(void* bytes) const { SDL_free(bytes); }
        };
        std::unique_ptr<void, Free> bytes;
        std::size_t size = 0;
    };
    TtfLibrary library_;  // first member: fonts close before TTF_Quit
    SDL_Renderer* renderer_;
    std::filesystem::path paths_[2];
    FontFile files_[2];  // before the fonts, which read them
    struct Measuring {
        FontPtr font;
        int size = 0;
    };
    Measuring measuring_[2];
    bool missing_[2] = {false, false};
    LruCache<FontPtr> fonts_{32, 32};
    LruCache<TextBlock> blocks_;
    LruCache<Vector2> sizes_;
    std::string key_;
    std::string piece_;
    std::vector<Line> lines_;
};

}  // namespace engine
