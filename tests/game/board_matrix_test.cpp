// The puzzle board: lay-out, timings of its reports, opening letters, solving and
// the final-round picks, played on the clock of the harness.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/Runtime.h"

namespace board_test {
namespace {

// Drives the board through its public calls and reads back tiles and recorded reports. Tiles are
// numbered row by row, 16 to a row, so 16 + 3 is column 3 of row 1, the second row from the top.
// Times are compared to within a millisecond, always from a moment taken with Now() or TimeWhen().
class BoardMatrixTest : public BoardFixture {
protected:
    // Counts the tiles that are in use. Locked tiles, such as one holding a comma, count as well;
    // the space between two words does not.
    int Lit() {
        int n = 0;
        for (MatrixPanel* panel : matrix->Panels)
            n += panel->panelState != PanelState::Disabled;
        return n;
    }
    std::vector<std::string> OpenedLetters() {
        std::vector<std::string> out;
        for (const Opened& o : opened)
            out.push_back(o.letter);
        return out;
    }
    // Enters letters as the solution keys would, with a frame after each one. Has an effect only
    // after StartSolving().
    void Type(const std::vector<std::string>& letters) {
        for (const std::string& letter : letters) {
            matrix->CheckGhost(letter);
            harness.Step();
        }
    }
    /// Opens `letters` and runs the clock until the board has reported.
    void OpenAndWait(const std::vector<std::string>& letters) {
        // The wait is 30 seconds because tiles turn one per second. Do not pass a list whose last
        // letter is missing from the board: it brings no report and the wait fails. A failed
        // ASSERT leaves only this helper, not the calling test, and then the records are not
        // cleared.
        matrix->OpenPanelsWith(letters);
        ASSERT_GT(TimeWhen([this] { return !finished.empty(); }, 30), 0);
        finished.clear();
        opened.clear();
    }
    // Both steps are needed: the flag makes the board accept typed letters, and the second call
    // puts the blinking cursor on the first hidden tile.
    void StartSolving() {
        matrix->EnablePanelBlinking = true;
        matrix->AnimateFirstPanel();
    }
};

// One or two lines start on row 1, three or four on row 0, and a fifth line is dropped. The
// longest line sets one left offset for all of them, (16 - length) / 2 rounded down. ΚΑΛΗ ΜΕΡΑ has
// 9 cells, so the offset is 3, and the 8 cells of ΣΕ ΟΛΟΥΣ start at 3 too, although alone they
// would start at 4.
TEST_F(BoardMatrixTest, LayOutCentresTheLinesOnTheRowsOfTheirCount) {
    const std::string empty = "................";
    struct Case {
        const char* puzzle;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"ΚΑΛΗΜΕΡΑ", {empty, "....ΚΑΛΗΜΕΡΑ....", empty, empty}},
        {"ΚΑΛΗΜΕΡ", {empty, "....ΚΑΛΗΜΕΡ.....", empty, empty}},
        {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ", {empty, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ", empty, empty}},
        {"ΚΑΛΗ ΜΕΡΑ-ΣΕ ΟΛΟΥΣ", {empty, "...ΚΑΛΗ.ΜΕΡΑ....", "...ΣΕ.ΟΛΟΥΣ.....", empty}},
        {"ΕΝΑ-ΔΥΟ-ΤΡΙΑ", {"......ΕΝΑ.......", "......ΔΥΟ.......", "......ΤΡΙΑ......", empty}},
        {"Α-ΒΓ-ΔΕΖ-ΗΘΙΚ",
         {"......Α.........", "......ΒΓ........", "......ΔΕΖ.......", "......ΗΘΙΚ......"}},
        {"ΑΑ-ΒΒ-ΓΓ-ΔΔ-ΕΕ",
         {".......ΑΑ.......", ".......ΒΒ.......", ".......ΓΓ.......", ".......ΔΔ......."}},
    };
    for (const Case& c : cases) {
        // All cases share one board, so a letter left over from the previous puzzle would show up
        // in the rows.
        LayOut(c.puzzle);
        EXPECT_EQ(Rows(), c.rows[0] + "|" + c.rows[1] + "|" + c.rows[2] + "|" + c.rows[3])
            << c.puzzle;
        // The stored puzzle keeps its hyphens, although they only separate lines and take no tile.
        EXPECT_EQ(matrix->puzzle, c.puzzle);
    }
}

