/*
 * Tests capital, accentless board words against a dictionary of accented lower-case words by
 * running the board's spelling backwards. CheckSpelling reads each category file, splits its
 * entries with WordsOf and asks GreekSpeller::Check about each word. Check takes the word apart
 * into letters, generates the accented readings it could stand for, turns each back into board
 * form and looks up those that match. Verdicts are cached in the speller, so a word repeated
 * across files is worked out once. Failed words are then held against the allow-list, which
 * separates unconfirmed entries from unknown ones.
 */
#include "PuzzleSpelling.h"

#include <hunspell.hxx>

#include <algorithm>
#include <functional>

#include "PuzzleContentCheck.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Utf8.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzlesList.h"

namespace Vortanas {
namespace {

namespace fs = std::filesystem;

/// A Greek letter taken apart: its lower-case base and its marks.
struct Letter {
    char32_t base = 0;  ///< lower-case unaccented letter, or the code point itself
    bool accent = false;
    bool diaeresis = false;
};

/// The Greek letters with an accent or a diaeresis (no capital for ΐ and ΰ).
struct MarkedLetter {
    char32_t lower;
    char32_t capital;
    Letter letter;
};
// Used in both directions: Decompose goes from a marked letter to its parts, Compose and Capital
// go back. A pair of marks missing here cannot be composed, so its marks would be dropped without
// notice.
constexpr MarkedLetter kMarked[] = {
    {U'ά', U'Ά', {U'α', true, false}}, {U'έ', U'Έ', {U'ε', true, false}},
    {U'ή', U'Ή', {U'η', true, false}}, {U'ί', U'Ί', {U'ι', true, false}},
    {U'ό', U'Ό', {U'ο', true, false}}, {U'ύ', U'Ύ', {U'υ', true, false}},
    {U'ώ', U'Ώ', {U'ω', true, false}}, {U'ϊ', U'Ϊ', {U'ι', false, true}},
    {U'ϋ', U'Ϋ', {U'υ', false, true}}, {U'ΐ', 0, {U'ι', true, true}},
    {U'ΰ', 0, {U'υ', true, true}},
};

// Folds case and final sigma, so later code compares one form per letter: Ά and ά both give α with
// an accent, ς and Σ both give σ. Anything that is not Greek passes through unchanged.
Letter Decompose(char32_t cp) {
    for (const auto& m : kMarked) {
        if (cp == m.lower || (m.capital != 0 && cp == m.capital))
            return m.letter;
    }
    if (cp == U'ς')
        return {U'σ', false, false};
    // 0x03A2 is the unassigned gap between Ρ and Σ; adding 0x20 to it would produce ς.
    if (cp >= U'Α' && cp <= U'Ω' && cp != 0x03A2)
        return {cp + 0x20, false, false};
    return {cp, false, false};
}

bool IsGreekBase(char32_t base) {
    return base >= U'α' && base <= U'ω';
}

bool IsVowelBase(char32_t base) {
    return std::u32string_view(U"αεηιουω").find(base) != std::u32string_view::npos;
}

/// True when `first` then `second` are read as one sound (αι, ει, οι, υι; αυ,
/// ευ, ηυ, ου).
bool FormsDigraph(char32_t first, char32_t second) {
    if (second == U'ι')
        return std::u32string_view(U"αεου").find(first) != std::u32string_view::npos;
    if (second == U'υ')
        return std::u32string_view(U"αεηο").find(first) != std::u32string_view::npos;
    return false;
}

/// Marks the ι/υ letters that are read apart from the vowel before them.
std::vector<bool> ReadApart(const std::vector<Letter>& letters) {
    std::vector<bool> apart(letters.size(), false);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& l = letters[i];
        if (l.base != U'ι' && l.base != U'υ')
            continue;
        if (l.diaeresis) {
            apart[i] = true;
            continue;
        }
        // A digraph is accented on its second letter, so an accent on the first shows that the two
        // are not one sound.
        if (i == 0 || !letters[i - 1].accent || !FormsDigraph(letters[i - 1].base, l.base))
            continue;
        // The accented vowel before may itself close a digraph (ούι): then it is
        // not free to pair with this letter.
        const bool previousClosesDigraph = i >= 2 && !letters[i - 1].diaeresis &&
                                           FormsDigraph(letters[i - 2].base, letters[i - 1].base);
        apart[i] = !previousClosesDigraph;
    }
    return apart;
}

// Decode moves `pos` past the character it read, which is what ends this loop and the others like
// it.
std::vector<Letter> LettersOf(std::string_view word) {
    std::vector<Letter> letters;
    for (std::size_t pos = 0; pos < word.size();)
        letters.push_back(Decompose(engine::utf8::Decode(word, pos)));
    return letters;
}

char32_t Upper(char32_t base) {
    return base == U'σ' ? U'Σ' : base - 0x20;
}

// Inverse of Decompose for lower case. Sigma comes back as σ; Spelled decides where it becomes ς.
char32_t Compose(const Letter& l) {
    for (const auto& m : kMarked) {
        if (m.letter.base == l.base && m.letter.accent == l.accent &&
            m.letter.diaeresis == l.diaeresis)
            return m.lower;
    }
    return l.base;
}

/// The capital of a lower-case Greek letter, keeping its marks.
char32_t Capital(char32_t cp) {
    for (const auto& m : kMarked) {
        if (cp == m.lower)
            return m.capital != 0 ? m.capital : cp;
    }
    return cp >= U'α' && cp <= U'ω' && cp != U'ς' ? cp - 0x20 : cp;
}

/// `letters` as lower-case UTF-8, final sigma included; `title` capitalizes the
/// first letter (keeping its accent).
std::string Spelled(const std::vector<Letter>& letters, bool title) {
    // A sigma is final at the end or before a character that is not a Greek letter, so ΣΑΣ becomes
    // "σας". A lone sigma stays σ because of the `i > 0` test.
    std::string out;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        char32_t cp = Compose(letters[i]);
        const bool last = i + 1 == letters.size() || !IsGreekBase(letters[i + 1].base);
        if (cp == U'σ' && last && i > 0)
            cp = U'ς';
        if (title && i == 0)
            cp = Capital(cp);
        out += engine::utf8::Encode(cp);
    }
    return out;
}

