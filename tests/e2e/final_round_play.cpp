// Whole single-player final rounds played through the harness: the computer's
// letters and their timing, the picks with and without the wildcard (and keys that
// must change nothing), a solved round with the present card and the presents room,
// time up, leaving with its two-spin cost, the card under the pointer, the jackpot
// card, the level's summary, and what a game closed at each phase of the round
// continues with.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "board/MatrixPanel.h"
#include "core/NotificationCenter.h"
#include "core/NotificationExtensions.h"
#include "e2e/final_fixture.h"
#include "engine/Json.h"
#include "engine/ui/Image.h"
#include "single/BoxUIScript.h"
#include "single/GiftCell.h"
#include "single/PresentsRoomSceneScript.h"
#include "single/SingleModeStats.h"
#include "ui/Accessibility.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"
#include "ui/OutcomeBanner.h"
#include "wheels/FinalWheelSectors.h"

namespace {

using namespace final_testing;
using Vortanas::BoxUIScript;
using Vortanas::FinalWheelScript;
using Vortanas::FinalWheelSector;
using Summary = Vortanas::SingleFinalWheelScene::LevelSummary;

/// Records the posts of one notification while it lives.
struct Recorder {
    // Registers the object's own address, so posts made before construction are missed and the
    // Recorder has to stay where it was built. The name pointer is kept, not copied. Tests create
    // a Recorder before the step that may post.
    Recorder(engine::Runtime& runtime, const char* name) : runtime(runtime), name(name) {
        MyTools::NotificationCenter::instance().AddObserver(Handler(), name);
    }
    // The handler is built anew here instead of being stored, so removal relies on two handlers
    // made from the same object and method matching. Without it a post after the test would call
    // into a dead object.
    ~Recorder() { MyTools::NotificationCenter::instance().RemoveObserver(Handler(), name); }
    MyTools::NotificationCenter::Handler Handler() {
        return MyTools::NotificationCenter::Handler::Make(this, &Recorder::OnPost);
    }
    // Both vectors grow together, so times[i] is the game clock at posts[i]. Tests feed times[0]
    // of the reward post to SummaryThenNextRound as the moment of payment.
    void OnPost(const void*, const std::any& args) {
        posts.push_back(args);
        times.push_back(runtime.clock().time);
    }
    engine::Runtime& runtime;
    const char* name;
    std::vector<std::any> posts;
    std::vector<double> times;
};

/// A letter key as the keyboard reports it.
void PostKey(const std::string& letter) {
    // Posts the notification directly instead of pressing a button, so the key goes out even when
    // the on-screen keyboard is hidden. That is what lets a test send letters at the wrong moment.
    MyTools::NotificationExtensions::PostNotification(
        nullptr, Vortanas::Keyboard::OnKeyPressedNotificaton, MyTools::Box(letter));
}

/// The rotation that puts sector `index` under the pointer.
float RotationOf(int index) {
    // Each of the 24 sectors spans 15 degrees, counted backwards: index 3 gives -15 * 21 = -315
    // and index 23 gives -15. The modulo keeps index 0 at 0 instead of -360.
    return -15.0f * static_cast<float>((24 - index) % 24);
}

// Base of all the tests here, plain and parameterized. It adds card lookup, the saved file and the
// end of a level to what FinalRound offers.
class FinalPlay : public FinalRound {
protected:
    /// The sector whose card shows `sprite`; -1 when none does.
    int SectorWith(const std::string& sprite) {
        // Reads the sectors of the scene now loaded, so it has to be called after the final has
        // started. The first match wins.
        const auto& sectors = FWheel()->Layer()->Sectors;
        for (int i = 0; i < 24; ++i) {
            if (sectors[static_cast<std::size_t>(i)]->bonusSprite == sprite)
                return i;
        }
        return -1;
    }
    // The scene on the screen, which can differ from sm().CurrentScene: while the timer runs, the
    // game state already names the next scene although the final is still shown.
    std::string ScreenScene() { return runtime().currentScene()->name(); }
    // An absent file and text that does not parse both give a default Value, so a test that needs
    // to tell them apart asks SaveFile() itself.
    engine::json::Value SavedJson() {
        const auto text = SaveFile();
        return text ? engine::json::Parse(*text).value_or(engine::json::Value{})
                    : engine::json::Value{};
    }
    /// The level's summary comes END_DELAY after the prize paid at `paid` and shows
    /// `expected` (with confetti when the prize was won); Enter goes on to the next
    /// round.
    void SummaryThenNextRound(double paid, const Summary& expected) {
        // A failed ASSERT leaves this helper alone and the calling test goes on, which is why the
        // callers use it near their end.
        ASSERT_TRUE(h().RunUntil([this] { return NewestDialog() != nullptr; }, 4));
        // RunUntil stops as soon as the dialog is there, so the clock now is the moment it
        // appeared. `paid` therefore has to be the time of the reward post, not of a later check.
        EXPECT_NEAR(runtime().clock().time - paid, 2.0, 0.05);
        EXPECT_EQ(Final()->Summary(), expected);
        EXPECT_TRUE(WaitFor(Vortanas::SingleFinalWheelScene::SummaryText(expected), 1));
        EXPECT_EQ(runtime().Find("Canvas/Overlay/Celebration") != nullptr, expected.prize > 0);
        // Three idle seconds show that the summary waits for an answer, unlike the jackpot notice,
        // which closes by itself.
        h().RunFor(3);
        EXPECT_EQ(ScreenScene(), GameKeys::SINGLE_FINAL_WHEEL_SCENE) << "until answered";
        h().Press(engine::Key::Enter);
        ASSERT_TRUE(
            h().RunUntil([this] { return ScreenScene() == GameKeys::SINGLE_PLAYER_SCENE; }, 3));
    }
};

// The puzzle "ΚΑΚΟΣ ΚΑΙΡΟΣ": the computer opens both Σ and both Α; the player's Κ, Ρ,
// Μ and Ο leave only Ι to type.

TEST_F(FinalPlay, ComputerLettersLightEverySecondAndOpenOneAfterAnother) {
    StartFinal();
    // The value -1 means "not seen lit yet"; the first time a lamp is found on replaces it, and
    // later looks leave it alone.
    std::vector<double> lit(5, -1);
    // When each Σ and Α tile was opened (seconds after the stop).
    std::vector<double> sigmaOpened;
    std::vector<double> alphaOpened;
    std::vector<bool> seen(Vortanas::Matrix::PANEL_COUNT, false);
    Recorder computerChoice(runtime(), Vortanas::Matrix::OnMatrixFinishedNotificaton);
    StopAtRotation(0);
    const double stopped = runtime().clock().time;
    // The condition also takes the samples: each time it is evaluated it notes newly lit lamps and
    // newly opened tiles, then tells whether the computer's turn is over. Looking only at the end
    // would lose the order.
    ASSERT_TRUE(h().RunUntil(
        [&] {
            const double now = runtime().clock().time - stopped;
            for (int i = 0; i < 5; ++i) {
                auto* lamp = h().Find<QV_Vortana::LedScript>("ComputerLed" + std::to_string(i));
                if (lit[static_cast<std::size_t>(i)] < 0 && lamp->IsOn())
                    lit[static_cast<std::size_t>(i)] = now;
            }
            for (std::size_t k = 0; k < FBoard()->Panels.size(); ++k) {
                const Vortanas::MatrixPanel* panel = FBoard()->Panels[k];
                // A tile counts as opened once solveCharacter is filled. Closed tiles are looked
                // at again next time, opened ones are skipped so that each gives one time.
                if (seen[k] || panel->solveCharacter.empty())
                    continue;
                seen[k] = true;
                if (panel->character == "Σ")
                    sigmaOpened.push_back(now);
                if (panel->character == "Α")
                    alphaOpened.push_back(now);
            }
            return Final()->HasComputerChoiceEnded;
        },
        20));
    for (int i = 0; i < 5; ++i) {
        // Lamp 0 lights one second after the stop and lamp 4 after five.
        EXPECT_NEAR(lit[static_cast<std::size_t>(i)], 1.0 + i, 0.05) << "lamp " << i;
        EXPECT_EQ(h().Find<QV_Vortana::LedScript>("ComputerLed" + std::to_string(i))->Text(),
                  Vortanas::FinalWheelScene::COMPUTER_LETTERS[static_cast<std::size_t>(i)]);
    }
    // Both Σ tiles before the first Α tile; one board report per letter.
    ASSERT_EQ(sigmaOpened.size(), 2u);
    ASSERT_EQ(alphaOpened.size(), 2u);
    // The last lamp lights at 5.0 seconds, so the first tile may open half a second later at the
    // earliest, less the same 0.05 tolerance as for the lamps.
    EXPECT_GE(*std::min_element(sigmaOpened.begin(), sigmaOpened.end()), 5.5 - 0.05);
    // The latest Σ is compared with the earliest Α, so the two letters may not overlap even by one
    // tile.
    EXPECT_LT(*std::max_element(sigmaOpened.begin(), sigmaOpened.end()),
              *std::min_element(alphaOpened.begin(), alphaOpened.end()));
    int reports = 0;
    for (const std::any& post : computerChoice.posts)
        reports += MyTools::Unbox<Vortanas::MatrixMessage>(post) ==
                   Vortanas::MatrixMessage::ComputerChoice;
    // Reports count letters, not tiles: five letters give five reports although just Σ and Α are
    // in the puzzle. Other messages of the same notification are filtered out above.
    EXPECT_EQ(reports, 5);
    for (Vortanas::MatrixPanel* panel : FBoard()->Panels) {
        if (panel->character == "Σ" || panel->character == "Α") {
            EXPECT_FALSE(panel->solveCharacter.empty()) << panel->character;
        }
    }
    EXPECT_TRUE(WaitFor(Text(MessageKeys::PickUpThreeConsonants)));
}

// The number of consonants has to suit the status: three without the wildcard, four with it.
// Otherwise the prompts and the expected lamps do not fit.
struct PickCase {
    BoosterStatus balader;
    std::vector<std::string> consonants;
};

class Picks : public FinalPlay, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picks, LightTheirLampsAndIgnoreEveryOtherKey) {
    const PickCase& c = GetParam();
    FinalStart start;
    start.balader = c.balader;
    StartFinal(start);
    const bool wildcard = c.balader == BoosterStatus::Enabled;
    // The fifth lamp exists in both cases and is merely inactive without the wildcard, so the
    // object must be found either way.
    engine::GameObject* fifth = runtime().Find("Canvas/Hud/PlayerLedRow/PlayerLed4");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->activeSelf(), wildcard);
    // One lamp per pick: three consonants and a vowel make four, and the wildcard's extra
    // consonant makes five.
    EXPECT_EQ(Final()->PlayerChoiceLeds.size(), wildcard ? 5u : 4u);

    StopAtRotation(0);
    // A key during the lamp sequence changes nothing.
    h().RunFor(2);
    // Two seconds after the stop the computer's lamps are still lighting, as the last one comes at
    // five, so this letter must not be taken as a pick.
    PostKey("Κ");
    EXPECT_EQ(Final()->consonantCounter, 0);

    ASSERT_TRUE(WaitFor(
        Text(wildcard ? MessageKeys::PickUpFourConsonants : MessageKeys::PickUpThreeConsonants)));
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(Key(c.consonants[0]));
    // The same key again at once counts once.
    PostKey(c.consonants[0]);
    for (std::size_t i = 1; i < c.consonants.size(); ++i)
        ASSERT_TRUE(Key(c.consonants[i]));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::PickUpOneVowel)));
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(Key("Ο"));
    // A fifth key after the vowel is ignored.
    PostKey("Ε");
    // Ν is an unused consonant in the case without the wildcard and a repeated one in the case
    // with it; neither may light a lamp after the vowel.
    PostKey("Ν");
    h().RunFor(1.2);
    std::vector<std::string> expected = c.consonants;
    expected.push_back("Ο");
    EXPECT_EQ(LitPlayerLamps(), expected);
    // The counter ends one above the number of picks: three consonants and a vowel give 5, four
    // and a vowel give 6. It is not the number of lit lamps.
    EXPECT_EQ(Final()->consonantCounter, static_cast<int>(c.consonants.size()) + 2);
    ASSERT_TRUE(h().RunUntil([this] { return Final()->TimerUI->IsActivated; }, 30));
    // The state in memory has moved on before the puzzle is solved, while ClosedDuring expects the
    // file to name the final until the prize is paid.
    EXPECT_EQ(sm().CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
}

