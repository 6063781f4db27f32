// The used-puzzle file reader, from a file in a data directory.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/Files.h"
#include "puzzles/PuzzlesList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    static engine::DataDirectory dir(fuzz::ScratchDir());
    // A failed write aborts, because LoadUsedPuzzles below would otherwise read a file left by an
    // earlier input: the directory object is static and the file name is the same on each call.
    if (!dir.WriteAllText(Vortanas::PuzzlesList::UsedFileName("fuzz"), fuzz::Text(data, size)))
        std::abort();
    const auto used = Vortanas::PuzzlesList::LoadUsedPuzzles(dir, "fuzz");
    for (const auto& puzzle : used.Puzzles)
        (void)used.Contains(puzzle);
    return 0;
}
