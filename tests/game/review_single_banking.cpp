// The frame that banks a solved puzzle, drawn before the boosters screen replaces
// the round: its displays show the banked game on the round just solved.

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "e2e/single_fixture.h"
#include "ui/DialogScript.h"
#include "ui/DisplayUI.h"

namespace {

using namespace single_testing;

TEST_F(SingleRound, BankingShowsTheSolvedRoundNotTheNext) {
    sm().Round = 5;
    Start();
    MyTools::NotificationCenter::instance().PostNotification(
        Vortanas::DialogScript::OnDialogPanelClosedNotificaton, nullptr,
        MyTools::Box(Vortanas::MessageResult::PuzzleSolved));
    EXPECT_EQ(sm().Round, 6);
    EXPECT_EQ(Controller()->Displays.roundUI->Text(), "1 - 5");
    EXPECT_EQ(Controller()->Displays.gameScoreUI->Text(), "50");
}

}  // namespace
