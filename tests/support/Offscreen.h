#pragma once
// Fixture base for offscreen pictures: a runtime drawing into an image, on a fresh
// temporary data directory and the source tree's assets. The directory is removed
// after the runtime; members of a derived fixture are destroyed before both.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "ui/Accessibility.h"

namespace testing_support {

class OffscreenTest : public ::testing::Test {
protected:
    /// The data directory is `dirPrefix` followed by the running test's suite and name
    /// and the process, under the temporary directory; the screen and the image are `width` ×
    /// `height`.
    explicit OffscreenTest(const std::string& dirPrefix, int width = 1080, int height = 1920);
    ~OffscreenTest() override;

    /// Frames of 1/60 s until `seconds` have passed.
    void RunFor(double seconds);
    /// Frames of 1/60 s until `condition` holds (checked before each) or `seconds`
    /// have passed; whether it held.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Saves the current picture (drawn first when the runtime does not draw every
    /// frame) under `name` in the build directory, and also in $VORTANA_SCREENSHOT_DIR
    /// when it is set. True when every copy was written.
    bool Save(const std::string& name);

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Runtime> runtime;
};

/// A text size's name in a parameterized test's name.
std::string TextSizeName(Vortanas::TextSize size);

}  // namespace testing_support
