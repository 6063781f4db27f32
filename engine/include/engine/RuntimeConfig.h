#pragma once
// What the application tells the runtime: its names (the runtime knows none of
// its own), where its data and packaged assets are, and the logical screen.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct RuntimeConfig {
    // --- the application's names ---
    /// SDL_GetPrefPath's organisation and application: the per-user data folder.
    std::string organisation;
    std::string application;
    /// The data folder inside the temporary directory when there is no per-user
    /// folder; empty: `application`.
    std::string tempFolderName;
    /// Environment variables naming the data and the assets directory; empty: none.
    std::string dataDirVariable;
    std::string assetsDirVariable;
    /// The assets folder under an install prefix's share directory.
    std::string shareFolderName;
    /// A folder every assets directory holds; a candidate without it is skipped.
    std::string assetsMarker;
    /// Further assets directories to try, in order (source tree, install prefix).
    std::vector<std::filesystem::path> assetsFallbacks;
    /// The package identifier (store pages).
    std::string identifier;
    std::string version = "1.0.0";

    // --- the run ---
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// Called after every finished write, removal or move in the data directory while
    /// the runtime lives (a browser page mirrors the folder to its storage then);
    /// empty: nothing is called.
    std::function<void()> filesChanged;
};

/// The data directory: `override` when not empty, else $dataDirVariable when set
/// and not empty, else SDL_GetPrefPath(organisation, application), else
/// `tempFolderName` in the temporary directory.
std::filesystem::path ResolveDataDir(const RuntimeConfig& config, const std::string& override);

/// The assets directory: `override` when not empty, else $assetsDirVariable when
/// set and not empty, else the first holding `assetsMarker` of: "assets" next to
/// `executable`, share/`shareFolderName` under the executable's prefix, then
/// `assetsFallbacks`. When none holds it: the first candidate ("assets" when there
/// is none).
std::filesystem::path ResolveAssetsDir(const RuntimeConfig& config, const std::string& override,
                                       const std::filesystem::path& executable);

}  // namespace engine
