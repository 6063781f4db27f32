// The category reader and a draw from what it read.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzlesList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto list =
        Vortanas::PuzzleGenerator::ParseCategory("fuzz.json", std::string(fuzz::Text(data, size)));
    if (!list)
        return 0;
    if (list->Puzzles.empty() || list->counter < 0)
        std::abort();
    // Every entry excluded: the draw still ends.
    const std::string drawn = list->GetPuzzle(list->Puzzles);
    if (drawn.empty() && !list->Puzzles.front().empty() && list->Puzzles.size() == 1)
        std::abort();
    return 0;
}
