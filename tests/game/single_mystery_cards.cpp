// The mystery-card panel: the deal, the slides, the turns and their timings, taps
// against the automatic choice, the sound of each card, the notification and the
// destruction of the panel.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "round/MyMysteryCards.h"
#include "round/MysteryCardsPanel.h"
#include "support/Harness.h"

namespace {

using MyTools::NotificationCenter;

// Plays the mystery-card panel from the deal to its destruction, frame by frame, and times what a
// player would see. A panel is created under the canvas and slides in; a tap, or a random pick in
// automatic mode, fixes the choice. The chosen card turns first and the other two follow; the
// panel then slides out, posts its report and is destroyed a little later. The fixture stores the
// reports with their clock times, and the tests compare them with the moment of the tap or of the
// show. Random choices are repeatable because the generator is seeded before the deal.
enum class Group { Good, Money, Bad };

// Relies on the numeric order of the card types: up to 2 is bad, 3 to 5 is good, and from 6 on is
// money. So 5 gives Good and 6 gives Money, and reordering the enumeration would break the deal
// test.
Group GroupOf(MysteryCardType type) {
    const int value = static_cast<int>(type);
    if (value <= 2)
        return Group::Bad;
    return value <= 5 ? Group::Good : Group::Money;
}

class MysteryCardsTest : public ::testing::Test {
protected:
    struct Report {
        // Empty when the payload was not a card type, which then fails the comparison with the
        // expected card.
        std::optional<MysteryCardType> type;
        const void* sender;
        double time;
    };
    /// What a frame shows of one card.
    struct CardLook {
        float scaleX;
        float scaleY;
        std::string sprite;
    };

    MysteryCardsTest() {
        runtime().RegisterScene("MysteryTestScene", [](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            // The positions in these tests depend on this size and the pivot at the corner: the
            // centre is at (540, 960) and the right edge at x 1080.
            canvas.transform.size = {1080, 1920};
            canvas.transform.pivot = {0, 0};
        });
        runtime().LoadSceneNow("MysteryTestScene");
        // Switched on explicitly, since the sound test reads the list of clips that were played.
        sound.SetSoundStatus(true);
        NotificationCenter::instance().AddObserver(
            Handler(), MyMysteryCards::OnMysteryCardSelectedNotificaton);
    }
    // The registration holds this fixture's address and must not outlast it.
    ~MysteryCardsTest() override {
        NotificationCenter::instance().RemoveObserver(
            Handler(), MyMysteryCards::OnMysteryCardSelectedNotificaton);
    }

