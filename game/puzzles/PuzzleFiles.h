/*
 * Holds the text from which the paths of the category files are built, and the lookup from a
 * category id to that text. A caller normally starts from an id, gets the base name from
 * GetFileForCategoryId and adds the folder and extension itself: id 1090 gives "A_GR_Home", which
 * becomes "puzzles/A_GR_Home.json". Since the same name also marks the used-puzzle record,
 * renaming a category file means changing the constant with it, and the record kept under the old
 * name is then no longer found.
 */
#pragma once
// Base names of the category files, one per PuzzleCategoryId constant of the same
// name. The category with base name F is read from the packaged asset
// "puzzles/F.json"; its used-puzzle record is the data file "FUsed.txt".

#include <string>

namespace Vortanas {

// The names are constexpr character arrays so that the constexpr table in PuzzleFiles.cpp can take
// views of them; their static storage keeps those views valid.
class PuzzleFiles {
public:
    // Only static members are meant to be used, so construction is ruled out.
    PuzzleFiles() = delete;

    // Doubles as the fallback of the lookup, so this file must be present even if its own category
    // is never drawn.
    static constexpr char ANIMALS_THILASTIKA[] = "A_GR_Animals_Thilastika";
    static constexpr char ANIMALS_PTINA[] = "A_GR_Animals_Ptina";
    static constexpr char ANIMALS_ERPETA[] = "A_GR_Animals_Erpeta";
    static constexpr char ANIMALS_ENTOMA[] = "A_GR_Animals_Entoma";
    static constexpr char ANIMALS_FISHES[] = "A_GR_Animals_Fishes";
    static constexpr char ASTRONOMY[] = "A_GR_Astronomy";
    static constexpr char GREEK_ACTORS_FEMALE[] = "A_GR_GreekActors_Female";
    static constexpr char GREEK_ACTORS_MALE[] = "A_GR_GreekActors_Male";
    static constexpr char CARTOON_MOVIES[] = "A_GR_CartoonMovies";
    static constexpr char COOKING[] = "A_GR_Cooking";
    // A base name need not echo its constant: COUNTRIES stands for "A_GR_CapitalCountry" and
    // OLD_MOVIES for "A_GR_GreekMovie". Use the constant or the lookup; do not build a name from
    // the identifier.
    static constexpr char COUNTRIES[] = "A_GR_CapitalCountry";
    static constexpr char FOOTBALL_TEAMS[] = "A_GR_FootballTeamCountry";
    static constexpr char FOREIGN_MOVIES[] = "A_GR_ForeignMovie";
    static constexpr char FRUITS_VEGETABLES[] = "A_GR_FruitsVegetables";
    static constexpr char FOOTBALL_PLAYERS[] = "A_GR_GreekFootballPlayer";
    static constexpr char IN_THE_HOUSE[] = "A_GR_Home";
    static constexpr char INSTEADS[] = "A_GR_Instead";
    // The spelling is part of the asset path, so it can change only together with the name of the
    // packaged file.
    static constexpr char MOMUMENTS[] = "A_GR_MomumentCountry";
    static constexpr char OLD_MOVIES[] = "A_GR_GreekMovie";
    static constexpr char MYTHOLOGY[] = "A_GR_Mythology";
    static constexpr char PROVERBS[] = "A_GR_Proverb";
    static constexpr char SWEETS[] = "A_GR_Sweet";
    static constexpr char SYNONIMA[] = "A_GR_Synonima";
    static constexpr char TV_SERIES[] = "A_GR_TelevisionSerial";
    static constexpr char TV_SHOW_PRESENTER[] = "A_GR_TvShowPresenter";
    static constexpr char UNBRELLA[] = "A_GR_Unbrella";
    static constexpr char WORDS_SAME_SOUNDS[] = "A_GR_WordsWithSameSound";
    // Not the file of ANIMALS_FISHES, which is "A_GR_Animals_Fishes"; the two keep separate
    // puzzles and separate used-puzzle records.
    static constexpr char FISHES[] = "A_GR_Fishes";
    static constexpr char FOREIGN_ACTORS[] = "A_GR_ForeignActors";
    static constexpr char OLYMPIC_GAMES[] = "A_GR_GreekOlympicGames";
    static constexpr char GEOGRAPHY_TOWNS[] = "A_GR_Geography_Towns";
    static constexpr char GEOGRAPHY_TERRITORIES[] = "A_GR_Geography_Territories";
    static constexpr char GEOGRAPHY_RIVERS[] = "A_GR_Geography_Rivers";
    static constexpr char GEOGRAPHY_MOUNTAINS[] = "A_GR_Geography_Mountains";
    static constexpr char GEOGRAPHY_LAKES[] = "A_GR_Geography_Lakes";
    static constexpr char GEOGRAPHY_ISLANDS[] = "A_GR_Geography_Islands";
    // The file of the plain GEOGRAPHY id, 1240; the ending tells it apart from the six narrower
    // geography files above.
    static constexpr char GEOGRAPHY[] = "A_GR_Geography_Other";
    static constexpr char SUPER_MARKET[] = "A_GR_SuperMarket";
    static constexpr char COMIX_CHARACTERS[] = "A_GR_Comix_Characters";
    static constexpr char SMURFS[] = "A_GR_Smurfs";
    static constexpr char TOOLS[] = "A_GR_Tools";
    static constexpr char TREES[] = "A_GR_Trees";
    static constexpr char GREEK_HISTORY[] = "A_GR_GreekHistory";
    static constexpr char FLOWERS[] = "A_GR_Flowers";
    static constexpr char FAIRY_TALES[] = "A_GR_FairyTales";
    static constexpr char SHORT_NAMES[] = "A_GR_ShortNames";
    static constexpr char GEOMETRY[] = "A_GR_Geometry";
    // This name and PREHISTORY lack the "A_GR_" prefix, so the prefix can not be used to recognise
    // or assemble the name of a category file.
    static constexpr char NBA_TEAMS[] = "NBA_TEAMS";
    static constexpr char PREHISTORY[] = "PREHISTORY";
    static constexpr char GREEK_NAMES[] = "A_GR_GreekNames";
    static constexpr char JOBS[] = "A_GR_Jobs";
    static constexpr char HUMAN_BODY[] = "A_GR_HumanBody";
    static constexpr char MUSIC_ORGANS[] = "A_GR_Music_Organs";
    static constexpr char CHEMISTRY[] = "A_GR_Chemistry";
    static constexpr char WORLD_GEOGRAPHY[] = "A_GR_World_Geography";
    static constexpr char IN_TOWN[] = "A_GR_InTown";
    static constexpr char EXPRESSIONS[] = "A_GR_Expressions";
    static constexpr char DAILY_ACTIONS[] = "A_GR_DailyActions";
    static constexpr char GREEK_MUSIC[] = "A_GR_GreekMusic";
    static constexpr char LITERATURE[] = "A_GR_Literature";
    static constexpr char CUSTOMS[] = "A_GR_Customs";
    static constexpr char CLOTHING[] = "A_GR_Clothing";
    static constexpr char TRANSPORT[] = "A_GR_Transport";
    static constexpr char TECHNOLOGY[] = "A_GR_Technology";
    static constexpr char GAMES_TOYS[] = "A_GR_GamesToys";
    static constexpr char SPORTS[] = "A_GR_Sports";

    /// The base name of the category `id`; an id outside the catalogue gives
    /// ANIMALS_THILASTIKA.
    static std::string GetFileForCategoryId(int id);
};

}  // namespace Vortanas
