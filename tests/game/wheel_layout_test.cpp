// The layouts of the main wheel: the single-player wheels of r = 0 to 4 with the
// wildcard rule, the family wheel and the tournament wheel, and how a laid-out
// sector looks (digits, icon, colour, visibility).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel_fixture.h"
#include "wheels/WheelLayouts.h"

namespace {

using Vortanas::BoosterStatus;
using Vortanas::SectorScript;
using wheel_testing::WheelTest;
using T = Vortanas::SectorType;

// Each digit slot is put in its own brackets, so an empty slot stays visible and the position of a
// digit counts: 50 in the two middle slots reads "[][5][0][]", which differs from "[5][0][][]".
std::string DigitsOf(const SectorScript& sector) {
    std::string out;
    for (const engine::Text* digit : sector.Digits)
        out += "[" + digit->text + "]";
    return out;
}

// Short ways to the two layers of the wheel, each with 24 positions. A position can hold a special
// sector over the main one, so tests usually look at both layers.
class WheelLayoutTest : public WheelTest {
protected:
    SectorScript& MainAt(int i) { return *Main().Sectors[static_cast<std::size_t>(i)]; }
    SectorScript& SpecialAt(int i) { return *Special().Sectors[static_cast<std::size_t>(i)]; }
    // Counts how often each type stands on the main layer. Callers read the result with [], which
    // gives 0 for a type that did not occur, so a missing type shows up as a wrong count.
    std::map<T, int> MainTypeCounts() {
        std::map<T, int> counts;
        for (int i = 0; i < 24; ++i)
            ++counts[Main().TypeOfSector(i)];
        return counts;
    }
    // The numbers come in the order of the positions. A caller that cares only about which amounts
    // are present has to sort them first.
    std::vector<int> MainNumbers() {
        std::vector<int> numbers;
        for (int i = 0; i < 24; ++i)
            numbers.push_back(Main().AmountOfSector(i));
        return numbers;
    }
};

struct SingleCase {
    int levelID;
    std::map<int, T> specials;  ///< every other position is None (wildcard owned)
    // Holds 24 amounts, one for every position of the main layer, those beneath a special sector
    // included. The order has no meaning, since the test sorts both sides.
    std::vector<int> amounts;
};

// Both ends are included when the step reaches them: Steps(100, 900, 100) gives nine values. The
// step must be positive, or the loop would not come to its end.
std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> out;
    for (int v = from; v <= to; v += step)
        out.push_back(v);
    return out;
}

// Strings the lists together in the order given and keeps duplicates, so an amount listed twice is
// expected twice.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The table is built on the first call and lives until the program ends, so a test may hold a
// reference to one of its rows. Row 0 is column 1.
const std::vector<SingleCase>& SingleCases() {
    static const std::vector<SingleCase> cases = {
        {1,
         {{3, T::MysteryCard},
          {5, T::Amount1500},
          {8, T::DoubleScore},
          {12, T::Amount1000},
          {15, T::Star},
          {17, T::Bankrupt},
          {18, T::Amount2000},
          {23, T::SecondChange}},
         Joined({Steps(100, 900, 100), Steps(150, 950, 100), {225, 425, 625, 825, 475, 675}})},
        {2,
         {{2, T::Amount3000},
          {3, T::Bankrupt},
          {6, T::MysteryCard},
          {9, T::DoubleScore},
          {13, T::Amount2000},
          {15, T::Bankrupt},
          {16, T::Amount4000},
          {18, T::Star},
          {22, T::SecondChange}},
         Joined({Steps(100, 1000, 100), Steps(150, 950, 100), {225, 425, 625, 825, 975}})},
        {3,
         {{2, T::Amount3000},
          {6, T::Amount4500},
          {7, T::Bankrupt},
          {9, T::MysteryCard},
          {12, T::Star},
          {14, T::DoubleScore},
          {17, T::SecondChange},
          {19, T::Bankrupt},
          {20, T::Amount6000}},
         Joined({Steps(100, 1000, 100), {1250, 1500}, Steps(150, 950, 100), {625, 825, 975}})},
        {4,
         {{3, T::Amount4000},
          {5, T::Star},
          {7, T::DoubleScore},
          {8, T::SecondChange},
          {11, T::Bankrupt},
          {12, T::Amount6000},
          {19, T::MysteryCard},
          {22, T::Amount8000},
          {23, T::Bankrupt}},
         Joined(
             {Steps(100, 900, 100), {1500, 1750, 2000}, Steps(150, 950, 100), {1000, 1050, 1100}})},
    };
    return cases;
}

