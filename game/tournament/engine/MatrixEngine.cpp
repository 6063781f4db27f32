#include "tournament/engine/MatrixEngine.h"

#include <algorithm>

#include "core/Character.h"
#include "engine/Utf8.h"
#include "tournament/engine/Letters.h"

namespace VortanasEngine {
namespace {

bool IsSpecial(std::string_view character) {
    return character == "," || character == "'" || character == "*";
}

void AddOnce(std::vector<std::string>& list, const std::string& letter) {
    if (std::find(list.begin(), list.end(), letter) == list.end())
        list.push_back(letter);
}

void Remove(std::vector<std::string>& list, std::string_view letter) {
    const auto found = std::find_if(list.begin(), list.end(), [letter](const std::string& entry) {
        return SameLetter(entry, letter);
    });
    if (found != list.end())
        list.erase(found);
}

}  // namespace

PanelEngine::PanelEngine(std::string character)
    : Status(character.empty() ? PanelStatus::Locked : PanelStatus::Unlocked),
      character(std::move(character)),
      isVowel(Vortanas::Character::IsGreekVowel(this->character)) {}

void MatrixEngine::InitWith(std::string_view puzzle) {
    panels.clear();
    vowels.clear();
    consonants.clear();
    codes_.clear();
    hiddenVowels_ = 0;
    hiddenConsonants_ = 0;
    FillPanels(puzzle);
}

void MatrixEngine::FillPanels(std::string_view puzzle) {
    std::size_t pos = 0;
    panels.reserve(puzzle.size());
    while (pos < puzzle.size()) {
        const std::size_t start = pos;
        engine::utf8::Decode(puzzle, pos);
        if (pos <= start)
            break;
        std::string character(puzzle.substr(start, pos - start));
        if (character == " " || character == "-")
            continue;
        std::size_t at = 0;
        const char32_t code = engine::utf8::Decode(character, at);
        codes_.push_back(code);
        PanelEngine& panel = panels.emplace_back(character);
        if (IsSpecial(character))
            panel.Open();
        if (panel.IsHidden())
            ++(panel.isVowel ? hiddenVowels_ : hiddenConsonants_);
        AddOnce(panel.isVowel ? vowels : consonants, panel.character);
    }
}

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

bool MatrixEngine::HasSolved() const {
    return hiddenVowels_ == 0 && hiddenConsonants_ == 0;
}

}  // namespace VortanasEngine
