// Profiles and slot records: the nickname tables, typed names, valid profiles,
// the profiles file and damaged profiles and slot files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameKeys.h"
#include "engine/Files.h"
#include "profiles/Avatar.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "profiles/Nicknames.h"
#include "profiles/ProfileName.h"
#include "support/Harness.h"

namespace {

using MyTools::Nicknames;
using Vortanas::Avatar;
using Vortanas::FamilyPlayerData;
using Vortanas::GameKeys;
using Vortanas::GameProfiles;
using Vortanas::PlayerSkills;
using Vortanas::PlayerType;
using Vortanas::ProfileName;

// Exercises the nickname tables, name cleaning, avatars, profiles and slot records directly,
// mostly through tables of input and expected result, with no scene opened. Text goes in through
// ReadFrom or Load and comes back as fields or as ToJson, so parsing, repair and writing are
// checked against each other. Tests that touch the disk use the data directory of their own
// Harness. The write fault is set by a free function, not on an object, so the test that sets it
// also puts it back.
TEST(Nicknames, BothTablesInterleavedAndEmptyPastTheEnd) {
    // The Greek names run to index 33 and the English ones to 15. Rows 16 to 33 therefore have a
    // Greek name alone, and 34 and -1 give an empty string from both tables instead of a read out
    // of bounds.
    const struct {
        int index;
        const char* greek;
        const char* english;
    } cases[] = {
        {0, "Χαρά", "James"},
        {1, "Μάρκος", "Mary"},
        {2, "Αμαλία", "John"},
        {15, "Μιχάλης", "Jessica"},
        {16, "Βαρβάρα", ""},
        {17, "Τάσος", ""},
        {18, "Παναγιώτα", ""},
        {20, "Ευαγγελία", ""},
        {31, "Χρυσόστομος", ""},
        {32, "Μαργαρίτα", ""},
        {33, "Ηλίας", ""},
        {34, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Nicknames::GetGreekName(c.index), c.greek) << c.index;
        EXPECT_EQ(Nicknames::GetName(c.index), c.english) << c.index;
    }
}

TEST(ProfileName, KeepsLettersDigitsAndSpacesUpToTheLimit) {
    // Characters are dropped one by one, so the escape byte and the bracket go but "31mX" stays. A
    // byte that is not valid UTF-8 goes without harming its neighbours. The long Greek name has 14
    // letters and keeps 12, which is 24 bytes. The literal with \xff is split because the b after
    // it would otherwise be read as part of the hex escape.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Μαρία", "Μαρία"},
        {"Anna 2", "Anna 2"},
        {"Ζωή\n\t", "Ζωή"},
        {"Νίκος!@#;", "Νίκος"},
        {"José", "José"},
        {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞ", "ΑΒΓΔΕΖΗΘΙΚΛΜ"},  // 12 code points, not 12 bytes
        {"a\xff"
         "b",
         "ab"},
        {"\x1b[31mX", "31mX"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileName::Clean(c.typed), c.kept) << c.typed;
}

TEST(Avatar, ImageFileResetAndSkills) {
    Avatar avatar{"Λυδία", 22};
    EXPECT_EQ(avatar.ImageFile(), "BAvatar-22");
    avatar.Reset();
    EXPECT_EQ(avatar, (Avatar{"", 0}));
    // Id 0 means no picture, so a reset avatar still has an image to show.
    EXPECT_EQ(avatar.ImageFile(), GameKeys::CLEAR_PROFILE_SPRITE);

    // The automatic rows fit the remainder of the id divided by 5, with 0 counted as Level_5: 17
    // leaves 2, 24 leaves 4 and 20 leaves 0. A negative id falls to Level_1. Other player types
    // give Unknown whatever the id.
    const struct {
        PlayerType type;
        int id;
        PlayerSkills skills;
    } cases[] = {
        {PlayerType::Automatic, 20, PlayerSkills::Level_5},
        {PlayerType::Automatic, 21, PlayerSkills::Level_1},
        {PlayerType::Automatic, 17, PlayerSkills::Level_2},
        {PlayerType::Automatic, 24, PlayerSkills::Level_4},
        {PlayerType::Automatic, -3, PlayerSkills::Level_1},
        {PlayerType::Human, 20, PlayerSkills::Unknown},
        {PlayerType::Unknown, 24, PlayerSkills::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vortanas::SkillsOf(c.type, c.id), c.skills) << c.id;
}

TEST(GameProfiles, ValidWhenAnyProfileHasAPicture) {
    // One picture anywhere is enough. In the last row the 9 already makes the set valid, so that
    // row does not settle how a negative main id counts.
    const struct {
        int main;
        std::vector<int> family;
        bool valid;
    } cases[] = {
        {5, {}, true}, {0, {3}, true}, {0, {0, 0}, false}, {0, {}, false}, {-2, {0, 9}, true},
    };
    for (const auto& c : cases) {
        GameProfiles profiles;
        profiles.MainProfile.AvatarId = c.main;
        // Each family entry has a name, so the row with ids {0, 0} also shows that a name without
        // a picture does not make a profile valid.
        for (int id : c.family)
            profiles.Profiles.push_back({"x", id});
        EXPECT_EQ(profiles.HasValidProfiles(), c.valid) << c.main;
    }
}

TEST(GameProfiles, ReadsRepairsOrRefusesAFile) {
    // Written in the exact layout of ToJson, with Profiles before MainProfile and no spaces,
    // because the result is compared as text.
    const std::string kept = R"({"Profiles":[{"AvatarName":"Α","AvatarId":3}],)"
                             R"("MainProfile":{"AvatarName":"Β","AvatarId":7}})";
    // Broken structure refuses the whole text, while a bad value inside sound structure is
    // repaired. In the id row the family entries 33 and -1 are dropped and 4 stays, but the main
    // profile with 99 cannot be dropped and becomes an empty name with id 0.
    const struct {
        const char* name;
        std::string text;
        bool read;
        std::string json;  ///< the asset afterwards
    } cases[] = {
        {"sound", kept, true, kept},
        {"byte-order mark", "\xEF\xBB\xBF" + kept, true, kept},
        {"not JSON", "{\"Profiles\":[", false, ""},
        {"an array", "[1,2]", false, ""},
        {"wrong type", R"({"Profiles":"many"})", false, ""},
        {"ids outside 0 to 32",
         R"({"Profiles":[{"AvatarName":"Α","AvatarId":33},{"AvatarName":"Γ","AvatarId":4},)"
         R"({"AvatarName":"Δ","AvatarId":-1}],)"
         R"("MainProfile":{"AvatarName":"Β","AvatarId":99}})",
         true,
         R"({"Profiles":[{"AvatarName":"Γ","AvatarId":4}],"MainProfile":{"AvatarName":"","AvatarId":0}})"},
        {"control characters in a name",
         R"({"Profiles":[],"MainProfile":{"AvatarName":"Β\u0007\u001b","AvatarId":7}})", true,
         R"({"Profiles":[],"MainProfile":{"AvatarName":"Β","AvatarId":7}})"},
    };
    for (const auto& c : cases) {
        GameProfiles profiles;
        // Starts from a filled profile so that a refused read which had already changed something
        // would show up against `before`.
        profiles.MainProfile = {"Πριν", 1};
        const std::string before = profiles.ToJson();
        EXPECT_EQ(profiles.ReadFrom(c.text), c.read) << c.name;
        EXPECT_EQ(profiles.ToJson(), c.read ? c.json : before) << c.name;
    }
}

TEST(GameProfiles, KeepsAtMostTwelveFamilyProfiles) {
    std::string text = R"({"Profiles":[)";
    // Ids 1 to 16 are all in the accepted range, so the size limit is the one reason an entry can
    // be lost here.
    for (int i = 1; i <= 16; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"AvatarName":"P","AvatarId":)") +
                std::to_string(i) + "}";
    // The text has no MainProfile, and the read must still succeed.
    text += "]}";
    GameProfiles profiles;
    ASSERT_TRUE(profiles.ReadFrom(text));
    ASSERT_EQ(profiles.Profiles.size(), 12u);
    // The last id is 12, so the first twelve are kept and 13 to 16 are cut off.
    EXPECT_EQ(profiles.Profiles.back().AvatarId, 12);
}

TEST(GameProfiles, AFailedWriteKeepsTheOldFile) {
    testing_support::Harness harness;
    const engine::DataDirectory& directory = harness.runtime().dataDirectory();
    GameProfiles profiles;
    profiles.MainProfile = {"Α", 7};
    ASSERT_TRUE(profiles.Save(directory));
    const std::string old = GameProfiles::LoadText(directory);
    profiles.MainProfile = {"Β", 8};
    // The fault must be set after the first save, which has to succeed to leave an old file to
    // compare with.
    engine::SetWriteFaultForTesting(10);
    // EXPECT, not ASSERT: a fatal check would leave the test before the next line lifts the fault.
    EXPECT_FALSE(profiles.Save(directory));
    engine::SetWriteFaultForTesting(-1);
    EXPECT_EQ(GameProfiles::LoadText(directory), old);
}

TEST(FamilyPlayerData, ResetKeepsTheLetterListsAndResetRoundDataKeepsAnEnabledJackpot) {
    FamilyPlayerData slot;
    slot.IsActive = true;
    slot.Avatar = {"Τάσος", 17};
    slot.IsMain = true;
    slot.PlayerType = PlayerType::Automatic;
    slot.Consonants = {"Σ"};
    slot.GameScore = 300;
    slot.RoundScore = 200;
    // The two boosters start in different states on purpose: ResetRoundData turns Ready into
    // Disabled but leaves Enabled alone.
    slot.DoubleScore = Vortanas::BoosterStatus::Ready;
    slot.Jackpot = Vortanas::BoosterStatus::Enabled;
    EXPECT_EQ(slot.PlayerSkills(), PlayerSkills::Level_2);
    slot.ResetRoundData();
    EXPECT_EQ(slot.RoundScore, 0);
    EXPECT_EQ(slot.DoubleScore, Vortanas::BoosterStatus::Disabled);
    EXPECT_EQ(slot.Jackpot, Vortanas::BoosterStatus::Enabled);
    // Reset goes further than ResetRoundData: it also disables the enabled Jackpot and turns the
    // player type back to Human.
    slot.Reset();
    EXPECT_EQ(slot.Avatar, (Avatar{"", 0}));
    EXPECT_FALSE(slot.IsActive);
    EXPECT_FALSE(slot.IsMain);
    EXPECT_EQ(slot.PlayerType, PlayerType::Human);
    EXPECT_EQ(slot.Jackpot, Vortanas::BoosterStatus::Disabled);
    EXPECT_EQ(slot.GameScore, 0);
    // A caller that needs empty letter lists has to clear them itself.
    EXPECT_EQ(slot.Consonants, std::vector<std::string>{"Σ"});
}

TEST(FamilyPlayerData, SlotFilesAreCheckedWhenRead) {
    const std::string sound =
        R"({"IsActive":true,"Avatar":{"AvatarName":"Ελένη","AvatarId":5},"IsMain":false,)"
        R"("PlayerType":0,"Consonants":[],"Vowels":[],"GameScore":0,"RoundScore":0,)"
        R"("DoubleScore":0,"SecondChange":0,"Jackpot":0})";
    // Keys may be absent, as in the empty slot, but a value that is present must be valid. Id 0 is
    // accepted there because the slot is inactive, and refused once IsActive is true. The score of
    // -2000000000 fits a 32-bit int, so it is refused by a range check and not by overflow.
    const struct {
        const char* name;
        std::string text;
        bool read;
    } cases[] = {
        {"sound", sound, true},
        {"empty slot", R"({"IsActive":false,"Avatar":{"AvatarName":"","AvatarId":0}})", true},
        {"not JSON", "IsActive=1", false},
        {"id above 32", R"({"IsActive":true,"Avatar":{"AvatarId":33}})", false},
        {"negative id", R"({"Avatar":{"AvatarId":-1}})", false},
        {"active without a picture", R"({"IsActive":true,"Avatar":{"AvatarId":0}})", false},
        {"player type Local", R"({"IsActive":true,"Avatar":{"AvatarId":4},"PlayerType":2})", false},
        {"status 7", R"({"Avatar":{"AvatarId":4},"Jackpot":7})", false},
        {"score out of range", R"({"Avatar":{"AvatarId":4},"GameScore":-2000000000})", false},
        {"string for an id", R"({"Avatar":{"AvatarId":"4"}})", false},
        {"a word for a letter", R"({"Avatar":{"AvatarId":4},"Vowels":["ΑΕ"]})", false},
    };
    for (const auto& c : cases) {
        FamilyPlayerData slot;
        std::string why;
        EXPECT_EQ(slot.ReadFrom(c.text, &why), c.read) << c.name;
        // The reason is filled in exactly when the read is refused.
        EXPECT_EQ(why.empty(), c.read) << c.name;
        if (!c.read) {
            // The rejected id, such as 33, must not be left behind in the slot.
            EXPECT_EQ(slot.Avatar.AvatarId, 0) << c.name;
        }
    }
}

TEST(FamilyPlayerData, ADamagedSlotFileLeavesTheSlotEmpty) {
    testing_support::Harness harness;
    const engine::DataDirectory& directory = harness.runtime().dataDirectory();
    // The literal has to match the slot number and the save file constant passed to Load below, or
    // the load would find no file instead of a damaged one.
    ASSERT_TRUE(
        directory.WriteAllText("2AvatarFM.txt", R"({"IsActive":true,"Avatar":{"AvatarId":40}})"));
    FamilyPlayerData slot;
    // The slot is filled first to show that a failed Load empties it, unlike
    // GameProfiles::ReadFrom, which keeps the old content on refusal.
    slot.IsActive = true;
    slot.Avatar = {"Α", 3};
    EXPECT_FALSE(slot.Load(directory, 2, GameKeys::AVATAR_FM_SAVE_FILE));
    EXPECT_FALSE(slot.IsActive);
    EXPECT_EQ(slot.Avatar.AvatarId, 0);
    EXPECT_FALSE(slot.Load(directory, 1, GameKeys::AVATAR_FM_SAVE_FILE));  // no file
}

}  // namespace
