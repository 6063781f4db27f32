#pragma once
// The controller of the first screen: shows the version and, 0.5 s later, opens
// NextScene.

#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace Vortanas {

class StartUpLoadingScene : public engine::Component {
public:
    /// Seconds the start-up screen stays before NextScene is loaded.
    static constexpr float START_DELAY = 0.5f;

    engine::Text* VersionLabel = nullptr;  ///< set by the scene
    std::string NextScene;                 ///< empty: stay on this screen

protected:
    void Start() override;

private:
    engine::Routine ILoadNext();
};

}  // namespace Vortanas
