/*
 * Turns a category id into the base name of its file by searching a fixed table. The generator and
 * the catalogue count both add "puzzles/" and ".json" to the result to get the asset path, and the
 * generator also hands the bare name to the list when it draws a puzzle. The table is built at
 * compile time and never changes, so lookups share no mutable state and need no set-up call.
 */
#include "puzzles/PuzzleFiles.h"

#include <array>
#include <string_view>
#include <utility>

#include "puzzles/PuzzleCategoryId.h"

namespace Vortanas {
namespace {

// One row per category, pairing the constants of the same name from the two classes. The size is
// written out: a row beyond 66 does not compile, while a missing row leaves a zero-filled pair at
// the end, which would match id 0 and give an empty name. So change the number together with the
// rows. The views point at static arrays and stay valid for the whole run. Row order matters only
// if an id appears twice.
constexpr std::array<std::pair<int, std::string_view>, 66> kFiles{{
    {PuzzleCategoryId::ANIMALS_THILASTIKA, PuzzleFiles::ANIMALS_THILASTIKA},
    {PuzzleCategoryId::ANIMALS_PTINA, PuzzleFiles::ANIMALS_PTINA},
    {PuzzleCategoryId::ANIMALS_ERPETA, PuzzleFiles::ANIMALS_ERPETA},
    {PuzzleCategoryId::ANIMALS_ENTOMA, PuzzleFiles::ANIMALS_ENTOMA},
    {PuzzleCategoryId::ANIMALS_FISHES, PuzzleFiles::ANIMALS_FISHES},
    {PuzzleCategoryId::ASTRONOMY, PuzzleFiles::ASTRONOMY},
    {PuzzleCategoryId::GREEK_ACTORS_FEMALE, PuzzleFiles::GREEK_ACTORS_FEMALE},
    {PuzzleCategoryId::GREEK_ACTORS_MALE, PuzzleFiles::GREEK_ACTORS_MALE},
    {PuzzleCategoryId::CARTOON_MOVIES, PuzzleFiles::CARTOON_MOVIES},
    {PuzzleCategoryId::COOKING, PuzzleFiles::COOKING},
    {PuzzleCategoryId::COUNTRIES, PuzzleFiles::COUNTRIES},
    {PuzzleCategoryId::FOOTBALL_TEAMS, PuzzleFiles::FOOTBALL_TEAMS},
    {PuzzleCategoryId::FOREIGN_MOVIES, PuzzleFiles::FOREIGN_MOVIES},
    {PuzzleCategoryId::FRUITS_VEGETABLES, PuzzleFiles::FRUITS_VEGETABLES},
    {PuzzleCategoryId::FOOTBALL_PLAYERS, PuzzleFiles::FOOTBALL_PLAYERS},
    {PuzzleCategoryId::IN_THE_HOUSE, PuzzleFiles::IN_THE_HOUSE},
    {PuzzleCategoryId::INSTEADS, PuzzleFiles::INSTEADS},
    {PuzzleCategoryId::MOMUMENTS, PuzzleFiles::MOMUMENTS},
    {PuzzleCategoryId::OLD_MOVIES, PuzzleFiles::OLD_MOVIES},
    {PuzzleCategoryId::MYTHOLOGY, PuzzleFiles::MYTHOLOGY},
    {PuzzleCategoryId::PROVERBS, PuzzleFiles::PROVERBS},
    {PuzzleCategoryId::SWEETS, PuzzleFiles::SWEETS},
    {PuzzleCategoryId::SYNONIMA, PuzzleFiles::SYNONIMA},
    {PuzzleCategoryId::TV_SERIES, PuzzleFiles::TV_SERIES},
    {PuzzleCategoryId::TV_SHOW_PRESENTER, PuzzleFiles::TV_SHOW_PRESENTER},
    {PuzzleCategoryId::UNBRELLA, PuzzleFiles::UNBRELLA},
    {PuzzleCategoryId::WORDS_SAME_SOUNDS, PuzzleFiles::WORDS_SAME_SOUNDS},
    {PuzzleCategoryId::FISHES, PuzzleFiles::FISHES},
    {PuzzleCategoryId::FOREIGN_ACTORS, PuzzleFiles::FOREIGN_ACTORS},
    {PuzzleCategoryId::OLYMPIC_GAMES, PuzzleFiles::OLYMPIC_GAMES},
    {PuzzleCategoryId::GEOGRAPHY_TOWNS, PuzzleFiles::GEOGRAPHY_TOWNS},
    {PuzzleCategoryId::GEOGRAPHY_TERRITORIES, PuzzleFiles::GEOGRAPHY_TERRITORIES},
    {PuzzleCategoryId::GEOGRAPHY_RIVERS, PuzzleFiles::GEOGRAPHY_RIVERS},
    {PuzzleCategoryId::GEOGRAPHY_MOUNTAINS, PuzzleFiles::GEOGRAPHY_MOUNTAINS},
    {PuzzleCategoryId::GEOGRAPHY_LAKES, PuzzleFiles::GEOGRAPHY_LAKES},
    {PuzzleCategoryId::GEOGRAPHY_ISLANDS, PuzzleFiles::GEOGRAPHY_ISLANDS},
    {PuzzleCategoryId::GEOGRAPHY, PuzzleFiles::GEOGRAPHY},
    {PuzzleCategoryId::SUPER_MARKET, PuzzleFiles::SUPER_MARKET},
    {PuzzleCategoryId::COMIX_CHARACTERS, PuzzleFiles::COMIX_CHARACTERS},
    {PuzzleCategoryId::SMURFS, PuzzleFiles::SMURFS},
    {PuzzleCategoryId::TOOLS, PuzzleFiles::TOOLS},
    {PuzzleCategoryId::TREES, PuzzleFiles::TREES},
    {PuzzleCategoryId::GREEK_HISTORY, PuzzleFiles::GREEK_HISTORY},
    {PuzzleCategoryId::FLOWERS, PuzzleFiles::FLOWERS},
    {PuzzleCategoryId::FAIRY_TALES, PuzzleFiles::FAIRY_TALES},
    {PuzzleCategoryId::SHORT_NAMES, PuzzleFiles::SHORT_NAMES},
    {PuzzleCategoryId::GEOMETRY, PuzzleFiles::GEOMETRY},
    {PuzzleCategoryId::NBA_TEAMS, PuzzleFiles::NBA_TEAMS},
    {PuzzleCategoryId::PREHISTORY, PuzzleFiles::PREHISTORY},
    {PuzzleCategoryId::GREEK_NAMES, PuzzleFiles::GREEK_NAMES},
    {PuzzleCategoryId::JOBS, PuzzleFiles::JOBS},
    {PuzzleCategoryId::HUMAN_BODY, PuzzleFiles::HUMAN_BODY},
    {PuzzleCategoryId::MUSIC_ORGANS, PuzzleFiles::MUSIC_ORGANS},
    {PuzzleCategoryId::CHEMISTRY, PuzzleFiles::CHEMISTRY},
    {PuzzleCategoryId::WORLD_GEOGRAPHY, PuzzleFiles::WORLD_GEOGRAPHY},
    {PuzzleCategoryId::IN_TOWN, PuzzleFiles::IN_TOWN},
    {PuzzleCategoryId::EXPRESSIONS, PuzzleFiles::EXPRESSIONS},
    {PuzzleCategoryId::DAILY_ACTIONS, PuzzleFiles::DAILY_ACTIONS},
    {PuzzleCategoryId::GREEK_MUSIC, PuzzleFiles::GREEK_MUSIC},
    {PuzzleCategoryId::LITERATURE, PuzzleFiles::LITERATURE},
    {PuzzleCategoryId::CUSTOMS, PuzzleFiles::CUSTOMS},
    {PuzzleCategoryId::CLOTHING, PuzzleFiles::CLOTHING},
    {PuzzleCategoryId::TRANSPORT, PuzzleFiles::TRANSPORT},
    {PuzzleCategoryId::TECHNOLOGY, PuzzleFiles::TECHNOLOGY},
    {PuzzleCategoryId::GAMES_TOYS, PuzzleFiles::GAMES_TOYS},
    {PuzzleCategoryId::SPORTS, PuzzleFiles::SPORTS},
}};

}  // namespace

// Never fails and never returns an empty name as long as the table is full. For example, 1003
// matches the second row and gives "A_GR_Animals_Ptina", while 1234 matches no row and gives the
// fallback.
std::string PuzzleFiles::GetFileForCategoryId(int id) {
    // A linear search is enough for 66 rows, and it lets the rows stand in catalogue order, which
    // is not sorted by id; a binary search would need them sorted.
    for (const auto& [categoryId, file] : kFiles) {
        // The first match wins, so a later row with the same id would never be reached.
        if (categoryId == id)
            return std::string(file);
    }
    // Reached only after every row was compared. The caller gets a usable name but no sign that
    // the id was unknown: the result is the same as for 1004.
    return ANIMALS_THILASTIKA;
}

}  // namespace Vortanas
