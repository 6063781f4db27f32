/*
 * Sends the player to a game's store page through OpenLink with the canvas, or back to the main
 * menu.
 */
#include "shell/MyGamesScene.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "ui/MessagePanel.h"

namespace QuorvinGame {

void MyGamesScene::OnExitButton_Clicked() {
    runtime().LoadScene(Vortanas::GameKeys::MAIN_SCENE);
}

void MyGamesScene::OpenURL(const std::string& url) {
    Vortanas::OpenLink(runtime(), runtime().Find("Canvas"), url);
}

}  // namespace QuorvinGame
