// The how-to-play pages (offered once after consent, stepped forward and back by
// buttons, keys and swipes, opened on its page from each mode's first screen) and
// the statistics screen on an empty install and on a damaged statistics file.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "daypuzzle/DayPuzzleRecords.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/shell_menu_fixture.h"
#include "help/HowToPlay.h"
#include "profiles/GameProfiles.h"
#include "shell/MainSceneScript.h"
#include "shell/StatisticsScene.h"
#include "ui/Statistics.h"

namespace {

using shell_menu::MenuFixture;
using Vortanas::GameKeys;
using Vortanas::HowToPlay;
using Vortanas::Statistics;

class ComebackScreens : public MenuFixture {
protected:
    // Null while no panel exists. The tests take that as the sign that the help is closed.
    HowToPlay* Help() {
        return harness.Find<HowToPlay>(std::string("Canvas/") + HowToPlay::PANEL_NAME);
    }
    // False both for an object that does not exist and for one that is inactive, itself or through
    // a parent. Where the difference matters, the tests compare harness.Object with nullptr
    // instead.
    bool Shown(std::string_view target) {
        engine::GameObject* object = harness.Object(target);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string Label(std::string_view target) {
        auto* text = harness.Find<engine::Text>(target);
        return text != nullptr ? text->text : "<none>";
    }
};

TEST_F(ComebackScreens, TheHelpIsOfferedOnceAfterConsentAndStepsForwardAndBack) {
    AnswerConsent();
    Open(GameKeys::MAIN_SCENE);
    ASSERT_TRUE(Shown("HowToPlayOffer"));
    EXPECT_FALSE(Shown("Tagline"));
    EXPECT_EQ(Help(), nullptr) << "offered, not imposed";
    ASSERT_TRUE(harness.Tap("HowToPlayOffer"));
    harness.Step();
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentPage(), 0);
    EXPECT_TRUE(Shown("Page0"));
    // The label counts from 1 while CurrentPage counts from 0. The 6 is written out here, as are
    // Page5 and Page4 below, so a change of HELP_PAGE_COUNT means changing these lines too.
    EXPECT_EQ(Label("PageLabel"), "1 / 6");
    EXPECT_FALSE(Shown("HowToPlayOffer"));
    EXPECT_TRUE(Shown("Tagline"));

    // Forward past the end stays on the last page, then back by key and by swipe.
    for (int i = 0; i < Vortanas::HELP_PAGE_COUNT + 1; ++i) {
        // With six pages the loop taps seven times: five taps lead from page 0 to page 5, and the
        // last two must change nothing.
        ASSERT_TRUE(harness.Tap("NextButton"));
        harness.Step();
    }
    EXPECT_EQ(Help()->CurrentPage(), Vortanas::HELP_PAGE_COUNT - 1);
    EXPECT_TRUE(Shown("Page5"));
    EXPECT_FALSE(Shown("Page4"));
    harness.Press(engine::Key::Left);
    harness.Step();
    EXPECT_EQ(Help()->CurrentPage(), 4);
    // A swipe towards larger x goes back one page, 4 to 3; the opposite swipe goes forward.
    harness.Swipe({300, 1200}, {800, 1200}, 0.2f);
    harness.Step();
    EXPECT_EQ(Help()->CurrentPage(), 3);
    // The swipe and the key each count as one page, 3 to 4 to 5, although the test checks only the
    // sum.
    harness.Swipe({800, 1200}, {300, 1200}, 0.2f);
    harness.Press(engine::Key::Right);
    harness.Step();
    EXPECT_EQ(Help()->CurrentPage(), 5);
    // The final round's lamps light their letters as the page plays.
    ASSERT_TRUE(harness.Tap("PreviousButton"));
    harness.Step();
    ASSERT_TRUE(harness.Tap("PreviousButton"));
    // Two taps back from page 5 lead to page 3, whose picture then gets time to play until its
    // lamp shows a letter.
    harness.RunFor(5);
    EXPECT_EQ(Label("Canvas/HowToPlayPanel/Panel/Page3/Picture/Lamp4/Text"), "Α");

    // Escape closes it like its close button; the menu answers again.
    harness.Press(engine::Key::Escape);
    harness.Step();
    harness.Step();
    EXPECT_EQ(Help(), nullptr);
    EXPECT_EQ(Current(), GameKeys::MAIN_SCENE);

