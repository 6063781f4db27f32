// The pieces of the final round on their own: the countdown, the lamps, the present
// box's draw and its presents string, the standard prizes and the dealt cards, the
// round label, and the final wheel's dealing and reading of the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "round/FinalWheelScene.h"
#include "single/BoxUIScript.h"
#include "single/SingleFinalWheelScene.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"
#include "ui/LedScript.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelBuilder.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/FinalWheelSector.h"
#include "wheels/FinalWheelSectors.h"

namespace {

using Vortanas::BonusInfo;
using Vortanas::BoxUIScript;
using Vortanas::PRESENT_COUNT;
using Vortanas::PresentType;
using Presents = std::array<bool, PRESENT_COUNT>;

/// Counts the posts of one notification while it lives.
struct Counter {
    // Posts made before this point are not counted, so a test creates the counter ahead of the
    // action it watches.
    explicit Counter(const char* name) : name(name) {
        MyTools::NotificationCenter::instance().AddObserver(Handler(), name);
    }
    ~Counter() { MyTools::NotificationCenter::instance().RemoveObserver(Handler(), name); }
    // Adding and removing each build a new handler from the same object and method, and that pair
    // is what identifies the observer. The counter must therefore stay at one address while it
    // lives.
    MyTools::NotificationCenter::Handler Handler() {
        return MyTools::NotificationCenter::Handler::Make(this, &Counter::OnPost);
    }
    void OnPost(const void*, const std::any&) { ++count; }
    const char* name;
    int count = 0;
};

/// A harness on a scene filled by `build`.
class Widgets : public ::testing::Test {
protected:
    template <class F>
    void Build(F build) {
        // The callback runs while the scene is loading, and the tests use it to store pointers to
        // the widgets. Whatever a widget does at its start happens after the callback, so values
        // set inside it may be replaced.
        h.runtime().RegisterScene("FinalWidgets", [build](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("Root");
            build(root);
        });
        ASSERT_TRUE(h.runtime().LoadSceneNow("FinalWidgets"));
    }
    testing_support::Harness h;
};

// ------------------------------------------------------------------ countdown

TEST(TimerLabel, RoundsHalvesToEven) {
    // An exact half goes to the even neighbour: 59.5 gives 60 but 58.5 gives 58, and 0.5 already
    // shows 0 while 0.51 still shows 1.
    const std::pair<float, const char*> cases[] = {
        {60, "60"},   {59.5f, "60"}, {58.5f, "58"}, {2.5f, "2"}, {1.5f, "2"},
        {1.49f, "1"}, {0.5f, "0"},   {0.51f, "1"},  {0, "0"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Vortanas::Timer::LabelText(seconds), text) << seconds;
}

TEST_F(Widgets, TimerShowsSixtyAndEndsOnceAtTheFirstFrameBelowZero) {
    Vortanas::Timer* timer = nullptr;
    engine::Text* label = nullptr;
    Build([&](engine::GameObject& root) {
        label = &root.CreateChild("Label").AddComponent<engine::Text>();
        timer = &root.AddComponent<Vortanas::Timer>();
        timer->label = &label->gameObject();
    });
    Counter ended(Vortanas::Timer::OnTimerEndedNotificaton);
    timer->Reset(60);
    EXPECT_EQ(label->text, "60");
    timer->IsActivated = true;
    // Only changes are recorded, starting with the label as it stands after the reset.
    std::vector<std::string> shown{label->text};
    const double start = h.runtime().clock().time;
    double endedAt = -1;
    // Runs two seconds past the end, so that a second notification would be caught.
    while (h.runtime().clock().time - start < 62) {
        h.Step();
        if (label->text != shown.back())
            shown.push_back(label->text);
        if (ended.count == 1 && endedAt < 0)
            endedAt = h.runtime().clock().time - start;
    }
    EXPECT_EQ(ended.count, 1);
    // Reaching zero is not enough, the time has to fall below it. The end therefore comes after 60
    // seconds, but within one and a half frames: with frames of 1/60 second, before 60.025.
    EXPECT_GT(endedAt, 60);
    EXPECT_LT(endedAt, 60 + 1.5 * h.frameTime());
    EXPECT_FALSE(timer->IsActivated);
    EXPECT_EQ(timer->Counter(), 0);
    // Sixty-one labels, from 60 down to 0, mean that no second was skipped and none came back.
    ASSERT_EQ(shown.size(), 61u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], std::to_string(60 - static_cast<int>(i)));
}

// ------------------------------------------------------------------ lamps

TEST_F(Widgets, LampStartsUnlitAndShowsItsLetter) {
    QV_Vortana::LedScript* lamp = nullptr;
    Build([&](engine::GameObject& root) {
        lamp = &QV_Vortana::LedScript::Build(root, {100, 100}, "Led-On", "Led-Off");
        // Lit and lettered during the build on purpose: the start of the scene must clear both, as
        // the checks after the load show.
        lamp->SetIsOn(true);
        lamp->SetText("Χ");
    });
    EXPECT_FALSE(lamp->IsOn());
    EXPECT_EQ(lamp->Text(), "");
    EXPECT_FALSE(lamp->OnSprite->activeSelf());
    EXPECT_TRUE(lamp->OffSprite->activeSelf());
    lamp->SetIsOn(true);
    lamp->SetText("Σ");
    EXPECT_TRUE(lamp->OnSprite->activeSelf());
    EXPECT_FALSE(lamp->OffSprite->activeSelf());
    EXPECT_EQ(lamp->textLabel->text, "Σ");
}

// ------------------------------------------------------------------ present box

TEST(PresentBox, DrawTableGivesEachPresentItsShare) {
    // Both ends of each range are listed, so a border moved by one draw is noticed. The printer
    // covers 0 to 8, nine draws of 44; the car has only 43.
    const std::pair<int, PresentType> bounds[] = {
        {0, PresentType::Printer},
        {8, PresentType::Printer},
        {9, PresentType::Camera},
        {16, PresentType::Camera},
        {17, PresentType::Bicycle},
        {23, PresentType::Bicycle},
        {24, PresentType::VideoCamera},
        {29, PresentType::VideoCamera},
        {30, PresentType::Watch},
        {34, PresentType::Watch},
        {35, PresentType::MobilePhone},
        {37, PresentType::MobilePhone},
        {38, PresentType::PersonalComputer},
        {40, PresentType::PersonalComputer},
        {41, PresentType::Laptop},
        {42, PresentType::Laptop},
        {43, PresentType::Car},
    };
    for (const auto& [r, present] : bounds)
        EXPECT_EQ(BoxUIScript::PresentForDraw(r), static_cast<int>(present)) << r;

    // Chances in 44, by PresentType.
    constexpr int chances[PRESENT_COUNT] = {9, 6, 7, 5, 3, 2, 3, 8, 1};
    // A thousand draws for each of the 44 chances, so the car is expected about 1000 times.
    constexpr int draws = 44000;
    std::array<int, PRESENT_COUNT> counts{};
    BoxUIScript box;
    for (std::uint64_t seed = 1; seed <= draws; ++seed) {
        // A new seed before every draw makes the result repeatable and tests the first number
        // after seeding, not one long sequence.
        engine::Random::Seed(seed);
        box.Initialize();
        ASSERT_GE(box.presentIndex, 0);
        ASSERT_LT(box.presentIndex, PRESENT_COUNT);
        ++counts[static_cast<std::size_t>(box.presentIndex)];
    }
    for (int i = 0; i < PRESENT_COUNT; ++i) {
        const double share = counts[static_cast<std::size_t>(i)] / static_cast<double>(draws);
        // The tolerance of 0.006 is 264 draws of 44000, so the car may come up between 736 and
        // 1264 times.
        EXPECT_NEAR(share, chances[i] / 44.0, 0.006) << "present " << i;
    }
}

TEST(PresentBox, DamagedPresentStringsReadUnknownPartsAsNotWon) {
    const auto won = [](std::initializer_list<int> indices) {
        Presents p{};
        for (int i : indices)
            p[static_cast<std::size_t>(i)] = true;
        return p;
    };
    // A hundred thousand parts, of which only the first nine may have an effect.
    std::string longString;
    for (int i = 0; i < 100000; ++i)
        longString += "1-";
    // A part counts as won only when it is exactly "1": "11", " 1", "true" and a digit of another
    // script do not. An empty part still takes up its place, so "1--1" means presents 0 and 2.
    // Missing parts are not won, and parts after the ninth are ignored.
    const std::pair<std::string, Presents> cases[] = {
        {"0-0-0-0-0-0-0-0-0", won({})},
        {"1-0-1-0-0-0-0-0-1", won({0, 2, 8})},
        {"", won({})},
        {"1", won({0})},
        {"1-1", won({0, 1})},
        {"x-1-٣-1-1-1-1-1-1-1-1", won({1, 3, 4, 5, 6, 7, 8})},
        {"11-1- 1-true-1", won({1, 4})},
        {"1--1", won({0, 2})},
        {"-------------", won({})},
        {longString, won({0, 1, 2, 3, 4, 5, 6, 7, 8})},
    };
    // Shortened for the failure message, because of the very long case.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(BoxUIScript::ParsePresents(text), expected) << text.substr(0, 40);
    EXPECT_EQ(BoxUIScript::FormatPresents(won({0, 2, 8})), "1-0-1-0-0-0-0-0-1");
    // Writing gives the full nine parts even when nothing is won.
    EXPECT_EQ(BoxUIScript::FormatPresents(won({})), BoxUIScript::NO_PRESENTS);
}

TEST_F(Widgets, WinningAPresentWritesAGoodStringBack) {
    BoxUIScript* box = nullptr;
    Build([&](engine::GameObject& root) { box = &root.AddComponent<BoxUIScript>(); });
    engine::Preferences& prefs = h.runtime().preferences();
    // Whatever was stored, the result has nine parts: "1-x" is filled up and eleven parts are cut
    // to nine. Winning a present twice changes nothing, and the indices 9 and -1, just outside the
    // range, leave the string as it was.
    const struct {
        const char* before;  ///< nullptr: no key
        int index;
        const char* after;
    } cases[] = {
        {nullptr, 4, "0-0-0-0-1-0-0-0-0"},
        {"1-x", 4, "1-0-0-0-1-0-0-0-0"},
        {"0-0-0-0-0-0-0-0-0-1-1", 8, "0-0-0-0-0-0-0-0-1"},
        {"1-0-0-0-0-0-0-0-0", 0, "1-0-0-0-0-0-0-0-0"},
        {"1-0-0-0-0-0-0-0-0", 9, "1-0-0-0-0-0-0-0-0"},
        {"1-0-0-0-0-0-0-0-0", -1, "1-0-0-0-0-0-0-0-0"},
    };
    for (const auto& c : cases) {
        if (c.before == nullptr) {
            // The preferences are shared by all cases, so the absence of a key has to be produced,
            // not assumed.
            prefs.DeleteKey(BoxUIScript::KeyPresents);
        } else {
            prefs.SetString(BoxUIScript::KeyPresents, c.before);
        }
        box->UpdateCloudString(c.index);
        EXPECT_EQ(prefs.GetString(BoxUIScript::KeyPresents), c.after)
            << (c.before ? c.before : "(none)") << " + " << c.index;
    }
}

// ------------------------------------------------------------------ prizes

TEST(FinalPrizes, TheTwentyFourStandardPrizes) {
    const int amounts[24] = {1000,  2000,  3000,  4000,  5000,  6000,  7000,  8000,
                             9000,  10000, 11000, 12000, 13000, 14000, 15000, 20000,
                             25000, 30000, 35000, 40000, 60000, 80000, 90000, 100000};
    const std::vector<BonusInfo> bonus = Vortanas::FinalWheelScene::GetBonus();
    ASSERT_EQ(bonus.size(), 24u);
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        // The number in the sprite's name is the index in the list, which lets other code find a
        // prize by name: Bonus19 is the 40000.
        EXPECT_EQ(bonus[i].Sprite, "Bonus" + std::to_string(i));
        EXPECT_EQ(bonus[i].Amount, amounts[i]);
    }
}