INSTANTIATE_TEST_SUITE_P(WildcardOrNot, Picks,
                         ::testing::Values(PickCase{BoosterStatus::Disabled, {"Κ", "Ρ", "Μ"}},
                                           PickCase{BoosterStatus::Enabled, {"Κ", "Ρ", "Μ", "Ν"}}));

// Follows one present all the way: from the card to the box preview, the preferences and its cell
// in the presents room.
TEST_F(FinalPlay, SolvedWithThePresentCardPaysAHundredAndThePresentReachesTheRoom) {
    FinalStart start;
    start.gameScore = 20000;
    StartFinal(start);
    const int present = SectorWith("Bonus12B");
    // Stops here when the card is absent, because RotationOf(-1) would be -15 and quietly aim at
    // sector 23.
    ASSERT_GE(present, 0);
    StopAtRotation(RotationOf(present));
    ASSERT_EQ(Final()->stopSector->bonusSprite, "Bonus12B");
    Recorder reward(runtime(), FinalWheelScript::OnWheelShowRewardNotificaton);
    PickAndStart({"Κ", "Ρ", "Μ"}, "Ο");
    h().RunFor(1);
    // The timer starts at 60, so one second of play leaves 59.
    EXPECT_EQ(h().Find<engine::Text>("Canvas/TimerGroup/TimerUI/Label")->text, "59");
    TypeSolution({"Ι"});
    ASSERT_TRUE(WaitFor(Text(MessageKeys::Congratulations)));
    EXPECT_NE(runtime().Find("Canvas/Overlay/Celebration"), nullptr) << "the level's end";
    EXPECT_FALSE(Final()->TimerUI->IsActivated);
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([&] { return !reward.posts.empty(); }, 5));
    EXPECT_EQ(MyTools::Unbox<int>(reward.posts[0]), 100);
    EXPECT_EQ(FinalWheelScript::CardImage(Final()->stopSector)->sprite, "Bonus12B");
    // The present is read from the box rather than fixed, and the checks that follow compare
    // against this index.
    const int box = Final()->BoxUI->presentIndex;
    EXPECT_EQ(Final()->BoxUI->Preview->sprite,
              BoxUIScript::PRESENT_SPRITES[static_cast<std::size_t>(box)]);
    // The present card also pays 100 points: 20000 + 100 = 20100. The round goes on from 5 to 6.
    EXPECT_EQ(sm().GameScore, 20100);
    EXPECT_EQ(sm().Round, 6);
    const auto won = BoxUIScript::WonPresents(runtime().preferences());
    for (int i = 0; i < Vortanas::PRESENT_COUNT; ++i)
        EXPECT_EQ(won[static_cast<std::size_t>(i)], i == box) << i;

    // The score is also the new best, hence 20100 twice and true at the end. The lost round below
    // expects 4 instead of 5 as the second number.
    SummaryThenNextRound(reward.times[0], {1, 5, 100, 20100, 20100, true});

    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::PRESENTS_SCENE));
    h().RunFor(0.1);
    for (int i = 0; i < Vortanas::PRESENT_COUNT; ++i) {
        auto* cell = h().Find<Vortanas::GiftCell>("GiftCell" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        // Comparing two conditions checks both directions: the won cell shows its present's
        // picture and the other cells do not show theirs.
        EXPECT_EQ(cell->Image->sprite == BoxUIScript::PRESENT_SPRITES[static_cast<std::size_t>(i)],
                  i == box)
            << i;
    }
    // A present pressed tells its name and where it is won.
    auto* room = h().Find<Vortanas::PresentsRoomSceneScript>("PresentsRoomSceneScript");
    ASSERT_NE(room, nullptr);
    // One won present and one not won, to get both texts. The modulo wraps to 0 when the won
    // present is the last.
    for (const int i : {box, (box + 1) % Vortanas::PRESENT_COUNT}) {
        ASSERT_TRUE(h().Tap("GiftCell" + std::to_string(i)));
        h().RunFor(0.5);
        auto* message = h().Find<engine::Text>("Canvas/Dialog/Panel/MessageUI");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text, room->PresentText(static_cast<std::size_t>(i), i == box));
        // The line above compares with the output of PresentText itself, so the name is looked for
        // separately in case that text ever loses it.
        EXPECT_NE(message->text.find(room->GiftNames[static_cast<std::size_t>(i)]),
                  std::string::npos);
        ASSERT_TRUE(h().Tap("Canvas/Dialog/Panel/ButtonBar/ButtonB"));
        // Gives the closed dialog time to go before the next cell is tapped.
        h().RunFor(1.0);
    }
    ASSERT_TRUE(h().Tap("ExitButton"));
    h().RunFor(0.1);
    EXPECT_EQ(ScreenScene(), GameKeys::MAIN_SCENE);
}

