/*
 * Runs one tournament round on screen: shows the matches in GameData, plays them and moves on to
 * the next round or the winner. Every game goes through IPlaySequence and PlayGame, which either
 * opens the wheel scene for a person's match or requests a puzzle whose arrival lets
 * OnSimulatedPuzzle score a computer game. Several sequences can run at once, taking turns at
 * their waits, so each carries its own match index. GameData holds the state and is saved after
 * each simulated game; the rows are only redrawn from it.
 */
#include "tournament/TurnamentProgramScene.h"

#include "core/SoundManager.h"
#include "ui/Celebration.h"

#include <utility>

#include "core/GameKeys.h"
#include "core/NotificationExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "profiles/AvatarsAtlas.h"
#include "puzzles/PuzzleGenerator.h"
#include "tournament/ProgramLine.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentWinnerPanel.h"
#include "ui/Statistics.h"

namespace Vortanas {
namespace {

void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject().SetActive(shown);
}

}  // namespace

void TurnamentProgramScene::OnEnable() {
    // The notification carries the match index, which is unpacked in OnPlayRoundButtonClicked.
    subscriptions_.Add(this, {{ProgramLine::OnPlayRoundButtonClickedNotification,
                               &TurnamentProgramScene::OnPlayRoundButtonClicked}});
}

void TurnamentProgramScene::OnDisable() {
    subscriptions_.Remove();
}

// The buttons are hidden first because ShowMatches and UpdatePlayButtons only ever reveal them.
// Likewise ClearLines hides all rows before ShowMatches activates the ones in use.
void TurnamentProgramScene::Start() {
    SetShown(PlayAllButton, false);
    if (PlayButton != nullptr)
        PlayButton->interactable = false;
    SetShown(PlayButton, false);
    if (CityText != nullptr && GameData != nullptr)
        CityText->text = TournamentCities::CityLabel(GameData->TournamentCity);
    UpdateRoundLabel();
    ClearLines();
    ShowMatches();
    UpdatePlayButtons();
    ScrollToTop();
}

std::string TurnamentProgramScene::SpriteOf(const TournamentPlayerData& player) const {
    const std::string image = player.Avatar.ImageFile();
    // Without an atlas the image file's own name serves as the sprite name.
    return AvatarsAtlas != nullptr ? AvatarsAtlas->GetSprite(image) : image;
}

void TurnamentProgramScene::UpdateRoundLabel() {
    if (RoundText != nullptr && GameData != nullptr)
        RoundText->text =
            TournamentCities::RoundLabel(static_cast<int>(GameData->ActivePlayerIds.size()));
}

void TurnamentProgramScene::ClearLines() {
    for (ProgramLine* line : Matches) {
        if (line != nullptr) {
            line->Clear();
            line->gameObject().SetActive(false);
        }
    }
}

void TurnamentProgramScene::ScrollToTop() {
    if (MatchList != nullptr)
        MatchList->SetVerticalNormalizedPosition(1);
    if (MatchScrollbar != nullptr)
        MatchScrollbar->SetValue(1, false);
}

void TurnamentProgramScene::ShowMatches() {
    if (GameData == nullptr)
        return;
    // Bounds the loop by both arrays, since Matches here has only LINES rows.
    const std::size_t count = std::min<std::size_t>(GameData->Matches.size(), LINES);
    for (std::size_t i = 0; i < count; ++i) {
        ProgramLine* line = Matches[i];
        if (line == nullptr)
            continue;
        const TournamentMatchData& match = GameData->Matches[i];
        line->gameObject().SetActive(true);
        line->Init(SpriteOf(match.Player1), SpriteOf(match.Player2),
                   match.Player1.Avatar.AvatarName, match.Player2.Avatar.AvatarName,
                   match.Player1.Wins, match.Player2.Wins, static_cast<int>(i));
        line->InitStarPanel(match.Player1.PlayerType, match.Player1.PlayerSkills,
                            match.Player2.PlayerType, match.Player2.PlayerSkills);
        line->Finished = match.IsGameOver();
    }
    // The count check keeps an empty match list, as after the final, from offering another round.
    if (count > 0 && GameData->IsRoundOver() && PlayButton != nullptr) {
        PlayButton->interactable = true;
        SetShown(PlayButton, true);
    }
}

void TurnamentProgramScene::UpdatePlayButtons() {
    if (GameData == nullptr)
        return;
    bool anyOpen = false;
    const std::size_t count = std::min<std::size_t>(GameData->Matches.size(), LINES);
    for (std::size_t i = 0; i < count; ++i) {
        const bool open = !GameData->Matches[i].IsGameOver();
        if (Matches[i] != nullptr)
            Matches[i]->ShowPlayButton(open);
        anyOpen = anyOpen || open;
    }
    if (anyOpen)
        SetShown(PlayAllButton, true);
}

