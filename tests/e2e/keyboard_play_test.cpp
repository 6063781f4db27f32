// A game played with the keyboard only: the consent question, the main menu, the
// new-or-continue question and a question in the round, all without the pointer;
// and a whole round from the menu to the boosters screen: spins by Enter, letters
// typed, the side buttons reached with Tab.

#include "ads/AdsManager.h"
#include "board/MatrixPanel.h"
#include "engine/ui/KeyboardFocus.h"
#include "single_fixture.h"

namespace single_testing {
namespace {

using engine::Key;

class KeyboardPlay : public SingleRound {
protected:
    std::string Focused() {
        const engine::Selectable* w = runtime().keyboardFocus().focused();
        return w ? w->gameObject().name : "-";
    }
    /// Presses `key` until `name` has the focus (at most `tries` times).
    bool MoveTo(const std::string& name, Key key = Key::Tab, int tries = 12) {
        for (int i = 0; i < tries && Focused() != name; ++i)
            h().Press(key);
        return Focused() == name;
    }
    void WriteSave() {
        Vortanas::SinglePlayerData saved(runtime().preferences(), runtime().dataDirectory());
        saved.Round = 3;
        saved.CurrentScene = Vortanas::GameKeys::SINGLE_PLAYER_SCENE;
        ASSERT_TRUE(saved.SaveToFile());
    }
};

TEST_F(KeyboardPlay, FromTheMenuIntoARoundWithKeysOnly) {
    WriteSave();
    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::GameKeys::MAIN_SCENE));
    h().RunFor(0.2);
    ASSERT_NE(runtime().Find("Canvas/PrivacyPolicyPanel"), nullptr);

    // The consent question keeps the focus to itself.
    h().Press(Key::Tab);
    EXPECT_TRUE(runtime().keyboardFocus().visible());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(Focused(), "PlaySingleButton");
        h().Press(Key::Tab);
    }
    ASSERT_TRUE(MoveTo("AgreeButton", Key::Right));
    h().Press(Key::Enter);
    h().Step();
    EXPECT_EQ(MyUtilities::AdsManager::ReadUserConsent(runtime().preferences()),
              MyUtilities::UserConsent::Yes);

    // The menu: the focus starts on "ΕΝΑΣ ΠΑΙΚΤΗΣ"; the arrows walk the buttons.
    h().Step();
    EXPECT_EQ(Focused(), "PlaySingleButton");
    h().Press(Key::Down);
    EXPECT_NE(Focused(), "PlaySingleButton");
    h().Press(Key::Up);
    ASSERT_EQ(Focused(), "PlaySingleButton");
    h().Press(Key::Space);

    // The saved game: "Συνέχεια" is the default; the left arrow and Enter take "Νέο".
    ASSERT_FALSE(WaitDialog().empty());
    EXPECT_EQ(Focused(), "ButtonC");
    h().Press(Key::Left);
    EXPECT_EQ(Focused(), "ButtonA");
    h().Press(Key::Enter);
    ASSERT_TRUE(WaitForWheel(20)) << "the round never started";
    EXPECT_EQ(sm().Round, 1) << "a new game starts at the first round";

    // In the round a question is answered by keys too: Escape asks, → "Όχι", Enter.
    h().Press(Key::Escape);
    ASSERT_FALSE(WaitDialog().empty());
    h().Press(Key::Right);
    EXPECT_EQ(Focused(), "ButtonC");
    h().Press(Key::Enter);
    h().RunFor(1.0);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(SceneName(), Vortanas::GameKeys::SINGLE_PLAYER_SCENE);
}

TEST_F(KeyboardPlay, FromTheMenuToTheBoostersWithKeysOnly) {
    ASSERT_TRUE(runtime().LoadSceneNow(Vortanas::GameKeys::MAIN_SCENE));
    h().RunFor(0.2);
    ASSERT_TRUE(MoveTo("AgreeButton", Key::Right));
    h().Press(Key::Enter);
    h().RunFor(0.2);
    h().Press(Key::Enter);  // "ΕΝΑΣ ΠΑΙΚΤΗΣ", the menu's default
    ASSERT_TRUE(WaitForWheel(20)) << "the round never started";

    // Spins and consonants until a vowel can be paid.
    const std::vector<std::string> consonants{"κ", "σ", "ρ"};
    std::size_t called = 0;
    int spins = 0;
    const double end = runtime().clock().time + 300;
    while (sm().RoundScore < 2000 && runtime().clock().time < end) {
        ASSERT_LT(called, consonants.size()) << "the consonants ran out first";
        if (!Dialogs().empty()) {
            WaitDialog();
            h().Press(Key::Enter);
            h().RunFor(0.5);
        } else if (Keys()->IsShown() &&
                   Keys()->keyboardType == Vortanas::KeyboardType::Consonants) {
            h().RunFor(0.6);
            h().Type(consonants[called++]);
            h().RunFor(0.2);
        } else if (WaitForWheel(0)) {
            h().Press(spins++ % 2 == 0 ? Key::Enter : Key::Space);
            EXPECT_FALSE(Wheel()->CanRotate()) << "the key spun the wheel";
            h().RunFor(0.2);
        } else {
            h().Step();
        }
    }
    ASSERT_GE(sm().RoundScore, 2000);
    ASSERT_TRUE(WaitForWheel());
    EXPECT_EQ(Focused(), "-") << "no ring before Tab";

    // Tab brings the ring to the side buttons; Enter presses the one it is on.
    ASSERT_TRUE(MoveTo("BuyVowelButton", Key::Tab, 20));
    EXPECT_TRUE(runtime().keyboardFocus().visible());
    const int before = sm().RoundScore;
    h().Press(Key::Enter);
    EXPECT_EQ(Focused(), "-") << "the ring goes with the press";
    ASSERT_TRUE(h().RunUntil([this] { return Keys()->IsShown(); }, 5));
    h().RunFor(0.6);
    h().Type("α");
    ASSERT_TRUE(h().RunUntil([&] { return sm().RoundScore == before - 2000; }, 5));
    ASSERT_TRUE(WaitForWheel());

    ASSERT_TRUE(MoveTo("SolvePuzzleButton", Key::Tab, 20));
    h().Press(Key::Space);
    ASSERT_TRUE(h().RunUntil([this] { return Keys()->IsShown(); }, 5));
    h().RunFor(0.6);
    for (const Vortanas::MatrixPanel* panel : Board()->Panels) {
        if (panel != nullptr && !panel->character.empty() &&
            panel->panelState != Vortanas::PanelState::Locked) {
            h().Type(panel->character);
            h().RunFor(0.1);
        }
    }
    ASSERT_FALSE(WaitDialog().empty()) << "the solve is told";
    h().Press(Key::Enter);
    ASSERT_TRUE(
        h().RunUntil([this] { return SceneName() == Vortanas::GameKeys::BOOSTERS_SCENE; }, 20));
    EXPECT_EQ(sm().Round, 2);
}

}  // namespace
}  // namespace single_testing
