// The automation driver's command parser: each input line gets one JSON answer.
// The renderer is the null one, so no screenshot is ever written.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/render/Backends.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    static std::unique_ptr<engine::Runtime> runtime = [] {
        engine::RuntimeConfig config;
        config.dataDir = fuzz::ScratchDir();
        auto made = std::make_unique<engine::Runtime>(config, engine::MakeNullRenderer());
        made->RegisterScene("Empty", [](engine::Scene& scene) { scene.CreateObject("Canvas"); });
        made->LoadSceneNow("Empty");
        return made;
    }();
    engine::AutomationDriver driver(*runtime);
    const std::string answer = driver.Handle(fuzz::Text(data, size));
    const auto parsed = engine::json::Parse(answer);
    if (!parsed || !parsed->is_object() || !parsed->contains("ok"))
        std::abort();
    return 0;
}