// The spaces and the hyphen are not counted: 12 characters on the first line and 8 on the second.
// At a tenth of a second each, the last one lights at 2.0 s, and the report follows one second
// later.
TEST_F(BoardMatrixTest, TwentyCharactersLightByTwoSecondsAndTheBoardIsReadyAtThree) {
    const double start = Now();
    matrix->Init("ΕΥΧΕΣ", "ΚΑΛΗ ΧΡΟΝΙΑ ΣΕ-ΟΛΟΥΣ ΣΑΣ");
    // The equality works only because the tiles light one at a time; if two lit in the same frame,
    // 19 would be skipped and the result would be -1.
    const double nineteen = TimeWhen([this] { return Lit() == 19; });
    EXPECT_NEAR(nineteen - start, 1.9, 1e-3);
    const double twenty = TimeWhen([this] { return Lit() == 20; });
    EXPECT_NEAR(twenty - start, 2.0, 1e-3);
    EXPECT_TRUE(finished.empty());

    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::IsReady);
    EXPECT_NEAR(finished[0].time - start, 3.0, 1e-3);
    // Waits on to show that the report is not posted twice.
    harness.RunFor(2);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(BoardMatrixTest, CategoryIsTypedWithinOneSecond) {
    const std::string category = "ΖΩΑ ΤΗΣ ΘΑΛΑΣΣΑΣ";  // 16 characters
    const double start = Now();
    matrix->Init(category, "ΦΩΚΙΑ");
    EXPECT_EQ(matrix->CategoryUI->text, "");
    // Sixteen characters take one second, so half a second shows eight; the trailing space is the
    // eighth.
    harness.RunFor(0.5);
    EXPECT_EQ(matrix->CategoryUI->text, "ΖΩΑ ΤΗΣ ");
    const double typed = TimeWhen([&] { return matrix->CategoryUI->text == category; });
    EXPECT_NEAR(typed - start, 1.0, 1e-3);
}

// The longer line has 11 cells, so both lines start at column 2. The comma is the fourth cell of
// row 1, 16 + 2 + 3 = 21, and the star the sixth of row 2, 32 + 2 + 5 = 39.
TEST_F(BoardMatrixTest, SpecialCharactersTurnAfterTheLayOut) {
    const double start = Now();
    // 18 characters: the lay-out ends at 1.8 s. The comma is tile 21, the star 39.
    matrix->Init("ΧΡΩΜΑΤΑ", "ΝΑΙ, ΟΧΙ-ΑΣΠΡΟ*ΜΑΥΡΟ");
    const double laidOut = TimeWhen([this] { return Lit() == 18; });
    EXPECT_NEAR(laidOut - start, 1.8, 1e-3);
    EXPECT_EQ(Panel(21).character, ",");
    EXPECT_EQ(Panel(39).character, "-") << "the star shows as a hyphen";
    EXPECT_EQ(Panel(39).ghostCharacter, "-");
    EXPECT_EQ(Panel(21).panelState, PanelState::Locked);

    // A tile's upper half is narrowed while it turns, so a horizontal scale below 1 marks the
    // start of the turn. The special tiles turn one second apart, and IsReady waits one more
    // second after the last has started.
    const double comma = TimeWhen([this] { return TopScaleX(Panel(21)) < 1; });
    EXPECT_NEAR(comma - laidOut, 1.0, 1e-3);
    const double star = TimeWhen([this] { return TopScaleX(Panel(39)) < 1; });
    EXPECT_NEAR(star - laidOut, 2.0, 1e-3);
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::IsReady);
    EXPECT_NEAR(finished[0].time - laidOut, 3.0, 1e-3);
    EXPECT_TRUE(LabelShown(Panel(39)));
    EXPECT_EQ(Panel(39).Label->text, "-");
    EXPECT_TRUE(opened.empty()) << "special characters score nothing";
}

