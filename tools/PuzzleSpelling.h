#pragma once
// Spelling of the puzzle texts against a Greek hunspell dictionary. A board word
// is written in capitals without accents; it is confirmed when the dictionary
// holds a lower-case form that, written the board's way, gives exactly that
// word. Written the board's way, an ι or υ that is read apart from the vowel
// before it takes a diaeresis: "τσάι" is ΤΣΑΪ, "προϊόν" is ΠΡΟΪΟΝ, "παιδί" is
// ΠΑΙΔΙ. The board has no Ϋ, so an υ read apart is written Υ.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

namespace Vortanas {

class GreekSpeller {
public:
    /// Opens `<prefix>.aff` and `<prefix>.dic`; nullptr with `error` set when the
    /// files are missing or their encoding is neither UTF-8 nor ISO8859-7.
    static std::unique_ptr<GreekSpeller> Open(const std::filesystem::path& prefix,
                                              std::string* error);
    /// The installed Greek dictionary found at configure time, as an Open prefix.
    static std::filesystem::path DefaultDictionary();
    /// Use Open; `latin7` tells that the dictionary is in ISO8859-7.
    GreekSpeller(std::unique_ptr<Hunspell> hunspell, bool latin7);
    ~GreekSpeller();
    GreekSpeller(const GreekSpeller&) = delete;
    GreekSpeller& operator=(const GreekSpeller&) = delete;

    struct Verdict {
        bool known = false;
        /// For an unknown word: the board form of a dictionary word that differs
        /// from it only in a diaeresis (ΤΣΑΙ: ΤΣΑΪ); else empty.
        std::string hint;
    };
    /// The verdict on one board word (capitals, "Ϊ", a trailing "'" of an elided
    /// word). Results are remembered.
    const Verdict& Check(const std::string& boardWord);

    /// `word` in the board's form: capitals, accents dropped, "Ϊ"/"Ϋ" where an
    /// ι/υ is read apart from the vowel before it. Characters that are not
    /// Greek letters are upper-cased and kept.
    static std::string BoardForm(std::string_view word);

private:
    bool Spell(const std::string& utf8);

    std::unique_ptr<Hunspell> hunspell_;
    bool latin7_ = false;  ///< the dictionary is in ISO8859-7, else UTF-8
    std::map<std::string, Verdict> verdicts_;
};

/// The words of a puzzle text: split on "-", spaces, "*" and ",". An elided word
/// keeps its "'" (Τ' ΑΓΑΠΩ gives Τ' and ΑΓΑΠΩ).
std::vector<std::string> WordsOf(std::string_view entry);

/// A reviewed list of words the dictionary lacks (names, loan words): one word
/// per line in the board's form; "#" starts a comment, blank lines are skipped.
struct WordList {
    std::set<std::string> words;
    /// Lines that are not one word, or break the puzzle text rules.
    std::vector<std::string> faults;
    static WordList Parse(std::string_view text);
};

struct UnknownWord {
    std::string file;   ///< "A_GR_Sweet.json"
    std::string entry;  ///< "#31 ΤΣΑΙ" (1-based, as the checker counts)
    std::string word;
    std::string hint;  ///< see GreekSpeller::Verdict
};

struct SpellingCounts {
    int entries = 0;
    /// Entries with a word the dictionary does not hold (allowed or not).
    int unconfirmed = 0;
    /// Entries with a word neither in the dictionary nor in the allow-list.
    int unknown = 0;
};

struct SpellingResult {
    std::vector<UnknownWord> unknown;
    /// Per file name, in catalogue order of first appearance.
    std::vector<std::pair<std::string, SpellingCounts>> counts;
    /// Allow-list words that no entry uses, or that the dictionary holds.
    std::vector<std::string> staleAllowed;
};

/// Spells every entry of the catalogue's category files in `dir`. Unreadable
/// files are skipped (the content check reports them).
SpellingResult CheckSpelling(const std::filesystem::path& dir, GreekSpeller& speller,
                             const WordList& allowed);

}  // namespace Vortanas
