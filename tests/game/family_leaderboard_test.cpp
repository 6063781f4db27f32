// The leaderboard: rows by game score, the close button, the slide in and out
// and the closed notification.

#include <gtest/gtest.h>

#include <optional>

#include "core/NotificationCenter.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/LeaderboardUI.h"
#include "family/Player.h"
#include "support/Harness.h"
#include "ui/JackpotUIScript.h"

namespace {

using Vortanas::BoosterStatus;
using Vortanas::FamilyPlayer;
using Vortanas::LeaderboardUI;
using Vortanas::MessageResult;

FamilyPlayer Scored(int id, const char* name, int score,
                    BoosterStatus jackpot = BoosterStatus::Disabled) {
    FamilyPlayer player;
    player.Avatar = {name, id};
    player.GameScore = score;
    player.Jackpot = jackpot;
    return player;
}

struct LeaderboardTest : ::testing::Test {
    // The scene holds nothing but a Canvas, which is all the board needs as a parent. The observer
    // is added before any board exists, so no closing can be missed.
    LeaderboardTest() {
        MyTools::NotificationCenter::instance().AddObserver(
            MyTools::NotificationCenter::Handler::Make(this, &LeaderboardTest::OnClosed),
            LeaderboardUI::OnLeaderboardPanelClosedNotificaton);
        runtime().RegisterScene("Board",
                                [](engine::Scene& scene) { scene.CreateObject("Canvas"); });
        runtime().LoadSceneNow("Board");
    }
    ~LeaderboardTest() override {
        // The handler is built anew from the same object and method as in the constructor, and
        // both must stay the same for the removal to find it. Without it the singleton center
        // would keep a pointer to a destroyed fixture.
        MyTools::NotificationCenter::instance().RemoveObserver(
            MyTools::NotificationCenter::Handler::Make(this, &LeaderboardTest::OnClosed),
            LeaderboardUI::OnLeaderboardPanelClosedNotificaton);
    }
    void OnClosed(const void*, const std::any& args) {
        closedAt = runtime().clock().time;
        // Unbox gives an empty optional when the payload has another type, so a wrong payload
        // fails the comparison with EndOrRound.
        result = MyTools::Unbox<MessageResult>(args);
    }
    engine::Runtime& runtime() { return harness.runtime(); }
    /// A panel made as the family screen makes it, shown in the frame it was made.
    LeaderboardUI& Make(const std::vector<FamilyPlayer>& players, bool autoclose) {
        const float w = static_cast<float>(runtime().ScreenWidth());
        const float h = static_cast<float>(runtime().ScreenHeight());
        // The board starts far outside the screen at five times its width and slides in from
        // there; its resting place is the middle, at half the width.
        engine::GameObject& made = runtime().Instantiate(
            [](engine::GameObject& root) { LeaderboardUI::BuildTemplate(root, nullptr); },
            "Leaderboard", runtime().Find("Canvas"), {5 * w, h / 2, 0});
        auto* board = made.GetComponent<LeaderboardUI>();
        board->Show(players, autoclose);
        shownAt = runtime().clock().time;
        return *board;
    }
    // Puts one row into a single string so that a test can compare it at once, as in "3. Νίκος 300
    // BAvatar-8 J". The J stands for a lit jackpot lamp, and a hidden row gives "-".
    std::string Row(const LeaderboardUI& board, std::size_t i) {
        if (!board.Places[i]->gameObject().activeSelf())
            return "-";
        const auto* lamp = board.JackpotLeds[i]->GetComponent<Vortanas::JackpotUIScript>();
        return board.Places[i]->text + " " + board.Alias[i]->text + " " + board.Score[i]->text +
               " " + board.Avatars[i]->sprite + (lamp->On->gameObject().activeSelf() ? " J" : "");
    }

