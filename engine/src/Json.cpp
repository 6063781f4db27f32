#include "engine/Json.h"

#include "engine/Utf8.h"

namespace engine::json {

std::optional<Value> Parse(std::string_view text, std::string* error) {
    text = utf8::StripBom(text);
    Value value = Value::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        if (error)
            *error = "malformed JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine::json
