#pragma once
// Hands the round controllers a fresh puzzle: picks a category not yet played in
// this cycle, reads its file from the packaged assets and draws a puzzle from it.
//
// One generator serves the whole run. The first one to wake becomes Instance()
// and its object is kept across scene loads; a later one destroys its own object.
// The pool of categories still to be played lives in memory only: every run
// starts with all categories, and the pool is refilled whenever it runs empty.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "puzzles/CategoryPool.h"
#include "puzzles/PuzzleElement.h"

namespace Vortanas {

class PuzzlesList;

class PuzzleGenerator : public engine::Component {
public:
    /// Receives the puzzle, or nothing when the category file could not be used.
    using Callback = std::function<void(std::optional<PuzzleElement>)>;

    ~PuzzleGenerator() override;

    /// The generator in use; null before the first one wakes and after it is gone.
    static PuzzleGenerator* Instance();

    /// Starts choosing a puzzle; `callback` is called on a later frame, never from
    /// inside this call. With `savePuzzle` the categories listed in the file's
    /// TeamID leave the pool; without it the pool is left as it is. Either way the
    /// puzzle is recorded as used in its category. A category file that is
    /// missing, unreadable or without puzzles logs "Can not load game data!" and
    /// calls `callback` with nothing. Overlapping calls each get their own puzzle.
    /// Calls made while the generator's object is inactive are dropped. The
    /// generator outlives every scene: a component passes a callback tied to itself
    /// (`Bind(...)`, see engine::Component), so a puzzle that arrives after it is
    /// gone reaches nobody.
    void Generate(bool savePuzzle, Callback callback);

    /// Refills the pool with every category id, in catalogue order.
    void RefillUsedCategories();
    /// The base name of the category to play next; the pool is refilled first when
    /// empty. The category stays in the pool. `savePuzzle` has no effect.
    std::string SelectNewCategory(bool savePuzzle);

    /// The category file `text` read from `path`, or nothing (logged) when it can
    /// not be used: not JSON, nested too deep, a value of another type or out of
    /// range, no puzzles.
    static std::optional<PuzzlesList> ParseCategory(const std::string& path,
                                                    const std::string& text);

    /// The category ids still to be played in this cycle.
    const std::vector<int>& UsedCategories() const { return _pool.Ids(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IGetDataInAndroid(std::string filename, bool savePuzzle, Callback callback);

    CategoryPool _pool;
};

}  // namespace Vortanas
