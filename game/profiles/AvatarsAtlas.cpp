/*
 * Indexes the avatar pictures by file name once, at construction, and answers lookups from that
 * set without touching the disk again.
 */
#include "profiles/AvatarsAtlas.h"

#include <filesystem>
#include <system_error>

#include "core/GameKeys.h"
#include "engine/Assets.h"

namespace Vortanas {

AvatarsAtlas::AvatarsAtlas(const engine::Assets& assets) {
    std::error_code error;
    // The error_code overloads end the loop on a missing folder or a failed step instead of
    // throwing.
    for (std::filesystem::directory_iterator it(assets.PathOf(FOLDER), error), end;
         !error && it != end; it.increment(error)) {
        // "BAvatar-7.svg" is stored as "BAvatar-7".
        if (it->path().extension() == ".svg" && it->is_regular_file(error))
            names_.insert(it->path().stem().string());
    }
}

std::string AvatarsAtlas::GetSprite(std::string_view name) const {
    if (Has(name))
        return std::string(name);
    if (Has(GameKeys::CLEAR_PROFILE_SPRITE))
        return GameKeys::CLEAR_PROFILE_SPRITE;
    return {};
}

}  // namespace Vortanas
