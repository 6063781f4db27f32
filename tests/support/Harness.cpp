/*
 * Owns a game runtime for tests and drives it frame by frame. The constructor settles the data
 * directory and seeds the generator, then Make builds the runtime from the game's own
 * configuration. Restart repeats only Make, so saved files persist and the generator is not seeded
 * again. RunFor and RunUntil loop over Step, and the input methods hand the runtime and the frame
 * time to the engine's input functions.
 */
#include "support/Harness.h"

#include <atomic>

#include "core/GameIdentity.h"
#include "engine/Random.h"
#include "engine/automation/InputScript.h"
#include "engine/ui/Graphic.h"
#include "support/ProcessTag.h"

namespace testing_support {

float Opacity(const engine::GameObject& object) {
    float opacity = 1;
    // Starts with the object itself: a group of 0.5 inside another of 0.5 gives 0.25, and no group
    // at all gives 1.
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<engine::CanvasGroup>())
            opacity *= group->alpha;
    }
    return opacity;
}

std::filesystem::path AssetsDir() {
    return VORTANA_TEST_ASSETS_DIR;
}

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        static std::atomic<int> counter{0};
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("vortana-test-" + testsupport::ProcessTag() + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir_);
        ownsDir_ = true;
    } else {
        dataDir_ = options_.dataDir;
    }
    engine::Random::Seed(options_.seed);
    Make();
}

Harness::~Harness() {
    // The runtime goes before its directory, which it may still be using.
    runtime_.reset();
    if (ownsDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::Make() {
    engine::RuntimeConfig config = Vortanas::GameRuntimeConfig();
    config.dataDir = dataDir_;
    config.assetsDir = options_.assetsDir.empty() ? AssetsDir() : options_.assetsDir;
    runtime_ = std::make_unique<engine::Runtime>(config);
}

void Harness::Restart() {
    // Destroyed first, because the assignment in Make would build the new runtime while the old
    // one still held the directory.
    runtime_.reset();
    Make();
}

void Harness::Step() {
    runtime_->Frame(options_.frameTime);
}

void Harness::RunFor(double seconds) {
    // The epsilon keeps rounding in the summed frame times from costing an extra frame.
    const double end = runtime_->clock().time + seconds - engine::Clock::kEpsilon;
    while (runtime_->clock().time < end)
        Step();
}

bool Harness::RunUntil(const std::function<bool()>& condition, double timeout) {
    const double end = runtime_->clock().time + timeout;
    while (!condition()) {
        if (runtime_->clock().time >= end)
            return false;
        Step();
    }
    return true;
}

engine::GameObject* Harness::Object(std::string_view target) {
    return engine::FindTarget(*runtime_, target);
}

bool Harness::Tap(std::string_view target) {
    engine::GameObject* o = Object(target);
    if (!o)
        return false;
    return TapAt(engine::CenterOf(*o));
}

bool Harness::TapAt(engine::Vector2 point) {
    return engine::TapAt(*runtime_, point, options_.frameTime);
}

void Harness::Swipe(engine::Vector2 from, engine::Vector2 to, float seconds) {
    engine::Swipe(*runtime_, from, to, seconds, options_.frameTime);
}

void Harness::Type(const std::string& text) {
    engine::TypeText(*runtime_, text, options_.frameTime);
}

void Harness::Press(engine::Key key) {
    engine::PressKey(*runtime_, key, options_.frameTime);
}

}  // namespace testing_support