    NotificationCenter::Handler Handler() {
        return NotificationCenter::Handler::Make(this, &MysteryCardsTest::OnSelected);
    }
    void OnSelected(const void* sender, const std::any& args) {
        reports.push_back({MyTools::Unbox<MysteryCardType>(args), sender, now()});
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    double now() { return runtime().clock().time; }
    MyMysteryCards* Create() {
        return Vortanas::CreateMysteryCards(runtime(), Vortanas::MysteryCardsPanelTemplate(&sound),
                                            runtime().Find("Canvas"));
    }
    // Arrays here count from 0, while the object names and the click handler count from 1: Card2
    // is index 1. Types uses the same order, so one index fits both.
    static std::array<engine::Button*, 3> Cards(const MyMysteryCards& panel) {
        return {panel.Card1, panel.Card2, panel.Card3};
    }
    static std::array<MysteryCardType, 3> Types(const MyMysteryCards& panel) {
        return {panel.type1, panel.type2, panel.type3};
    }
    static CardLook Look(const engine::Button* card) {
        const engine::Vector2 scale = card->transform().localScale;
        return {scale.x, scale.y, card->gameObject().GetComponent<engine::Image>()->sprite};
    }
    bool PanelExists() { return runtime().Find("Canvas/MysteryCards") != nullptr; }
    bool WaitForReport(double timeout) {
        return harness.RunUntil([&] { return !reports.empty(); }, timeout);
    }

    testing_support::Harness harness;
    // Declared after the harness because it is built from the harness's preferences; members are
    // initialised in this order and destroyed in reverse.
    Vortanas::SoundManager sound{harness.runtime().preferences()};
    std::vector<Report> reports;
};

TEST_F(MysteryCardsTest, EveryDealHoldsOneGoodOneMoneyAndOneBadCard) {
    MyMysteryCards* panel = Create();
    ASSERT_NE(panel, nullptr);
    std::set<std::pair<int, Group>> placed;  // (card index, group) seen
    std::set<MysteryCardType> dealt;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // One panel is dealt again for each seed, so the loop also shows that Reset turns the
        // cards face down.
        panel->Reset();
        const auto types = Types(*panel);
        std::set<Group> groups;
        for (int i = 0; i < 3; ++i) {
            groups.insert(GroupOf(types[i]));
            placed.insert({i, GroupOf(types[i])});
            dealt.insert(types[i]);
            EXPECT_EQ(Look(Cards(*panel)[i]).sprite, "Mystery");
        }
        // Three cards in three different groups means exactly one card of each group.
        EXPECT_EQ(groups.size(), 3u);
        // A face sprite is named after the number of its type, so type 4 shows Mystery-4.
        EXPECT_EQ(panel->sprite1, "Mystery-" + std::to_string(static_cast<int>(panel->type1)));
        EXPECT_EQ(panel->sprite2, "Mystery-" + std::to_string(static_cast<int>(panel->type2)));
        EXPECT_EQ(panel->sprite3, "Mystery-" + std::to_string(static_cast<int>(panel->type3)));
    }
    // Three cards times three groups make 9 pairs; below, 3 good, 4 money and 3 bad types make 10.
    EXPECT_EQ(placed.size(), 9u) << "every group comes up on every card";
    EXPECT_EQ(dealt.size(), 10u) << "every type comes up";
}

TEST_F(MysteryCardsTest, InitFillsTheGroupsAndTheParkingPosition) {
    MyMysteryCards* panel = Create();
    ASSERT_NE(panel, nullptr);
    using T = MysteryCardType;
    EXPECT_EQ(panel->good, (std::vector<T>{T::DoubleScore, T::FreeVowel, T::SecondChange}));
    EXPECT_EQ(panel->coins, (std::vector<T>{T::SmallPackOfMoney, T::MediumPackOfMoney,
                                            T::BigPackOfMoney, T::LargePackOfMoney}));
    EXPECT_EQ(panel->bad, (std::vector<T>{T::Bankrupt, T::LooseHalfMoney, T::LooseQuarterMoney}));
    EXPECT_EQ(panel->back, "Mystery");
    // The parking place is level with the centre but far beyond the right edge at 1080, so a
    // waiting panel is out of view.
    EXPECT_EQ(panel->originalPosition, (engine::Vector3{5400, 960, 0}));
}

TEST_F(MysteryCardsTest, TappedCardTurnsFirstTheOthersASecondLaterSmallerThenItIsReported) {
    MyMysteryCards* panel = Create();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    EXPECT_GT(panel->transform().position().x, 5000.0f) << "starts from the parking position";
    // The slide in takes 2 s, and the small margin lets the panel come to rest exactly on the
    // centre.
    harness.RunFor(2.05);
    EXPECT_EQ(panel->transform().position(), (engine::Vector3{540, 960, 0}));
    // Brings the tap to about 2.65 s, past the half-second pause that follows the slide.
    harness.RunFor(0.6);

    const auto cards = Cards(*panel);
    const auto types = Types(*panel);
    ASSERT_TRUE(harness.Tap("Card2"));
    const double tapped = now();
    EXPECT_TRUE(panel->hasCardSelected);
    EXPECT_EQ(Look(cards[1]).scaleX, 1.0f);
    // The two cards that were not chosen shrink at once, well before they turn.
    for (int i : {0, 2}) {
        EXPECT_EQ(Look(cards[i]).scaleX, 0.75f);
        EXPECT_EQ(Look(cards[i]).scaleY, 0.75f);
    }

    // Frame by frame: when each card shows its face, how narrow it gets, when it is
    // back at its size.
    std::array<double, 3> faceAt{-1, -1, -1}, restoredAt{-1, -1, -1};
    std::array<float, 3> narrowest{1, 1, 1};
    const std::array<float, 3> rest{0.75f, 1, 0.75f};
    const engine::Vector3 parked = panel->originalPosition;
    double leftAt = -1;  ///< the panel wholly off the screen on its way out
    bool goneWhenReported = false;
    ASSERT_TRUE(harness.RunUntil(
        [&] {
            for (int i = 0; i < 3; ++i) {
                const CardLook look = Look(cards[i]);
                narrowest[i] = std::min(narrowest[i], look.scaleX);
                if (faceAt[i] < 0 && look.sprite == MyMysteryCards::FaceSprite(types[i]))
                    faceAt[i] = now();
                // A card is also at its resting size before it turns, so this waits for the face
                // to appear first; without that condition the time would be taken on the first
                // frame.
                if (faceAt[i] >= 0 && restoredAt[i] < 0 && look.scaleX == rest[i] &&
                    look.scaleY == rest[i])
                    restoredAt[i] = now();
            }
            const engine::Rect rect = panel->transform().WorldRect();
            // Overwritten on each frame, so after the wait it holds the state of the frame in
            // which the report was seen. The left edge at 1080 or more means that no part of the
            // panel is still on the canvas.
            goneWhenReported = rect.x >= 1080;
            if (leftAt < 0 && goneWhenReported)
                leftAt = now();
            return !reports.empty();
        },
        7));
    // Times are sampled once a frame, so the checks below allow two frames, about 0.033 s.
    constexpr double kFrame = 1.0 / 60;
    // A turn lasts 0.5 s and the face appears halfway, when the card is narrowest.
    EXPECT_NEAR(faceAt[1] - tapped, 0.25, 2 * kFrame);
    EXPECT_NEAR(restoredAt[1] - tapped, 0.5, 2 * kFrame);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        // The same turn one second later: 1 + 0.25 s for the face and 1 + 0.5 s for the full size.
        EXPECT_NEAR(faceAt[i] - tapped, 1.25, 2 * kFrame);
        EXPECT_NEAR(restoredAt[i] - tapped, 1.5, 2 * kFrame);
    }
    // Frames may miss the exact moment of zero width, so nearly edge-on is enough.
    for (float n : narrowest)
        EXPECT_LT(n, 0.1f) << "a card turns edge-on";

