#pragma once
// Shared pieces of the fuzz targets: a scratch data directory and a quiet log.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace fuzz {

/// A data directory of this process, made once; in memory where the system has
/// one, since every write is synced to the disk.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        auto path = base / ("vortana-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

/// Silences the log for the run (the readers log every damaged input).
inline void Quiet() {
    static const bool once = [] {
        engine::Log::SetConsoleLevel(static_cast<engine::LogLevel>(99));
        return true;
    }();
    (void)once;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
