#include "tournament/engine/MatrixEngine.h"

#include <algorithm>

#include "core/Character.h"
#include "engine/Utf8.h"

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
    const auto found = std::find(list.begin(), list.end(), letter);
    if (found != list.end())
        list.erase(found);
}

}  // namespace

void MatrixEngine::InitWith(std::string_view puzzle) {
    panels.clear();
    vowels.clear();
    consonants.clear();
    FillPanels(puzzle);
}

void MatrixEngine::FillPanels(std::string_view puzzle) {
    std::size_t pos = 0;
    while (pos < puzzle.size()) {
        const std::size_t start = pos;
        engine::utf8::Decode(puzzle, pos);
        if (pos <= start)
            break;
        std::string character(puzzle.substr(start, pos - start));
        if (character == " " || character == "-")
            continue;
        PanelEngine& panel = panels.emplace_back(character);
        if (IsSpecial(character))
            panel.Open();
        AddOnce(Vortanas::Character::IsGreekVowel(character) ? vowels : consonants, character);
    }
}

int MatrixEngine::CheckCharacter(std::string_view character) {
    int revealed = 0;
    for (PanelEngine& panel : panels) {
        if (panel.IsHidden() && panel.character == character) {
            panel.Open();
            ++revealed;
        }
    }
    Remove(vowels, character);
    Remove(consonants, character);
    return revealed;
}

bool MatrixEngine::HasConsonants() const {
    return std::any_of(panels.begin(), panels.end(), [](const PanelEngine& panel) {
        return panel.IsHidden() && !Vortanas::Character::IsGreekVowel(panel.character);
    });
}

bool MatrixEngine::HasVowels() const {
    return std::any_of(panels.begin(), panels.end(), [](const PanelEngine& panel) {
        return panel.IsHidden() && Vortanas::Character::IsGreekVowel(panel.character);
    });
}

bool MatrixEngine::HasSolved() const {
    return std::none_of(panels.begin(), panels.end(),
                        [](const PanelEngine& panel) { return panel.IsHidden(); });
}

}  // namespace VortanasEngine