/// UTF-8 Greek to ISO8859-7 (Greek letters with their marks and ASCII only).
std::optional<std::string> ToLatin7(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = engine::utf8::Decode(utf8, pos);
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp >= 0x0386 && cp <= 0x03CE && cp != 0x0387 && cp != 0x038B && cp != 0x038D &&
                 cp != 0x03A2)
            out += static_cast<char>(cp - 0x02D0);
        else
            return std::nullopt;
    }
    return out;
}

bool IsSeparator(char32_t cp) {
    return cp == U' ' || cp == U'*' || cp == U',' || cp == U'-';
}

}  // namespace

// Takes ownership of the dictionary. `latin7` must match its encoding, since Spell converts words
// by this flag alone.
GreekSpeller::GreekSpeller(std::unique_ptr<Hunspell> hunspell, bool latin7)
    : hunspell_(std::move(hunspell)), latin7_(latin7) {}

// Defined here, where Hunspell is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
GreekSpeller::~GreekSpeller() = default;

fs::path GreekSpeller::DefaultDictionary() {
    return VORTANA_GREEK_DICTIONARY_PREFIX;
}

std::unique_ptr<GreekSpeller> GreekSpeller::Open(const fs::path& prefix, std::string* error) {
    // The suffix is appended to the text of the path, so a prefix that contains a dot keeps its
    // full name; replace_extension would cut it.
    const fs::path aff = fs::path(prefix.string() + ".aff");
    const fs::path dic = fs::path(prefix.string() + ".dic");
    std::error_code ec;
    // The `error_code` overloads make a failed lookup count as a missing file instead of throwing.
    // `error` may be null here and below.
    if (!fs::is_regular_file(aff, ec) || !fs::is_regular_file(dic, ec)) {
        if (error)
            *error = "no dictionary " + aff.string() + " / " + dic.string();
        return nullptr;
    }
    auto hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    std::string encoding = hunspell->get_dict_encoding();
    // Upper case without hyphens makes spellings of one encoding equal: "utf-8" becomes UTF8, and
    // "ISO8859-7" and "ISO-8859-7" both become ISO88597.
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    encoding.erase(std::remove(encoding.begin(), encoding.end(), '-'), encoding.end());
    if (encoding != "UTF8" && encoding != "ISO88597") {
        if (error)
            *error = "dictionary encoding " + hunspell->get_dict_encoding() + " is not supported";
        return nullptr;
    }
    return std::make_unique<GreekSpeller>(std::move(hunspell), encoding == "ISO88597");
}