    ASSERT_EQ(reports.size(), 1u);
    // Reported once out of sight: no dead seconds while it eases on to its parking place.
    ASSERT_GT(leftAt, 0);
    EXPECT_NEAR(reports[0].time - leftAt, 0.1, 2 * kFrame);
    // The slide out begins 0.5 + 2.5 = 3 s after the tap, and the report has to come within its
    // first half second.
    EXPECT_LT(reports[0].time - tapped, 0.5 + 2.5 + 0.5);
    EXPECT_EQ(reports[0].type, types[1]);
    EXPECT_EQ(reports[0].sender, panel);
    EXPECT_TRUE(goneWhenReported);

    // The slide out ends two seconds after it began; the panel goes half a second later.
    harness.RunFor(0.5 + 2.5 + 2.0 + 0.45 - (now() - tapped));
    // This is 5.45 s after the tap: the slide ended at 5 s and the panel is due to go at 5.5 s.
    // The check after the next 0.1 s falls on the other side of that.
    EXPECT_TRUE(PanelExists());
    EXPECT_EQ(panel->transform().position(), parked);
    harness.RunFor(0.1);
    EXPECT_FALSE(PanelExists());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(MysteryCardsTest, TheReportCarriesTheChosenCardAndLaterTapsChangeNothing) {
    for (int chosen = 1; chosen <= 3; ++chosen) {
        SCOPED_TRACE(chosen);
        // Each round makes a new panel but the list of reports is shared, so it is emptied for the
        // count of one below.
        reports.clear();
        MyMysteryCards* panel = Create();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        harness.RunFor(2.6);
        const auto cards = Cards(*panel);
        const auto types = Types(*panel);
        // Numbers outside 1 to 3 are ignored and leave the choice open, so the real tap that
        // follows still counts.
        for (int invalid : {0, 4, -1})
            panel->OnMysteryCard_Clicked(invalid);
        EXPECT_FALSE(panel->hasCardSelected);

        ASSERT_TRUE(harness.Tap("Card" + std::to_string(chosen)));
        harness.RunFor(0.1);
        for (int other = 1; other <= 3; ++other) {
            harness.Tap("Card" + std::to_string(other));
            // Called directly as well as by tapping, so the handler itself has to refuse a second
            // choice whatever the state of the buttons.
            panel->OnMysteryCard_Clicked(other);
        }
        // Together with the 0.1 s above this passes 1.5 s after the tap, when the last two cards
        // have finished turning.
        harness.RunFor(1.5);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Look(cards[i]).scaleX, i + 1 == chosen ? 1.0f : 0.75f) << i;
            EXPECT_EQ(Look(cards[i]).sprite, MyMysteryCards::FaceSprite(types[i]));
        }
        ASSERT_TRUE(WaitForReport(5));
        // Long enough for the rest of the slide and the half second before destruction, so the
        // next round starts with no panel on the canvas.
        harness.RunFor(2.5);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].type, types[chosen - 1]);
        EXPECT_FALSE(PanelExists());
    }
}

