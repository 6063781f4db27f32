#pragma once
// One round screen's request for its puzzle: asks the generator, rejects what
// can not be laid out (nothing, or a text of blanks and dashes), asks again up to
// MAX_PUZZLE_REQUESTS times and then reports the failure once. Every round screen
// (the rounds, the final round, the tournament game) asks through one of these.
//
// The callbacks are tied to the owner component's lifetime (engine::Component's
// Bind): a puzzle that arrives after the owner is gone reaches nobody. They run on
// a later frame than Request, never inside it. Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "puzzles/PuzzleElement.h"

namespace engine {
class Component;
}

namespace Vortanas {

class PuzzleRequest {
public:
    /// Requests per visit before the players are told.
    static constexpr int MAX_PUZZLE_REQUESTS = 3;
    /// Shown when no puzzle could be had.
    static constexpr char PUZZLE_FAILED_TEXT[] =
        "Δεν ήταν δυνατό να φορτωθεί γρίφος. Δοκίμασε ξανά αργότερα.";

    using Arrived = std::function<void(const PuzzleElement&)>;
    using Failed = std::function<void()>;

    /// `owner` outlives this object (it is normally a member of the owner); `round`
    /// names the screen in the log ("the family round").
    PuzzleRequest(engine::Component& owner, std::string round, Arrived arrived, Failed failed);

    /// Asks for the puzzle; nothing while a request is out or once one has ended.
    void Request();

    /// A usable puzzle: one with a letter to lay out.
    static bool IsUsable(const std::optional<PuzzleElement>& element);

    /// Requests made so far.
    int Requests() const { return requests_; }
    bool HasArrived() const { return arrived_; }
    bool HasFailed() const { return failed_; }
    /// A request is out, or the puzzle came, or the request failed.
    bool HasStarted() const { return requests_ > 0 || failed_; }

private:
    void Ask();
    void OnGenerated(std::optional<PuzzleElement> element);
    void Fail();

    engine::Component& owner_;
    std::string round_;
    Arrived onArrived_;
    Failed onFailed_;
    int requests_ = 0;
    bool pending_ = false;
    bool arrived_ = false;
    bool failed_ = false;
};

}  // namespace Vortanas
