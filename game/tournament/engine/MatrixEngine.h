#pragma once
// The simulated board: one panel per character of the puzzle that is not a space,
// in reading order. Letters start hidden; the special characters ("," "'" "*")
// start revealed, as the real board shows them, and are never called.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/engine/PanelEngine.h"

namespace VortanasEngine {

class MatrixEngine {
public:
    std::vector<PanelEngine> panels;
    /// Distinct letters by class, in order of first appearance, removed when called
    /// (special characters count as consonants). Bookkeeping only.
    std::vector<std::string> vowels;
    std::vector<std::string> consonants;

    /// New lists, then FillPanels(puzzle).
    void InitWith(std::string_view puzzle);
    /// Reveals every hidden panel of exactly `character`; the number revealed.
    int CheckCharacter(std::string_view character);
    /// The same for a letter given as its code point.
    int CheckCharacter(char32_t letter);
    /// A hidden panel that is not a vowel.
    bool HasConsonants() const;
    /// A hidden vowel panel.
    bool HasVowels() const;
    /// No panel hidden.
    bool HasSolved() const;
    /// The code point of each panel's character, in panel order.
    std::span<const char32_t> Codes() const { return codes_; }

private:
    void FillPanels(std::string_view puzzle);

    /// The code point of each panel's character (U+FFFD for a bad byte).
    std::vector<char32_t> codes_;
    /// Hidden panels by class, kept by FillPanels and CheckCharacter.
    int hiddenVowels_ = 0;
    int hiddenConsonants_ = 0;
};

}  // namespace VortanasEngine
