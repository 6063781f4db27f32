/*
 * Runs the game with an offscreen renderer, so that tests can take screenshots. The constructor
 * gives each test an empty data directory and passes one size to both the runtime and the
 * renderer. The run methods advance it in sixtieths of a second, and Save writes the current
 * picture.
 */
#include "support/Offscreen.h"

#include <algorithm>
#include <cstdlib>

#include "core/GameIdentity.h"
#include "engine/render/Backends.h"
#include "support/Harness.h"
#include "support/ProcessTag.h"

namespace testing_support {

OffscreenTest::OffscreenTest(const std::string& dirPrefix, int width, int height) {
    // One flat folder per test and process: tests run side by side, and under node
    // every process has the same pid.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    // Names of parameterised tests contain slashes, which would nest folders: "A/B.C/0" becomes
    // "A-B.C-0".
    std::replace(name.begin(), name.end(), '/', '-');
    dataDir = std::filesystem::temp_directory_path() /
              (dirPrefix + name + "-" + testsupport::ProcessTag());
    std::filesystem::remove_all(dataDir);
    engine::RuntimeConfig config = Vortanas::GameRuntimeConfig();
    config.dataDir = dataDir;
    config.assetsDir = AssetsDir();
    config.screenWidth = width;
    config.screenHeight = height;
    engine::RenderSettings settings;
    settings.assetsDir = config.assetsDir;
    settings.width = width;
    settings.height = height;
    runtime = std::make_unique<engine::Runtime>(config, engine::MakeOffscreenRenderer(settings));
}

OffscreenTest::~OffscreenTest() {
    // Ends the runtime before its directory is removed; the error code keeps a failed removal from
    // throwing in a destructor.
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void OffscreenTest::RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60)
        runtime->Frame(1.0f / 60);
}

bool OffscreenTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (condition())
            return true;
        runtime->Frame(1.0f / 60);
    }
    // The last frame may have met the condition, so it is tested once more.
    return condition();
}

bool OffscreenTest::Save(const std::string& name) {
    // When frames are not drawn as they run, the picture has to be drawn before it is saved.
    if (!runtime->drawEveryFrame)
        runtime->DrawNow();
    const auto built = std::filesystem::path(VORTANA_BINARY_DIR) / name;
    bool ok = runtime->renderer().SaveScreenshot(built);
    if (const char* dir = std::getenv("VORTANA_SCREENSHOT_DIR"); dir && *dir)
        ok = runtime->renderer().SaveScreenshot(std::filesystem::path(dir) / name) && ok;
    // file_size throws for a missing file, so it is asked only after a successful save.
    return ok && std::filesystem::file_size(built) > 0;
}

std::string TextSizeName(Vortanas::TextSize size) {
    switch (size) {
        case Vortanas::TextSize::Large:
            return "Large";
        case Vortanas::TextSize::Largest:
            return "Largest";
        case Vortanas::TextSize::Normal:
            break;
    }
    return "Normal";
}

}  // namespace testing_support
