// Every screen outside the rounds goes back by one control: the rounds' red "✕"
// at the top left, the back key's target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MyGamesScene.h"
#include "support/Harness.h"
#include "ui/Style.h"

namespace {

using Vortanas::GameKeys;
namespace ui_style = Vortanas::ui_style;

// Loads nine screens in turn in one running game and looks for the exit control on each. It
// collects the back buttons from the whole object tree, drops the hidden ones and those of inner
// panels, and expects one to remain. That one is then compared with the shared style constants for
// place, size and colour, and its text is checked.
TEST(BackControl, EveryScreenHasTheSameExitButtonInTheSamePlace) {
    testing_support::Harness harness;
    Vortanas::Game game(harness.runtime());
    const float h = static_cast<float>(harness.runtime().ScreenHeight());
    for (const char* scene :
         {GameKeys::SETTINGS_SCENE, QuorvinGame::MY_GAMES_SCENE, GameKeys::PRESENTS_SCENE,
          GameKeys::TROPHY_ROOM_SCENE, GameKeys::BOOSTERS_SCENE, GameKeys::SELECT_PLAYERS_SCENE,
          GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE, GameKeys::TOURNAMENT_SELECTION_SCENE,
          GameKeys::TOURNAMENT_PROGRAM_SCENE}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(harness.runtime().LoadSceneNow(scene));
        harness.Step();
        std::vector<engine::BackButton*> backs;
        for (const auto& root : harness.runtime().currentScene()->roots())
            root->GetComponentsInChildren(backs);
        std::vector<engine::BackButton*> shown;
        for (engine::BackButton* back : backs) {
            // The candidates' panel and a dialog have a back of their own.
            const std::string path = back->gameObject().Path();
            // The slashes on both sides make this match objects below one named Dialog, not names
            // that merely contain the word.
            if (back->isActiveAndEnabled() && back->gameObject().name != "BackButton" &&
                path.find("/Dialog/") == std::string::npos)
                shown.push_back(back);
        }
        // Must stop here on a miss, since shown[0] is read next; a second visible button fails
        // too.
        ASSERT_EQ(shown.size(), 1u);
        const engine::GameObject& exit = shown[0]->gameObject();
        const engine::Rect r = exit.transform.WorldRect();
        EXPECT_NEAR(r.Center().x, ui_style::kExitInset, 1);
        // y grows upwards, so the top edge is at h and the centre lies kExitInset below it.
        EXPECT_NEAR(r.Center().y, h - ui_style::kExitInset, 1);
        EXPECT_NEAR(r.w, ui_style::kExitSize, 1);
        EXPECT_EQ(exit.GetComponent<engine::Image>()->color, ui_style::kExitRed);
        EXPECT_EQ(exit.Find("Text")->GetComponent<engine::Text>()->text, "✕");
    }
}

}  // namespace
