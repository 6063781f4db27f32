// Every control of every screen can be hit by a finger on a 360 × 640 portrait
// phone: the area that takes its taps holds a square of 44 CSS pixels around its
// centre (kept on the screen). Screens are walked as a player reaches them, with
// their panels, dialogs and keyboards open.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "ads/AdsManager.h"
#include "board/Keyboard.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "family/FamilyGameData.h"
#include "help/HowToPlay.h"
#include "profiles/GameProfiles.h"
#include "support/Harness.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentWinnerPanel.h"
#include "tournament/TurnamentProgramScene.h"
#include "ui/Style.h"
#include "wheels/WheelTurnManager.h"

namespace {

using Vortanas::GameKeys;
namespace style = Vortanas::ui_style;
using testing_support::Opacity;

/// The phone: 360 × 640 CSS pixels, the canvas letterboxed into it.
constexpr float kPhoneWidth = 360;
constexpr float kPhoneHeight = 640;

// A human player whose avatar carries the given name and picture number.
Vortanas::FamilyPlayer Player(const std::string& name, int id) {
    Vortanas::FamilyPlayer player;
    player.Avatar = {name, id};
    player.Type = Vortanas::PlayerType::Human;
    return player;
}

// Walks the screens and collects what is too small. Open reaches a screen, and Check adds its
// small controls to `offenders` without failing, so one run reports them all. A test must
// therefore end with ExpectNoOffenders, or small targets pass unnoticed.
class TouchTargets : public ::testing::Test {
protected:
    // The canvas keeps its proportions on the phone, so the smaller of the two ratios is its
    // scale. On a canvas of 1080 × 1920, for example, both are 1/3 and 44 CSS pixels become 132
    // canvas units.
    TouchTargets() : game(harness.runtime()) {
        const float w = static_cast<float>(runtime().ScreenWidth());
        const float h = static_cast<float>(runtime().ScreenHeight());
        cssPerUnit = std::min(kPhoneWidth / w, kPhoneHeight / h);
        side = style::kMinTouchPixels / cssPerUnit;
    }

    engine::Runtime& runtime() { return harness.runtime(); }

    // Loads a scene directly and lets it settle, so that positions are measured at rest. The
    // overload below taps a control instead and differs in its second argument, a text. A bare 0
    // as second argument would fit both and not compile; write 0.0 for a scene.
    void Open(const char* scene, double seconds = 1) {
        ASSERT_TRUE(runtime().LoadSceneNow(scene)) << scene;
        harness.RunFor(seconds);
    }

    /// Taps `target` (path or name) and lets what it opens settle.
    void Open(const char* target, const char* what, double seconds = 1) {
        ASSERT_TRUE(harness.Tap(target)) << what << ": " << target;
        harness.RunFor(seconds);
    }

    /// Runs until the on-screen keyboard has slid in (false after `timeout`).
    bool KeyboardShown(double timeout) {
        const bool shown = harness.RunUntil(
            [this] {
                // Looked up anew on each try, since the keyboard need not exist when the waiting
                // starts.
                auto* keys = harness.Find<Vortanas::Keyboard>("Canvas/Keyboard");
                return keys != nullptr && keys->IsShown();
            },
            timeout);
        // IsShown can turn true while the keys are still sliding, and their places are measured
        // next, so another second passes first.
        harness.RunFor(1);
        return shown;
    }
    /// Runs until `target` is shown (false after `timeout`).
    bool Shown(const char* target, double timeout) {
        return harness.RunUntil(
            [this, target] {
                engine::GameObject* object = harness.Object(target);
                // Being active itself is not enough: an object under a hidden parent does not
                // count as shown.
                return object != nullptr && object->activeInHierarchy();
            },
            timeout);
    }

    /// The length, in canvas units, that taps from `c` along `dir` keep reaching
    /// `handler` (measured to 200 units).
    float Reach(engine::PointerHandler* handler, engine::Vector2 c, engine::Vector2 dir) {
        // Walks from `c` in steps of `dir` and stops at the first point that leaves the screen or
        // belongs to another handler. `dir` must have length 1, because steps are counted as
        // units. The centre is not counted, so callers add 1: 30 steps to the left and 40 to the
        // right make a width of 71.
        engine::EventSystem& events = runtime().events();
        const float w = static_cast<float>(runtime().ScreenWidth());
        const float h = static_cast<float>(runtime().ScreenHeight());
        float d = 0;
        for (engine::Vector2 p = c + dir; d < 200 && p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h &&
                                          events.HandlerAt(p) == handler;
             p = p + dir)
            d += 1;
        return d;
    }

