#pragma once
// The sprites of the atlases: assets/sprites/<atlas>/<name>.svg, named by the
// file stem (unique across atlases), plus SVG text registered by code. Each is
// rasterised by SDL2_image at the size it is drawn and cached per size. An
// unknown or unreadable sprite is logged once and draws nothing.

#include <SDL.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "render/LruCache.h"
#include "render/SdlHandles.h"

namespace engine {

class SpriteAtlas {
public:
    /// `renderer` must outlive the atlas. The folder is indexed on first use.
    SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path assetsDir);
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// Adds or replaces a sprite from SVG text.
    void RegisterSvg(std::string name, std::string svg);
    /// The sprite as a texture of `width` × `height` pixels (aspect kept by the
    /// rasteriser; the caller stretches it). Valid until the next call. Null when
    /// unknown, unreadable or empty.
    SDL_Texture* Get(std::string_view name, int width, int height);
    /// Natural width divided by height; 0 when unknown.
    float Aspect(std::string_view name);
    bool Has(std::string_view name);

    /// Drops every texture (the device lost them).
    void ClearTextures() { textures_.Clear(); }

private:
    struct Source {
        std::filesystem::path path;  ///< empty for registered sprites
        std::string svg;
        bool loaded = false;
        bool failed = false;
        float aspect = 0;
    };
    void Index();
    Source* Lookup(std::string_view name);
    bool Load(Source& source, std::string_view name);
    SurfacePtr Rasterise(const Source& source, int width, int height) const;
    void Report(std::string_view name, const std::string& message);

    SDL_Renderer* renderer_;
    std::filesystem::path assetsDir_;
    bool indexed_ = false;
    std::map<std::string, Source, std::less<>> sources_;
    std::set<std::string, std::less<>> reported_;
    LruCache<TexturePtr> textures_;
    std::string key_;
};

}  // namespace engine