// The word starts at column 4 of row 1, so its three Α are tiles 20, 22 and 24. They begin to turn
// 1, 2 and 3 seconds after the call and are reported open at 2, 3 and 4; CharacterFound comes at
// 5.
TEST_F(BoardMatrixTest, CalledLetterTurnsOneTilePerSecondThenReports) {
    LayOut("ΑΝΑΠΑΥΣΗ");
    const double start = Now();
    matrix->OpenPanelsWith("Α");
    const std::vector<int> tiles = {20, 22, 24};
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        EXPECT_EQ(Panel(tiles[k]).solveCharacter, "Α");
        const double turning = TimeWhen([&] { return TopScaleX(Panel(tiles[k])) < 1; });
        EXPECT_NEAR(turning - start, static_cast<double>(k + 1), 1e-3) << "tile " << tiles[k];
    }
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    ASSERT_EQ(OpenedLetters(), (std::vector<std::string>{"Α", "Α", "Α"}));
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(opened[k].time - start, static_cast<double>(k + 2), 1e-3);
    EXPECT_EQ(finished[0].message, MatrixMessage::CharacterFound);
    EXPECT_NEAR(finished[0].time - opened[2].time, 1.0, 1e-3);
    EXPECT_FALSE(matrix->HasPuzzleSolved());
}

TEST_F(BoardMatrixTest, OpeningTheLastLetterSolvesThePuzzle) {
    LayOut("ΑΝΑ");
    matrix->OpenPanelsWith("Ν");
    EXPECT_FALSE(matrix->HasPuzzleSolved());
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::CharacterFound);
    matrix->OpenPanelsWith("Α");
    EXPECT_TRUE(matrix->HasPuzzleSolved()) << "known at the call, while the tiles turn";
    // The first report was not cleared, so the second one makes the count two.
    ASSERT_GT(TimeWhen([this] { return finished.size() == 2; }), 0);
    EXPECT_EQ(finished[1].message, MatrixMessage::PuzzleSolved);
}

TEST_F(BoardMatrixTest, LettersNotOnTheBoardAreReportedAfterOneSecond) {
    LayOut("ΑΝΑΠΑΥΣΗ");
    struct Case {
        const char* name;
        std::function<void()> call;
        MatrixMessage message;
    };
    const std::vector<Case> cases = {
        {"one letter", [this] { matrix->OpenPanelsWith("Ω"); }, MatrixMessage::CharacterNotFound},
        {"a list",
         [this] {
             matrix->OpenPanelsWith(std::vector<std::string>{"Ω", "Ψ"});
         },
         MatrixMessage::CharacterNotFound},
        {"without scoring", [this] { matrix->JustOpenPanelsWith("Ω"); },
         MatrixMessage::ComputerChoice},
        // An unlit lamp's empty text: the blank tiles are not its letter.
        {"no letter", [this] { matrix->JustOpenPanelsWith(""); }, MatrixMessage::ComputerChoice},
    };
    for (const Case& c : cases) {
        // Without this the previous case's report would end the wait at the first frame.
        finished.clear();
        const double start = Now();
        c.call();
        ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0) << c.name;
        EXPECT_EQ(finished[0].message, c.message) << c.name;
        EXPECT_NEAR(finished[0].time - start, 1.0, 1e-3) << c.name;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(matrix->PuzzleFoundPercent(), 0);
}