    /// Every interactable, visible control of the current screen takes the taps of
    /// a square of the minimum size around its centre; else it is listed.
    void Check(const std::string& screen) {
        const float w = static_cast<float>(runtime().ScreenWidth());
        const float h = static_cast<float>(runtime().ScreenHeight());
        std::vector<engine::Selectable*> controls;
        // The persistent scene stays on the screen beside the current one, so its controls are
        // gathered too. The loop counts on GetComponentsInChildren adding to the vector without
        // clearing it.
        for (engine::Scene* scene : {runtime().currentScene(), &runtime().persistentScene()}) {
            for (const auto& root : scene->roots())
                root->GetComponentsInChildren(controls);
        }
        engine::EventSystem& events = runtime().events();
        int checked = 0;
        for (engine::Selectable* control : controls) {
            // Controls that are switched off, or so faint that a player cannot see them, need no
            // target.
            if (!control->isActiveAndEnabled() || !control->interactable ||
                Opacity(control->gameObject()) < 0.05f)
                continue;
            engine::Rect face = control->transform().WorldRect();
            // A control without a size of its own is measured by the graphic it tints.
            if ((face.w <= 0 || face.h <= 0) && control->targetGraphic != nullptr)
                face = control->targetGraphic->transform().WorldRect();
            const engine::Vector2 c = face.Center();
            auto* handler = static_cast<engine::PointerHandler*>(control);
            // Asking who takes a tap at the centre also sorts out covered controls: with a dialog
            // open, the buttons beneath it are passed over and the dialog's own are judged.
            if (c.x < 0 || c.x > w || c.y < 0 || c.y > h || events.HandlerAt(c) != handler)
                continue;  // off the screen, or under a panel
            ++checked;
            // The square around the centre, moved inside the screen.
            const float half = side / 2 - 0.5f;
            // Near an edge the square is shifted, not cut. With a side of 132, a control centred
            // at x = 40 is tested around x = 66, from 0.5 to 131.5.
            const float x = std::clamp(c.x, half + 0.5f, w - half - 0.5f);
            const float y = std::clamp(c.y, half + 0.5f, h - half - 0.5f);
            bool whole = true;
            // Five offsets along each axis give 25 sample points: corners, edges, centre and the
            // points halfway between.
            for (const float dx : {-half, -half / 2, 0.0f, half / 2, half}) {
                for (const float dy : {-half, -half / 2, 0.0f, half / 2, half})
                    whole = whole && events.HandlerAt({x + dx, y + dy}) == handler;
            }
            if (whole)
                continue;
            // The message measures a cross through the real centre, while the test samples a
            // square that may have been shifted. A control can therefore be listed with 44 or more
            // both ways when just a corner of its square is taken by a neighbour.
            const float across = Reach(handler, c, {-1, 0}) + Reach(handler, c, {1, 0}) + 1;
            const float down = Reach(handler, c, {0, -1}) + Reach(handler, c, {0, 1}) + 1;
            std::ostringstream line;
            line << screen << ": " << control->gameObject().Path() << " takes "
                 << std::lround(across * cssPerUnit) << " × " << std::lround(down * cssPerUnit)
                 << " CSS px (face " << std::lround(face.w * cssPerUnit) << " × "
                 << std::lround(face.h * cssPerUnit) << ")";
            offenders.push_back(line.str());
        }
        // Without this, a screen that did not open, or whose controls are all covered, would pass
        // because nothing was judged.
        EXPECT_GT(checked, 0) << screen << " shows no control";
    }

