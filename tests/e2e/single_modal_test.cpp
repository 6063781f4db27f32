// Dialogs are modal in the round: nothing under one reacts to taps, swipes or
// typed letters, the back key closes the topmost dialog without stacking, and
// nothing of the screen (the swipe hint above all) is drawn over the dim layer.

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "single_fixture.h"
#include "ui/ModalLayer.h"

namespace single_testing {
namespace {

using Vortanas::MessageKeys;

class SingleModal : public SingleRound {
protected:
    std::string Text(MessageKeys key) { return Vortanas::LanguageManager().GetText(key); }

    /// A right swipe across the lower half of the screen, as a player spins.
    void SwipeRight() { h().Swipe({150, 500}, {950, 520}, 0.25f); }

    std::size_t ActiveDialogs() {
        std::size_t n = 0;
        for (engine::GameObject* dialog : Dialogs()) {
            if (engine::GameObject* panel = dialog->Find("Panel"); panel && panel->activeSelf())
                ++n;
        }
        return n;
    }
};

TEST_F(SingleModal, ADialogTakesTheTapsSwipesAndKeysMeantForWhatIsUnderIt) {
    Start();
    ASSERT_TRUE(h().Tap("ExitButton"));
    ASSERT_EQ(WaitDialog(), Text(MessageKeys::InteruptOrNot));
    EXPECT_TRUE(Vortanas::ModalLayer::IsAnyOpen(runtime()));

    EXPECT_FALSE(h().Tap("SolvePuzzleButton"));
    EXPECT_FALSE(h().Tap("BuyVowelButton"));
    SwipeRight();
    h().Type("Κ");
    h().RunFor(1.0);
    EXPECT_FALSE(Keys()->IsShown()) << "the solving keyboard opened under the dialog";
    EXPECT_FALSE(Wheel()->isRotating) << "the wheel spun under the dialog";
    EXPECT_NEAR(Wheel()->Body()->angularVelocity(), 0, 1e-3);
    EXPECT_EQ(sm().GameState, GameState::TurnWheel);
    EXPECT_EQ(ActiveDialogs(), 1u);

    ASSERT_TRUE(Answer("ButtonC"));  // "Όχι": stay
    EXPECT_FALSE(Vortanas::ModalLayer::IsAnyOpen(runtime()));
    SwipeRight();
    EXPECT_TRUE(h().RunUntil([this] { return Wheel()->isRotating; }, 1))
        << "the same swipe spins the wheel once the dialog is gone";
}

TEST_F(SingleModal, EscapeClosesTheTopmostDialogAndNeverStacksTheSameQuestion) {
    Start();
    h().Press(engine::Key::Escape);  // the exit button: the leave question
    h().Press(engine::Key::Escape);  // the question's "Όχι", even while it slides in
    EXPECT_EQ(Dialogs().size(), 1u) << "a second leave question was stacked";
    h().Press(engine::Key::Escape);  // while it slides out: nothing new opens
    h().RunFor(1.0);
    EXPECT_EQ(ActiveDialogs(), 0u);
    EXPECT_EQ(Dialogs().size(), 0u);
    EXPECT_EQ(SceneName(), Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
    EXPECT_EQ(sm().Spins, 5) << "closing the question by the back key did not leave";
    EXPECT_FALSE(Vortanas::ModalLayer::IsAnyOpen(runtime()));

    // A notice with one button closes by the back key as by "Εντάξει".
    sm().RoundScore = 0;
    ASSERT_TRUE(h().Tap("BuyVowelButton"));
    ASSERT_EQ(WaitDialog(), Text(MessageKeys::YouCanNotBuyVowel2000));
    h().Press(engine::Key::Escape);
    h().RunFor(1.0);
    EXPECT_EQ(Dialogs().size(), 0u);
    EXPECT_EQ(sm().GameState, GameState::TurnWheel);
}

TEST_F(SingleModal, TheSwipeHintIsDrawnUnderTheDimLayerOnEveryWheel) {
    SetTapMode(false);
    for (const char* scene :
         {Vortanas::GameKeys::SINGLE_PLAYER_SCENE, Vortanas::GameKeys::SINGLE_FINAL_WHEEL_SCENE}) {
        SCOPED_TRACE(scene);
        sm().ResetGame();
        sm().Round = 5;
        ASSERT_TRUE(runtime().LoadSceneNow(scene));
        ASSERT_TRUE(h().RunUntil([this] { return h().Object("SwipeIcon") != nullptr; }, 15))
            << "the hint never showed";
        ASSERT_TRUE(h().Tap("ExitButton"));
        h().RunFor(0.5);
        std::ptrdiff_t hand = -1;
        std::ptrdiff_t dim = -1;
        const auto& items = runtime().events().CollectDrawList();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string& name = items[i].graphic->gameObject().name;
            if (name == "SwipeIcon")
                hand = static_cast<std::ptrdiff_t>(i);
            if (name == "ModalLayer" && dim < 0) {
                dim = static_cast<std::ptrdiff_t>(i);
                EXPECT_EQ(items[i].sortingOrder, Vortanas::ModalLayer::SORTING_ORDER);
            }
        }
        ASSERT_GE(hand, 0);
        ASSERT_GE(dim, 0) << "no dialog";
        EXPECT_LT(hand, dim);
        for (std::size_t i = static_cast<std::size_t>(dim); i < items.size(); ++i)
            EXPECT_GE(items[i].sortingOrder, Vortanas::ModalLayer::SORTING_ORDER)
                << items[i].graphic->gameObject().name << " over the dim layer";
    }
}

}  // namespace
}  // namespace single_testing