// The list is worked through letter by letter, and the delay carries on from one to the next: five
// tiles open at 2, 3, 4, 5 and 6 seconds, and a single report for the whole list comes at 7.
TEST_F(BoardMatrixTest, SeveralLettersShareOneRunningDelay) {
    LayOut("ΑΝΑΠΑΥΣΗ");
    const double start = Now();
    matrix->OpenPanelsWith(std::vector<std::string>{"Α", "Ν", "Σ"});
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }, 20), 0);
    EXPECT_EQ(OpenedLetters(), (std::vector<std::string>{"Α", "Α", "Α", "Ν", "Σ"}));
    for (std::size_t k = 0; k < opened.size(); ++k)
        EXPECT_NEAR(opened[k].time - start, static_cast<double>(k + 2), 1e-3);
    EXPECT_EQ(finished[0].message, MatrixMessage::CharacterFound);
    EXPECT_NEAR(finished[0].time - start, 7.0, 1e-3);
    harness.RunFor(2);
    EXPECT_EQ(finished.size(), 1u);

    // A list ending with a letter that is not on the board: the tiles turn, and
    // no report follows.
    LayOut("ΑΝΑΠΑΥΣΗ");
    matrix->OpenPanelsWith(std::vector<std::string>{"Α", "Ω"});
    // Α alone would have been reported after 5 seconds, so 8 seconds is enough to show that
    // nothing comes.
    harness.RunFor(8);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(finished.empty());
}

TEST_F(BoardMatrixTest, JustOpenTurnsWithoutScoringNotifications) {
    sound.SetIsSoundOn(true);
    LayOut("ΑΝΑΠΑΥΣΗ");
    const double start = Now();
    matrix->JustOpenPanelsWith("Α");
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::ComputerChoice);
    // The same pace as a scored call: three tiles, the last open at 4 seconds, and the report one
    // second later. Only the notification for each opened tile is left out.
    EXPECT_NEAR(finished[0].time - start, 5.0, 1e-3);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(LabelShown(Panel(20)) && LabelShown(Panel(22)) && LabelShown(Panel(24)));
}

TEST_F(BoardMatrixTest, CallingIotaAlsoOpensTheIotaWithDiaeresis) {
    LayOut("ΠΡΩΤΕΪΝΗ ΚΑΙ");
    EXPECT_EQ(matrix->CountCharacter("Ι"), 2);
    EXPECT_EQ(matrix->CountCharacter("Ϊ"), 0) << "there is no Ϊ key; Ι stands for both";
    matrix->OpenPanelsWith("Ι");
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    // Each report carries the letter written on the tile, not the one that was called, in board
    // order.
    EXPECT_EQ(OpenedLetters(), (std::vector<std::string>{"Ϊ", "Ι"}));
    // Line of 12: offset 2; the Ϊ is column 7 of row 1.
    EXPECT_EQ(Panel(16 + 7).Label->text, "Ϊ");
    EXPECT_TRUE(LabelShown(Panel(16 + 7)));
}

// The phrase starts at column 3, so its letters are tiles 19 to 22 and 24 to 27, with the blank
// tile 23 between the words. The two Α are opened first and need not be typed.
TEST_F(BoardMatrixTest, TypingTheRightLettersSolves) {
    LayOut("ΚΑΛΗ ΜΕΡΑ");
    OpenAndWait({"Α"});
    StartSolving();
    EXPECT_EQ(Blinking(), (std::vector<int>{16 + 3}))
        << "the cursor starts on the first hidden tile";
    Type({"Κ", "Λ"});
    // An opened tile counts as already filled in with its own letter, which is why both Α appear
    // here untyped.
    EXPECT_EQ(Ghosts(), "ΚΑΛ____Α");
    EXPECT_EQ(Blinking(), (std::vector<int>{16 + 6})) << "opened tiles are skipped";
    EXPECT_EQ(Panel(16 + 3).Label->style.color, MatrixPanel::GHOST_LABEL_COLOR);
    Type({"Η", "Μ", "Ε"});
    EXPECT_TRUE(finished.empty());
    // Taken before the last letter is typed, because the half second runs from that key press and
    // Type() steps a frame after it.
    const double last = Now();
    Type({"Ρ"});
    EXPECT_EQ(Ghosts(), "ΚΑΛΗΜΕΡΑ");
    EXPECT_TRUE(Blinking().empty());
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::PuzzleSolved);
    EXPECT_NEAR(finished[0].time - last, 0.5, 1e-3);
    EXPECT_FALSE(matrix->EnablePanelBlinking);
}

