// The player's text size: at the larger sizes the play information of a round,
// the dialogs' texts and buttons, the menus' and the settings' buttons and the
// lists are drawn larger than at the normal size (measured with the real font,
// the offscreen renderer, as the label test measures them), while the board's
// letters and the letter keys keep their size.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "family/LeaderboardUI.h"
#include "family/Player.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/ScreenCanvas.h"
#include "shell/StatisticsScene.h"
#include "support/Offscreen.h"
#include "tournament/TournamentGameData.h"
#include "ui/Accessibility.h"
#include "ui/MessagePanel.h"

namespace {

using Vortanas::GameKeys;
using Vortanas::TextSize;

struct Grown {
    const char* scene;
    const char* path;
    const char* text;  ///< shown for the measure (nullptr: the screen's own)
    float atLeast;     ///< the drawn size at the largest text over the normal one
};

class TextSizeTest : public testing_support::OffscreenTest {
protected:
    TextSizeTest() : OffscreenTest("vortana-textsize-"), game(*runtime) {
        const Vortanas::AvatarsAtlas* atlas = &game.AvatarsAtlas();
        runtime->RegisterScene(LEADERBOARD, [atlas](engine::Scene& scene) {
            engine::GameObject& board = Vortanas::AddScreenCanvas(scene).CreateChild("Leaderboard");
            Vortanas::LeaderboardUI::BuildTemplate(board, atlas);
            const engine::Runtime& runtime = scene.runtime();
            board.transform.SetPosition({5.0f * static_cast<float>(runtime.ScreenWidth()),
                                         static_cast<float>(runtime.ScreenHeight()) / 2, 0});
        });
    }
    /// A screen with the family's leaderboard on it.
    static constexpr char LEADERBOARD[] = "TextSizeLeaderboard";

    /// The drawn size of the label at `path` of `scene` built at `size`.
    float Drawn(const Grown& row, TextSize size) {
        Vortanas::Accessibility::SetTextSize(runtime->preferences(), size);
        EXPECT_TRUE(runtime->LoadSceneNow(row.scene));
        RunFor(0.1);
        if (std::string(row.path).find("Dialog/") != std::string::npos) {
            Vortanas::ShowMessage(*runtime, Vortanas::BuildMessagePanel, runtime->Find("Canvas"),
                                  "Θέλεις σίγουρα να αφήσεις το παιχνίδι;",
                                  Vortanas::MessageResult::Close, Vortanas::MessageButtons::YesNo);
        }
        engine::GameObject* object = runtime->Find(row.path);
        if (object == nullptr || object->GetComponent<engine::Text>() == nullptr) {
            ADD_FAILURE() << "no label " << row.path;
            return 0;
        }
        auto& label = *object->GetComponent<engine::Text>();
        if (row.text != nullptr)
            label.text = row.text;
        return label.FittedFontSize(runtime->renderer(), label.transform().size);
    }