TEST_F(WheelLayoutTest, SinglePlayerWheelsOfEveryRound) {
    // Rounds 0, 5, 10 share the r = 0 column with round 4; 9 and 14 are r = 4 too.
    const std::pair<int, int> rounds[] = {{1, 1}, {2, 2},  {3, 3}, {4, 4}, {0, 4},
                                          {9, 4}, {14, 4}, {6, 1}, {13, 3}};
    // The second number picks the expected column: round 6 is paired with 1 and so is compared
    // with row 0, the same row as round 1.
    for (const auto& [levelID, column] : rounds) {
        const SingleCase& c = SingleCases()[static_cast<std::size_t>(column - 1)];
        // The recorder is emptied before each layout, so the count of "ready" belongs to this
        // layout alone and not to the ones before it.
        recorder.posted.clear();
        // With the wildcard status Ready no wildcard is laid out, so position 0 is expected to be
        // None like every position missing from the table.
        wheel->InitWheelWith(levelID, 0, BoosterStatus::Ready);
        SCOPED_TRACE("round " + std::to_string(levelID));
        EXPECT_EQ(recorder.Count("ready"), 1);
        for (int i = 0; i < 24; ++i) {
            const auto it = c.specials.find(i);
            const T expected = it == c.specials.end() ? T::None : it->second;
            EXPECT_EQ(Special().TypeOfSector(i), expected) << "position " << i;
            EXPECT_EQ(SpecialAt(i).gameObject().activeSelf(), expected != T::None) << i;
            // The special sectors lie on their own layer. Beneath them the main layer stays an
            // amount sector at all 24 positions.
            EXPECT_EQ(Main().TypeOfSector(i), T::Default) << "position " << i;
        }
        // Sorting both lists compares the amounts with their multiplicity and leaves their places
        // on the wheel open.
        std::vector<int> numbers = MainNumbers();
        std::vector<int> amounts = c.amounts;
        std::sort(numbers.begin(), numbers.end());
        std::sort(amounts.begin(), amounts.end());
        EXPECT_EQ(numbers, amounts);
    }
}

// Round 4 uses the fourth column. The amount is checked along with the type, since a sector could
// carry the right type and still count for a different number.
TEST_F(WheelLayoutTest, FifthRoundWheelCarriesItsBigSectors) {
    wheel->InitWheelWith(4, 0, BoosterStatus::Enabled);
    EXPECT_EQ(Special().TypeOfSector(22), T::Amount8000);
    EXPECT_EQ(Special().AmountOfSector(22), 8000);
    EXPECT_EQ(Special().TypeOfSector(11), T::Bankrupt);
    EXPECT_EQ(Special().TypeOfSector(23), T::Bankrupt);
}

