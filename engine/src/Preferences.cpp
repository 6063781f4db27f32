/*
 * Keeps integer and string settings in memory under their keys, loaded from one JSON file at
 * construction. Setters and deletions touch only the map; nothing reaches the disk until Save
 * writes the whole map back. A missing or unreadable file leaves the map empty.
 */
#include "engine/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

Preferences::Preferences(const DataDirectory& dir, std::string fileName)
    : dir_(dir), fileName_(std::move(fileName)) {
    const auto text = dir_.ReadAllText(fileName_);
    if (!text)
        return;
    // The false argument turns parse errors into a discarded value instead of an exception.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("The preferences file " + fileName_ + " can not be read; starting afresh");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // Values of other types, such as fractions, booleans and nested objects, are not loaded,
        // so the next Save drops them from the file.
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// No conversion takes place: a key that holds a string gives the default, just like a missing key.
int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (const int* v = std::get_if<int>(&it->second))
        return *v;
    return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::string(defaultValue);
    if (const auto* v = std::get_if<std::string>(&it->second))
        return *v;
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    // Replaces any earlier value, also one of the other type.
    values_[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end())
        values_.erase(it);
}

void Preferences::DeleteAll() {
    values_.clear();
}

std::string Preferences::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        // The visit writes the stored type itself, so a number comes back as a number and the text
        // "5" as a string. The key is captured by an initialiser because C++17 lambdas can not
        // capture structured bindings directly.
        std::visit([&json, &key = key](const auto& v) { json[key] = v; }, value);
    }
    // Invalid UTF-8 in a string is replaced; the default handler would throw. The -1 gives compact
    // output on one line.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Preferences::Save() const {
    return dir_.WriteAllText(fileName_, ToJson());
}

}  // namespace engine
