/*
 * Returns to the main menu or hands a non-empty address to the runtime's URL opener.
 */
#include "shell/MyGamesScene.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"

namespace QuorvinGame {

void MyGamesScene::OnExitButton_Clicked() {
    runtime().LoadScene(Vortanas::GameKeys::MAIN_SCENE);
}

void MyGamesScene::OpenURL(const std::string& url) {
    if (url.empty())
        return;
    runtime().OpenURL(url);
}

}  // namespace QuorvinGame
