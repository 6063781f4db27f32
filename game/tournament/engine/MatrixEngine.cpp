/*
 * Lays a puzzle out as panels and answers letter calls on them by exact comparison. FillPanels
 * splits the text into code points and fills panels and codes_ in step, counting the hidden vowels
 * and consonants; both forms of CheckCharacter open matching panels and lower those counts. The
 * Has queries read only the counts, so a panel opened in any other way would leave them wrong.
 */
#include "tournament/engine/MatrixEngine.h"

#include <algorithm>

#include "core/Character.h"
#include "engine/Utf8.h"
#include "tournament/engine/Letters.h"

namespace VortanasEngine {
namespace {

/// The seven vowels and "Ϊ"; the seventeen consonants and the special characters.
constexpr std::size_t kVowelRoom = 8;
constexpr std::size_t kConsonantRoom = 20;
constexpr char32_t kInvalid = 0xFFFD;

bool IsSpecial(std::string_view character) {
    return character == "," || character == "'" || character == "*";
}

void Remove(std::vector<std::string>& list, std::string_view letter) {
    const auto found = std::find_if(list.begin(), list.end(), [letter](const std::string& entry) {
        return SameLetter(entry, letter);
    });
    if (found != list.end())
        list.erase(found);
}

}  // namespace

// The character is copied rather than moved: the two arguments are evaluated in no fixed order,
// and the vowel test must still see the text.
PanelEngine::PanelEngine(std::string character)
    : PanelEngine(character, Vortanas::Character::IsGreekVowel(character)) {}

// Members are initialised in declaration order, so Status must stay declared ahead of character:
// after the move the parameter may be empty.
PanelEngine::PanelEngine(std::string character, bool isVowel)
    : Status(character.empty() ? PanelStatus::Locked : PanelStatus::Unlocked),
      character(std::move(character)),
      isVowel(isVowel) {}

void MatrixEngine::InitWith(std::string_view puzzle) {
    panels.clear();
    vowels.clear();
    consonants.clear();
    codes_.clear();
    hiddenVowels_ = 0;
    hiddenConsonants_ = 0;
    FillPanels(puzzle);
}

// For "ΑΒ Α" this gives three panels, one entry in each letter list, two hidden vowels and one
// hidden consonant.
void MatrixEngine::FillPanels(std::string_view puzzle) {
    // Room for every character and for the distinct letters of each class, so that
    // laying out allocates once per list.
    panels.reserve(puzzle.size());
    codes_.reserve(puzzle.size());
    vowels.reserve(kVowelRoom);
    consonants.reserve(kConsonantRoom);
    std::size_t pos = 0;
    while (pos < puzzle.size()) {
        const std::size_t start = pos;
        const char32_t code = engine::utf8::Decode(puzzle, pos);
        // Hyphens get no panel either; codes_ skips them as well, so an index means the same panel
        // in both lists.
        if (code == U' ' || code == U'-')
            continue;
        const std::string_view character = puzzle.substr(start, pos - start);
        const bool isVowel = Vortanas::Character::IsGreekVowel(code);
        std::vector<std::string>& list = isVowel ? vowels : consonants;
        // One code point is one letter, but bad bytes all decode as U+FFFD.
        const bool first = code == kInvalid
                               ? std::find(list.begin(), list.end(), character) == list.end()
                               : std::find(codes_.begin(), codes_.end(), code) == codes_.end();
        // Added only after the search above, or every letter would find itself and none would
        // count as first.
        codes_.push_back(code);
        PanelEngine& panel = panels.emplace_back(std::string(character), isVowel);
        // Opened before the count below, so these characters never hold up HasSolved.
        if (IsSpecial(character))
            panel.Open();
        if (panel.IsHidden())
            ++(isVowel ? hiddenVowels_ : hiddenConsonants_);
        if (first)
            list.push_back(panel.character);
    }
}

// Calling a letter again finds its panels open, so it returns 0 and lowers no count twice.
int MatrixEngine::CheckCharacter(std::string_view character) {
    int revealed = 0;
    for (PanelEngine& panel : panels) {
        if (panel.IsHidden() && SameLetter(panel.character, character)) {
            panel.Open();
            --(panel.isVowel ? hiddenVowels_ : hiddenConsonants_);
            ++revealed;
        }
    }
    Remove(vowels, character);
    Remove(consonants, character);
    return revealed;
}

int MatrixEngine::CheckCharacter(char32_t letter) {
    int revealed = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        PanelEngine& panel = panels[i];
        if (codes_[i] == letter && panel.IsHidden()) {
            panel.Open();
            --(panel.isVowel ? hiddenVowels_ : hiddenConsonants_);
            ++revealed;
        }
    }
    const std::string text = engine::utf8::Encode(letter);
    Remove(vowels, text);
    Remove(consonants, text);
    return revealed;
}

bool MatrixEngine::HasConsonants() const {
    return hiddenConsonants_ > 0;
}

bool MatrixEngine::HasVowels() const {
    return hiddenVowels_ > 0;
}

// Also true for an empty puzzle, where both counts stay at 0.
bool MatrixEngine::HasSolved() const {
    return hiddenVowels_ == 0 && hiddenConsonants_ == 0;
}

}  // namespace VortanasEngine
