// A game played with the keyboard only: the consent question, the main menu, the
// new-or-continue question and a question in the round, all without the pointer.

#include "ads/AdsManager.h"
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

}  // namespace
}  // namespace single_testing