// A word that the dictionary's encoding cannot express counts as not in the dictionary.
bool GreekSpeller::Spell(const std::string& utf8) {
    if (!latin7_)
        return hunspell_->spell(utf8);
    const auto encoded = ToLatin7(utf8);
    return encoded && hunspell_->spell(*encoded);
}

std::string GreekSpeller::BoardForm(std::string_view word) {
    const auto letters = LettersOf(word);
    const auto apart = ReadApart(letters);
    std::string out;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& l = letters[i];
        if (!IsGreekBase(l.base)) {
            out += engine::utf8::ToGreekUpper(engine::utf8::Encode(l.base));
            continue;
        }
        char32_t cp = Upper(l.base);
        // ReadApart marks no letter but ι and υ, so two capitals cover the cases.
        if (apart[i])
            cp = l.base == U'ι' ? U'Ϊ' : U'Ϋ';
        out += engine::utf8::Encode(cp);
    }
    return out;
}

// The returned reference stays valid while the speller lives, because std::map does not move its
// elements when others are added.
const GreekSpeller::Verdict& GreekSpeller::Check(const std::string& boardWord) {
    if (const auto it = verdicts_.find(boardWord); it != verdicts_.end())
        return it->second;
    Verdict verdict;
    // An elided word (Τ', ΑΠ') is spelled as what is left of it.
    if (boardWord.size() > 1 && boardWord.back() == '\'') {
        // The copy matters: the apostrophe is added to this word's hint, while the cached verdict
        // of the stem stays as it was. Requiring more than one character keeps a lone apostrophe
        // from recursing into an empty word.
        verdict = Check(boardWord.substr(0, boardWord.size() - 1));
        if (!verdict.hint.empty())
            verdict.hint += "'";
        return verdicts_.emplace(boardWord, std::move(verdict)).first->second;
    }
    // A word longer than a board line is no puzzle word (and would make too
    // many readings).
    std::vector<Letter> letters = LettersOf(boardWord);
    // Counted in letters, not bytes. The word is cached with the default verdict: not known, no
    // hint.
    if (letters.size() > static_cast<std::size_t>(PuzzleContentCheck::kMaxLineLength))
        return verdicts_.emplace(boardWord, std::move(verdict)).first->second;
    // Every lower-case reading with at most one accent, and with or without a
    // diaeresis on an ι/υ after a vowel.
    for (auto& l : letters) {
        // The marks the board shows are cleared as well, so ΤΣΑΪ and ΤΣΑΙ produce the same
        // readings. The comparison with `boardWord` further down tells them apart.
        l.accent = false;
        l.diaeresis = false;
    }
    std::vector<std::vector<Letter>> readings;
    // Walks the letters from left to right, trying each permitted set of marks on one letter
    // before moving to the next; `accented` tells whether a letter to the left already has the
    // accent. ΤΣΑΙ gives six readings: accent on none, α or ι, each with and without a diaeresis
    // on the ι.
    std::function<void(std::size_t, bool)> expand = [&](std::size_t i, bool accented) {
        if (i == letters.size()) {
            readings.push_back(letters);
            return;
        }
        const Letter base = letters[i];
        const bool vowel = IsVowelBase(base.base);
        const bool mayPart =
            (base.base == U'ι' || base.base == U'υ') && i > 0 && IsVowelBase(letters[i - 1].base);
        for (const bool diaeresis : {false, true}) {
            if (diaeresis && !mayPart)
                continue;
            for (const bool accent : {false, true}) {
                if (accent && (!vowel || accented))
                    continue;
                letters[i].accent = accent;
                letters[i].diaeresis = diaeresis;
                expand(i + 1, accented || accent);
            }
        }
        letters[i] = base;
    };
    expand(0, false);
    // The board has no Ϋ: a board Υ stands for it.
    const auto boardOf = [](const std::vector<Letter>& reading) {
        std::string form = BoardForm(Spelled(reading, false));
        std::string out;
        for (std::size_t pos = 0; pos < form.size();) {
            const char32_t cp = engine::utf8::Decode(form, pos);
            out += engine::utf8::Encode(cp == U'Ϋ' ? U'Υ' : cp);
        }
        return out;
    };
    // Readings whose board form differs, kept as possible hints. The pointers hold because
    // `readings` no longer grows.
    std::vector<std::pair<std::string, const std::vector<Letter>*>> near;
    for (const auto& reading : readings) {
        const std::string form = boardOf(reading);
        if (form != boardWord) {
            near.emplace_back(form, &reading);
            continue;
        }
        // The capitalized form is tried too, since hunspell rejects a proper name written in lower
        // case.
        if (Spell(Spelled(reading, false)) || Spell(Spelled(reading, true))) {
            verdict.known = true;
            break;
        }
    }
    // Looked at after the exact readings have failed, so a known word has no hint. For ΤΣΑΙ,
    // "τσάι" has the form ΤΣΑΪ, which becomes the hint if the dictionary holds it. The first hit
    // wins.
    if (!verdict.known) {
        for (const auto& [form, reading] : near) {
            if (Spell(Spelled(*reading, false)) || Spell(Spelled(*reading, true))) {
                verdict.hint = form;
                break;
            }
        }
    }
    return verdicts_.emplace(boardWord, std::move(verdict)).first->second;
}

