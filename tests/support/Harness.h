#pragma once
// Test harness: a runtime with the null backends, a fresh temporary data
// directory, the source tree's assets, a seeded generator and a fixed frame time.
// Everything a player does goes through the input system.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace testing_support {

struct HarnessOptions {
    std::uint64_t seed = 12345;
    float frameTime = 1.0f / 60.0f;
    /// Data directory to use; empty: a fresh temporary one, removed afterwards.
    std::filesystem::path dataDir;
    /// Packaged assets; empty: the source tree's assets.
    std::filesystem::path assetsDir;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    float frameTime() const { return options_.frameTime; }

    /// One frame.
    void Step();
    /// Frames until `seconds` of game time have passed.
    void RunFor(double seconds);
    /// Frames until `condition` holds (checked before each frame) or `timeout` passes.
    bool RunUntil(const std::function<bool()>& condition, double timeout);

    /// Taps the centre of the object at `target` (path or unique name) through the
    /// input system. True when a widget took the click; false also when not found.
    bool Tap(std::string_view target);
    bool TapAt(engine::Vector2 point);
    void Swipe(engine::Vector2 from, engine::Vector2 to, float seconds);
    void Type(const std::string& text);
    void Press(engine::Key key);

    engine::GameObject* Object(std::string_view target);
    template <class T>
    T* Find(std::string_view target) {
        engine::GameObject* o = Object(target);
        return o ? o->GetComponent<T>() : nullptr;
    }

    /// Restarts the runtime on the same data directory (a new run of the game).
    void Restart();

private:
    void Make();
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDir_ = false;
    std::unique_ptr<engine::Runtime> runtime_;
};

/// Path of the source tree's assets directory.
std::filesystem::path AssetsDir();

/// The opacity an object is drawn with: the product of its canvas groups' alphas.
float Opacity(const engine::GameObject& object);

}  // namespace testing_support