TEST_F(FinalPlay, TimeUpRevealsTheAnswerTurnsTheCardAsLostAndStillMovesOn) {
    // A best score of 8000 is stored before the round starts, above the 5000 this game ends with,
    // so the summary must show it unchanged.
    Vortanas::SingleModeStats best(runtime().preferences());
    best.BestScore = 8000;
    best.Save();
    FinalStart start;
    start.gameScore = 5000;
    start.balader = BoosterStatus::Enabled;
    start.jackpot = BoosterStatus::Enabled;
    StartFinal(start);
    EXPECT_GE(SectorWith("Bonus24B"), 0);
    Recorder ended(runtime(), Vortanas::Timer::OnTimerEndedNotificaton);
    Recorder reward(runtime(), FinalWheelScript::OnWheelShowRewardNotificaton);
    StopAtRotation(RotationOf(3));
    PickAndStart({"Κ", "Ρ", "Μ", "Ν"}, "Ο");
    EXPECT_EQ(h().Find<engine::Text>("Canvas/TimerGroup/TimerUI/Label")->text, "60");
    // A wrong answer is rejected and typing starts again.
    TypeSolution({"Ε"});
    // Both conditions are needed before typing can go on: the keyboard is back and the board is
    // blinking for the next letter.
    ASSERT_TRUE(
        h().RunUntil([this] { return FKeys()->IsShown() && FBoard()->EnablePanelBlinking; }, 3));
    // The limit of 70 seconds covers the whole 60-second timer.
    ASSERT_TRUE(WaitFor(Text(MessageKeys::TimeUp), 70));
    EXPECT_EQ(ended.posts.size(), 1u);
    EXPECT_TRUE(Final()->isGameOver);
    for (const Vortanas::MatrixPanel* panel : FBoard()->Panels) {
        if (!panel->character.empty()) {
            EXPECT_EQ(panel->panelState, Vortanas::PanelState::Locked) << "the answer is revealed";
        }
    }
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([&] { return !reward.posts.empty(); }, 5));
    // A lost round still posts a reward, with 0, so waiting for that post works for both outcomes.
    EXPECT_EQ(MyTools::Unbox<int>(reward.posts[0]), 0);
    // Counted again after the card has turned: nothing between the message and the reward may end
    // the timer a second time.
    EXPECT_EQ(ended.posts.size(), 1u);
    EXPECT_EQ(sm().GameScore, 5000);
    EXPECT_EQ(sm().Round, 6);
    // Both boosters are used up by the round even though it was lost.
    EXPECT_EQ(sm().Jackpot, BoosterStatus::Disabled);
    EXPECT_EQ(sm().Balader, BoosterStatus::Disabled);
    EXPECT_EQ(Vortanas::BoxUIScript::WonPresents(runtime().preferences()),
              (std::array<bool, Vortanas::PRESENT_COUNT>{}));
    // The best score stays above this game's.
    SummaryThenNextRound(reward.times[0], {1, 4, 0, 5000, 8000, false});
}

