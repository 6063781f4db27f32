#pragma once
// Pixels of a picture read back from a PNG file (screenshots checked by tests
// and tools).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  ///< 0xAARRGGBB, rows from the top

    /// The pixel under canvas point (x, y) with y up; transparent outside.
    std::uint32_t At(int x, int y) const;
    /// The pixel as a colour.
    Color ColorAt(int x, int y) const;

    /// Reads a PNG (or any format SDL2_image reads); nothing (logged) when unreadable.
    static std::optional<PixelImage> Load(const std::filesystem::path& path);
};

}  // namespace engine
