/*
 * Turns the JSON text of the catalogue's puzzle files into lists of readable faults, going on past
 * a bad entry to the next one. CheckDirectory walks the catalogue ids and hands each file it can
 * read to CheckFile, where a FileChecker tests the fields and passes each entry to CheckEntry; it
 * then counts distinct entries against the limits. FindRepeats reads the same files on its own and
 * groups their entries by RepeatKey, and ReviewRepeats compares such groups with a list of kept
 * texts. A file is tied to its catalogue id by its name alone, and no results are kept between
 * calls.
 */
#include "PuzzleContentCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Utf8.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"

namespace Vortanas {
namespace {

namespace fs = std::filesystem;
using engine::json::Value;

// The field names a category file may use; Check reports others as unknown. IsDynamic, Amount and
// counter may be absent, while the checks below require the other five. A new field needs its name
// here, or each file that has it gets a fault.
constexpr std::array<std::string_view, 8> kFields{"CategoryID", "TeamID",    "Category", "Puzzles",
                                                  "Amount",     "IsDynamic", "Total",    "counter"};

// Pads to at least four digits, so 0x41 gives "U+0041". Even eight digits with the prefix and the
// final zero take 11 of the 16 bytes.
std::string Hex(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// Numbers entries from 1, so index 2 is shown as "#3".
std::string EntryLabel(std::size_t index, const std::string& text) {
    return "#" + std::to_string(index + 1) + " " + text;
}

/// Id of the catalogue category whose file is `fileName`, or 0.
int CatalogueIdOf(const std::string& fileName) {
    // Compares whole file names, extension included. The result 0 means no match, and callers then
    // skip the checks that need an expected id.
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        if (PuzzleFiles::GetFileForCategoryId(id) + ".json" == fileName)
            return id;
    }
    return 0;
}

// Takes a long long so that a huge number in the JSON is compared as it stands, not cut down to an
// int that might match an id. The ids are held in one local so that begin and end belong to the
// same sequence.
bool IsCatalogueId(long long id) {
    const auto ids = PuzzleCategoryId::CategoryIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Checks one parsed file and appends to a fault list owned by the caller. It keeps references to
// the name and the list, so both must outlive it; CheckFile uses it as a temporary within one
// statement.
class FileChecker {
public:
    FileChecker(const std::string& fileName, std::vector<ContentFault>& faults)
        : file_(fileName), faults_(faults) {}

    // Text that doesn't parse, or whose root is not an object, gives a single fault and ends the
    // check, as the later steps look up fields by name. After that the checks run one after
    // another, and a fault in one doesn't stop the next.
    void Check(std::string_view text) {
        std::string error;
        const auto root = engine::json::Parse(text, &error);
        if (!root)
            return Fault("", "unreadable JSON: " + error);
        if (!root->is_object())
            return Fault("", "unreadable JSON: the text is not an object");
        for (const auto& [key, value] : root->items()) {
            if (std::find(kFields.begin(), kFields.end(), key) == kFields.end()) {
                Fault(key, "unknown field");
            }
        }
        CheckCategoryId(*root);
        CheckTeam(*root);
        CheckTitle(*root);
        // Has to come before CheckPuzzles, which uses both the returned flag and the amount_
        // stored on the way.
        const bool dynamic = CheckDynamic(*root);
        CheckPuzzles(*root, dynamic);
        // An absent counter gives null and passes. One of the wrong type also gives null here, but
        // Integer has already reported it.
        if (const Value* counter = Integer(*root, "counter", false);
            counter && counter->get<long long>() != 0) {
            Fault("counter", "must be absent or 0 in a category file");
        }
    }

private:
    void Fault(const std::string& entry, const std::string& reason) {
        faults_.push_back({file_, entry, reason});
    }

    // Returns a pointer into root, valid as long as root is. Null means absent, which is a fault
    // only for a required field.
    const Value* Field(const Value& root, const char* name, bool required) {
        const auto it = root.find(name);
        if (it == root.end()) {
            if (required)
                Fault(name, "missing field");
            return nullptr;
        }
        return &*it;
    }

    // Null covers both an absent field and one of the wrong type; the fault, where there is one,
    // is already recorded, so callers just skip their own test.
    const Value* Integer(const Value& root, const char* name, bool required) {
        const Value* v = Field(root, name, required);
        if (v && !v->is_number_integer()) {
            Fault(name, "should be an integer");
            return nullptr;
        }
        return v;
    }

    // For a file name outside the catalogue the expected id is 0, and only the presence and type
    // of the field are checked.
    void CheckCategoryId(const Value& root) {
        const Value* v = Integer(root, "CategoryID", true);
        const int expected = CatalogueIdOf(file_);
        if (v && expected != 0 && v->get<long long>() != expected) {
            Fault("CategoryID", "is " + std::to_string(v->get<long long>()) +
                                    ", the catalogue id " + "of this file is " +
                                    std::to_string(expected));
        }
    }

    void CheckTeam(const Value& root) {
        const Value* v = Field(root, "TeamID", true);
        if (!v)
            return;
        if (!v->is_array())
            return Fault("TeamID", "should be an array of integers");
        bool ownId = false;
        const int expected = CatalogueIdOf(file_);
        // Each bad element gets its own fault and the loop goes on, so a single wrong id doesn't
        // hide others. For a file of id 7, a team of [7, "x"] gives one fault for the string and
        // still counts as holding its own id.
        for (const auto& id : *v) {
            if (!id.is_number_integer()) {
                Fault("TeamID", "should hold integers only");
                continue;
            }
            const long long value = id.get<long long>();
            if (!IsCatalogueId(value)) {
                Fault("TeamID", std::to_string(value) + " is not a catalogue id");
            }
            ownId = ownId || (expected != 0 && value == expected);
        }
        // Asked only of catalogue files, since other files have no id of their own to look for.
        if (expected != 0 && !ownId)
            Fault("TeamID", "does not hold the file's own id");
    }

    void CheckTitle(const Value& root) {
        const Value* v = Field(root, "Category", true);
        if (!v)
            return;
        if (!v->is_string())
            return Fault("Category", "should be a string");
        const auto title = v->get<std::string>();
        if (title.empty())
            Fault("Category", "is empty");
        if (!engine::utf8::IsValid(title))
            Fault("Category", "is not valid UTF-8");
    }

    /// True for a dynamic category.
    bool CheckDynamic(const Value& root) {
        // Both fields are read before the early return, so a wrongly typed Amount is reported in a
        // category that is not dynamic too.
        const Value* isDynamic = Integer(root, "IsDynamic", false);
        const Value* amount = Integer(root, "Amount", false);
        const bool dynamic = isDynamic && isDynamic->get<long long>() != 0;
        if (!dynamic)
            return false;
        // A missing Amount counts as 0 and so falls outside 2 to 4, which makes the field
        // necessary for dynamic categories although Integer treats it as optional.
        const long long count = amount ? amount->get<long long>() : 0;
        if (count < 2 || count > 4) {
            Fault("Amount",
                  "a dynamic category needs an Amount of 2 to 4, not " + std::to_string(count));
        }
        // Stored even when out of range. CheckPuzzles ignores values below 2, which have had their
        // fault, while 5 is still compared with the number of entries.
        amount_ = count;
        return true;
    }

    void CheckPuzzles(const Value& root, bool dynamic) {
        const Value* v = Field(root, "Puzzles", true);
        // Read before the check for a missing Puzzles, so that a file lacking both fields gets
        // both faults.
        const Value* total = Integer(root, "Total", true);
        if (!v)
            return;
        if (!v->is_array())
            return Fault("Puzzles", "should be an array of strings");
        if (v->empty())
            Fault("Puzzles", "is empty");
        // Maps each text to the index of its first appearance. Since emplace leaves an existing
        // key alone, later copies all point to the first: with A, B, A, A both #3 and #4 are
        // called a duplicate of #1.
        std::map<std::string, std::size_t> seen;
        for (std::size_t i = 0; i < v->size(); ++i) {
            const Value& item = (*v)[i];
            if (!item.is_string()) {
                Fault("#" + std::to_string(i + 1), "should be a string");
                continue;
            }
            const auto text = item.get<std::string>();
            for (const auto& reason : PuzzleContentCheck::CheckEntry(text, dynamic)) {
                Fault(EntryLabel(i, text), reason);
            }
            const auto [it, fresh] = seen.emplace(text, i);
            if (!fresh)
                Fault(EntryLabel(i, text), "duplicate of #" + std::to_string(it->second + 1));
        }
        // Compares distinct texts, not entries: with an Amount of 3, the entries A, A, B give only
        // 2 and a fault.
        if (dynamic && amount_ >= 2 && static_cast<long long>(seen.size()) < amount_) {
            Fault("Amount", "is " + std::to_string(amount_) + " but the file has only " +
                                std::to_string(seen.size()) + " distinct entries");
        }
        // Total is compared with the full array length, so duplicates and elements that are not
        // strings count too.
        if (total && total->get<long long>() != static_cast<long long>(v->size())) {
            Fault("Total", "is " + std::to_string(total->get<long long>()) + " but the file has " +
                               std::to_string(v->size()) + " entries");
        }
    }

    const std::string& file_;
    std::vector<ContentFault>& faults_;
    // Stays 0 unless CheckDynamic finds a dynamic category.
    long long amount_ = 0;
};

/// The items of the array field `name` of a file that parses as far as it goes;
/// none otherwise.
std::vector<Value> ArrayOf(std::string_view text, const char* name) {
    const auto root = engine::json::Parse(text);
    if (!root || !root->is_object())
        return {};
    const auto it = root->find(name);
    if (it == root->end() || !it->is_array())
        return {};
    // Copies the items, because root is local and its array ends with this function.
    return std::vector<Value>(it->begin(), it->end());
}

/// The string entries of a file's Puzzles.
std::vector<std::string> EntriesOf(std::string_view text) {
    std::vector<std::string> entries;
    for (const auto& item : ArrayOf(text, "Puzzles")) {
        if (item.is_string())
            entries.push_back(item.get<std::string>());
    }
    return entries;
}

/// The category ids of a file's TeamID.
std::set<long long> TeamOf(std::string_view text) {
    std::set<long long> team;
    for (const auto& id : ArrayOf(text, "TeamID")) {
        if (id.is_number_integer())
            team.insert(id.get<long long>());
    }
    return team;
}

}  // namespace

// Small letters, digits and letters with a tonos are refused, and so are Latin capitals that look
// the same: "A" U+0041 is not "Α" U+0391. "-" is refused here as well, since it separates lines;
// CheckEntry lets it through itself.
bool PuzzleContentCheck::IsAllowedCharacter(char32_t cp) {
    // Capitals Alpha (U+0391) to Omega (U+03A9); U+03A2 is unassigned. U+03AA is "Ϊ".
    if (cp >= 0x0391 && cp <= 0x03A9 && cp != 0x03A2)
        return true;
    return cp == 0x03AA || cp == U' ' || cp == U',' || cp == U'\'' || cp == U'*';
}

std::vector<std::string> PuzzleContentCheck::CheckEntry(std::string_view entry, bool dynamic) {
    std::vector<std::string> reasons;
    // Empty and badly encoded entries return at once with one reason, so the code below only
    // decodes valid, non-empty text.
    if (entry.empty())
        return {"empty entry"};
    if (!engine::utf8::IsValid(entry))
        return {"not valid UTF-8"};
    // Remembers the characters already reported, so one that appears five times in an entry gives
    // one reason. The loop has no step of its own: Decode moves pos forward.
    std::set<char32_t> bad;
    for (std::size_t pos = 0; pos < entry.size();) {
        const char32_t cp = engine::utf8::Decode(entry, pos);
        if (cp != U'-' && !IsAllowedCharacter(cp) && bad.insert(cp).second) {
            reasons.push_back("character '" + engine::utf8::Encode(cp) + "' (" + Hex(cp) +
                              ") is outside the alphabet");
        }
    }
    const auto lines = engine::utf8::Split(entry, "-");
    if (dynamic && lines.size() > 1)
        reasons.emplace_back("a dynamic entry holds '-'");
    if (static_cast<int>(lines.size()) > kMaxLines) {
        reasons.push_back(std::to_string(lines.size()) + " lines, at most " +
                          std::to_string(kMaxLines));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string which = "line " + std::to_string(i + 1);
        if (line.empty()) {
            reasons.push_back(which + " is empty");
            continue;
        }
        // Counts characters, not bytes: 16 Greek capitals take 32 bytes in UTF-8 and still fit.
        const std::size_t length = engine::utf8::Length(line);
        if (static_cast<int>(length) > kMaxLineLength) {
            reasons.push_back(which + " has " + std::to_string(length) + " characters, at most " +
                              std::to_string(kMaxLineLength));
        }
        // Looking at single bytes is enough here, because a space is one byte in UTF-8 and never
        // part of a longer character.
        if (line.front() == ' ')
            reasons.push_back(which + " starts with a space");
        if (line.back() == ' ')
            reasons.push_back(which + " ends with a space");
    }
    return reasons;
}

std::vector<ContentFault> PuzzleContentCheck::CheckFile(const std::string& fileName,
                                                        std::string_view text) {
    std::vector<ContentFault> faults;
    FileChecker(fileName, faults).Check(text);
    return faults;
}

// Categories whose file can't be read are skipped without a message; CheckDirectory is the one
// that reports them.
std::vector<ContentRepeat> PuzzleContentCheck::FindRepeats(const fs::path& dir) {
    std::vector<ContentRepeat> repeats;
    std::map<std::string, std::size_t> where;  // key -> index in `repeats`
    // Runs parallel to repeats, with the same index in both, so the two must grow together.
    std::vector<std::vector<std::pair<int, std::set<long long>>>>
        owners;  // id and team, per repeat
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const std::string fileName = PuzzleFiles::GetFileForCategoryId(id) + ".json";
        const auto text = engine::ReadFile(dir / fileName);
        if (!text)
            continue;
        const auto entries = EntriesOf(*text);
        const auto team = TeamOf(*text);
        // Folds the entries of one file by key, so a text that repeats only inside its own file
        // adds that file once and doesn't count as a repeat.
        std::map<std::string, std::string> keys;  // key -> the file's first text of it
        for (const auto& entry : entries)
            keys.emplace(RepeatKey(entry), entry);
        for (const auto& [key, entry] : keys) {
            const auto [it, fresh] = where.emplace(key, repeats.size());
            if (fresh) {
                repeats.push_back({entry, {}});
                owners.emplace_back();
            }
            // Taken after the push_back above, which may move the elements and would leave an
            // earlier reference dangling.
            ContentRepeat& repeat = repeats[it->second];
            // Compares this category with each earlier holder of the text. A pair is kept apart
            // when either team names the other: with 3 having team {3, 7} and 7 having team {7},
            // oneCycle stays false. A later category 9 with team {9} turns it true, and it stays
            // so.
            for (const auto& [other, otherTeam] : owners[it->second])
                repeat.oneCycle =
                    repeat.oneCycle || (!team.contains(other) && !otherTeam.contains(id));
            // Added after the loop, so that a category is not compared with itself.
            owners[it->second].emplace_back(id, team);
            repeat.files.push_back(fileName);
        }
    }
    // Must come last, as erasing shifts the elements and the indexes held in where no longer fit.
    std::erase_if(repeats, [](const ContentRepeat& r) { return r.files.size() < 2; });
    return repeats;
}

// Articles are dropped only as whole words, and a line break counts like a space: "ΤΟ ΦΩΣ-ΤΗΣ
// ΗΜΕΡΑΣ" gives "ΦΩΣ ΗΜΕΡΑΣ".
std::string PuzzleContentCheck::RepeatKey(std::string_view text) {
    static const std::set<std::string> kArticles{"Ο",   "Η",   "ΤΟ",  "ΟΙ",  "ΤΑ",
                                                 "ΤΗΣ", "ΤΟΥ", "ΤΩΝ", "ΤΗΝ", "ΤΟΝ"};
    std::string key;
    for (const auto& line : engine::utf8::Split(text, "-")) {
        for (const auto& word : engine::utf8::Split(line, " ")) {
            if (word.empty() || kArticles.contains(word))
                continue;
            key += (key.empty() ? "" : " ") + word;
        }
    }
    // A text made up only of articles is its own key; otherwise all such texts would share the
    // empty key and count as repeats of each other.
    return key.empty() ? std::string(text) : key;
}

std::vector<ContentFault> PuzzleContentCheck::ReviewRepeats(
    const std::vector<ContentRepeat>& repeats, const std::vector<std::string>& kept,
    const std::string& listName) {
    std::vector<ContentFault> warnings;
    // Starts as the whole kept list and loses each text that matches a repeat, so what remains at
    // the end no longer repeats. The match is on the exact text that names the repeat, not on its
    // RepeatKey.
    std::set<std::string> unused(kept.begin(), kept.end());
    for (const auto& repeat : repeats) {
        // The erase both answers whether the text was kept and marks it as used, so it has to run
        // for each repeat, before the decision to skip it.
        const bool reviewed = unused.erase(repeat.text) != 0;
        if (reviewed && !repeat.oneCycle)
            continue;
        std::string others;
        // Starts at 1 because the first file is the one the warning is filed under. This needs at
        // least one file per repeat, and FindRepeats returns at least two.
        for (std::size_t i = 1; i < repeat.files.size(); ++i)
            others += (i > 1 ? ", " : "") + repeat.files[i];
        warnings.push_back({repeat.files.front(), repeat.text,
                            "also stands in " + others +
                                (reviewed ? ", a category that can be drawn in the same cycle"
                                          : "; not a reviewed repeat")});
    }
    for (const auto& text : unused)
        warnings.push_back({listName, text, "kept as a repeat but stands in one category"});
    return warnings;
}

std::vector<std::string> PuzzleContentCheck::ParseTextList(std::string_view text,
                                                           std::vector<std::string>* faults) {
    std::vector<std::string> texts;
    const auto lines = engine::utf8::Split(engine::utf8::StripBom(text), "\n");
    // Counts blank and comment lines too, so the number in a fault is the line's place in the
    // file.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // The comment is cut before trimming, so the spaces between a text and its "#" go as well.
        // Trimming "\r" makes lists with Windows line ends work.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        // The length comes from the last character kept: in "  AB \r" first is 2 and the last is
        // 3, which gives 3 - 2 + 1 = 2 characters.
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        const auto reasons = CheckEntry(line, false);
        if (!reasons.empty() && faults) {
            // Only the first reason is passed on, so a line with several problems may show the
            // next one after it is corrected.
            faults->push_back("line " + std::to_string(i + 1) + ": " + reasons.front());
            continue;
        }
        texts.push_back(line);
    }
    return texts;
}