TEST_F(FinalPlay, AWrongAnswerIsToldOnTheBannerAndHeard) {
    FinalStart start;
    start.balader = BoosterStatus::Enabled;
    StartFinal(start);
    StopAtRotation(RotationOf(3));
    PickAndStart({"Κ", "Ρ", "Μ", "Ν"}, "Ο");
    sound().SetIsSoundOn(true);
    // Cleared after the sound is switched on and the picks are over, so a sound found below was
    // played in answer to the wrong solution.
    runtime().audio().ClearPlayed();
    TypeSolution({"Ε"});
    Vortanas::OutcomeBanner* banner = Final()->Banner;
    ASSERT_NE(banner, nullptr);
    // Both conditions must hold at the same moment: the banner visible and the wrong solution as
    // its latest outcome.
    ASSERT_TRUE(h().RunUntil(
        [&] {
            return banner->IsShown() && banner->LastOutcome() == Vortanas::Outcome::WrongSolution;
        },
        3));
    EXPECT_EQ(banner->Label->text, "Λάθος λύση");
    const auto& played = runtime().audio().Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "FinalPuzzleFailed"), played.end());
    EXPECT_TRUE(
        h().RunUntil([this] { return FKeys()->IsShown() && FBoard()->EnablePanelBlinking; }, 3));
}

