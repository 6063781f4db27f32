#pragma once
// The programme of a tournament round ("TurnamentProgramScene"): one ProgramLine
// per match, a play button on each unfinished match, "play all" for the matches of
// two computer players (simulated side by side, one game a second), the next-round
// button once every match is over, and at the end the winner panel. A match with a
// human opens "TurnamentWheelScene"; every return builds the screen afresh from
// GameData.
//
// A simulated game is asked for a match only while it is not over, and dropped when
// its puzzle arrives for a match another sequence has finished meanwhile, so a
// match never gets a fourth win. Observes the lines' play notification while
// enabled. GameData is the game's shared asset. Main thread only.

#include <any>
#include <array>
#include <optional>

#include "core/NotificationSubscriptions.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "puzzles/PuzzleElement.h"

namespace engine {
class AudioSource;
class Button;
class ScrollRect;
class Scrollbar;
class Text;
}  // namespace engine

namespace Vortanas {

class SoundManager;

class AvatarsAtlas;
class ProgramLine;
class TournamentGameData;
class TournamentPlayerData;
class TournamentWinnerPanel;

class TurnamentProgramScene : public engine::Component {
public:
    static constexpr int LINES = 8;
    /// Games a play sequence asks for; five reach three wins in any match.
    static constexpr int GAMES_PER_SEQUENCE = 5;

    TournamentGameData* GameData = nullptr;
    std::array<ProgramLine*, LINES> Matches{};
    TournamentWinnerPanel* WinnerPanel = nullptr;
    /// The fanfare of a title won by a person, through the sound switch (either may be null).
    Vortanas::SoundManager* SoundManager = nullptr;
    engine::AudioSource* audioTitle = nullptr;
    const Vortanas::AvatarsAtlas* AvatarsAtlas = nullptr;
    engine::Text* RoundText = nullptr;
    engine::Text* CityText = nullptr;
    engine::Button* PlayButton = nullptr;
    engine::Button* PlayAllButton = nullptr;
    engine::Scrollbar* MatchScrollbar = nullptr;
    engine::ScrollRect* MatchList = nullptr;

    void OnPlayAllButton_Clicked();
    /// The next round (or the winner), offered when every match is over.
    void OnTurnamentStartButton_Clicked();
    void OnExitButton_Clicked();

    /// Fills the lines from GameData's matches; the next-round button when all are over.
    void ShowMatches();
    void UpdatePlayButtons();
    void UpdateRoundLabel();
    /// One game of match `index`: nothing when it is over; a human's opens the wheel
    /// screen; two computers' is simulated on a fresh puzzle.
    void PlayGame(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnPlayRoundButtonClicked(const void* sender, const std::any& args);
    engine::Routine IPlaySequence(int index);
    void OnSimulatedPuzzle(int index, std::optional<PuzzleElement> element);
    void ClearLines();
    void ScrollToTop();
    std::string SpriteOf(const TournamentPlayerData& player) const;

    MyTools::NotificationSubscriptions subscriptions_;
    bool loadingWheel_ = false;
};

}  // namespace Vortanas
