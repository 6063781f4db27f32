#pragma once
// Enumerations shared by several subsystems. Their integers are written into save
// files and scene data and must not change. A value read from a file may be any
// integer: one outside the listed values matches no case, so code that switches on
// these types keeps a default branch that does nothing.

namespace Vortanas {

/// Which kind of game the data belongs to.
enum class GameMode : int {
    Single = 0,
    Offline = 1,
    Automatic =
        2,       ///< family game whose end-of-puzzle messages and leaderboard close by themselves
    Nearby = 3,  ///< reserved
    TurnBased = 4,  ///< reserved
    RealTime = 5,   ///< reserved
    Tournament = 6,
};

/// Where a saved single-player or family game stands.
enum class GameState : int {
    None = 0,
    FinalWheel = 1,
    SelectMysteryCard = 2,
    NewPuzzle = 3,
    PickConsonant = 4,
    FreeVowel = 5,
    PickVowel = 6,
    BuyVowel = 7,
    SolvingPuzzle = 8,
    TurnWheel = 9,
    Bankrupt = 10,
    PuzzleSolved = 11,
    MatrixIsReady = 12,
    CharacterFound = 13,
    CharacterNotFound = 14,
    GameOver = 15,
};

/// Which wheel a saved game was last at.
enum class WheelType : int { Classic = 0, Final = 1, Booster = 2 };

/// State of one booster or bonus of a player.
enum class BoosterStatus : int { Disabled = 0, Ready = 1, Enabled = 2 };

enum class PlayerType : int { Human = 0, Automatic = 1, Local = 2, Unknown = 3 };

/// Skill of a computer player.
enum class PlayerSkills : int {
    Unknown = 0,
    Level_1 = 1,
    Level_2 = 2,
    Level_3 = 3,
    Level_4 = 4,
    Level_5 = 5,
};

/// Standing of a player in a tournament.
enum class PlayerRank : int { None = 0, Open = 1, Out = 2, In = 3, Winner = 4 };

enum class TournamentCity : int {
    None = 0,
    Athens = 1,
    Paris = 2,
    Kairo = 3,
    Sydney = 4,
    London = 5,
    Rome = 6,
};

/// The next move a computer player has chosen.
enum class AI_NextAction : int {
    TurnWheel = 0,
    BuyVowel = 1,
    TrySolveSuccess = 2,
    TrySolveFailed = 3
};

/// What the board reports to the screen's controller after an action.
enum class MatrixMessage : int {
    None = 0,
    IsReady = 1,
    CharacterNotFound = 2,
    CharacterFound = 3,
    PuzzleSolved = 4,
    PuzzleNotSolved = 5,
    RandomCharacter = 6,
    ComputerChoice = 7,
};

/// Kind of a sector of the main wheel. The amount values are not in ascending order
/// of amount; Joker, Spy, OneOfTwo, OneAndOne and Information keep later numbers in
/// place and sit on no wheel.
enum class SectorType : int {
    Default = 0,
    Bankrupt = 1,
    DoubleScore = 2,
    SecondChange = 3,
    MysteryCard = 4,
    LooseTurn = 5,
    Star = 6,
    SecondChange2 = 7,  ///< second chance of the tournament wheel
    Joker = 8,
    Spy = 9,
    OneOfTwo = 10,
    OneAndOne = 11,
    Information = 12,
    Balader = 13,
    Amount1000 = 14,
    Amount3000 = 15,
    Amount4000 = 16,
    Amount4500 = 17,
    Amount6000 = 18,
    Amount8000 = 19,
    Amount2500 = 20,
    Amount1500 = 21,
    Amount2000 = 22,
    None = 23,
};

}  // namespace Vortanas
