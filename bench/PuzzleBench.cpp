// Puzzle budgets: a computer player's letter plans for one puzzle, and one
// Generate (file read, parse, draw, used-file write) from a 100-entry category.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Character.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzleGenerator.h"
#include "puzzles/PuzzlesList.h"

namespace {

namespace fs = std::filesystem;

void BM_LetterPlansForFourLinePuzzle(benchmark::State& state) {
    // A hyphen ends a line of the board, so the three here make four lines.
    const std::string puzzle = "Ο ΗΛΙΟΣ-ΤΟΥ ΑΠΡΙΛΗ-ΚΑΙ ΤΟΥ ΜΑΗ-Ο ΚΑΙΡΟΣ ΘΑ ΔΕΙΞΕΙ";
    for (auto _ : state) {
        auto consonants =
            Vortanas::Character::AI_InitConsonants(puzzle, Vortanas::PlayerSkills::Level_3);
        auto vowels = Vortanas::Character::AI_InitVowels(puzzle, Vortanas::PlayerSkills::Level_3);
        benchmark::DoNotOptimize(consonants);
        benchmark::DoNotOptimize(vowels);
    }
}
BENCHMARK(BM_LetterPlansForFourLinePuzzle);

// Gives a path with nothing behind it: leftovers of an earlier run are deleted, a missing
// directory is no error, and creating it is left to the caller.
fs::path BenchDir(const char* name) {
    auto dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    return dir;
}

/// Every category of the catalogue holds the same 100 two-line entries, so each
/// Generate reads a 100-entry file whichever category it picks.
void WriteHundredEntryCategories(const fs::path& assetsDir) {
    fs::create_directories(assetsDir / "puzzles");
    for (const int id : Vortanas::PuzzleCategoryId::CategoryIds()) {
        Vortanas::PuzzlesList list;
        list.CategoryID = id;
        list.TeamID = {id};
        list.Category = "ΚΑΤΗΓΟΡΙΑ " + std::to_string(id);
        for (int i = 0; i < 100; ++i) {
            // Counting from 1000 to 1099 keeps the entries distinct and equally long, and the
            // hyphen splits each in two lines.
            list.Puzzles.push_back("ΜΙΑ ΦΡΑΣΗ ΑΡΙΘΜΟΣ-" + std::to_string(1000 + i));
        }
        // Total is a field of its own, so it has to be kept equal to the number of entries pushed
        // above.
        list.Total = 100;
        engine::WriteFileAtomic(
            assetsDir / "puzzles" / (Vortanas::PuzzleFiles::GetFileForCategoryId(id) + ".json"),
            engine::json::Write(list));
    }
}

void BM_GenerateFromHundredEntryCategory(benchmark::State& state) {
    const fs::path root = BenchDir("vortana-bench-generate");
    WriteHundredEntryCategories(root / "assets");
    engine::RuntimeConfig config;
    config.assetsDir = root / "assets";
    config.dataDir = root / "data";
    auto runtime = std::make_unique<engine::Runtime>(config);
    auto& generator = runtime->CreateObject("Generator").AddComponent<Vortanas::PuzzleGenerator>();
    for (auto _ : state) {
        bool delivered = false;
        bool ok = false;
        // The callback writes to locals of this iteration by reference, so the iteration must not
        // end before it has run; the loop below sees to that.
        generator.Generate(true, [&](auto element) {
            delivered = true;
            ok = element.has_value();
        });
        // A requested asset completes only at the start of a later frame, so frames are stepped
        // until the answer comes, and their cost is part of the result.
        while (!delivered)
            runtime->Frame(1.0f / 60.0f);
        // An empty element means that no puzzle came. SkipWithError does not leave the loop by
        // itself, hence the break, which still reaches the cleanup.
        if (!ok) {
            state.SkipWithError("the category file could not be used");
            break;
        }
    }
    // The runtime goes first, so that it no longer exists when its data directory is deleted.
    runtime.reset();
    fs::remove_all(root);
}
BENCHMARK(BM_GenerateFromHundredEntryCategory)->Unit(benchmark::kMicrosecond);

}  // namespace
