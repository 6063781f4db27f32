/*
 * Keeps integer and string settings in memory and stores them as one flat JSON object. Loading
 * runs the text through a SAX reader, so that the values before a fault can be saved from a
 * damaged file; such a file is moved aside and the kept values are written anew. Setters change
 * memory only, and Save writes everything at once. If a damaged file could not be moved aside,
 * Save refuses to write, since it would destroy the only copy.
 */
#include "engine/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Collects the top-level members of one object; stops at the first fault,
/// keeping what came before it.
class ValuesReader : public nlohmann::json_sax<Json> {
public:
    // Both arguments are held by reference and must outlive the parse; `problem` should come in
    // empty, because only the first reason is noted.
    ValuesReader(Preferences::Values& values, std::string& problem)
        : values_(values), problem_(problem) {}

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("a boolean"); }
    // The parser reports negative integers here and the others through number_unsigned.
    bool number_integer(number_integer_t v) override { return Integer(v); }
    bool number_unsigned(number_unsigned_t v) override {
        return v > static_cast<number_unsigned_t>(std::numeric_limits<int>::max())
                   ? Wrong("an integer out of range")
                   : Integer(static_cast<number_integer_t>(v));
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a fraction"); }
    bool string(string_t& v) override {
        if (depth_ == 0)
            return Fail("the text is not a JSON object");
        // Depth 1 is inside the root object, the only place where values are kept; strings further
        // down are skipped. A repeated key overwrites the earlier value.
        if (depth_ == 1)
            values_[key_] = std::move(v);
        return true;
    }
    bool binary(binary_t&) override { return Scalar("binary"); }
    bool start_object(std::size_t) override {
        // The member is reported but still opened, so that its content is counted in depth_ and
        // skipped up to its end.
        if (depth_ == 1)
            Wrong("an object");
        return Open();
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        if (depth_ == 0)
            return Fail("the text is not a JSON object");
        if (depth_ == 1)
            Wrong("an array");
        return Open();
    }
    bool end_array() override { return Close(); }
    bool key(string_t& v) override {
        // Keys of nested objects are ignored, or they would replace the name of the member being
        // read.
        if (depth_ == 1)
            key_ = std::move(v);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return Fail("malformed JSON");
    }

private:
    bool Integer(number_integer_t v) {
        if (depth_ != 1)
            return true;
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return Wrong("an integer out of range");
        values_[key_] = static_cast<int>(v);
        return true;
    }
    bool Scalar(const char* kind) {
        if (depth_ == 0)
            return Fail("the text is not a JSON object");
        return depth_ == 1 ? Wrong(kind) : true;
    }
    // Returns true so that parsing goes on, but leaves a note that makes ParseValues fail. From
    // {"a":1,"b":true,"c":"x"} both a and c are kept, and the file still counts as damaged.
    bool Wrong(const std::string& kind) {
        Log::Warning("The preference '" + key_ + "' holds " + kind + "; it is not kept");
        Note("a value of another type");
        return true;
    }
    bool Open() {
        // An object or array at depth kMaxDepth itself is still accepted; the next level ends the
        // parse.
        if (++depth_ > json::kMaxDepth)
            return Fail("JSON nested deeper than " + std::to_string(json::kMaxDepth) + " levels");
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    // Returning false tells the parser to stop; the values read so far stay.
    bool Fail(const std::string& why) {
        Note(why);
        return false;
    }
    void Note(const std::string& why) {
        if (problem_.empty())
            problem_ = why;
    }

    Preferences::Values& values_;
    std::string& problem_;
    std::string key_;
    int depth_ = 0;
};

}  // namespace

// Adds to `values` without clearing it. Even when the result is false, it holds what could be
// read.
bool Preferences::ParseValues(std::string_view text, Values& values, std::string& problem) {
    text = utf8::StripBom(text);
    ValuesReader reader(values, problem);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader,
                                        nlohmann::detail::input_format_t::json, false);
    if (!parsed && problem.empty())
        problem = "malformed JSON";
    return parsed && problem.empty();
}

Preferences::Preferences(const DataDirectory& dir, std::string fileName)
    : dir_(dir), fileName_(std::move(fileName)) {
    Load();
}

void Preferences::Load() {
    const FileText file = dir_.ReadAllText(fileName_);
    // No file is the normal first run: the store starts empty and Save may create it.
    if (file.absent())
        return;
    std::string problem;
    if (file.unreadable()) {
        problem = "it can not be read: " + file.error();
    } else if (ParseValues(*file, values_, problem)) {
        return;
    }
    const std::string aside = fileName_ + kDamagedSuffix;
    Log::Error("The preferences file " + fileName_ + " is damaged (" + problem + "); " +
               std::to_string(values_.size()) + " values kept");
    // The move comes before the write, so the damaged original is kept under the other name when
    // the new file takes its place.
    if (dir_.Move(fileName_, aside)) {
        Log::Warning("The damaged " + fileName_ + " was moved to " + aside);
        // The values kept live on disk at once, not only after the next save.
        if (!dir_.WriteAllText(fileName_, ToJson()))
            Log::Error("The values kept from " + fileName_ + " could not be written back");
    } else {
        // From here on Save refuses, for as long as this object lives.
        keepFile_ = true;
        Log::Error("The preferences file " + fileName_ + " is kept as it is and not replaced");
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    // No conversion is made: a key that holds the string "5" gives the default value.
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
    // Made as an object explicitly, so that an empty store gives {} and not null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit([&json, &key](const auto& v) { json[key] = v; }, entry.second);
    }
    // With `replace`, bytes that are not valid UTF-8 become the replacement character; the default
    // handler would throw and lose the whole save.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Preferences::Save() const {
    if (keepFile_) {
        Log::Error("The preferences are not saved: " + fileName_ + " could not be read");
        // WriteFileAtomic is not reached on this path, so the failure is counted here.
        NoteWriteFailure();
        return false;
    }
    return dir_.WriteAllText(fileName_, ToJson());
}

}  // namespace engine
