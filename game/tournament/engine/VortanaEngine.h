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

#include <string>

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
    /// Calls `letter`: it leaves both players' plans, revealed on
    /// the board; the number of panels revealed.
    int CallLetter(const std::string& letter);
    /// The player's plans still hold a letter for some hidden class.
    bool CanCall(const PlayerEngine& player) const;
    /// A buy, a spin or the turn passing; true when the player keeps the turn.
    bool BuyVowel(PlayerEngine& player);
    bool Spin(PlayerEngine& player);

    Vortanas::RoundRules rules_;
};

}  // namespace VortanasEngine