// What leaving costs for a given number of spins. `spinsAfter` is compared with the file, so it is
// read just in the cases where `saved` is true.
struct ExitCase {
    int spins;
    int spinsAfter;
    bool saved;
};

class ExitEarly : public FinalPlay, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitEarly, CostsTwoSpinsAndSkipsTheRound) {
    FinalStart start;
    start.spins = GetParam().spins;
    start.gameScore = 7000;
    StartFinal(start);
    ASSERT_TRUE(h().Tap("ExitButton"));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::InteruptOrNot)));
    ASSERT_TRUE(Answer("ButtonA"));
    h().RunFor(0.1);
    EXPECT_EQ(ScreenScene(), GameKeys::MAIN_SCENE);
    const auto saved = SaveFile();
    // Whether a file exists tells the two endings apart: a game with spins left can be continued,
    // one without them leaves nothing to continue.
    EXPECT_EQ(saved.has_value(), GetParam().saved);
    if (GetParam().saved) {
        const auto json = SavedJson();
        EXPECT_EQ(json["Spins"].get<int>(), GetParam().spinsAfter);
        // Leaving skips the final: the game continues in round 6 with the score it had.
        EXPECT_EQ(json["Round"].get<int>(), 6);
        EXPECT_EQ(json["CurrentScene"].get<std::string>(), GameKeys::SINGLE_PLAYER_SCENE);
        EXPECT_EQ(json["GameScore"].get<int>(), 7000);
    } else {
        EXPECT_EQ(sm().Round, 1) << "the game is reset";
        EXPECT_EQ(sm().Spins, Vortanas::SinglePlayerData::NEW_GAME_SPINS);
    }
}

// Three spins leave 3 - 2 = 1 and the game goes on. Two spins are exactly the cost and one is
// below it; both end the game.
INSTANTIATE_TEST_SUITE_P(Spins, ExitEarly,
                         ::testing::Values(ExitCase{3, 1, true}, ExitCase{1, 0, false},
                                           ExitCase{2, 0, false}));

TEST_F(FinalPlay, TheCardUnderThePointerIsLiftedOutToTheCentre) {
    StartFinal();
    // The label is looked up once and read again after the stop, so the second check sees the
    // updated text.
    auto* display = FWheel()->Display->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(display->text, "1");
    // Half a sector is 7.5 degrees, so -7.6 is just past the border between sectors 0 and 23. The
    // display counts from 1 and shows 24 for index 23.
    StopAtRotation(-7.6f);
    EXPECT_EQ(display->text, "24");
    FinalWheelSector* sector = FWheel()->Layer()->Sectors[23];
    EXPECT_EQ(Final()->stopSector, sector);
    const engine::Transform& card = sector->Icon->transform;
    EXPECT_GE(card.localScale.x, FinalWheelScript::CARD_LIFT_SCALE);
    EXPECT_NEAR(card.rotation(), FinalWheelScript::CARD_LIFT_ROTATION, 0.01);
    EXPECT_NEAR(card.position().x, runtime().ScreenWidth() / 2.0, 0.5);
    EXPECT_EQ(FinalWheelScript::CardImage(sector)->sortingOrder,
              FinalWheelScript::CARD_SORTING_ORDER);
}