// Position 0 holds the wildcard for the status Disabled and nothing for the other two. The same
// wheel is laid out fifteen times in a row, so a wildcard left over from the layout before would
// show as well.
TEST_F(WheelLayoutTest, WildcardOnlyWhileNotOwned) {
    const std::pair<BoosterStatus, T> cases[] = {{BoosterStatus::Disabled, T::Balader},
                                                 {BoosterStatus::Ready, T::None},
                                                 {BoosterStatus::Enabled, T::None}};
    for (int levelID = 0; levelID < 5; ++levelID) {
        for (const auto& [status, expected] : cases) {
            wheel->InitWheelWith(levelID, 0, status);
            EXPECT_EQ(Special().TypeOfSector(0), expected)
                << "round " << levelID << " status " << static_cast<int>(status);
        }
    }
    // Laid out again with the wildcard owned, position 0 is an amount sector once more.
    wheel->InitWheelWith(4, 0, BoosterStatus::Disabled);
    // The layout just before put the wildcard at position 0. This one has to hide that sector
    // again, and the wheel's text must then come from the main sector beneath it.
    wheel->InitWheelWith(4, 0, BoosterStatus::Ready);
    EXPECT_FALSE(SpecialAt(0).gameObject().activeSelf());
    EXPECT_EQ(wheel->SectorText(0), std::to_string(Main().AmountOfSector(0)));
}

TEST_F(WheelLayoutTest, LaidOutSectorsShowTheirNumberIconAndColour) {
    // The status Disabled is needed here because the table below also looks at the wildcard at
    // position 0.
    wheel->InitWheelWith(4, 0, BoosterStatus::Disabled);
    struct Look {
        int position;
        std::string digits;
        bool icon;
        engine::Color color;
    };
    // The digits follow the amount: 8000 fills all four slots, 50 takes the two middle ones, and
    // an amount of 0 leaves them all empty.
    const Look looks[] = {
        {22, "[8][0][0][0]", false, engine::Color::Rgb(245, 175, 8)},  // Amount8000
        {11, "[][][][]", true, engine::Color::Rgb(71, 71, 71)},        // Bankrupt, 0
        {7, "[][5][0][]", true, engine::Color::Rgb(146, 197, 141)},    // DoubleScore, 50
        {8, "[][5][0][]", true, engine::Color::Rgb(214, 66, 146)},     // SecondChange
        {19, "[][][][]", true, engine::Color::Rgb(149, 33, 156)},      // MysteryCard
        {5, "[][5][0][]", true, engine::Color::Rgb(93, 149, 255)},     // Star
        {0, "[][5][0][]", true, engine::Color::White()},               // Balader
    };
    for (const Look& look : looks) {
        SectorScript& sector = SpecialAt(look.position);
        EXPECT_EQ(DigitsOf(sector), look.digits) << look.position;
        EXPECT_EQ(sector.Icon->activeSelf(), look.icon) << look.position;
        EXPECT_EQ(sector.Shape->color, look.color) << look.position;
    }
    // That an icon is shown does not say which one, so the picture itself is checked for two of
    // the sectors.
    EXPECT_EQ(SpecialAt(11).Icon->GetComponent<engine::Image>()->sprite, "Sector-Bankrupt");
    EXPECT_EQ(SpecialAt(0).Icon->GetComponent<engine::Image>()->sprite, "Sector-Wildcard");

    // Amount sectors of the main layer show their number from the rim and keep their
    // scene colour.
    for (int i = 0; i < 24; ++i) {
        // The number fills the slots from the first one and the rest stay empty: 225 becomes
        // "[2][2][5][]". This differs from the special sectors, where 50 begins at the second
        // slot.
        SectorScript& sector = MainAt(i);
        const std::string number = std::to_string(sector.Number);
        std::string expected;
        for (std::size_t k = 0; k < 4; ++k)
            expected += "[" + (k < number.size() ? number.substr(k, 1) : std::string()) + "]";
        EXPECT_EQ(DigitsOf(sector), expected) << i;
        EXPECT_FALSE(sector.Icon->activeSelf()) << i;
        EXPECT_EQ(sector.Shape->color, sector.SceneColor) << i;
    }
}