std::vector<ContentFault> PuzzleContentCheck::CheckDirectory(const fs::path& dir,
                                                             const ContentLimits& limits) {
    std::vector<ContentFault> faults;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        faults.push_back({"", "", dir.string() + " is not a directory"});
        return faults;
    }
    std::set<std::string> known;
    std::set<std::string> distinct;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        const std::string fileName = PuzzleFiles::GetFileForCategoryId(id) + ".json";
        // Recorded before reading, so that a file that exists but can't be read is not also listed
        // as a stranger below.
        known.insert(fileName);
        const auto text = engine::ReadFile(dir / fileName);
        if (!text) {
            faults.push_back({fileName, "",
                              text.absent() ? "category file missing"
                                            : "category file can not be read: " + text.error()});
            // The file adds nothing to the totals, so a missing category can also lead to the
            // fault about too few puzzles.
            continue;
        }
        auto fileFaults = CheckFile(fileName, *text);
        faults.insert(faults.end(), fileFaults.begin(), fileFaults.end());
        const auto entries = EntriesOf(*text);
        // Duplicates within a file count once towards the minimum: 45 entries with 6 of them
        // copies leave 39, one short of the default 40.
        const std::set<std::string> unique(entries.begin(), entries.end());
        if (static_cast<int>(unique.size()) < limits.minEntriesPerCategory) {
            faults.push_back({fileName, "Puzzles",
                              std::to_string(unique.size()) + " distinct entries, at least " +
                                  std::to_string(limits.minEntriesPerCategory)});
        }
        distinct.insert(unique.begin(), unique.end());
    }
    std::vector<std::string> strangers;
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        const std::string name = item.path().filename().string();
        if (!item.is_regular_file() || name.starts_with(".") || known.contains(name))
            continue;
        strangers.push_back(name);
    }
    // Directory iteration has no fixed order; sorting makes the report the same on each run.
    std::sort(strangers.begin(), strangers.end());
    for (const auto& name : strangers) {
        faults.push_back({name, "", "not a category file of the catalogue"});
    }
    // A text found in two categories counts once. Texts are compared as written, so two that
    // differ only in an article or a line break count as two.
    if (static_cast<int>(distinct.size()) < limits.minTotalPuzzles) {
        faults.push_back({"", "",
                          std::to_string(distinct.size()) +
                              " distinct puzzles in all files, at least " +
                              std::to_string(limits.minTotalPuzzles)});
    }
    return faults;
}

}  // namespace Vortanas
