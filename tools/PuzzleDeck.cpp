#include "PuzzleDeck.h"

#include <filesystem>

#include "engine/Files.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzleGenerator.h"

namespace Vortanas {
namespace {

/// Draws tried before the deck gives up, as a round gives up its requests.
constexpr int kMaxDraws = 1000;

}  // namespace

PuzzleDeck PuzzleDeck::Read(const std::string& dir, bool savePuzzle) {
    PuzzleDeck deck;
    deck.savePuzzle_ = savePuzzle;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const std::string path = "puzzles/" + PuzzleFiles::GetFileForCategoryId(id) + ".json";
        const auto text =
            engine::ReadFile(std::filesystem::path(dir) / std::filesystem::path(path).filename());
        if (!text)
            continue;
        if (auto list = PuzzleGenerator::ParseCategory(path, *text))
            deck.lists_.emplace(id, std::move(*list));
    }
    return deck;
}

std::optional<PuzzleElement> PuzzleDeck::Next() {
    if (lists_.empty())
        return std::nullopt;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int id = pool_.Next();
        const auto it = lists_.find(id);
        if (it == lists_.end())
            continue;
        // The game reads the file afresh for every draw, so its retry budget too.
        PuzzlesList list = it->second;
        std::string puzzle = list.Draw(used_[id], PuzzleFiles::GetFileForCategoryId(id));
        if (savePuzzle_)
            pool_.Withdraw(list.TeamID);
        if (puzzle.find_first_not_of(" -") != std::string::npos)
            return PuzzleElement(list.Category, std::move(puzzle));
    }
    return std::nullopt;
}

}  // namespace Vortanas
