// The round screen's part in keeping a round over an interruption.
#include "board/Keyboard.h"
#include "board/Matrix.h"
#include "engine/Log.h"
#include "round/RoundScene.h"
#include "ui/SaveFiles.h"

namespace Vortanas {

// Take has already removed the file when it returns a round, so one that fails the comparison here
// is gone for good. The turn is not compared; it is taken over from the kept round.
void RoundScene::TakeSnapshot() {
    std::optional<RoundSnapshot> kept =
        RoundSnapshot::Take(SaveFiles(runtime().dataDirectory()), modeName_);
    if (!kept)
        return;
    RoundSnapshot here = RoundState();
    // SameRound compares the mode too, so it must be filled in first.
    here.Mode = modeName_;
    if (!here.SameRound(*kept)) {
        engine::Log::Info("The kept round of " + modeName_ + " is not the saved game's; dropped");
        return;
    }
    resume_ = std::move(kept);
}

// True while a kept round is waiting for its board. A repeated call does not lay it out again; a
// failed layout drops the round and returns false.
bool RoundScene::ResumeOnWheelReady() {
    if (!resume_)
        return false;
    if (resumeLaidOut_)
        return true;
    if (!ResumeRound(resume_->Turn)) {
        engine::Log::Warning("The kept round of " + modeName_ + " could not be laid out");
        resume_.reset();
        return false;
    }
    resumeLaidOut_ = true;
    resumed_ = true;
    hasPuzzleLoaded = true;
    puzzleCategory_ = resume_->Category;
    engine::Log::Info("The interrupted round of " + modeName_ + " continues");
    return true;
}

bool RoundScene::ResumedBoardReady() {
    if (!resume_ || !resumeLaidOut_)
        return false;
    // Copied because the reset destroys the snapshot. The reset comes before the next action since
    // KeepStablePoint records nothing while resume_ is set.
    const std::vector<std::string> letters = resume_->UsedCharacters;
    resume_.reset();
    Matrix->ShowLetters(letters);
    for (const std::string& letter : letters)
        Keyboard->DisableOneLetter(letter);
    AnnouncePuzzle();
    UpdateRoundScoreUI();
    UpdateLamps();
    NextActionOfCurrentPlayer(MatrixMessage::None);
    return true;
}

// The save text and the snapshot are replaced together, so they describe the same moment. An empty
// text leaves the previous pair standing.
void RoundScene::KeepStablePoint() {
    if (!hasPuzzleLoaded || resume_ || RoundIsOver() || PuzzleFailed())
        return;
    std::string game = ResumeGameJson();
    if (game.empty())
        return;
    stableGame_ = std::move(game);
    stable_ = RoundState();
    stable_->Mode = modeName_;
}

void RoundScene::OnApplicationPause(bool paused) {
    if (!wired_)
        return;
    const SaveFiles files(runtime().dataDirectory());
    if (!paused) {
        // Back in play: the round lives on in memory, and a later leave keeps its rules.
        RoundSnapshot::Discard(files);
        return;
    }
    if (!stable_ || RoundIsOver())
        return;
    // The order matters: if the game's save fails, no snapshot is written that would name a round
    // the save does not hold.
    if (SaveResumeGame(stableGame_) && RoundSnapshot::Write(files, *stable_))
        engine::Log::Info("The round of " + modeName_ + " is kept for the next start");
}

}  // namespace Vortanas