    Vortanas::Game game;
};

TEST_F(TextSizeTest, PlayInformationDialogsButtonsAndListsGrowAndTheBoardsLettersStay) {
    const Grown table[] = {
        // Menus and settings: buttons, choices, captions.
        {GameKeys::MAIN_SCENE, "Canvas/Background/PlaySingleButton/Text", nullptr, 1.2f},
        {GameKeys::MAIN_SCENE, "Canvas/Background/ProfileButton/Text", nullptr, 1.35f},
        {GameKeys::MAIN_SCENE, "Canvas/Background/OptionsButton/Text", nullptr, 1.15f},
        {GameKeys::MAIN_SCENE, "Canvas/Background/MyGamesButton/Text", nullptr, 1.15f},
        {GameKeys::SETTINGS_SCENE, "Canvas/Background/SpinMode/TapToggle/Text", nullptr, 1.3f},
        {GameKeys::SETTINGS_SCENE, "Canvas/Background/PrivacyButton/Text", nullptr, 1.3f},
        {GameKeys::SETTINGS_SCENE, "Canvas/Background/Sound/Label", nullptr, 1.35f},
        {GameKeys::SETTINGS_SCENE, "Canvas/Background/Sound/AccessibilityButton/Text", nullptr,
         1.1f},
        // A round: the category, the wheel's display, the scores, the banner.
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Matrix/CategoryBanner/CategoryUI",
         "ΚΙΝΟΥΜΕΝΑ ΣΧΕΔΙΑ", 1.2f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/MainWheel/DisplayPlate/Display", "Μπαλαντέρ",
         1.25f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/roundUIGroup/roundUI/Label", "1 - 1", 1.1f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Hud/roundUIGroup/Caption", nullptr, 1.1f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/OutcomeBanner/Ribbon/Label", "Χρεωκοπία", 1.1f},
        // A dialog: its message and its buttons.
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Dialog/Panel/MessageUI", nullptr, 1.35f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Dialog/Panel/ButtonBar/ButtonA/Text", nullptr,
         1.35f},
        // Lists: the statistics' rows, the boosters' way on.
        {Vortanas::STATISTICS_SCENE, "Canvas/Background/Page0/Rows/Row0/Label", nullptr, 1.35f},
        {Vortanas::STATISTICS_SCENE, "Canvas/Background/Page0/Rows/Row0/Value", nullptr, 1.2f},
        {GameKeys::BOOSTERS_SCENE, "Canvas/ContinueButton/Text", nullptr, 1.35f},
        // Tight rows that make room: the statistics' tabs, the round's side buttons,
        // the names of the programme and of the leaderboard, the boosters' offers.
        {Vortanas::STATISTICS_SCENE, "Canvas/Background/Tab1/Text", nullptr, 1.5f},
        {Vortanas::STATISTICS_SCENE, "Canvas/Background/Tab4/Text", nullptr, 1.3f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/BuyVowelButton/Text", nullptr, 1.3f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/SolvePuzzleButton/Text", nullptr, 1.35f},
        {GameKeys::TOURNAMENT_PROGRAM_SCENE, "Canvas/MatchList/Content/Line0/Name1", "Νίκος",
         1.35f},
        {GameKeys::TOURNAMENT_PROGRAM_SCENE, "Canvas/MatchList/Content/Line0/Name2", "Άννα Μαρία",
         1.2f},
        {LEADERBOARD, "Canvas/Leaderboard/Row0/Alias", "Ευαγγελία", 1.2f},
        {GameKeys::BOOSTERS_SCENE, "Canvas/ActivateAllBoostersButton/Title", nullptr, 1.5f},
        {GameKeys::BOOSTERS_SCENE, "Canvas/ShowRewardedVideoButton/Title", nullptr, 1.25f},
        // The letters of the board and of the keyboard fill their tiles and keys.
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Matrix/Panels/Panel_0/Label", "Ω", 1.0f},
        {GameKeys::SINGLE_PLAYER_SCENE, "Canvas/Keyboard/Key_Ω/Text", nullptr, 1.0f},
    };
    for (const Grown& row : table) {
        SCOPED_TRACE(row.path);
        const float normal = Drawn(row, TextSize::Normal);
        const float large = Drawn(row, TextSize::Large);
        const float largest = Drawn(row, TextSize::Largest);
        ASSERT_GT(normal, 0);
        EXPECT_GE(large, normal);
        EXPECT_GE(largest, large);
        EXPECT_GE(largest, normal * row.atLeast - 0.5f) << normal << " → " << largest;
        if (row.atLeast == 1.0f) {
            EXPECT_EQ(largest, normal) << "a letter of the board or keyboard grew";
        }
    }
}

/// Whether the rectangles of `a` and `b` share no pixel.
bool Apart(const engine::GameObject& a, const engine::GameObject& b) {
    const engine::Rect overlap = a.transform.WorldRect().Intersect(b.transform.WorldRect());
    return overlap.w <= 0 || overlap.h <= 0;
}

// The screens whose rows grew, at the largest size, as pictures; the grown names
// keep clear of their neighbours.
TEST_F(TextSizeTest, TheGrownRowsKeepClearOfTheirNeighbours) {
    Vortanas::Accessibility::SetTextSize(runtime->preferences(), TextSize::Largest);
    ASSERT_TRUE(runtime->LoadSceneNow(Vortanas::STATISTICS_SCENE));
    RunFor(0.2);
    EXPECT_TRUE(Save("statistics-text-largest.png"));

    std::array<Vortanas::FamilyPlayerData, 4> slots{};
    slots[0].IsActive = true;
    slots[0].Avatar = {"Ευαγγελία", 20};
    ASSERT_TRUE(game.TournamentGameData().StartNewTournament(Vortanas::TournamentCity::Athens,
                                                             slots, runtime->preferences()));
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_PROGRAM_SCENE));
    RunFor(0.5);
    EXPECT_TRUE(Save("programme-text-largest.png"));
    const engine::GameObject* line = runtime->Find("Canvas/MatchList/Content/Line0");
    ASSERT_NE(line, nullptr);
    for (const char* n : {"1", "2"}) {
        EXPECT_TRUE(
            Apart(*line->Find(std::string("Name") + n), *line->Find(std::string("StarPanel") + n)));
        EXPECT_TRUE(Apart(*line->Find(std::string("Name") + n), *line->Find("Score")));
    }

    ASSERT_TRUE(runtime->LoadSceneNow(LEADERBOARD));
    std::vector<Vortanas::FamilyPlayer> players(4);
    const char* names[] = {"Ευαγγελία", "Μαρία", "Νίκος", "Χρήστος"};
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].Avatar = {names[i], static_cast<int>(i) * 5 + 3};
        players[i].GameScore = 5000 - static_cast<int>(i) * 1200;
    }
    engine::GameObject* board = runtime->Find("Canvas/Leaderboard");
    ASSERT_NE(board, nullptr);
    board->GetComponent<Vortanas::LeaderboardUI>()->Show(players, false);
    RunFor(2.2);
    EXPECT_TRUE(Save("leaderboard-text-largest.png"));
    for (std::size_t i = 0; i < players.size(); ++i) {
        const engine::GameObject* row = board->Find("Row" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Apart(*row->Find("Alias"), *row->Find("Score")));
        EXPECT_TRUE(Apart(*row->Find("Alias"), *row->Find("JackpotLed")));
    }
}

}  // namespace