    // A second Preferences object on the data directory, not the runtime's own, so the check sees
    // what was saved and not just what is in memory. The default 0 makes a missing key fail.
    engine::Preferences disk(runtime().dataDirectory());
    EXPECT_EQ(disk.GetInt(Vortanas::MainSceneScript::HowToPlayKey, 0), 1);
    // Leaving for another scene and returning opens the main scene anew, now with the stored 1, so
    // the tagline shows and the offer does not.
    Open(GameKeys::SETTINGS_SCENE);
    Open(GameKeys::MAIN_SCENE);
    EXPECT_FALSE(Shown("HowToPlayOffer"));
    EXPECT_TRUE(Shown("Tagline"));
    // The permanent button does not depend on the stored key and starts again at the first page.
    ASSERT_TRUE(harness.Tap("HowToPlayButton"));
    harness.Step();
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentPage(), 0);
}

TEST_F(ComebackScreens, UnansweredConsentOffersNoHelpYet) {
    Open(GameKeys::MAIN_SCENE);
    EXPECT_FALSE(Shown("HowToPlayOffer"));
    // The key must stay unwritten: a value stored now would use up the single offer before the
    // player has answered the consent question.
    EXPECT_FALSE(runtime().preferences().HasKey(Vortanas::MainSceneScript::HowToPlayKey));
}

// One row of the parameterised test: the scene to open and the page its help button must lead to.
struct ModeHelpCase {
    const char* scene;
    Vortanas::HelpPage page;
};

class ModeHelp : public ComebackScreens, public ::testing::WithParamInterface<ModeHelpCase> {};

TEST_P(ModeHelp, TheQuestionMarkOfTheModesFirstScreenOpensItsPage) {
    AnswerConsent();
    // Marks the offer as already made, and the profile is saved before Open so that it is on disk
    // when the scene loads.
    runtime().preferences().SetInt(Vortanas::MainSceneScript::HowToPlayKey, 1);
    Vortanas::GameProfiles profiles;
    profiles.MainProfile = {"Μαρία", 3};
    ASSERT_TRUE(profiles.Save(runtime().dataDirectory()));
    Open(GetParam().scene);
    harness.RunFor(1);
    ASSERT_TRUE(harness.Tap("HelpButton"));
    harness.Step();
    ASSERT_NE(Help(), nullptr);
    // The enumerators of HelpPage double as page indexes, so their order must match the order of
    // the pages.
    EXPECT_EQ(Help()->CurrentPage(), static_cast<int>(GetParam().page));
    ASSERT_TRUE(harness.Tap("CloseHelpButton"));
    harness.Step();
    harness.Step();
    EXPECT_EQ(Help(), nullptr);
    EXPECT_EQ(Current(), GetParam().scene) << "the screen stays as it was";
}

// Each row runs as a test of its own; another mode is covered by adding a row.
INSTANTIATE_TEST_SUITE_P(Modes, ModeHelp,
                         ::testing::Values(ModeHelpCase{GameKeys::SELECT_PLAYERS_SCENE,
                                                        Vortanas::HelpPage::Family},
                                           ModeHelpCase{GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE,
                                                        Vortanas::HelpPage::Tournaments}));

TEST_F(ComebackScreens, AnEmptyInstallShowsZerosAndWhatToPlay) {
    AnswerConsent();
    runtime().preferences().SetInt(Vortanas::MainSceneScript::HowToPlayKey, 1);
    Open(GameKeys::MAIN_SCENE);
    // Taken before the screen opens, so the log check further down looks only at lines written
    // from here on.
    const std::size_t since = engine::Log::NextSerial();
    ASSERT_TRUE(harness.Tap("StatisticsButton"));
    ASSERT_TRUE(ReachScene(Vortanas::STATISTICS_SCENE));
    harness.Step();
    EXPECT_EQ(Label("Canvas/Background/Page0/Rows/Row0/Value"), "0");
    EXPECT_EQ(Label("Canvas/Background/Page0/Rows/Row2/Value"), "—");
    EXPECT_NE(Label("Canvas/Background/Page0/Chart/Empty").find("ΕΝΑΣ ΠΑΙΚΤΗΣ"), std::string::npos);
    // Stricter than Shown: with no data the bar must not exist at all, not just be hidden.
    EXPECT_EQ(harness.Object("Canvas/Background/Page0/Chart/Bar0"), nullptr);
    ASSERT_TRUE(harness.Tap("Tab1"));
    harness.Step();
    EXPECT_TRUE(Shown("Page1"));
    EXPECT_FALSE(Shown("Page0"));
    EXPECT_NE(Label("Canvas/Background/Page1/Chart/Empty").find("ΟΙΚΟΓΕΝΕΙΑΚΟ"), std::string::npos);
    // The arrow key moves between tabs as a tap does, here from Page1 to Page2.
    harness.Press(engine::Key::Right);
    harness.Step();
    EXPECT_TRUE(Shown("Page2"));
    EXPECT_NE(Label("Canvas/Background/Page2/Chart/Empty").find("ΤΟΥΡΝΟΥΑ"), std::string::npos);
    // Looking at the statistics must not create the file, and its absence on a new install is
    // normal, so the log must not mention it.
    EXPECT_FALSE(runtime().dataDirectory().Exists(Statistics::FILE_NAME));
    EXPECT_FALSE(engine::Log::Contains(Statistics::FILE_NAME, since));

    harness.Press(engine::Key::Escape);
    EXPECT_TRUE(ReachScene(GameKeys::MAIN_SCENE));
}