std::vector<std::string> WordsOf(std::string_view entry) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t pos = 0; pos < entry.size();) {
        const char32_t cp = engine::utf8::Decode(entry, pos);
        if (IsSeparator(cp)) {
            // Neighbouring separators, as in " - ", yield no empty words.
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            word.clear();
            continue;
        }
        word += engine::utf8::Encode(cp);
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

WordList WordList::Parse(std::string_view text) {
    WordList list;
    for (const auto& line : PuzzleContentCheck::ParseTextList(text, &list.faults)) {
        // Splitting must return the line unchanged: "ΝΕΑ ΥΟΡΚΗ" gives two words and becomes a
        // fault. A repeated word stays in the set once and is also reported.
        if (WordsOf(line) != std::vector<std::string>{line})
            list.faults.push_back("\"" + line + "\" is not one word");
        else if (!list.words.insert(line).second)
            list.faults.push_back("\"" + line + "\" is listed twice");
    }
    return list;
}

SpellingResult CheckSpelling(const fs::path& dir, GreekSpeller& speller, const WordList& allowed) {
    SpellingResult result;
    std::set<std::string> used;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const std::string fileName = PuzzleFiles::GetFileForCategoryId(id) + ".json";
        const auto text = engine::ReadFile(dir / fileName);
        PuzzlesList list;
        // A skipped file gets no row in `counts`, and its words do not mark allow-list words as
        // used.
        if (!text || !engine::json::Read(*text, list).ok())
            continue;
        SpellingCounts counts;
        for (std::size_t i = 0; i < list.Puzzles.size(); ++i) {
            const std::string& entry = list.Puzzles[i];
            ++counts.entries;
            bool unconfirmed = false;
            bool unknown = false;
            for (const auto& word : WordsOf(entry)) {
                const auto& verdict = speller.Check(word);
                // The dictionary is asked before the allow-list, so an allowed word that it holds
                // never enters `used` and ends up as stale.
                if (verdict.known)
                    continue;
                unconfirmed = true;
                if (allowed.words.contains(word)) {
                    used.insert(word);
                    continue;
                }
                unknown = true;
                result.unknown.push_back(
                    {fileName, "#" + std::to_string(i + 1) + " " + entry, word, verdict.hint});
            }
            // Counted once per entry, however many words fail: two unknown words in one entry add
            // one here but two items to `result.unknown`.
            counts.unconfirmed += unconfirmed ? 1 : 0;
            counts.unknown += unknown ? 1 : 0;
        }
        result.counts.emplace_back(fileName, counts);
    }
    for (const auto& word : allowed.words) {
        if (!used.contains(word))
            result.staleAllowed.push_back(word);
    }
    return result;
}

}  // namespace Vortanas