TEST_F(MysteryCardsTest, AutomaticChoiceIgnoresTapsAndPicksEveryCardOverSeeds) {
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the panel is created, so that the deal and the automatic pick both follow
        // from the seed.
        engine::Random::Seed(seed);
        reports.clear();
        MyMysteryCards* panel = Create();
        ASSERT_NE(panel, nullptr);
        panel->ShowAndSelect();
        const double shown = now();
        EXPECT_TRUE(panel->hasCardSelected) << "taps are ignored from the start";
        const auto cards = Cards(*panel);
        // At 2.6 s the panel has arrived but the choice at 3.5 s is still to come, so a card that
        // shrinks now would mean that a tap had counted.
        harness.RunFor(2.6);
        harness.Tap("Card1");
        panel->OnMysteryCard_Clicked(3);
        for (engine::Button* card : cards)
            EXPECT_EQ(Look(card).scaleX, 1.0f);

        // 2 s of sliding, 0.5 s of pause, 1 s before the choice.
        ASSERT_TRUE(harness.RunUntil(
            [&] {
                // The choice shows when two cards have shrunk to 0.75; the one still at full size
                // is the chosen card.
                int small = 0;
                for (engine::Button* card : cards)
                    small += Look(card).scaleX == 0.75f ? 1 : 0;
                return small == 2;
            },
            2));
        EXPECT_NEAR(now() - shown, 3.5, 3.0 / 60);
        int chosen = -1;
        for (int i = 0; i < 3; ++i) {
            if (Look(cards[i]).scaleX == 1.0f)
                chosen = i;
        }
        ASSERT_GE(chosen, 0);
        picked.insert(chosen);
        // Read while the panel still exists, since it is destroyed soon after its report.
        const MysteryCardType expected = Types(*panel)[chosen];
        ASSERT_TRUE(WaitForReport(6));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].type, expected);
        harness.RunFor(2.5);
        EXPECT_FALSE(PanelExists());
    }
    // Twelve seeds are enough for each of the three cards to be picked at least once.
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(MysteryCardsTest, EachCardPlaysItsSound) {
    using T = MysteryCardType;
    // The clip does not follow the groups: SecondChange is a good card but sounds like the money
    // cards, and both cards that lose part of the money share one clip.
    const std::pair<T, const char*> cases[] = {
        {T::Bankrupt, "MysteryBankrupt"},
        {T::LooseHalfMoney, "MysteryLooseCoins"},
        {T::LooseQuarterMoney, "MysteryLooseCoins"},
        {T::SecondChange, "MysteryCoins"},
        {T::DoubleScore, "MysteryBooster"},
        {T::FreeVowel, "MysteryBooster"},
        {T::SmallPackOfMoney, "MysteryCoins"},
        {T::MediumPackOfMoney, "MysteryCoins"},
        {T::BigPackOfMoney, "MysteryCoins"},
        {T::LargePackOfMoney, "MysteryCoins"},
    };
    for (const auto& [type, clip] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        MyMysteryCards* panel = Create();
        ASSERT_NE(panel, nullptr);
        // Drops whatever played while the panel was being made, so the list holds just the clip of
        // this card.
        runtime().audio().ClearPlayed();
        // Called directly, which skips the slides and the turns.
        panel->CardSelected(type);
        EXPECT_EQ(runtime().audio().Played(), std::vector<std::string>{clip});
        // No show sequence runs here to remove the panel, so it is destroyed by hand, and a frame
        // passes before the next one is made.
        runtime().Destroy(panel->gameObject());
        harness.Step();
    }
}

}  // namespace