TEST_F(ComebackScreens, TheDayTabChartsTheStreakOfTheLastNinetyDays) {
    using Vortanas::DayOutcome;
    // The number itself does not matter, since each record and each bar is placed relative to it.
    constexpr int kToday = 20'000;
    Vortanas::DayPuzzleRecords records;
    // Solved 92 to 88 days ago (a streak that runs into the chart), then a gap,
    // solved 3 and 2 days ago, failed yesterday; today still open.
    for (const auto& [ago, outcome] :
         {std::pair{92, DayOutcome::Solved}, std::pair{91, DayOutcome::Solved},
          std::pair{90, DayOutcome::Solved}, std::pair{89, DayOutcome::Solved},
          std::pair{88, DayOutcome::Solved}, std::pair{3, DayOutcome::Solved},
          std::pair{2, DayOutcome::Solved}, std::pair{1, DayOutcome::Failed}}) {
        Vortanas::DayResult day;
        day.Day = kToday - ago;
        day.Outcome = outcome;
        records.Put(day);
    }
    // Records and date are both in place before the scene opens, because the screen is checked
    // without reopening it.
    ASSERT_TRUE(records.Save(runtime().dataDirectory()));
    runtime().SetToday(kToday);
    Open(Vortanas::STATISTICS_SCENE);
    ASSERT_TRUE(harness.Tap("Tab4"));
    harness.Step();
    EXPECT_TRUE(Shown("Page4"));
    EXPECT_EQ(Label("Canvas/Background/Page4/Rows/Row0/Value"), "0");  // failed yesterday
    // The longest run is the five days from 92 to 88 days ago. The 7 below equals the solved days,
    // 5 + 2, and the 8 adds the failed one.
    EXPECT_EQ(Label("Canvas/Background/Page4/Rows/Row1/Value"), "5");
    EXPECT_EQ(Label("Canvas/Background/Page4/Rows/Row2/Value"), "7");
    EXPECT_EQ(Label("Canvas/Background/Page4/Rows/Row3/Value"), "8");
    // Gives -1 for a missing bar, so the check that today's bar is higher than 0 also proves that
    // it exists.
    const auto height = [this](int bar) {
        engine::GameObject* shape =
            harness.Object("Canvas/Background/Page4/Chart/Bar" + std::to_string(bar));
        return shape != nullptr ? shape->transform.size.y : -1.0f;
    };
    // Bar n stands for the day 89 - n days ago: bar 0 is 89 days ago, bar 89 is today. Today's
    // streak is 0, yet its bar must still have some height.
    ASSERT_GT(height(89), 0) << "one bar a day, today's last";
    EXPECT_EQ(harness.Object("Canvas/Background/Page4/Chart/Bar90"), nullptr);
    EXPECT_GT(height(1), height(0)) << "88 days ago: the fifth day of the streak";
    // Bar 0 is the fourth day of a streak that began 92 days ago, and bar 1 the fifth. Counting
    // only from the chart's left edge would give 1 and 2, a ratio of 0.5 instead of 0.8.
    EXPECT_NEAR(height(0) / height(1), 4.0f / 5.0f, 0.01f) << "the streak ran in from before";
    EXPECT_LT(height(2), height(0)) << "the gap ends the streak";
    EXPECT_GT(height(87), height(2)) << "solved two days ago";
    EXPECT_LT(height(88), height(87)) << "failed yesterday";
}

TEST_F(ComebackScreens, ADamagedFileIsSetAsideAndTheScreenStartsFromZero) {
    // The text is valid JSON, but a count holds a string, so the damage shows only when the value
    // is read as a number.
    ASSERT_TRUE(runtime().dataDirectory().WriteAllText(Statistics::FILE_NAME,
                                                       R"({"Single":{"GamesPlayed":"many"}})"));
    const std::size_t since = engine::Log::NextSerial();
    Open(Vortanas::STATISTICS_SCENE);
    EXPECT_EQ(Label("Canvas/Background/Page0/Rows/Row0/Value"), "0");
    EXPECT_TRUE(engine::Log::Contains(Statistics::FILE_NAME, since));
    EXPECT_TRUE(runtime().dataDirectory().Exists(Statistics::DAMAGED_FILE_NAME));
    // The damaged content survives under the other name, and the normal name is free again for a
    // new file.
    EXPECT_FALSE(runtime().dataDirectory().Exists(Statistics::FILE_NAME));
}

}  // namespace