// Lays the wheel out twenty times for each number of bankrupts and checks rules that hold for
// every layout, not fixed positions.
TEST_F(WheelLayoutTest, FamilyWheelForEachNumberOfBankrupts) {
    const std::set<int> bankruptCandidates{0, 6, 12, 18};
    // The two high amounts that may appear besides the common ones, by number of bankrupts. They
    // are allowed and not required, as the test only asks that an amount comes from the pool.
    const std::map<int, std::vector<int>> highs{{0, {5000, 9000}},
                                                {1, {1000, 5000}},
                                                {2, {2000, 6000}},
                                                {3, {4000, 8000}},
                                                {4, {5000, 9000}}};
    for (int bankrupts = 0; bankrupts <= 4; ++bankrupts) {
        for (int run = 0; run < 20; ++run) {
            SCOPED_TRACE("bankrupts " + std::to_string(bankrupts) + " run " + std::to_string(run));
            recorder.posted.clear();
            wheel->MultiplayerWheel(bankrupts);
            EXPECT_EQ(recorder.Count("ready"), 1);
            std::map<T, int> counts = MainTypeCounts();
            EXPECT_EQ(counts[T::Bankrupt], bankrupts);
            for (T special :
                 {T::DoubleScore, T::SecondChange, T::MysteryCard, T::Star, T::LooseTurn})
                EXPECT_EQ(counts[special], 1) << static_cast<int>(special);
            // Five special sectors and the bankrupts are taken from the 24 positions: with two
            // bankrupts 24 - 5 - 2 = 17 amount sectors remain.
            EXPECT_EQ(counts[T::Default], 19 - bankrupts);

            // The pool holds the two high amounts and the eighteen from 100 to 950 in steps of 50.
            // These twenty are enough for the largest need, 19 amounts on a wheel without
            // bankrupts.
            std::set<int> pool(highs.at(bankrupts).begin(), highs.at(bankrupts).end());
            for (int v = 100; v <= 950; v += 50)
                pool.insert(v);
            std::set<int> seen;
            for (int i = 0; i < 24; ++i) {
                const T type = Main().TypeOfSector(i);
                const bool candidate = bankruptCandidates.count(i) > 0;
                if (type == T::Bankrupt) {
                    EXPECT_TRUE(candidate) << i;
                }
                if (type != T::Default && type != T::Bankrupt) {
                    // The other specials stand on odd positions or on a bankrupt position left
                    // free. With four bankrupts all of 0, 6, 12 and 18 are taken, so only odd
                    // positions remain.
                    EXPECT_TRUE(i % 2 == 1 || (candidate && bankrupts <= 3)) << i;
                }
                if (type == T::Default) {
                    const int amount = Main().AmountOfSector(i);
                    EXPECT_TRUE(pool.count(amount)) << i << ": " << amount;
                    // Inserting into the set reports false for a value already there, so an amount
                    // used on two sectors of the same wheel fails.
                    EXPECT_TRUE(seen.insert(amount).second) << "twice: " << amount;
                }
                // The family wheel puts its specials on the main layer, so the special layer has
                // to be empty throughout.
                EXPECT_EQ(Special().TypeOfSector(i), T::None) << i;
            }
        }
    }
}

// Takes a single layout and looks at what its sectors show, where the test above looks at where
// they stand.
TEST_F(WheelLayoutTest, FamilyWheelWithTwoBankruptsUsesSeventeenOfEighteenAmounts) {
    wheel->MultiplayerWheel(2);
    int defaults = 0;
    for (int i = 0; i < 24; ++i) {
        if (Main().TypeOfSector(i) == T::Default) {
            ++defaults;
            // An amount of 0 would mean that a sector was left without a number.
            EXPECT_GT(Main().AmountOfSector(i), 0) << i;
        }
    }
    EXPECT_EQ(defaults, 17);
    // The icon sectors of the main layer show their icons and numbers.
    for (int i = 0; i < 24; ++i) {
        if (Main().TypeOfSector(i) == T::DoubleScore) {
            EXPECT_TRUE(MainAt(i).Icon->activeSelf());
            EXPECT_EQ(DigitsOf(MainAt(i)), "[][5][0][]");
            EXPECT_EQ(MainAt(i).Shape->color, engine::Color::Rgb(146, 197, 141));
        }
        // This sector has no number, so its digit slots stay empty and the wheel answers with the
        // words for it instead.
        if (Main().TypeOfSector(i) == T::LooseTurn) {
            EXPECT_EQ(DigitsOf(MainAt(i)), "[][][][]");
            EXPECT_EQ(wheel->SectorText(i), "Χάνεις τη σειρά σου");
        }
    }
}

