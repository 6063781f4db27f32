/*
 * Chooses the directories for user data and for assets, trying the most explicit source first. In
 * both resolvers a non-empty override wins, then a non-empty environment variable named by the
 * config, and neither is checked for existence. Only after that do platform paths or folders near
 * the executable come into play.
 */
#include "engine/RuntimeConfig.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {

/// The value of the variable `name`, or "" when it is unnamed, unset or empty.
std::string Environment(const std::string& name) {
    if (name.empty())
        return {};
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

}  // namespace

std::filesystem::path ResolveDataDir(const RuntimeConfig& config, const std::string& override) {
    if (!override.empty())
        return override;
    if (std::string env = Environment(config.dataDirVariable); !env.empty())
        return env;
    if (!config.application.empty()) {
        // SDL allocates the returned string, so it is copied into a path before SDL_free releases
        // it. Null means SDL found no usable directory, and the temp folder below takes over.
        if (char* pref = SDL_GetPrefPath(config.organisation.c_str(), config.application.c_str())) {
            std::filesystem::path path(pref);
            SDL_free(pref);
            return path;
        }
    }
    // With both names empty the result is the temp directory itself.
    const std::string& folder =
        config.tempFolderName.empty() ? config.application : config.tempFolderName;
    return std::filesystem::temp_directory_path() / folder;
}

std::filesystem::path ResolveAssetsDir(const RuntimeConfig& config, const std::string& override,
                                       const std::filesystem::path& executable) {
    namespace fs = std::filesystem;
    if (!override.empty())
        return override;
    if (std::string env = Environment(config.assetsDirVariable); !env.empty())
        return env;
    // Passing an error code keeps the filesystem checks from throwing; a candidate that cannot be
    // examined counts as unsuitable.
    std::error_code ec;
    std::vector<fs::path> candidates;
    if (!executable.empty()) {
        const fs::path dir = fs::absolute(executable, ec).parent_path();
        // For /opt/game/bin/app this tries /opt/game/bin/assets, then
        // /opt/game/share/<shareFolderName>.
        candidates.push_back(dir / "assets");
        if (!config.shareFolderName.empty())
            candidates.push_back(dir.parent_path() / "share" / config.shareFolderName);
    }
    candidates.insert(candidates.end(), config.assetsFallbacks.begin(),
                      config.assetsFallbacks.end());
    for (const auto& c : candidates) {
        if (fs::is_directory(c / config.assetsMarker, ec))
            return c;
    }
    // Nothing matched, so the preferred candidate is returned unverified; callers must cope with a
    // missing directory.
    return candidates.empty() ? fs::path("assets") : candidates.front();
}

}  // namespace engine