    testing_support::Harness harness;
    double shownAt = 0;
    // Empty until the board reports that it has closed, which is how the tests tell waiting from
    // closed.
    std::optional<double> closedAt;
    std::optional<MessageResult> result;
};

TEST_F(LeaderboardTest, RowsByGameScore) {
    LeaderboardUI& board = Make({Scored(3, "Μαρία", 1200), Scored(20, "Ευαγγελία", 5000),
                                 Scored(8, "Νίκος", 300, BoosterStatus::Enabled)},
                                false);
    // The players are passed in as 1200, 5000, 300, so the first two rows must have changed
    // places.
    EXPECT_EQ(Row(board, 0), "1. Ευαγγελία 5000 BAvatar-20");
    EXPECT_EQ(Row(board, 1), "2. Μαρία 1200 BAvatar-3");
    EXPECT_EQ(Row(board, 2), "3. Νίκος 300 BAvatar-8 J");
    EXPECT_EQ(Row(board, 3), "-");
    EXPECT_FALSE(board.JackpotLeds[3]->activeSelf());
    EXPECT_FALSE(board.Places[3]->gameObject().parent()->activeSelf()) << "an empty row is drawn";
    EXPECT_TRUE(board.Places[2]->gameObject().parent()->activeSelf());
    EXPECT_TRUE(board.CloseButton->gameObject().activeSelf());
    // A negative result puts the first player ahead, so the higher score comes first; equal scores
    // give 0 and leave the order to the sort.
    EXPECT_EQ(LeaderboardUI::SortbyScore(Scored(1, "", 10), Scored(2, "", 5)), -1);
    EXPECT_EQ(LeaderboardUI::SortbyScore(Scored(1, "", 5), Scored(2, "", 10)), 1);
    EXPECT_EQ(LeaderboardUI::SortbyScore(Scored(1, "", 5), Scored(2, "", 5)), 0);
}

TEST_F(LeaderboardTest, AnAutomaticBoardClosesByItself) {
    LeaderboardUI& board = Make({Scored(21, "Σταμάτης", 700), Scored(22, "Λυδία", 900)}, true);
    EXPECT_FALSE(board.CloseButton->gameObject().activeSelf());
    // The slide in takes 2 seconds, so just after that the board must rest in the middle of the
    // screen.
    harness.RunFor(2.1);
    EXPECT_NEAR(board.transform().position().x, runtime().ScreenWidth() / 2.0, 1.0);
    ASSERT_TRUE(harness.RunUntil([&] { return closedAt.has_value(); }, 10));
    // 2 seconds to slide in, 3 on show, 2 to slide out and 0.15 until the notification make 7.15
    // in all.
    EXPECT_NEAR(*closedAt - shownAt, 2 + 3 + 2 + 0.15, 0.1);  // a few frames of slack
    EXPECT_EQ(result, MessageResult::EndOrRound);
    // The notification comes while the board still exists, so an observer may still reach it; it
    // is destroyed within the next 0.2 seconds.
    EXPECT_NE(runtime().Find("Canvas/Leaderboard"), nullptr);
    harness.RunFor(0.2);
    EXPECT_EQ(runtime().Find("Canvas/Leaderboard"), nullptr);
}

TEST_F(LeaderboardTest, ABoardWithACloseButtonWaitsForIt) {
    Make({Scored(3, "Μαρία", 1200)}, false);
    // Ten seconds is longer than the 7.15 an automatic board needs, so one that closed by itself
    // would be noticed.
    harness.RunFor(10);
    EXPECT_FALSE(closedAt.has_value());
    ASSERT_TRUE(harness.Tap("Canvas/Leaderboard/CloseButton"));
    const double tapped = runtime().clock().time;
    ASSERT_TRUE(harness.RunUntil([&] { return closedAt.has_value(); }, 5));
    // Only the slide out and the short delay are left after the tap. The result is the same
    // EndOrRound as for a board that closes by itself.
    EXPECT_NEAR(*closedAt - tapped, 2 + 0.15, 0.1);
    EXPECT_EQ(result, MessageResult::EndOrRound);
}

}  // namespace
