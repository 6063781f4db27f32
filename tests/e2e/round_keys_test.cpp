// The round by keyboard: Enter or Space spins (the spin button's spin in tap mode,
// a strong swipe's in swipe mode) only while the player may spin; the back key
// while a solution is typed returns to the round at no cost, and a second one
// asks to leave as before. The round's sound switch is the settings' setting.

#include <cmath>

#include "board/MatrixPanel.h"
#include "core/SoundManager.h"
#include "single_fixture.h"
#include "ui/DisplayUI.h"
#include "ui/LanguageManager.h"

namespace single_testing {
namespace {

using Vortanas::GameKeys;
using Vortanas::MessageKeys;

class RoundKeys : public SingleRound {
protected:
    float Speed() { return std::abs(Wheel()->Body()->angularVelocity()); }
    std::string Text(MessageKeys key) { return Vortanas::LanguageManager::GreekDictionary(key); }
};

TEST_F(RoundKeys, EnterOrSpaceSpinsInBothModes) {
    struct Case {
        const char* name;
        bool tap;
        engine::Key key;
    };
    const Case cases[] = {{"TapEnter", true, engine::Key::Enter},
                          {"TapSpace", true, engine::Key::Space},
                          {"SwipeEnter", false, engine::Key::Enter},
                          {"SwipeSpace", false, engine::Key::Space}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTapMode(c.tap);
        sm().ResetGame();
        Start();
        ASSERT_EQ(Speed(), 0.0f);
        h().Press(c.key);
        EXPECT_FALSE(Wheel()->CanRotate()) << "one spin per key";
        ASSERT_TRUE(h().RunUntil([this] { return Speed() > 100; }, 3));
        // The spin ends on a sector as a tapped or swiped one does.
        EXPECT_TRUE(h().RunUntil(
            [this] { return Keys()->IsShown() || NewestDialog() != nullptr || Speed() == 0; }, 20));
    }
}

TEST_F(RoundKeys, NoKeySpinsWhileTheWheelIsNotOffered) {
    SetTapMode(true);
    Start();
    StopOnAmount();
    ASSERT_TRUE(h().RunUntil([this] { return Keys()->IsShown(); }, 5));
    h().RunFor(0.6);
    const float before = Speed();
    h().Press(engine::Key::Enter);
    h().Press(engine::Key::Space);
    h().RunFor(0.5);
    EXPECT_EQ(Speed(), before);
    EXPECT_TRUE(Keys()->IsShown()) << "the consonant is still to be called";
}

TEST_F(RoundKeys, TheBackKeyWhileSolvingReturnsToTheRoundAtNoCost) {
    sm().Spins = 3;
    Start();
    ASSERT_TRUE(h().Tap("SolvePuzzleButton"));
    ASSERT_TRUE(Press("Κ"));
    ASSERT_TRUE(Board()->EnablePanelBlinking);
    h().Press(engine::Key::Escape);
    EXPECT_EQ(NewestDialog(), nullptr) << "no question to leave";
    ASSERT_TRUE(WaitForWheel(5));
    EXPECT_FALSE(Board()->EnablePanelBlinking);
    for (const Vortanas::MatrixPanel* panel : Board()->Panels)
        EXPECT_TRUE(panel == nullptr || panel->ghostCharacter.empty()) << "the typing is erased";
    EXPECT_EQ(sm().Spins, 3);
    EXPECT_EQ(SceneName(), GameKeys::SINGLE_PLAYER_SCENE);
    // Out of the typing, the back key asks to leave as before.
    h().Press(engine::Key::Escape);
    EXPECT_EQ(WaitDialog(), Text(MessageKeys::InteruptOrNot));
}

TEST_F(RoundKeys, TheRoundScoreShowsEachTileAsItOpens) {
    Start();
    const int amount = StopOnAmount();
    ASSERT_TRUE(Press("Κ"));  // three tiles
    const Vortanas::DisplayUI* display = Controller()->Displays.roundScoreUI;
    std::vector<int> seen;
    ASSERT_TRUE(h().RunUntil(
        [&] {
            EXPECT_EQ(display->Label->text, std::to_string(sm().RoundScore)) << "same frame";
            if (seen.empty() || seen.back() != sm().RoundScore)
                seen.push_back(sm().RoundScore);
            return sm().RoundScore == 3 * amount;
        },
        10));
    EXPECT_EQ(seen, (std::vector<int>{0, amount, 2 * amount, 3 * amount})) << "one tile at a time";
}

TEST_F(RoundKeys, TheRoundsSoundSwitchIsTheSettingsOne) {
    Start();
    ASSERT_FALSE(sound().IsSoundOn()) << "sound starts off";
    for (const bool on : {true, false}) {
        ASSERT_TRUE(h().Tap("Canvas/Sound/SoundToggle"));
        EXPECT_EQ(sound().IsSoundOn(), on);
        EXPECT_EQ(runtime().preferences().GetInt(Vortanas::SoundManager::KEY_SOUND_STATE), on);
    }
}

}  // namespace
}  // namespace single_testing
