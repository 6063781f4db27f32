/*
 * Finds SVG sprites by name and turns them into textures cached per name and pixel size. A request
 * tries the texture cache first; on a miss it looks up the source, which indexes the folder and
 * reads the file when that has not happened yet, and then rasterises the text. A source that
 * cannot be read or parsed is marked failed and is not tried again until its name is registered
 * anew, so a bad sprite costs little per frame.
 */
#include "render/SpriteAtlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::size_t kTextureBudget = 128u << 20;  // bytes
constexpr std::size_t kMaxTextures = 1024;
constexpr int kMaxSide = 4096;

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path assetsDir)
    : renderer_(renderer),
      assetsDir_(std::move(assetsDir)),
      textures_(kTextureBudget, kMaxTextures) {}

void SpriteAtlas::Index() {
    // Set before the folder is checked, so a missing folder is looked for and warned about once.
    indexed_ = true;
    const std::filesystem::path root = assetsDir_ / "sprites";
    std::error_code ec;
    if (assetsDir_.empty() || !std::filesystem::is_directory(root, ec)) {
        if (!assetsDir_.empty())
            Log::Warning("No sprite atlases in " + root.string());
        return;
    }
    std::vector<std::filesystem::path> files;
    // The error_code overloads end the walk on an unreadable folder instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".svg")
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the same file win a duplicate name on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        const auto [it, added] = sources_.try_emplace(name);
        if (!added) {
            if (!it->second.path.empty()) {
                Log::Warning("Sprite " + name + " is in two atlases; " + it->second.path.string() +
                             " is used, " + file.string() + " is not");
            }
            continue;
        }
        it->second.path = file;
    }
}

void SpriteAtlas::RegisterSvg(std::string name, std::string svg) {
    if (!indexed_)
        Index();
    Source& source = sources_[name];
    source = Source{};
    source.svg = std::move(svg);
    source.loaded = true;
    // The NUL closes the name inside the key, so replacing "star" drops its textures of every size
    // but leaves those of "starfish".
    const std::string prefix = name + '\0';
    textures_.EraseIf([&](std::string_view key) { return key.substr(0, prefix.size()) == prefix; });
    // Forgetting the earlier report lets a failure of the new text be logged again.
    reported_.erase(name);
}

void SpriteAtlas::Report(std::string_view name, const std::string& message) {
    if (reported_.find(name) != reported_.end())
        return;
    reported_.emplace(name);
    Log::Warning(message);
}

SpriteAtlas::Source* SpriteAtlas::Lookup(std::string_view name) {
    if (!indexed_)
        Index();
    const auto it = sources_.find(name);
    if (it == sources_.end()) {
        if (reported_.find(name) == reported_.end())  // no message built per frame
            Report(name, "Unknown sprite " + std::string(name));
        return nullptr;
    }
    Source& source = it->second;
    if (!source.loaded && !Load(source, name))
        return nullptr;
    return source.failed ? nullptr : &source;
}

bool SpriteAtlas::Load(Source& source, std::string_view name) {
    // Marks the attempt rather than its success, so an unreadable file is read only once.
    source.loaded = true;
    const FileText text = ReadFile(source.path);
    if (!text) {
        source.failed = true;
        Report(name,
               "Sprite " + std::string(name) + " could not be read from " + source.path.string());
        return false;
    }
    source.svg = std::move(*text);
    return true;
}

SurfacePtr SpriteAtlas::Rasterise(const Source& source, int width, int height) const {
    // The stream reads the source's own text without copying it, so that text must stay unchanged
    // until the rasteriser is done.
    SDL_RWops* rw = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
    if (!rw)
        return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    return surface;
}

bool SpriteAtlas::Has(std::string_view name) {
    if (!indexed_)
        Index();
    return sources_.find(name) != sources_.end();
}

float SpriteAtlas::Aspect(std::string_view name) {
    Source* source = Lookup(name);
    if (!source)
        return 0;
    if (source->aspect <= 0) {
        // Size 0 by 0 asks for the SVG's natural size; a 200 by 100 picture gives aspect 2, kept
        // so that later calls skip the rasteriser.
        SurfacePtr natural = Rasterise(*source, 0, 0);
        if (!natural || natural->h <= 0) {
            source->failed = true;
            Report(name,
                   "Sprite " + std::string(name) + " is not a readable SVG: " + IMG_GetError());
            return 0;
        }
        source->aspect = static_cast<float>(natural->w) / static_cast<float>(natural->h);
    }
    return source->aspect;
}

SDL_Texture* SpriteAtlas::Get(std::string_view name, int width, int height) {
    if (width < 1 || height < 1)
        return nullptr;
    // Clamped before the key is built, so requests of 5000 and 6000 pixels share the one texture
    // of 4096.
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
    key_.assign(name);
    key_.push_back('\0');
    key_.append(std::to_string(width));
    key_.push_back('x');
    key_.append(std::to_string(height));
    if (TexturePtr* found = textures_.Find(key_))
        return found->get();
    Source* source = Lookup(name);
    if (!source)
        return nullptr;
    SurfacePtr surface = Rasterise(*source, width, height);
    if (!surface) {
        source->failed = true;
        Report(name, "Sprite " + std::string(name) + " is not a readable SVG: " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    // The source is not marked failed here: its text was fine, so the next call tries again.
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Four bytes per pixel plus a fixed 64: a 64 by 32 surface costs 8256. The cast comes first so
    // the product is computed in size_t.
    const std::size_t cost = static_cast<std::size_t>(surface->w) * surface->h * 4 + 64;
    return textures_.Insert(key_, std::move(texture), cost).get();
}

}  // namespace engine
