#pragma once
// The game's alphabet: which letters are vowels or consonants, frequent or rare,
// which letters a puzzle holds, random picks for boosters and computer players,
// and the letter plans of computer players.
//
// A letter is one UTF-8 code point held in a std::string, compared by exact
// equality. A puzzle text is split on "-" into board lines; every scan walks the
// lines code point by code point and skips " " but not the special characters
// ("," "'" "*"). Every list returned is a fresh copy that the caller owns.
//
// The one accent rule: "Ϊ" counts as "Ι" in the vowel tests (IsGreekVowel,
// IsMostUsedGreekVowel, IsLessUsedGreekVowel) and nowhere else; in puzzle scans,
// used lists and plans "Ϊ" stays its own letter.
//
// Random picks draw from engine::Random. Main thread only.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"

namespace Vortanas {

class Character {
public:
    using Letters = std::vector<std::string>;

    /// Up to 17 distinct letters by code point, in order, in a fixed array: a plan,
    /// a pool or the letters of one kind in a puzzle, for callers that build plans
    /// for every game (the match simulator) without allocating.
    class LetterCodes {
    public:
        static constexpr std::size_t CAPACITY = 17;

        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        char32_t operator[](std::size_t index) const { return codes_[index]; }
        const char32_t* begin() const { return codes_.data(); }
        const char32_t* end() const { return codes_.data() + size_; }
        std::span<const char32_t> View() const { return {begin(), size_}; }
        bool Holds(char32_t letter) const;
        /// Appends `letter`; nothing beyond CAPACITY.
        void Add(char32_t letter);
        void RemoveAt(std::size_t index);
        /// The letters as UTF-8 strings, written over `out` (its storage reused).
        void WriteTo(Letters& out) const;
        Letters ToLetters() const;

    private:
        std::array<char32_t, CAPACITY> codes_{};
        std::size_t size_ = 0;
    };

    /// What the plans of one puzzle are built from: its distinct frequent and rare
    /// consonants and vowels, each in order of first appearance ("Ϊ" a rare vowel).
    struct PuzzleLetters {
        LetterCodes FrequentConsonants;
        LetterCodes RareConsonants;
        LetterCodes FrequentVowels;
        LetterCodes RareVowels;

        static PuzzleLetters Of(std::string_view puzzle);
        /// From the puzzle's characters already decoded (any other code points ignored).
        static PuzzleLetters Of(std::span<const char32_t> characters);
    };

    Character() = delete;

    static inline const std::string I_Only = "Ι";
    static inline const std::string I_Diaeresis = "Ϊ";

    // --- letter sets, in the game's fixed orders ---
    static Letters GetAllVowels();
    static Letters GetMostPopularVowels();
    static Letters GetLessPopularVowels();
    static Letters GetAllConsonants();
    static Letters GetMostPopularConsonants();
    static Letters GetLessPopularConsonants();
    static Letters GetSpecialCharacters();

    // --- tests of one letter ---
    /// "Ϊ" gives "Ι"; any other string is returned unchanged.
    static std::string GetBaseCharacter(std::string_view key);
    static bool IsGreekVowel(std::string_view key);
    /// The same for a letter given as its code point.
    static bool IsGreekVowel(char32_t letter);
    static bool IsMostUsedGreekVowel(std::string_view key);
    static bool IsLessUsedGreekVowel(std::string_view key);
    /// Anything that is not a vowel, special characters and "" included.
    static bool IsGreekConsonant(std::string_view key);
    /// Exact membership in the frequent consonants (no accent rule).
    static bool IsMostUsedGreekConsonant(std::string_view key);
    static bool IsLessUsedGreekConsonant(std::string_view key);

    // --- scans of a puzzle text ---
    /// Distinct vowels in order of first appearance, as written ("Ϊ" and "Ι" differ).
    static Letters GetVowels(std::string_view puzzleLine);
    /// Distinct non-vowels in order of first appearance, special characters included.
    static Letters GetConsonants(std::string_view puzzleLine);
    static Letters GetMostUsedGreekVowels(std::string_view puzzle);
    static Letters GetLessUsedGreekVowels(std::string_view puzzle);
    static Letters GetMostUsedGreekConsonants(std::string_view puzzle);
    static Letters GetLessUsedGreekConsonants(std::string_view puzzle);

    // --- counts ---
    /// Vowel occurrences (repeats counted) whose letter is not in `used`.
    static int CountRestVowelsOfPuzzle(std::string_view puzzleLine, const Letters& used);
    /// Non-vowel occurrences (repeats counted) whose letter is not in `used`.
    static int CountRestConsonantsOfPuzzle(std::string_view puzzleLine, const Letters& used);
    /// Distinct consonants of the puzzle that are not in `used`.
    static int CountConsonantNotFound(std::string_view puzzle, const Letters& used);
    /// Share of the puzzle's distinct consonants that are in `used`, in percent,
    /// computed in single precision and rounded half to even; 0 when it has none.
    static int ConsonantFoundPercent(std::string_view puzzle, const Letters& used);

    // --- random picks ("" when there is nothing to pick) ---
    static std::string GetRandomVowel(const Letters& list);
    static std::string GetRandomVowel(std::string_view puzzle);
    static std::string GetRandomConsonant(const Letters& list);
    static std::string GetRandomConsonant(std::string_view puzzle);
    /// A frequent vowel of the puzzle, or any vowel of it when it has none.
    static std::string GetRandomMostUsedVowel(std::string_view puzzle);
    /// A frequent consonant of the puzzle, or any consonant of it when it has none.
    static std::string GetRandomMostUsedConsonant(std::string_view puzzle);
    /// A frequent consonant of the puzzle not in `used`; when none is left, any
    /// consonant of the puzzle (which may be a used one).
    static std::string GetRandomPopularConsonantNotUsed(std::string_view puzzle,
                                                        const Letters& used);
    static std::string AI_GetRandomCharacter(const Letters& list);

    // --- computer players ---
    /// Skill pattern, consumed from the front: true a letter of the puzzle, false
    /// a letter that is not in it. Empty for a level outside Level_1..Level_5.
    static std::vector<bool> UpdatePatternOfConsonants(PlayerSkills level);
    static std::vector<bool> UpdatePatternOfVowels(PlayerSkills level);
    /// The consonants a computer player of `level` calls during `puzzle`, in order:
    /// every consonant once. Empty for a level outside Level_1..Level_5.
    static Letters AI_InitConsonants(std::string_view puzzle, PlayerSkills level);
    /// The vowels, in order: every vowel once (with "Ϊ" in the puzzle, seven of the
    /// eight candidates). Empty for a level outside Level_1..Level_5.
    static Letters AI_InitVowels(std::string_view puzzle, PlayerSkills level);
    /// The same plans by code point, with the same draws in the same order.
    static LetterCodes AI_PlanConsonants(const PuzzleLetters& puzzle, PlayerSkills level);
    static LetterCodes AI_PlanVowels(const PuzzleLetters& puzzle, PlayerSkills level);
};

}  // namespace Vortanas