TEST_F(BoardMatrixTest, OneWrongLetterFailsAndClearsTheTypedLetters) {
    LayOut("ΚΑΛΗ ΜΕΡΑ");
    OpenAndWait({"Α"});
    StartSolving();
    // Five right letters, then Σ where Ρ belongs. Filling the last hidden tile ends the attempt,
    // and all six typed letters go, the right ones included.
    Type({"Κ", "Λ", "Η", "Μ", "Ε", "Σ"});
    EXPECT_EQ(Ghosts(), "_Α_____Α");
    EXPECT_TRUE(Blinking().empty());
    EXPECT_FALSE(LabelShown(Panel(16 + 3)));
    EXPECT_TRUE(LabelShown(Panel(16 + 4))) << "opened letters stay";
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::PuzzleNotSolved);
    EXPECT_EQ(finished.size(), 1u);
}

// No letter is opened beforehand, so all eight are typed, with a plain Ι on the tile that holds Ϊ.
TEST_F(BoardMatrixTest, TypedIotaSolvesTheIotaWithDiaeresis) {
    LayOut("ΠΡΩΤΕΪΝΗ");
    StartSolving();
    Type({"Π", "Ρ", "Ω", "Τ", "Ε", "Ι", "Ν", "Η"});
    ASSERT_GT(TimeWhen([this] { return !finished.empty(); }), 0);
    EXPECT_EQ(finished[0].message, MatrixMessage::PuzzleSolved);
}

TEST_F(BoardMatrixTest, BackspaceRemovesTheLastTypedLetterOnly) {
    LayOut("ΚΑΛΗ ΜΕΡΑ");
    OpenAndWait({"Α"});
    StartSolving();
    Type({"Κ", "Λ"});
    matrix->BackspaceClicked();
    EXPECT_EQ(Ghosts(), "ΚΑ_____Α");
    EXPECT_EQ(Blinking(), (std::vector<int>{16 + 5})) << "the cursor is back on the cleared tile";
    EXPECT_FALSE(LabelShown(Panel(16 + 5)));

    matrix->BackspaceClicked();
    // The first of these two presses skips the opened Α on tile 20 and clears the Κ on tile 19.
    // The second finds no typed letter left and must change nothing.
    matrix->BackspaceClicked();
    EXPECT_EQ(Ghosts(), "_Α_____Α") << "an opened letter is never removed";
    EXPECT_EQ(Blinking(), (std::vector<int>{16 + 3}));
    // A wrong letter is accepted while other tiles are still empty, and it lands where the cursor
    // went back to.
    Type({"Λ"});
    EXPECT_EQ(Ghosts(), "ΛΑ_____Α");
}

TEST_F(BoardMatrixTest, SolutionKeysAreIgnoredUntilSolvingStarts) {
    LayOut("ΚΑΛΗ");
    // Places the cursor without setting EnablePanelBlinking. The tile blinks all the same, but the
    // typed letter is refused.
    matrix->AnimateFirstPanel();
    matrix->CheckGhost("Κ");
    EXPECT_EQ(Ghosts(), "____");
    EXPECT_EQ(Blinking(), (std::vector<int>{16 + 6}));
}

// Α opens two of the eight tiles. Α, Κ, Λ and Η make 5 of 8, or 62.5, which goes down to the even
// 62; Α and Κ make 3 of 8, or 37.5, which goes up to 38.
TEST_F(BoardMatrixTest, FoundPercentCountsOpenedTilesRoundingHalvesToEven) {
    struct Case {
        std::vector<std::string> letters;
        int percent;
    };
    // ΚΑΛΗΜΕΡΑ: eight letter tiles, Α on two.
    for (const Case& c : std::vector<Case>{{{}, 0},
                                           {{"Α", "Κ", "Λ", "Η"}, 62},
                                           {{"Α", "Κ"}, 38},
                                           {{"Κ", "Α", "Λ", "Η", "Μ", "Ε", "Ρ"}, 100}}) {
        LayOut("ΚΑΛΗΜΕΡΑ");
        for (const std::string& letter : c.letters)
            matrix->OpenPanelsWith(letter);
        // Read before a single frame has passed, so a tile counts from the moment its letter is
        // called, not when it has turned.
        EXPECT_EQ(matrix->PuzzleFoundPercent(), c.percent) << c.letters.size() << " letters";
        // Lets the turns and reports of this case run out; a late report could otherwise be taken
        // for the next lay-out's IsReady.
        harness.RunFor(12);
        finished.clear();
    }
    // After a reset there are no letter tiles to divide by, and the result still has to be 0.
    matrix->Reset();
    EXPECT_EQ(matrix->PuzzleFoundPercent(), 0) << "an empty board";
}