TEST(FinalPrizes, RoundLabelShowsTheLevelAndPositionFive) {
    // Multiples of 5 show the round divided by 5 and position 5, so 50 gives "10 - 5". The last
    // two cases pin other rounds: 1 is shown as level 1, position 5, and 12 as "2 - 2".
    const std::pair<int, const char*> cases[] = {
        {5, "1 - 5"}, {10, "2 - 5"}, {15, "3 - 5"}, {50, "10 - 5"}, {1, "1 - 5"}, {12, "2 - 2"},
    };
    for (const auto& [round, label] : cases)
        EXPECT_EQ(Vortanas::SingleFinalWheelScene::RoundLabel(round), label) << round;
}

TEST_F(Widgets, DealtCardsHoldThePresentCardAndTheJackpotCardOnlyWithTheJackpot) {
    Vortanas::SingleFinalWheelScene* round = nullptr;
    Build([&](engine::GameObject& root) {
        round = &root.AddComponent<Vortanas::SingleFinalWheelScene>();
    });
    Vortanas::SinglePlayerData sm(h.runtime().preferences(), h.runtime().dataDirectory());
    // The scene object was added by hand, so the player's data that the deal reads is handed to it
    // here.
    round->PlayerSM = &sm;
    for (const auto jackpot : {Vortanas::BoosterStatus::Disabled, Vortanas::BoosterStatus::Ready,
                               Vortanas::BoosterStatus::Enabled}) {
        sm.Jackpot = jackpot;
        std::vector<BonusInfo> expected = Vortanas::FinalWheelScene::GetBonus();
        // Card 12, normally 13000, is replaced in every deal, whatever the state of the jackpot.
        expected[12] = {"Bonus12B", 100};
        // Card 23 changes from 100000 to 1000000 only in the Enabled state; Ready is not enough.
        if (jackpot == Vortanas::BoosterStatus::Enabled)
            expected[23] = {"Bonus24B", 1000000};
        std::vector<BonusInfo> cards = round->InitBonusCards();
        const auto order = [](const BonusInfo& a, const BonusInfo& b) {
            return a.Sprite < b.Sprite;
        };
        // Both lists are sorted by sprite name, so the test checks which cards are dealt and not
        // their order. The names are unique, which makes the sorted order definite.
        std::sort(cards.begin(), cards.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(cards, expected) << static_cast<int>(jackpot);
    }
}

// ------------------------------------------------------------------ final wheel

TEST_F(Widgets, FinalWheelDealsExactlyTwentyFourCards) {
    Vortanas::FinalWheelScript* wheel = nullptr;
    Build([&](engine::GameObject& root) {
        wheel = &Vortanas::FinalWheelBuilder::BuildWheel(root, nullptr, {540, 600, 0});
    });
    Counter ready(Vortanas::FinalWheelScript::OnWheelIsReadyNotificaton);
    std::vector<BonusInfo> bonus = Vortanas::FinalWheelScene::GetBonus();
    // One too few, one too many and none. Resizing cuts the list or pads it with a plain card, so
    // only the number is wrong.
    for (const std::size_t size : {std::size_t{23}, std::size_t{25}, std::size_t{0}}) {
        std::vector<BonusInfo> wrong = bonus;
        wrong.resize(size, BonusInfo{"Bonus0", 1});
        // Taken before the call, so that the message of an earlier size cannot satisfy the check.
        const std::size_t since = engine::Log::NextSerial();
        EXPECT_FALSE(wheel->Init(wrong)) << size;
        EXPECT_TRUE(engine::Log::Contains("takes 24 prizes", since)) << size;
    }
    EXPECT_EQ(ready.count, 0);
    // A refused deal leaves the sectors as they were and does not announce the wheel as ready.
    EXPECT_EQ(wheel->Layer()->Sectors[0]->amount, 0);

    // Reversed so that the order given must be kept: sector 0 gets the 100000, which a wheel
    // filling in its own standard order would not show.
    std::reverse(bonus.begin(), bonus.end());
    EXPECT_TRUE(wheel->Init(bonus));
    EXPECT_EQ(ready.count, 1);
    for (int i = 0; i < 24; ++i) {
        const Vortanas::FinalWheelSector& sector =
            *wheel->Layer()->Sectors[static_cast<std::size_t>(i)];
        EXPECT_EQ(sector.amount, bonus[static_cast<std::size_t>(i)].Amount);
        EXPECT_EQ(sector.bonusSprite, bonus[static_cast<std::size_t>(i)].Sprite);
        EXPECT_EQ(sector.NumberLabel->text, std::to_string(i + 1));
    }
}

TEST(FinalWheelPointer, ReadsTheSectorLikeTheMainWheel) {
    // Sectors are 15 degrees wide and centred on the pointer, so the border lies at 7.5: -7.4 is
    // still sector 0 and -7.6 is sector 23. Full turns drop out, -367 being the same as -7, and
    // the sign does not matter: 30 and -30 both give 22.
    const std::pair<float, int> cases[] = {{0, 0},    {-7.4f, 0}, {-7.6f, 23},
                                           {-30, 22}, {-367, 0},  {30, 22}};
    for (const auto& [rotation, index] : cases)
        EXPECT_EQ(Vortanas::FinalWheelScript::GetSectorIndex(rotation), index) << rotation;
}

}  // namespace
