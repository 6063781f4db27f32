#pragma once
// One game of a match between two computer players, played out in memory in one
// call: a board, a wheel and the turn rules, with the shared round rules
// (Vortanas::RoundRules on RoundValues::Tournament(), the vowel at Vowel_Cost)
// for scoring, misses, bankrupts and vowels. Nobody guesses the phrase: the game
// ends when the last hidden letter is revealed, and the player whose call revealed
// it wins.
//
// A hidden letter can be in neither player's plan (a puzzle with "Ϊ", whose vowel
// plans hold seven of eight candidates). A player whose plans cannot reveal any
// hidden class never takes a letter from an empty plan; when both players are in
// that state the game ends at once in favour of the higher round score (index 0
// on a tie) and Unsolvable is set.
//
// The two players are the match's own records, held by reference; they must
// outlive the engine. Main thread only (engine::Random).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Character.h"
#include "core/RoundRules.h"
#include "tournament/engine/MatrixEngine.h"
#include "tournament/engine/PlayerEngine.h"
#include "tournament/engine/WheelEngine.h"

namespace VortanasEngine {

class VortanaEngine {
public:
    VortanaEngine(PlayerEngine& player1, PlayerEngine& player2, std::string category,
                  std::string puzzle);

    int Vowel_Cost = 500;
    /// Index 0 is the match's Player1, index 1 its Player2.
    PlayerEngine* players[2];
    std::string Category;
    std::string Puzzle;
    /// Index of the winner; 0 until a winner is set.
    int WinnerIndex = 0;
    /// The game ended because no hidden letter could be called any more.
    bool Unsolvable = false;
    /// The starter of the last PlayRound.
    int FirstPlayerIndex = 0;
    /// Turns played by PlayRound.
    int Turns = 0;
    MatrixEngine matrix;
    WheelEngine wheel;

    /// Round score 0 and no second chance for both players.
    void ResetPlayers();
    /// Plays the whole game: the board laid out, both plans built, the starter
    /// chosen by the wins (the player behind starts; a draw on equal wins), then
    /// turns until the game is over.
    void PlayRound();
    /// One turn of player `index`; the index of the next turn's player, or -1
    /// when the game is over.
    int PlayTurn(int index);
    /// The starter for the players' current wins and a draw r (0 to 999).
    int StarterIndex(int r) const;

private:
    /// A letter plan as code points, consumed from `front`; letters called by
    /// either player are skipped (they leave the players' plans when the plans are
    /// written back).
    struct Plan {
        /// A computer player's plan built for this game (no allocation) …
        Vortanas::Character::LetterCodes built;
        /// … or the player's own list, read (0 for an entry of several code points).
        std::vector<char32_t> read;
        bool isBuilt = false;
        std::size_t front = 0;

        static Plan Built(const Vortanas::Character::LetterCodes& letters) {
            Plan plan;
            plan.built = letters;
            plan.isBuilt = true;
            return plan;
        }
        std::span<const char32_t> Letters() const {
            return isBuilt ? built.View() : std::span<const char32_t>(read);
        }
    };
    enum PlanKind { CONSONANTS = 0, VOWELS = 1 };

    /// Calls the first letter of player `index`'s plan `kind`: it leaves both
    /// players' plans and is revealed on the board; the number of panels revealed.
    int CallLetter(int index, PlanKind kind);
    /// The first letter of the plan not yet called; 0 when none is left.
    char32_t Front(int index, PlanKind kind);
    bool HasLetters(int index, PlanKind kind) { return Front(index, kind) != 0; }
    /// The player's plans still hold a letter for some hidden class.
    bool CanCall(int index);
    /// A buy or a spin; true when the player keeps the turn.
    bool BuyVowel(int index);
    bool Spin(int index);
    int Turn(int index);
    bool IsCalled(char32_t letter) const;
    /// No letter called yet.
    void ResetCalled();
    /// The player's lists read into plans_.
    void ReadPlans(int index);
    /// Every player's plans read from its lists (ResetCalled first).
    void LoadPlans();
    /// The plans written back to the players' lists without the letters called.
    void StorePlans();

    Vortanas::RoundRules rules_;
    Plan plans_[2][2];
    std::uint32_t calledGreek_ = 0;  ///< one bit per code point from "Α"
    std::vector<char32_t> calledOther_;
};

}  // namespace VortanasEngine