TEST_F(BoardMatrixTest, ShowPuzzleTurnsEveryTileTogetherSilently) {
    sound.SetIsSoundOn(true);
    LayOut("ΚΑΛΗ ΜΕΡΑ");
    // The lay-out has just played its own sounds; they must be gone before silence can be checked.
    runtime().audio().ClearPlayed();
    const double start = Now();
    matrix->ShowPuzzle();
    const double turning = TimeWhen([this] { return TopScaleX(Panel(16 + 3)) < 1; });
    EXPECT_NEAR(turning - start, 1.0, 1e-3);
    EXPECT_LT(TopScaleX(Panel(16 + 11)), 1) << "all tiles turn together";
    // Brings the clock to about 2.5 seconds after the call, by which time every letter is face up.
    harness.RunFor(1.5);
    for (int i : {19, 20, 21, 22, 24, 25, 26, 27})
        EXPECT_TRUE(LabelShown(Panel(i))) << i;
    EXPECT_FALSE(LabelShown(Panel(23)));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(runtime().audio().Played().empty());
    EXPECT_EQ(matrix->PuzzleFoundPercent(), 100);
}

TEST_F(BoardMatrixTest, LayOutAndOpeningPlayTheirSoundsWhenSoundIsOn) {
    LayOut("ΑΝΑ");
    EXPECT_TRUE(runtime().audio().Played().empty()) << "sound is off on a first start";

    sound.SetIsSoundOn(true);
    LayOut("ΑΝΑ");
    OpenAndWait({"Α"});
    // One enabling sound for each of the three tiles laid out, then one opening sound for each of
    // the two Α. The first, silent lay-out adds nothing to the list.
    EXPECT_EQ(runtime().audio().Played(),
              (std::vector<std::string>{"board-enable", "board-enable", "board-enable",
                                        "board-open", "board-open"}));
}

TEST_F(BoardMatrixTest, FinalRoundPicksFollowTheHiddenTiles) {
    // The picks are random, so 200 draws are gathered into a set and compared with every letter
    // that may come. If eleven letters were equally likely, the chance of missing one of them
    // would be below one in ten million.
    const auto draws = [this](bool vowel, bool isExists) {
        std::set<std::string> out;
        for (int i = 0; i < 200; ++i)
            out.insert(vowel ? matrix->PickFinalVowel(isExists)
                             : matrix->PickFinalWheelConsonant(isExists));
        return out;
    };
    using Set = std::set<std::string>;
    LayOut("ΠΡΩΤΕΪΝΗ ΚΑΛΗ");
    OpenAndWait({"Κ"});
    // True draws from the letters still hidden, so the opened Κ is missing here and turns up among
    // the letters drawn with false.
    EXPECT_EQ(draws(false, true), (Set{"Π", "Ρ", "Τ", "Ν", "Λ"}));
    // Σ is in neither set, although the puzzle does not contain it: the consonant pick leaves it
    // out.
    EXPECT_EQ(draws(false, false), (Set{"Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Μ", "Ξ", "Φ", "Χ", "Ψ"}));
    // The hidden Ϊ is offered as a plain Ι.
    EXPECT_EQ(draws(true, true), (Set{"Ω", "Ε", "Ι", "Η", "Α"}));
    EXPECT_EQ(draws(true, false), (Set{"Ο", "Υ"}));

    // A puzzle without consonants: the pick must still return, though it has no letter to give.
    LayOut("ΑΕ");
    EXPECT_EQ(draws(false, true), (Set{""}));
}

}  // namespace
}  // namespace board_test