    /// Every point among the keys of the on-screen keyboard reaches a key.
    void ExpectKeysWithoutGaps(const std::string& screen) {
        auto* keyboard = harness.Find<Vortanas::Keyboard>("Canvas/Keyboard");
        ASSERT_NE(keyboard, nullptr) << screen;
        // A copy, so that Backspace can join the list without changing the keyboard itself.
        std::vector<engine::Button*> keys = keyboard->keys;
        keys.push_back(keyboard->Backspace);
        engine::Rect all = keys.front()->transform().WorldRect();
        for (const engine::Button* key : keys) {
            const engine::Rect r = key->transform().WorldRect();
            // The right and top edges are worked out before x and y move, since they depend on the
            // old origin. Joining 10..50 with 0..20 gives x1 = 50, then x = 0 and a width of 50.
            const float x1 = std::max(all.x + all.w, r.x + r.w);
            const float y1 = std::max(all.y + all.h, r.y + r.h);
            all.x = std::min(all.x, r.x);
            all.y = std::min(all.y, r.y);
            all.w = x1 - all.x;
            all.h = y1 - all.y;
        }
        int gaps = 0;
        // The samples cover the whole rectangle around the keys, not just the space between
        // neighbours, so the ends of a shorter row must reach a key as well.
        for (float x = all.x; x <= all.x + all.w; x += 4) {
            for (float y = all.y; y <= all.y + all.h; y += 4) {
                engine::PointerHandler* under = runtime().events().HandlerAt({x, y});
                const bool onAKey = std::any_of(keys.begin(), keys.end(), [under](auto* key) {
                    return static_cast<engine::PointerHandler*>(key) == under;
                });
                // Misses are added up and reported once, as a single gap can cover a great many
                // samples.
                gaps += onAKey ? 0 : 1;
            }
        }
        EXPECT_EQ(gaps, 0) << screen << ": taps between the keys reach no key";
    }

    /// Starts the Athens tournament with one person, "Μαρία".
    bool StartAthens() {
        // The braces clear all the slots, so just the first is active. The result tells whether
        // the tournament started, and callers must assert it before opening a scene that needs
        // one.
        std::array<Vortanas::FamilyPlayerData, Vortanas::FamilyPlayerData::SLOTS> slots{};
        slots[0].IsActive = true;
        slots[0].Avatar = {"Μαρία", 3};
        return game.TournamentGameData().StartNewTournament(Vortanas::TournamentCity::Athens, slots,
                                                            runtime().preferences());
    }

    // Joins the lines into one failure, so the whole list of small controls appears together.
    void ExpectNoOffenders() {
        std::string all;
        for (const std::string& line : offenders)
            all += "\n  " + line;
        EXPECT_TRUE(offenders.empty()) << offenders.size() << " small targets:" << all;
    }

    // Declared before `game`, which is built on its runtime: members are constructed in this order
    // and destroyed in reverse, so the runtime outlives the game.
    testing_support::Harness harness;
    Vortanas::Game game;
    float cssPerUnit = 1;
    float side = 0;  ///< the minimum target in canvas units
    std::vector<std::string> offenders;
};

TEST_F(TouchTargets, TheMenusTheirPanelsAndTheHelpPages) {
    // The style works out the minimum from the width alone, the fixture from the tighter of width
    // and height. They agree while the width is what limits the scale; a canvas taller than 9:16
    // would break this.
    EXPECT_NEAR(side, style::MinTouchTarget(static_cast<float>(runtime().ScreenWidth())), 0.01f);
    // No consent is stored yet, so the menu opens with its question. This has to be checked before
    // the answer is stored below, which keeps the question from covering the screens that follow.
    Open(GameKeys::MAIN_SCENE);
    Check("the consent question");
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    for (const char* scene :
         {GameKeys::MAIN_SCENE, GameKeys::SETTINGS_SCENE, "MyGamesScene", "StatisticsScene",
          GameKeys::PRESENTS_SCENE, GameKeys::TROPHY_ROOM_SCENE, GameKeys::DAY_PUZZLE_SCENE}) {
        Open(scene);
        Check(scene);
    }
    Open("StatisticsScene");
    for (const char* tab : {"Tab1", "Tab2", "Tab3", "Tab4"}) {
        Open(tab, "a tab of the statistics");
        Check(std::string("statistics ") + tab);
    }
    for (const char* panel : {"AccessibilityButton", "ConsentButton"}) {
        // The settings are loaded again for each panel, because the one opened before would cover
        // the next button.
        Open(GameKeys::SETTINGS_SCENE);
        Open(panel, "a panel of the settings");
        Check(std::string("settings, ") + panel);
    }
    Open(GameKeys::MAIN_SCENE);
    Open("HowToPlayButton", "the help");
    // The next button is tapped after the last page too, and Open asserts that the tap is taken,
    // so the button must answer there as well.
    for (int page = 0; page < Vortanas::HELP_PAGE_COUNT; ++page) {
        Check("help page " + std::to_string(page + 1));
        Open("NextButton", "the next help page");
    }
#ifndef __EMSCRIPTEN__  // a page has no quit button
    Open(GameKeys::MAIN_SCENE);
    Open("QuitButton", "the question before leaving");
    Check("the question before leaving");
#endif
    ExpectNoOffenders();
}

TEST_F(TouchTargets, ATapBesideAControlPressesItAndTheGapGoesToTheNearerOne) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    // The ✕ of a screen, tapped just below its face.
    Open(GameKeys::SETTINGS_SCENE);
    engine::GameObject* exit = harness.Object("Canvas/ExitButton");
    ASSERT_NE(exit, nullptr);
    const engine::Rect face = exit->transform.WorldRect();
    // The tap below proves something only if the face is smaller than the minimum; otherwise there
    // is no added area beside it.
    ASSERT_LT(face.h, side);
    // World y grows upwards, so this lies under the face, 2 units inside the widened area. With a
    // side of 132 and a face 90 high, the area reaches 21 units past the face and the tap lands 19
    // below it.
    EXPECT_TRUE(harness.TapAt({face.Center().x, face.y - (side - face.h) / 2 + 2}));
    harness.RunFor(0.5);
    EXPECT_EQ(runtime().currentScene()->name(), GameKeys::MAIN_SCENE);