TEST_F(FinalPlay, WithLessMotionTheCardStandsStillAndStillEndsLiftedAndTurned) {
    // Set before the scene starts, so that it holds from the first frame of the round.
    Vortanas::Accessibility::SetLessMotion(runtime().preferences(), true);
    StartFinal();
    StopAtRotation(-7.6f);
    FinalWheelSector* sector = Final()->stopSector;
    ASSERT_NE(sector, nullptr);
    const engine::Transform& card = sector->Icon->transform;
    EXPECT_NEAR(card.rotation(), FinalWheelScript::CARD_LIFT_ROTATION, 0.01);
    EXPECT_NEAR(card.position().x, runtime().ScreenWidth() / 2.0, 0.5);

    Recorder reward(runtime(), FinalWheelScript::OnWheelShowRewardNotificaton);
    const float lifted = card.localScale.x;
    // Called directly to skip the picks and the timer. With true the card is turned as won, as the
    // jackpot test below shows by the amount posted.
    FWheel()->ShowCard(sector, true);
    h().RunFor(0.5);
    // Exact equality is intended: half a second into the turn, an animated card would already have
    // another scale. Here it keeps the lifted scale and has the face scale once the reward is
    // posted.
    EXPECT_EQ(card.localScale.x, lifted) << "the card turned in steps";
    ASSERT_TRUE(h().RunUntil([&] { return !reward.posts.empty(); }, 4));
    EXPECT_EQ(card.localScale.x, FinalWheelScript::CARD_FACE_SCALE);
}

TEST_F(FinalPlay, TheJackpotCardReportsAMillion) {
    FinalStart start;
    start.jackpot = BoosterStatus::Enabled;
    StartFinal(start);
    const int jackpot = SectorWith("Bonus24B");
    ASSERT_GE(jackpot, 0);
    // The amount is checked on the sector and later in the post, so a difference shows which side
    // went wrong.
    EXPECT_EQ(FWheel()->Layer()->Sectors[static_cast<std::size_t>(jackpot)]->amount, 1000000);
    StopAtRotation(RotationOf(jackpot));
    Recorder reward(runtime(), FinalWheelScript::OnWheelShowRewardNotificaton);
    FWheel()->ShowCard(Final()->stopSector, true);
    ASSERT_TRUE(h().RunUntil([&] { return !reward.posts.empty(); }, 4));
    EXPECT_EQ(MyTools::Unbox<int>(reward.posts[0]), 1000000);
    EXPECT_EQ(Final()->stopSector->Icon->transform.localScale.x, FinalWheelScript::CARD_FACE_SCALE);
}

// A game closed at any moment of the round: what the save file continues with.
enum class Phase { Entered, CardLifted, TimerRunning, CardTurning, Paid, Summary };

class ClosedDuring : public FinalPlay, public ::testing::WithParamInterface<Phase> {};

