#pragma once
// The game's names as the runtime needs them: the per-user data folder, the
// environment variables that move the data and the assets, the package identifier.

#include "engine/RuntimeConfig.h"

namespace Vortanas {

/// A runtime configuration carrying the game's names; directories still unset.
inline engine::RuntimeConfig GameRuntimeConfig() {
    engine::RuntimeConfig config;
    config.organisation = "Orbelline";
    config.application = "Vortanas";
    config.tempFolderName = "Vortanas";
    config.dataDirVariable = "VORTANA_DATA_DIR";
    config.assetsDirVariable = "VORTANA_ASSETS_DIR";
    config.shareFolderName = "vortana";
    config.assetsMarker = "puzzles";
    config.identifier = "com.Orbelline.Vortanas";
    return config;
}

}  // namespace Vortanas
