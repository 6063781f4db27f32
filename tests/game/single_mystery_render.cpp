// Offscreen pictures of the mystery cards: the dealt panel, the turned cards and a
// sheet of the back and the ten faces. Every card sprite must rasterise. The PNGs
// go to the build directory, and also to $VORTANA_SCREENSHOT_DIR when it is set.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/MyMysteryCards.h"
#include "round/MysteryCardsPanel.h"
#include "support/Offscreen.h"
#include "ui/Style.h"

namespace {

// The back comes first and the faces follow in the order of their card type, 0 to 9, so the list
// holds eleven names. The aspect check and the sheet both walk it in this order.
std::vector<std::string> CardSprites() {
    std::vector<std::string> names{MyMysteryCards::BACK_SPRITE};
    for (int i = 0; i <= 9; ++i)
        names.push_back(MyMysteryCards::FaceSprite(MysteryCardType(i)));
    return names;
}

class MysteryRenderTest : public testing_support::OffscreenTest {
protected:
    MysteryRenderTest() : OffscreenTest("vortana-render-") {
        runtime->drawEveryFrame = false;
        // The pivot at (0, 0) makes positions on the canvas count from its corner, which the
        // coordinates of the sheet rely on.
        runtime->RegisterScene("MysteryRenderScene", [](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
        });
        runtime->LoadSceneNow("MysteryRenderScene");
    }
};

TEST_F(MysteryRenderTest, EveryCardSpriteRasterisesAsAPortraitCard) {
    ASSERT_TRUE(runtime->renderer().Draws());
    for (const std::string& name : CardSprites()) {
        // 5 / 7 is about 0.714, so an aspect from roughly 0.704 to 0.724 passes.
        EXPECT_NEAR(runtime->renderer().SpriteAspect(name), 5.0f / 7.0f, 0.01f) << name;
    }
}

TEST_F(MysteryRenderTest, DealtAndTurnedPanel) {
    MyMysteryCards* panel = Vortanas::CreateMysteryCards(
        *runtime, Vortanas::MysteryCardsPanelTemplate(nullptr), runtime->Find("Canvas"));
    ASSERT_NE(panel, nullptr);
    panel->Show();
    RunFor(2.6);
    EXPECT_TRUE(Save("mystery_dealt.png"));
    panel->OnMysteryCard_Clicked(2);
    // The first two pictures bracket the click: this one falls 0.35 seconds into the turn, the
    // last one 1.65 seconds after the click.
    RunFor(0.35);
    EXPECT_TRUE(Save("mystery_turning.png"));
    RunFor(1.3);
    EXPECT_TRUE(Save("mystery_turned.png"));
}

TEST_F(MysteryRenderTest, SheetOfTheBackAndTheFaces) {
    using namespace Vortanas::ui_style;
    engine::GameObject* canvas = runtime->Find("Canvas");
    const std::vector<std::string> names = CardSprites();
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::Image& card = AddImage(*canvas, names[i], {300, 420}, engine::Color::White());
        card.sprite = names[i];
        // Three columns at x 200, 540 and 880, with rows going down from y 1660 in steps of 470.
        // The last face has index 10, so it lands in column 1 of row 3, at (540, 250).
        const float x = 200 + 340 * static_cast<float>(i % 3);
        const float y = 1660 - 470 * static_cast<float>(i / 3);
        card.transform().localPosition = {x, y, 0};
        engine::Text& label =
            AddText(*canvas, names[i] + "Label", names[i], {320, 40}, 30, engine::Color::White());
        // 230 is half the card's height of 420 plus 20, which puts the name just under its card
        // and above the next row.
        label.transform().localPosition = {x, y - 230, 0};
    }
    RunFor(0.05);
    EXPECT_TRUE(Save("mystery_faces.png"));
}

}  // namespace