// Plays the round as far as the phase asks, each block going further than the one before, then
// reads the save file as a new run would. Before the payment the file must still offer the final;
// after it, the next round with the prize included.
TEST_P(ClosedDuring, ContinuesWithoutLossOrASecondPrize) {
    FinalStart start;
    start.gameScore = 3000;
    StartFinal(start);
    const Phase phase = GetParam();
    Recorder reward(runtime(), FinalWheelScript::OnWheelShowRewardNotificaton);
    int prize = 0;
    // In the first phase the wheel has not stopped yet, so no card is chosen and the prize stays
    // 0.
    if (phase != Phase::Entered) {
        const int index = SectorWith("Bonus5");
        prize = 6000;
        StopAtRotation(RotationOf(index));
    }
    // The summary comes after the payment, so both phases expect the same file.
    const bool paid = phase == Phase::Paid || phase == Phase::Summary;
    if (phase == Phase::TimerRunning || phase == Phase::CardTurning || paid)
        PickAndStart({"Κ", "Ρ", "Μ"}, "Ο");
    if (phase == Phase::CardTurning || paid) {
        TypeSolution({"Ι"});
        ASSERT_TRUE(WaitFor(Text(MessageKeys::Congratulations)));
        ASSERT_TRUE(Answer("ButtonB"));
        h().RunFor(0.5);
        // Half a second after the answer the card is still turning and nothing is posted yet. The
        // CardTurning case closes the game in this gap, where the puzzle is solved but not paid.
        ASSERT_TRUE(reward.posts.empty());
    }
    if (paid) {
        ASSERT_TRUE(h().RunUntil([&] { return !reward.posts.empty(); }, 5));
    }
    if (phase == Phase::Summary) {
        ASSERT_TRUE(h().RunUntil([this] { return NewestDialog() != nullptr; }, 4));
        ASSERT_TRUE(WaitFor(Vortanas::SingleFinalWheelScene::SummaryText(
                                {1, 5, prize, 3000 + prize, 3000 + prize, true}),
                            1));
        // Closed on the summary: a new run finds the prize paid once.
        Restart();
        // Read after the restart, so the best score comes from the stored preferences: 3000 + 6000
        // = 9000, with the prize counted once.
        EXPECT_EQ(Vortanas::SingleModeStats::Best(runtime().preferences()), 3000 + prize);
    }

    // The continue of the main menu overwrites the game from the file.
    Vortanas::SinglePlayerData continued(runtime().preferences(), runtime().dataDirectory());
    ASSERT_TRUE(continued.LoadFromFile());
    if (paid) {
        EXPECT_EQ(continued.CurrentScene, GameKeys::SINGLE_PLAYER_SCENE);
        EXPECT_EQ(continued.Round, 6);
        EXPECT_EQ(continued.GameScore, 3000 + prize);
    } else {
        EXPECT_EQ(continued.CurrentScene, GameKeys::SINGLE_FINAL_WHEEL_SCENE);
        // Unpaid, the final is played again from round 5 with the old score, so the prize can
        // still be won but is not counted already.
        EXPECT_EQ(continued.Round, 5);
        EXPECT_EQ(continued.GameScore, 3000);
    }
    // No phase costs spins; the two-spin cost belongs to leaving with the exit button.
    EXPECT_EQ(continued.Spins, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, ClosedDuring,
                         ::testing::Values(Phase::Entered, Phase::CardLifted, Phase::TimerRunning,
                                           Phase::CardTurning, Phase::Paid, Phase::Summary));

TEST_F(FinalPlay, FromTheBoostersThroughTheFinalByKeyboardToTheNextLevel) {
    // The reset comes first so that the values set after it hold instead of a new game's.
    sm().ResetGame();
    sm().Round = 5;
    sm().GameScore = 9000;
    sm().HasBoosterWheelTurned = true;
    sm().CurrentScene = GameKeys::BOOSTERS_SCENE;
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::BOOSTERS_SCENE));
    h().RunFor(1.5);
    ASSERT_TRUE(h().Tap("ContinueButton"));
    ASSERT_TRUE(
        h().RunUntil([this] { return ScreenScene() == GameKeys::SINGLE_FINAL_WHEEL_SCENE; }, 10));
    // The wheel must be both offered and at rest after its entrance before the test stops it at a
    // chosen card.
    ASSERT_TRUE(
        h().RunUntil([this] { return FWheel()->CanRotate() && !FWheel()->isAnimating; }, 15));
    EXPECT_EQ(Final()->roundUI->Text(), "1 - 5");
    const int index = SectorWith("Bonus9");
    StopAtRotation(RotationOf(index));
    ASSERT_TRUE(WaitFor(Text(MessageKeys::PickUpThreeConsonants)));
    ASSERT_TRUE(Answer("ButtonB"));
    // The picks and the solution typed on the computer's keyboard.
    for (const char* letter : {"κ", "ρ", "μ"}) {
        // The keyboard has to be shown before each letter, and the pause after it lets it settle;
        // a letter typed too early could be lost.
        ASSERT_TRUE(h().RunUntil([this] { return FKeys()->IsShown(); }, 5));
        h().RunFor(0.6);
        h().Type(letter);
    }
    ASSERT_TRUE(WaitFor(Text(MessageKeys::PickUpOneVowel)));
    ASSERT_TRUE(Answer("ButtonB"));
    ASSERT_TRUE(h().RunUntil([this] { return FKeys()->IsShown(); }, 5));
    h().RunFor(0.6);
    h().Type("ο");
    ASSERT_TRUE(h().RunUntil([this] { return Final()->TimerUI->IsActivated; }, 30));
    ASSERT_TRUE(h().RunUntil([this] { return FKeys()->IsShown(); }, 5));
    h().RunFor(0.6);
    h().Type("ι");
    ASSERT_TRUE(WaitFor(Text(MessageKeys::Congratulations)));
    h().Press(engine::Key::Enter);
    // The level's summary, answered by Enter too.
    ASSERT_TRUE(h().RunUntil([this] { return Final()->Summary().prize > 0; }, 8));
    ASSERT_TRUE(WaitFor(Vortanas::SingleFinalWheelScene::SummaryText(Final()->Summary()), 4));
    h().Press(engine::Key::Enter);
    ASSERT_TRUE(h().RunUntil([this] { return ScreenScene() == GameKeys::SINGLE_PLAYER_SCENE; }, 3));
    EXPECT_EQ(sm().Round, 6);
    // The card pays 10000: 9000 + 10000 = 19000.
    EXPECT_EQ(sm().GameScore, 19000);
    ASSERT_TRUE(WaitForWheel());
    // Five rounds make a level, so round 5 reads "1 - 5" and round 6 starts the next level as "2 -
    // 1".
    EXPECT_EQ(Controller()->Displays.roundUI->Text(), "2 - 1");
}

TEST_F(FinalPlay, ASwipeSpinsOnceAndSaysSo) {
    // Recorded from before the scene starts, so a post made while entering would also break the
    // count of one.
    Recorder rotating(runtime(), FinalWheelScript::OnWheelIsRotatingNotificaton);
    StartFinal();
    h().Swipe({200, 500}, {900, 520}, 0.4f);
    h().RunFor(0.2);
    EXPECT_EQ(rotating.posts.size(), 1u);
    EXPECT_FALSE(FWheel()->CanRotate());
    EXPECT_TRUE(FWheel()->isRotating);
    // A second swipe during the spin must be ignored; the count is checked again after the stop.
    h().Swipe({200, 500}, {900, 520}, 0.4f);
    ASSERT_TRUE(h().RunUntil([this] { return Final()->stopSector != nullptr; }, 60));
    EXPECT_EQ(rotating.posts.size(), 1u);
    EXPECT_FALSE(FWheel()->isRotating);
    // Where a swiped wheel stops is not known beforehand, so the expected sector is worked out
    // from the final rotation.
    EXPECT_EQ(Final()->stopSector,
              FWheel()->Layer()->Sectors[static_cast<std::size_t>(
                  FinalWheelScript::GetSectorIndex(FWheel()->Body()->rotation()))]);
}

