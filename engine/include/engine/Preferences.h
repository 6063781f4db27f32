#pragma once
// The preferences store: small integer and string values by key, kept as one
// JSON object in "prefs.json" in the data directory. Changes live in memory
// until Save, which writes the whole store atomically.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Files.h"

namespace engine {

class Preferences {
public:
    /// Reads the store from `dir` (an unreadable file is logged and treated as empty).
    explicit Preferences(const DataDirectory& dir, std::string fileName = "prefs.json");

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the store; false when the write failed (the old file stays).
    bool Save() const;
    /// The store as one JSON object (for the automation driver).
    std::string ToJson() const;

private:
    using Value = std::variant<int, std::string>;
    const DataDirectory& dir_;
    std::string fileName_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
