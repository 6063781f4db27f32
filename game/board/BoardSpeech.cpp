/*
 * Puts the board into Greek sentences by walking the tiles in board order and gathering
 * neighbouring lettered tiles into numbered words. Three tiles in a row, the first opened as Γ,
 * the second hidden and the third opened as Τ, come out as "Λέξη 1: Γ, κενό, Τ."
 */
#include "board/BoardSpeech.h"

#include <vector>

#include "board/Matrix.h"
#include "board/MatrixPanel.h"

namespace Vortanas::board_speech {
namespace {

/// What an opened tile shows ("*" stands for a dash).
std::string Shown(const std::string& character) {
    return character == "*" ? "-" : character;
}

}  // namespace

std::string Words(const Matrix& board) {
    std::string text;
    int words = 0;
    std::vector<std::string> word;
    const auto endWord = [&] {
        // Runs of blank tiles and row starts call this with nothing gathered; returning here keeps
        // them from using up a word number.
        if (word.empty())
            return;
        text += words > 0 ? " Λέξη " : "Λέξη ";
        text += std::to_string(++words) + ":";
        for (std::size_t i = 0; i < word.size(); ++i)
            text += (i == 0 ? " " : ", ") + word[i];
        text += ".";
        word.clear();
    };
    for (std::size_t i = 0; i < board.Panels.size(); ++i) {
        if (i % Matrix::COLUMNS == 0)
            endWord();  // a word never runs on to the next row
        const MatrixPanel* panel = board.Panels[i];
        if (panel == nullptr || panel->character.empty()) {
            endWord();
            continue;
        }
        word.push_back(panel->HasFound() ? Shown(panel->character) : HIDDEN_TILE);
    }
    // A word that reaches the last tile has no blank or row start after it to close it.
    endWord();
    return text;
}

std::string Puzzle(const std::string& category, const Matrix& board) {
    const std::string words = Words(board);
    const std::string head = category.empty() ? std::string() : "Κατηγορία: " + category + ".";
    // The joining space is added when both parts have text.
    return head.empty() || words.empty() ? head + words : head + " " + words;
}

std::string LetterFound(const std::string& letter, int count) {
    return "Το " + letter + " υπάρχει " +
           (count == 1 ? std::string("μία φορά") : std::to_string(count) + " φορές") + ".";
}

}  // namespace Vortanas::board_speech
