#include "core/Character.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Utf8.h"

namespace Vortanas {
namespace {

constexpr std::array<std::string_view, 7> kAllVowels{"Α", "Ε", "Η", "Ι", "Ο", "Υ", "Ω"};
constexpr std::array<std::string_view, 3> kMostPopularVowels{"Α", "Ε", "Ο"};
constexpr std::array<std::string_view, 4> kLessPopularVowels{"Η", "Ι", "Υ", "Ω"};
constexpr std::array<std::string_view, 17> kAllConsonants{
    "Β", "Γ", "Δ", "Ζ", "Θ", "Κ", "Λ", "Μ", "Ν", "Ξ", "Π", "Ρ", "Σ", "Τ", "Φ", "Χ", "Ψ"};
constexpr std::array<std::string_view, 8> kMostPopularConsonants{"Μ", "Ν", "Π", "Κ",
                                                                 "Λ", "Ρ", "Τ", "Σ"};
constexpr std::array<std::string_view, 9> kLessPopularConsonants{"Β", "Γ", "Δ", "Ζ", "Θ",
                                                                 "Ξ", "Φ", "Χ", "Ψ"};
constexpr std::array<std::string_view, 3> kSpecialCharacters{",", "'", "*"};

constexpr int kConsonantDraws = 17;
constexpr int kVowelDraws = 7;

template <std::size_t N>
Character::Letters ToLetters(const std::array<std::string_view, N>& set) {
    return Character::Letters(set.begin(), set.end());
}

template <class Range>
bool Holds(const Range& range, std::string_view letter) {
    return std::find(range.begin(), range.end(), letter) != range.end();
}

// The same sets by code point, for the tests run on every character of a puzzle.
constexpr std::u32string_view kVowelPoints = U"ΑΕΗΙΟΥΩ";
constexpr std::u32string_view kMostPopularVowelPoints = U"ΑΕΟ";
constexpr std::u32string_view kLessPopularVowelPoints = U"ΗΙΥΩ";
constexpr std::u32string_view kMostPopularConsonantPoints = U"ΜΝΠΚΛΡΤΣ";
constexpr std::u32string_view kLessPopularConsonantPoints = U"ΒΓΔΖΘΞΦΧΨ";
constexpr char32_t kIota = U'Ι';
constexpr char32_t kIotaDiaeresis = U'Ϊ';
constexpr char32_t kInvalid = 0xFFFD;

/// The code point of a one-letter key; 0 for "", for several letters and for bad bytes.
char32_t LetterOf(std::string_view key) {
    if (key.empty())
        return 0;
    std::size_t pos = 0;
    const char32_t cp = engine::utf8::Decode(key, pos);
    return pos == key.size() && cp != kInvalid ? cp : 0;
}

bool InSet(std::u32string_view set, char32_t cp) {
    return cp != 0 && set.find(cp) != std::u32string_view::npos;
}

char32_t BaseOf(char32_t cp) {
    return cp == kIotaDiaeresis ? kIota : cp;
}
bool IsVowelPoint(char32_t cp) {
    return InSet(kVowelPoints, BaseOf(cp));
}

/// Calls `visit(character, codePoint)` for every code point of the puzzle's
/// lines, "-" and " " skipped. A bad byte comes as itself with U+FFFD.
template <class Visit>
void ForEachCharacter(std::string_view puzzle, Visit&& visit) {
    for (std::size_t pos = 0; pos < puzzle.size();) {
        const std::size_t start = pos;
        const char32_t cp = engine::utf8::Decode(puzzle, pos);
        if (cp == U'-' || cp == U' ')
            continue;
        visit(puzzle.substr(start, pos - start), cp);
    }
}

template <class Keep>
Character::Letters Distinct(std::string_view puzzle, Keep&& keep) {
    Character::Letters out;
    std::u32string seen;
    ForEachCharacter(puzzle, [&](std::string_view ch, char32_t cp) {
        if (!keep(cp))
            return;
        const bool known = cp == kInvalid ? Holds(out, ch) : seen.find(cp) != seen.npos;
        if (known)
            return;
        seen.push_back(cp);
        out.emplace_back(ch);
    });
    return out;
}

template <class Keep>
Character::Letters Filter(Character::Letters letters, Keep&& keep) {
    std::erase_if(letters, [&](const std::string& letter) { return !keep(letter); });
    return letters;
}

std::string PickUniform(const Character::Letters& list) {
    if (list.empty())
        return "";
    if (list.size() == 1)
        return list.front();
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

/// `all` with the first equal entry of each member of `present` removed.
Character::Letters Without(Character::Letters all, const Character::Letters& present) {
    for (const auto& letter : present) {
        const auto it = std::find(all.begin(), all.end(), letter);
        if (it != all.end())
            all.erase(it);
    }
    return all;
}

}  // namespace

Character::Letters Character::GetAllVowels() {
    return ToLetters(kAllVowels);
}
Character::Letters Character::GetMostPopularVowels() {
    return ToLetters(kMostPopularVowels);
}
Character::Letters Character::GetLessPopularVowels() {
    return ToLetters(kLessPopularVowels);
}
Character::Letters Character::GetAllConsonants() {
    return ToLetters(kAllConsonants);
}
Character::Letters Character::GetMostPopularConsonants() {
    return ToLetters(kMostPopularConsonants);
}
Character::Letters Character::GetLessPopularConsonants() {
    return ToLetters(kLessPopularConsonants);
}
Character::Letters Character::GetSpecialCharacters() {
    return ToLetters(kSpecialCharacters);
}

std::string Character::GetBaseCharacter(std::string_view key) {
    return key == I_Diaeresis ? I_Only : std::string(key);
}

bool Character::IsGreekVowel(std::string_view key) {
    return IsVowelPoint(LetterOf(key));
}

bool Character::IsMostUsedGreekVowel(std::string_view key) {
    return InSet(kMostPopularVowelPoints, BaseOf(LetterOf(key)));
}

bool Character::IsLessUsedGreekVowel(std::string_view key) {
    return InSet(kLessPopularVowelPoints, BaseOf(LetterOf(key)));
}

bool Character::IsGreekConsonant(std::string_view key) {
    return !IsGreekVowel(key);
}

bool Character::IsMostUsedGreekConsonant(std::string_view key) {
    return InSet(kMostPopularConsonantPoints, LetterOf(key));
}

bool Character::IsLessUsedGreekConsonant(std::string_view key) {
    return InSet(kLessPopularConsonantPoints, LetterOf(key));
}

Character::Letters Character::GetVowels(std::string_view puzzleLine) {
    return Distinct(puzzleLine, [](char32_t cp) { return IsVowelPoint(cp); });
}

Character::Letters Character::GetConsonants(std::string_view puzzleLine) {
    return Distinct(puzzleLine, [](char32_t cp) { return !IsVowelPoint(cp); });
}

Character::Letters Character::GetMostUsedGreekVowels(std::string_view puzzle) {
    return Filter(GetVowels(puzzle), [](const std::string& l) { return IsMostUsedGreekVowel(l); });
}

Character::Letters Character::GetLessUsedGreekVowels(std::string_view puzzle) {
    return Filter(GetVowels(puzzle), [](const std::string& l) { return IsLessUsedGreekVowel(l); });
}

Character::Letters Character::GetMostUsedGreekConsonants(std::string_view puzzle) {
    return Filter(GetConsonants(puzzle),
                  [](const std::string& l) { return IsMostUsedGreekConsonant(l); });
}

Character::Letters Character::GetLessUsedGreekConsonants(std::string_view puzzle) {
    return Filter(GetConsonants(puzzle),
                  [](const std::string& l) { return IsLessUsedGreekConsonant(l); });
}

int Character::CountRestVowelsOfPuzzle(std::string_view puzzleLine, const Letters& used) {
    int count = 0;
    ForEachCharacter(puzzleLine, [&](std::string_view ch, char32_t cp) {
        if (IsVowelPoint(cp) && !Holds(used, ch))
            ++count;
    });
    return count;
}

int Character::CountRestConsonantsOfPuzzle(std::string_view puzzleLine, const Letters& used) {
    int count = 0;
    ForEachCharacter(puzzleLine, [&](std::string_view ch, char32_t cp) {
        if (!IsVowelPoint(cp) && !Holds(used, ch))
            ++count;
    });
    return count;
}

int Character::CountConsonantNotFound(std::string_view puzzle, const Letters& used) {
    const Letters consonants = GetConsonants(puzzle);
    return static_cast<int>(std::count_if(consonants.begin(), consonants.end(),
                                          [&](const std::string& l) { return !Holds(used, l); }));
}

int Character::ConsonantFoundPercent(std::string_view puzzle, const Letters& used) {
    const int total = static_cast<int>(GetConsonants(puzzle).size());
    if (total == 0)
        return 0;
    const float found = static_cast<float>(total - CountConsonantNotFound(puzzle, used));
    const float percent = found / static_cast<float>(total) * 100.0f;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(percent));
}

std::string Character::GetRandomVowel(const Letters& list) {
    return PickUniform(list);
}

std::string Character::GetRandomVowel(std::string_view puzzle) {
    return PickUniform(GetVowels(puzzle));
}

std::string Character::GetRandomConsonant(const Letters& list) {
    return PickUniform(list);
}

std::string Character::GetRandomConsonant(std::string_view puzzle) {
    return PickUniform(GetConsonants(puzzle));
}

std::string Character::GetRandomMostUsedVowel(std::string_view puzzle) {
    const Letters frequent = GetMostUsedGreekVowels(puzzle);
    return frequent.empty() ? GetRandomVowel(puzzle) : PickUniform(frequent);
}

std::string Character::GetRandomMostUsedConsonant(std::string_view puzzle) {
    const Letters frequent = GetMostUsedGreekConsonants(puzzle);
    return frequent.empty() ? GetRandomConsonant(puzzle) : PickUniform(frequent);
}

std::string Character::GetRandomPopularConsonantNotUsed(std::string_view puzzle,
                                                        const Letters& used) {
    Letters frequent = GetMostUsedGreekConsonants(puzzle);
    std::erase_if(frequent, [&](const std::string& l) { return Holds(used, l); });
    return frequent.empty() ? GetRandomConsonant(puzzle) : PickUniform(frequent);
}

std::string Character::AI_GetRandomCharacter(const Letters& list) {
    return PickUniform(list);
}

std::vector<bool> Character::UpdatePatternOfConsonants(PlayerSkills level) {
    switch (level) {
        case PlayerSkills::Level_1:
            return {false, true, true, false, false, true};
        case PlayerSkills::Level_2:
            return {true, false, true, false, false, true};
        case PlayerSkills::Level_3:
            return {true, false, true, false, true, true};
        case PlayerSkills::Level_4:
            return {true, true, false, true, true, false};
        case PlayerSkills::Level_5:
            return {true, true, true, false, true, true, false, true};
        default:
            return {};
    }
}

std::vector<bool> Character::UpdatePatternOfVowels(PlayerSkills level) {
    switch (level) {
        case PlayerSkills::Level_1:
            return {true, false, false, true, false, true, false};
        case PlayerSkills::Level_2:
            return {true, false, true, true, false, false, true};
        case PlayerSkills::Level_3:
            return {true, true, false, true, false, true, false};
        case PlayerSkills::Level_4:
            return {true, true, false, true, true, true, false};
        case PlayerSkills::Level_5:
            return {true, true, true, false, true, true, false};
        default:
            return {};
    }
}

namespace {

/// The pattern of `level` from `Make`, made once per level and maker (plans are
/// built for every simulated game).
template <std::vector<bool> (*Make)(PlayerSkills)>
const std::vector<bool>& CachedPattern(PlayerSkills level) {
    static const auto patterns = [] {
        std::array<std::vector<bool>, 8> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = Make(static_cast<PlayerSkills>(i));
        return all;
    }();
    const auto index = static_cast<std::size_t>(level);
    static const std::vector<bool> none;
    return index < patterns.size() ? patterns[index] : none;
}

}  // namespace

Character::Letters Character::AI_InitConsonants(std::string_view puzzle, PlayerSkills level) {
    static const Letters frequent = GetMostPopularConsonants();
    static const Letters rare = GetLessPopularConsonants();
    const Letters in = GetConsonants(puzzle);
    return BuildPlan(Filter(in, [](const std::string& l) { return IsMostUsedGreekConsonant(l); }),
                     Filter(in, [](const std::string& l) { return IsLessUsedGreekConsonant(l); }),
                     frequent, rare, CachedPattern<&UpdatePatternOfConsonants>(level),
                     kConsonantDraws);
}

Character::Letters Character::AI_InitVowels(std::string_view puzzle, PlayerSkills level) {
    static const Letters frequent = GetMostPopularVowels();
    static const Letters rare = GetLessPopularVowels();
    const Letters in = GetVowels(puzzle);
    return BuildPlan(Filter(in, [](const std::string& l) { return IsMostUsedGreekVowel(l); }),
                     Filter(in, [](const std::string& l) { return IsLessUsedGreekVowel(l); }),
                     frequent, rare, CachedPattern<&UpdatePatternOfVowels>(level), kVowelDraws);
}

Character::Letters Character::BuildPlan(Letters inFrequent, Letters inRare,
                                        const Letters& allFrequent, const Letters& allRare,
                                        const std::vector<bool>& pattern, int draws) {
    Letters plan;
    if (pattern.empty())
        return plan;
    // Pools: in the puzzle (frequent, rare), then not in it (frequent, rare).
    Letters notFrequent = Without(allFrequent, inFrequent);
    Letters notRare = Without(allRare, inRare);
    std::array<Letters, 4> pools{std::move(inFrequent), std::move(inRare), std::move(notFrequent),
                                 std::move(notRare)};
    constexpr std::array<int, 4> kGoodOrder{0, 1, 2, 3};
    constexpr std::array<int, 4> kBadOrder{2, 3, 0, 1};
    plan.reserve(static_cast<std::size_t>(draws));
    for (int draw = 0; draw < draws; ++draw) {
        const bool good = pattern[static_cast<std::size_t>(draw) % pattern.size()];
        for (const int index : good ? kGoodOrder : kBadOrder) {
            Letters& pool = pools[static_cast<std::size_t>(index)];
            if (pool.empty())
                continue;
            std::string letter = AI_GetRandomCharacter(pool);
            pool.erase(std::find(pool.begin(), pool.end(), letter));
            plan.push_back(std::move(letter));
            break;
        }
    }
    return plan;
}

}  // namespace Vortanas