    // Between the two rows of the statistics' tabs: the nearer row's tab.
    Open("StatisticsScene");
    const engine::Rect upper = harness.Object("Canvas/Background/Tab0")->transform.WorldRect();
    const engine::Rect lower = harness.Object("Canvas/Background/Tab3")->transform.WorldRect();
    // From the top of the lower row to the bottom of the upper one.
    const float gap = upper.y - (lower.y + lower.h);
    // The two taps are 2 units either side of the middle, so a wider gap than 4 keeps both off the
    // tabs' faces. In a gap of 20 they fall 8 and 12 units above the lower row.
    ASSERT_GT(gap, 4);
    const auto shown = [this](const char* page) {
        return harness.Object(std::string("Canvas/Background/") + page)->activeSelf();
    };
    const float x = upper.Center().x;
    // Just below the middle the lower tab is nearer, so its page must open; the next tap, 4 units
    // higher, must go to the upper tab and hide that page again.
    EXPECT_TRUE(harness.TapAt({x, lower.y + lower.h + gap / 2 - 2}));
    EXPECT_TRUE(shown("Page3"));
    EXPECT_TRUE(harness.TapAt({x, lower.y + lower.h + gap / 2 + 2}));
    EXPECT_TRUE(shown("Page0"));
    EXPECT_FALSE(shown("Page3"));
}

TEST_F(TouchTargets, TheProfilesThePlayersAndTheTournament) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    Vortanas::GameProfiles profiles;
    profiles.MainProfile = {"Μαρία", 3};
    profiles.Profiles = {{"Νίκος", 5}, {"Ελένη", 2}, {"Παππούς", 8}, {"Άννα", 14}};
    // Saved before the scenes open, so that the profile and player screens have people to list.
    ASSERT_TRUE(profiles.Save(runtime().dataDirectory()));

    Open(GameKeys::CREATE_PROFILES_SCENE);
    Check("the profiles");
    Open("Canvas/CreateProfileButton", "the profile editor");
    Check("the profile editor");

    Open(GameKeys::SELECT_PLAYERS_SCENE);
    Check("the family's players");
    Open("Canvas/GamePlayers/AvatarPanel1", "the candidates");
    Check("the family's candidates");

    Open(GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE);
    Check("the tournament's players");
    Open(GameKeys::TOURNAMENT_SELECTION_SCENE);
    Check("the cities");

    // The programme shows a running tournament, so one is started before its scene is loaded.
    ASSERT_TRUE(StartAthens());
    Open(GameKeys::TOURNAMENT_PROGRAM_SCENE);
    Check("the programme");
    auto* programme = harness.Find<Vortanas::TurnamentProgramScene>("TurnamentProgramScene");
    ASSERT_NE(programme, nullptr);
    // The panel is filled and switched on by hand, which spares playing a tournament to its end to
    // see the champion.
    programme->WinnerPanel->Load("BAvatar-3", "Μαρία", true, Vortanas::TournamentCity::Athens);
    programme->WinnerPanel->gameObject().SetActive(true);
    harness.RunFor(1);
    Check("the champion");
    ExpectNoOffenders();
}

