/*
 * Gives each puzzle category a fixed number and declares the totals counted over all of them. The
 * numbers tie the puzzle code together: CategoryPool holds them as the categories left to play,
 * PuzzleFiles turns one into the base name of a file, and the TeamID list read from a category
 * file names the ids to withdraw after play. A number changed here therefore has to change in the
 * TeamID lists of the packaged files too, or Withdraw no longer finds it.
 */
#pragma once
// The catalogue of puzzle categories: one id per category. CategoryIds() gives
// them in the order in which the generator fills its pool of categories.

#include <vector>

namespace engine {
// A forward declaration is enough, since Assets is only taken by reference here.
class Assets;
}  // namespace engine

namespace Vortanas {

class PuzzleCategoryId {
public:
    // The class is only a scope for static members, so no object of it can be made.
    PuzzleCategoryId() = delete;

    // Each id must be unique: the file lookup stops at the first row that matches, so a second
    // category with the same number would never get its own file. A new category needs a constant
    // here, one in PuzzleFiles, a row in the table that pairs them, and a place in CategoryIds().
    static constexpr int ANIMALS_THILASTIKA = 1004;
    static constexpr int ANIMALS_PTINA = 1003;
    static constexpr int ANIMALS_ERPETA = 1001;
    static constexpr int ANIMALS_ENTOMA = 1000;
    static constexpr int ANIMALS_FISHES = 1002;
    static constexpr int ASTRONOMY = 1005;
    static constexpr int GREEK_ACTORS_FEMALE = 1010;
    static constexpr int GREEK_ACTORS_MALE = 1011;
    static constexpr int CARTOON_MOVIES = 1020;
    static constexpr int COOKING = 1030;
    static constexpr int COUNTRIES = 1040;
    static constexpr int FOOTBALL_TEAMS = 1050;
    static constexpr int FOREIGN_MOVIES = 1060;
    static constexpr int FRUITS_VEGETABLES = 1070;
    static constexpr int FOOTBALL_PLAYERS = 1080;
    static constexpr int IN_THE_HOUSE = 1090;
    static constexpr int INSTEADS = 1100;
    static constexpr int MOMUMENTS = 1110;
    static constexpr int OLD_MOVIES = 1120;
    static constexpr int MYTHOLOGY = 1130;
    static constexpr int PROVERBS = 1140;
    static constexpr int SWEETS = 1150;
    static constexpr int SYNONIMA = 1160;
    static constexpr int TV_SERIES = 1170;
    static constexpr int TV_SHOW_PRESENTER = 1180;
    static constexpr int UNBRELLA = 1190;
    static constexpr int WORDS_SAME_SOUNDS = 1200;
    // A category apart from ANIMALS_FISHES (1002), with its own id and its own file.
    static constexpr int FISHES = 1210;
    static constexpr int FOREIGN_ACTORS = 1220;
    static constexpr int OLYMPIC_GAMES = 1230;
    static constexpr int GEOGRAPHY_TOWNS = 1241;
    static constexpr int GEOGRAPHY_TERRITORIES = 1242;
    static constexpr int GEOGRAPHY_RIVERS = 1243;
    static constexpr int GEOGRAPHY_MOUNTAINS = 1244;
    static constexpr int GEOGRAPHY_LAKES = 1245;
    static constexpr int GEOGRAPHY_ISLANDS = 1246;
    // The base number of the geography group comes after its six narrower categories, 1241 to
    // 1246. Nothing in the lookup derives one from the other; each is a full category with its own
    // file.
    static constexpr int GEOGRAPHY = 1240;
    static constexpr int SUPER_MARKET = 1250;
    static constexpr int COMIX_CHARACTERS = 1270;
    static constexpr int SMURFS = 1280;
    static constexpr int TOOLS = 1290;
    static constexpr int TREES = 1300;
    static constexpr int GREEK_HISTORY = 1310;
    static constexpr int FLOWERS = 1320;
    // Declaration order does not follow the numbers: 1260 stands between 1320 and 1340. The
    // numbers also have gaps, so an id can not serve as an index or be reached by counting up.
    static constexpr int FAIRY_TALES = 1260;
    static constexpr int SHORT_NAMES = 1340;
    static constexpr int GEOMETRY = 1330;
    static constexpr int NBA_TEAMS = 1350;
    static constexpr int PREHISTORY = 1360;
    static constexpr int GREEK_NAMES = 1370;
    static constexpr int JOBS = 1390;
    static constexpr int HUMAN_BODY = 1400;
    static constexpr int MUSIC_ORGANS = 1410;
    static constexpr int CHEMISTRY = 1420;
    static constexpr int WORLD_GEOGRAPHY = 1430;
    static constexpr int IN_TOWN = 1380;
    static constexpr int EXPRESSIONS = 1440;
    static constexpr int DAILY_ACTIONS = 1450;
    static constexpr int GREEK_MUSIC = 1460;
    static constexpr int LITERATURE = 1470;
    static constexpr int CUSTOMS = 1480;
    static constexpr int CLOTHING = 1490;
    static constexpr int TRANSPORT = 1500;
    static constexpr int TECHNOLOGY = 1510;
    static constexpr int GAMES_TOYS = 1520;
    static constexpr int SPORTS = 1530;

    /// A new list of the 66 ids, in catalogue order.
    static std::vector<int> CategoryIds();
    /// The catalogue categories whose file in `assets` holds puzzles.
    static int TotalGategories(const engine::Assets& assets);
    /// The distinct entries of those files, added up (counted once per run).
    static int TotalPuzzles(const engine::Assets& assets);
};

}  // namespace Vortanas
