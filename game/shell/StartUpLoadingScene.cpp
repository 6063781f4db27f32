/*
 * Puts the runtime's version in the label, then waits in a coroutine before opening NextScene; an
 * empty name starts no coroutine.
 */
#include "shell/StartUpLoadingScene.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"

namespace Vortanas {

void StartUpLoadingScene::Start() {
    if (VersionLabel != nullptr)
        VersionLabel->text = "v" + runtime().version();
    if (!NextScene.empty())
        StartCoroutine(ILoadNext());
}

engine::Routine StartUpLoadingScene::ILoadNext() {
    co_await engine::WaitSeconds{START_DELAY};
    runtime().LoadScene(NextScene);
}

}  // namespace Vortanas