TEST_F(FinalPlay, TapModeSpinsByTheButtonWithoutTheRotatingNotification) {
    SetTapMode(true);
    Recorder rotating(runtime(), FinalWheelScript::OnWheelIsRotatingNotificaton);
    StartFinal();
    EXPECT_TRUE(FWheel()->_isSwipeOff);
    ASSERT_TRUE(h().Object("TurnWheelButton") != nullptr);
    // A swipe does nothing in tap mode.
    h().Swipe({200, 500}, {900, 520}, 0.4f);
    h().RunFor(0.5);
    // The wheel must have no speed at all, which also leaves it ready for the button below.
    EXPECT_EQ(FWheel()->Body()->angularVelocity(), 0);
    ASSERT_TRUE(h().Tap("TurnWheelButton"));
    EXPECT_EQ(h().Object("TurnWheelButton"), nullptr) << "the button hides";
    ASSERT_TRUE(h().RunUntil([this] { return Final()->stopSector != nullptr; }, 90));
    // In tap mode the stop is still reported through stopSector, but the rotating notification
    // belongs to the swipe.
    EXPECT_TRUE(rotating.posts.empty());
}

struct KeySpinCase {
    bool tapMode;
    engine::Key key;
};

class FinalKeySpin : public FinalPlay, public ::testing::WithParamInterface<KeySpinCase> {};

// The same key is pressed twice: on the offered wheel it spins, after the stop it must do nothing.
// In tap mode it also has to hide the button.
TEST_P(FinalKeySpin, EnterOrSpaceSpinsTheOfferedWheelOnce) {
    SetTapMode(GetParam().tapMode);
    StartFinal();
    h().Press(GetParam().key);
    h().RunFor(0.2);
    EXPECT_FALSE(FWheel()->CanRotate()) << "the wheel was not spun";
    if (GetParam().tapMode) {
        EXPECT_EQ(h().Object("TurnWheelButton"), nullptr) << "the button hides as after a tap";
    }
    ASSERT_TRUE(h().RunUntil([this] { return Final()->stopSector != nullptr; }, 90));
    // Once stopped, a key spins nothing more.
    const float rotation = FWheel()->Body()->rotation();
    h().Press(GetParam().key);
    h().RunFor(0.5);
    // The wheel is at rest, so the angle must be exactly the same half a second later.
    EXPECT_EQ(FWheel()->Body()->rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(Modes, FinalKeySpin,
                         ::testing::Values(KeySpinCase{false, engine::Key::Enter},
                                           KeySpinCase{false, engine::Key::Space},
                                           KeySpinCase{true, engine::Key::Enter},
                                           KeySpinCase{true, engine::Key::Space}));

struct JackpotCase {
    BoosterStatus jackpot;
    bool notice;
};

class JackpotNotice : public FinalPlay, public ::testing::WithParamInterface<JackpotCase> {};

// Loads the scene itself, without StartFinal, to watch the notice from the moment of entry.
TEST_P(JackpotNotice, ShowsOnlyWhenTheJackpotIsHeld) {
    FinalStart start;
    start.jackpot = GetParam().jackpot;
    Recorder closed(runtime(), Vortanas::DialogScript::OnDialogPanelClosedNotificaton);
    sm().ResetGame();
    sm().Round = 5;
    sm().Jackpot = start.jackpot;
    ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::SINGLE_FINAL_WHEEL_SCENE));
    // When the jackpot is not held, this waits the full second and expects the message to stay
    // away.
    EXPECT_EQ(WaitFor(Vortanas::FinalWheelScene::JACKPOT_MESSAGE, 1), GetParam().notice);
    EXPECT_EQ(runtime().Find("Canvas/JackpotUI/On")->activeSelf(), GetParam().notice);
    // The notice, the lit sign and the card on the wheel must agree in each case.
    EXPECT_EQ(SectorWith("Bonus24B") >= 0, GetParam().notice);
    if (GetParam().notice) {
        // It closes by itself, reporting Close.
        ASSERT_TRUE(h().RunUntil([&] { return !closed.posts.empty(); }, 4));
        EXPECT_EQ(MyTools::Unbox<Vortanas::MessageResult>(closed.posts[0]),
                  Vortanas::MessageResult::Close);
    }
}

// Ready is tested apart from Disabled because a jackpot that is merely ready must not count as
// held.
INSTANTIATE_TEST_SUITE_P(Statuses, JackpotNotice,
                         ::testing::Values(JackpotCase{BoosterStatus::Disabled, false},
                                           JackpotCase{BoosterStatus::Ready, false},
                                           JackpotCase{BoosterStatus::Enabled, true}));

TEST_F(FinalPlay, RoundTenIsLevelTwo) {
    FinalStart start;
    start.round = 10;
    StartFinal(start);
    // Round 10 is the fifth round of the second level: rounds 6 to 10 read "2 - 1" to "2 - 5".
    EXPECT_EQ(Final()->roundUI->Text(), "2 - 5");
}

}  // namespace