TEST_F(WheelLayoutTest, TournamentWheelTakesTheCallersAmounts) {
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::vector<int> amounts;
        for (int v = 1; v <= 20; ++v)
            amounts.push_back(v * 100);
        // The layout removes the amounts it uses from the caller's list, so the full list is
        // copied beforehand for the comparison at the end.
        const std::vector<int> given = amounts;
        recorder.posted.clear();
        wheel->InitTournamentWheel(amounts, 2);
        EXPECT_EQ(recorder.Count("ready"), 1);
        std::map<T, int> counts = MainTypeCounts();
        EXPECT_EQ(counts[T::Bankrupt], 2);
        EXPECT_EQ(counts[T::SecondChange2], 2);
        EXPECT_EQ(counts[T::LooseTurn], 2);
        // Three types with two sectors each leave 24 - 6 = 18 for amounts. Twenty were given, so
        // two must still be in the caller's list afterwards.
        EXPECT_EQ(counts[T::Default], 18);
        EXPECT_EQ(amounts.size(), 2u);

        // Starts with the amounts left over and gains those found on the wheel. If the sorted
        // result equals the given list, no amount was lost, used twice or changed.
        std::vector<int> used = amounts;
        for (int i = 0; i < 24; ++i) {
            const T type = Main().TypeOfSector(i);
            if (type == T::Bankrupt) {
                // Bankrupts can stand on 0, 6, 12 and 18. The other two types keep to odd
                // positions, one on 1, 5, 9 and so on to 21, the other on 3, 7, 11 and so on to
                // 23, so the three never compete for a position.
                EXPECT_EQ(i % 6, 0) << i;
            }
            if (type == T::SecondChange2) {
                EXPECT_EQ(i % 4, 1) << i;
                EXPECT_EQ(Main().AmountOfSector(i), 10);
                EXPECT_EQ(DigitsOf(MainAt(i)), "[][1][0][]");
                EXPECT_EQ(MainAt(i).Shape->color, engine::Color::Rgb(214, 66, 146));
            }
            if (type == T::LooseTurn) {
                EXPECT_EQ(i % 4, 3) << i;
            }
            if (type == T::Default)
                used.push_back(Main().AmountOfSector(i));
            EXPECT_EQ(Special().TypeOfSector(i), T::None) << i;
        }
        std::sort(used.begin(), used.end());
        // The given list was built in ascending order, so only the collected one needs sorting.
        EXPECT_EQ(used, given);
    }
}

// With fewer amounts than sectors the list is used up and the sectors left over carry 0, which is
// shown as empty digits.
TEST_F(WheelLayoutTest, TournamentWheelWithAShortList) {
    std::vector<int> amounts{500, 600, 700};
    wheel->InitTournamentWheel(amounts, 2);
    EXPECT_TRUE(amounts.empty());
    int zeros = 0;
    for (int i = 0; i < 24; ++i) {
        if (Main().TypeOfSector(i) == T::Default && Main().AmountOfSector(i) == 0) {
            ++zeros;
            EXPECT_EQ(DigitsOf(MainAt(i)), "[][][][]");
        }
    }
    // Two bankrupts leave 18 amount sectors, and three of them receive 500, 600 and 700, so 18 - 3
    // = 15 are without an amount.
    EXPECT_EQ(zeros, 15);
}

}  // namespace