TEST_F(TouchTargets, TheRoundsTheirKeyboardsDialogsAndTheFinalRounds) {
    MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(),
                                              MyUtilities::UserConsent::Yes);
    // With swiping off the wheel is turned by a button, and that button is what the waits below
    // look for.
    runtime().preferences().SetInt(Vortanas::WheelTurnManager::IsSwipeOff, 1);
    const std::vector<Vortanas::FamilyPlayer> family = {Player("Μαρία", 3), Player("Νίκος", 5)};
    Vortanas::TournamentGameData& tournament = game.TournamentGameData();
    ASSERT_TRUE(StartAthens());
    // Leaves the index on the last match that is not automatic, so the tournament's wheel scene
    // opens on a match that is played. With automatic, played, automatic it ends at 1.
    for (std::size_t i = 0; i < tournament.Matches.size(); ++i) {
        if (!tournament.Matches[i].IsMatchAutomatic())
            tournament.CurrentMatchIndex = static_cast<int>(i);
    }
    for (const char* scene : {GameKeys::SINGLE_PLAYER_SCENE, GameKeys::FAMILY_MODE_SCENE,
                              GameKeys::TOURNAMENT_WHEEL_SCENE, GameKeys::DAY_PUZZLE_ROUND_SCENE}) {
        Vortanas::FamilyGameData& data = game.FamilyGameData();
        // Each pass starts a new family game, so no scene inherits what the one before it left
        // behind.
        data.ResetGame();
        data.StartNewGame(family, 3, Vortanas::GameMode::Offline);
        // Made a std::string on purpose: comparing two const char* would compare addresses, not
        // text.
        if (scene == std::string(GameKeys::DAY_PUZZLE_ROUND_SCENE)) {
            Open(GameKeys::DAY_PUZZLE_SCENE);
            Open("PlayButton", "the puzzle of the day", 4);
        } else {
            Open(scene, 4);
        }
        ASSERT_TRUE(Shown("TurnWheelButton", 60)) << scene << " never offers a spin";
        Check(scene);
        // No settling time is needed here, since KeyboardShown does the waiting.
        Open("SolvePuzzleButton", "the keyboard of the solution", 0);
        ASSERT_TRUE(KeyboardShown(5)) << scene;
        Check(std::string(scene) + " solving");
        ExpectKeysWithoutGaps(scene);
    }
    Open(GameKeys::SINGLE_PLAYER_SCENE, 4);
    Open("ExitButton", "the question before leaving");
    Check("the question before leaving the round");

    Open(GameKeys::BOOSTERS_SCENE);
    Check(GameKeys::BOOSTERS_SCENE);
    Open("HelpButton", "the help of the boosters");
    Check("the help of the boosters");

    Open(GameKeys::SINGLE_FINAL_WHEEL_SCENE, 4);
    Check(GameKeys::SINGLE_FINAL_WHEEL_SCENE);
    Open("TurnWheelButton", "the final wheel's turn", 0);
    // The question comes after the wheel has stopped, hence the long limit; the extra second then
    // lets the dialog come to rest before it is measured.
    ASSERT_TRUE(Shown("ButtonB", 120)) << "the final round asks for no consonants";
    harness.RunFor(1);
    Check("the final round's question");
    Open("ButtonB", "the final round's consonants", 0);
    ASSERT_TRUE(KeyboardShown(5)) << "the final round's consonants";
    Check("the final round's consonants");
    // The family's final wheel is reached by setting the state by hand instead of playing the
    // rounds. All of it must be in place before the scene is opened.
    Vortanas::FamilyGameData& data = game.FamilyGameData();
    data.ResetGame();
    data.StartNewGame(family, 5, Vortanas::GameMode::Offline);
    data.Round = 6;
    data.CurrentScene = GameKeys::FAMILY_FINAL_WHEEL_SCENE;
    data.RepointCurrentPlayer();
    Open(GameKeys::FAMILY_FINAL_WHEEL_SCENE, 4);
    Check(GameKeys::FAMILY_FINAL_WHEEL_SCENE);
    ExpectNoOffenders();
}

}  // namespace
