/*
 * Runs the ask-and-retry cycle for one puzzle. Ask hands the generator a callback that leads to
 * OnGenerated, which ends with a usable puzzle, goes back to Ask, or ends in Fail. The flags
 * pending_, arrived_ and failed_ are what make Request ignore further calls.
 */
#include "puzzles/PuzzleRequest.h"

#include <utility>

#include "engine/Component.h"
#include "engine/Log.h"
#include "puzzles/PuzzleGenerator.h"

namespace Vortanas {

PuzzleRequest::PuzzleRequest(engine::Component& owner, std::string round, Arrived arrived,
                             Failed failed)
    : owner_(owner),
      round_(std::move(round)),
      onArrived_(std::move(arrived)),
      onFailed_(std::move(failed)) {}

bool PuzzleRequest::IsUsable(const std::optional<PuzzleElement>& element) {
    // One character other than a blank or dash is enough: "- -" is refused, "Α-Β" passes.
    return element && element->Puzzle.find_first_not_of(" -") != std::string::npos;
}

void PuzzleRequest::Request() {
    if (pending_ || arrived_ || failed_)
        return;
    Ask();
}

void PuzzleRequest::Ask() {
    PuzzleGenerator* generator = PuzzleGenerator::Instance();
    if (generator == nullptr) {
        engine::Log::Error("No puzzle generator for " + round_);
        Fail();
        return;
    }
    ++requests_;
    pending_ = true;
    generator->Generate(true, owner_.Bind([this](std::optional<PuzzleElement> element) {
        OnGenerated(std::move(element));
    }));
}

void PuzzleRequest::OnGenerated(std::optional<PuzzleElement> element) {
    // Cleared first, because a retry through Ask sets it again.
    pending_ = false;
    if (arrived_ || failed_)
        return;
    if (IsUsable(element)) {
        // Set before the callback runs, so that a Request made from inside it does nothing.
        arrived_ = true;
        onArrived_(*element);
        return;
    }
    engine::Log::Warning("The puzzle generator gave no puzzle for " + round_ + " (request " +
                         std::to_string(requests_) + " of " + std::to_string(MAX_PUZZLE_REQUESTS) +
                         ")");
    if (requests_ < MAX_PUZZLE_REQUESTS) {
        Ask();
    } else {
        Fail();
    }
}

void PuzzleRequest::Fail() {
    failed_ = true;
    engine::Log::Error("No puzzle for " + round_ + "; the players are told");
    onFailed_();
}

}  // namespace Vortanas
