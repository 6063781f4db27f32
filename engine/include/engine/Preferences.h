#pragma once
// The preferences store: small integer and string values by key, kept as one
// JSON object in "prefs.json" in the data directory. Changes live in memory
// until Save, which writes the whole store atomically.
//
// A file that can not be read whole (damaged, truncated, nested too deep, values
// of another type) keeps every value read before the fault; the file itself is
// moved to "<name>.damaged" (logged) so that no save destroys it, and the values
// kept are written back to "<name>" at once.
// A file that exists but can not be read at all, nor moved aside, is never
// overwritten: Save then fails.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Files.h"

namespace engine {

class Preferences {
public:
    /// Suffix of a damaged store moved aside.
    static constexpr char kDamagedSuffix[] = ".damaged";

    /// Reads the store from `dir`; see above for a file that can not be read.
    explicit Preferences(const DataDirectory& dir, std::string fileName = "prefs.json");

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the store; false when the write failed (the old file stays) or the
    /// file on disk could not be read and must not be replaced.
    bool Save() const;
    /// The store as one JSON object (for the automation driver).
    std::string ToJson() const;

    /// Reads the values of a store's text: every top-level integer (within int)
    /// and string member before the first fault. False when the text held
    /// anything else (`problem` says what).
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    static bool ParseValues(std::string_view text, Values& values, std::string& problem);

private:
    void Load();
    const DataDirectory& dir_;
    std::string fileName_;
    Values values_;
    bool keepFile_ = false;  ///< the file could not be read nor moved aside
};

}  // namespace engine