void TurnamentProgramScene::OnPlayAllButton_Clicked() {
    SetShown(PlayAllButton, false);
    if (GameData == nullptr)
        return;
    const std::size_t count = std::min<std::size_t>(GameData->Matches.size(), LINES);
    for (std::size_t i = 0; i < count; ++i) {
        // A match with a person is left out, since playing it would leave this screen for the
        // wheel.
        if (!GameData->Matches[i].IsMatchAutomatic())
            continue;
        if (Matches[i] != nullptr)
            Matches[i]->ShowPlayButton(false);
        // One coroutine per match, so the matches advance side by side and not one after another.
        StartCoroutine(IPlaySequence(static_cast<int>(i)));
    }
}

void TurnamentProgramScene::OnPlayRoundButtonClicked(const void*, const std::any& args) {
    // An argument that does not hold an int is ignored.
    if (const auto index = MyTools::Unbox<int>(args))
        StartCoroutine(IPlaySequence(*index));
}

// Games are asked for about 1, 2, 3, 4 and 5 seconds after the start. A match won 3-0 leaves the
// last two requests without effect, as PlayGame returns at once for a finished match.
engine::Routine TurnamentProgramScene::IPlaySequence(int index) {
    co_await engine::WaitSeconds{1};
    for (int game = 0; game < GAMES_PER_SEQUENCE; ++game) {
        if (game > 0)
            co_await engine::WaitSeconds{1};
        PlayGame(index);
        // Ends the sequence once the wheel is loading; otherwise a person's match would ask for
        // the same scene again every second.
        if (loadingWheel_)
            co_return;
    }
}

void TurnamentProgramScene::PlayGame(int index) {
    if (GameData == nullptr || index < 0 || index >= static_cast<int>(GameData->Matches.size()))
        return;
    // Set before the wheel is loaded, as that scene is built on the same GameData. Simulated games
    // overwrite it too, so it names only the match played last.
    GameData->CurrentMatchIndex = index;
    TournamentMatchData& match = GameData->Matches[static_cast<std::size_t>(index)];
    if (match.IsGameOver())
        return;
    if (!match.IsMatchAutomatic()) {
        loadingWheel_ = true;
        runtime().LoadScene(GameKeys::TOURNAMENT_WHEEL_SCENE);
        return;
    }
    match.ResetPlayers();
    PuzzleGenerator* generator = PuzzleGenerator::Instance();
    if (generator == nullptr) {
        engine::Log::Error("No puzzle generator for the tournament programme");
        return;
    }
    // The index travels with the request because CurrentMatchIndex may point to another sequence's
    // match by the time the puzzle arrives.
    generator->Generate(false, Bind([this, index](std::optional<PuzzleElement> element) {
                            OnSimulatedPuzzle(index, std::move(element));
                        }));
}

void TurnamentProgramScene::OnSimulatedPuzzle(int index, std::optional<PuzzleElement> element) {
    // The index is checked again because the match list can be replaced between request and
    // arrival; an empty element means there is no puzzle to play.
    if (!element || GameData == nullptr || index >= static_cast<int>(GameData->Matches.size()))
        return;
    // Another sequence may have finished the match while this puzzle was on its way.
    if (!GameData->Matches[static_cast<std::size_t>(index)].PlayOneGame(*element))
        return;
    // Redraws the scores and, if this game ended the round's last match, reveals the next-round
    // button.
    ShowMatches();
    GameData->SaveToFile();
}

void TurnamentProgramScene::OnTurnamentStartButton_Clicked() {
    if (GameData == nullptr || !GameData->IsRoundOver())
        return;
    if (PlayButton != nullptr)
        PlayButton->interactable = false;
    SetShown(PlayButton, false);
    GameData->ResetMatches();
    // Counted after ResetMatches: two or more players left means another round, fewer means the
    // tournament is over.
    if (GameData->ActivePlayerIds.size() > 1) {
        GameData->CreateMatches();
        UpdateRoundLabel();
        ClearLines();
        ShowMatches();
        UpdatePlayButtons();
        ScrollToTop();
        GameData->SaveToFile();
        return;
    }
    if (const TournamentPlayerData* winner = GameData->GetWinnerPlayer()) {
        Statistics::OnTournamentEnded(runtime().dataDirectory(), winner->IsHuman());
        if (WinnerPanel != nullptr) {
            // Filled before it is activated, so the panel never appears with an earlier or empty
            // winner.
            WinnerPanel->Load(SpriteOf(*winner), winner->Avatar.AvatarName, winner->IsHuman(),
                              GameData->TournamentCity);
            WinnerPanel->gameObject().SetActive(true);
            if (winner->IsHuman() && WinnerPanel->gameObject().parent() != nullptr) {
                Celebration::Play(*WinnerPanel->gameObject().parent());
                if (SoundManager != nullptr)
                    SoundManager->PlaySound(audioTitle);
            }
        }
    }
    UpdateRoundLabel();
    // No ShowMatches follows here, so the rows stay hidden behind the winner panel.
    ClearLines();
    UpdatePlayButtons();
    ScrollToTop();
    // A finished tournament must not be resumed, so its save goes, even when no winner was found.
    GameData->DeleteSaveFile();
}

void TurnamentProgramScene::OnExitButton_Clicked() {
    // A won tournament has no save file left to write.
    if (GameData != nullptr && GameData->ActivePlayerIds.size() > 1)
        GameData->SaveToFile();
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
