#include "engine/Json.h"

#include "engine/Utf8.h"

namespace engine::json {

std::optional<Value> Parse(std::string_view text, std::string* error) {
    text = utf8::StripBom(text);
    bool tooDeep = false;
    // The callback sees every start of an array or object before its value is
    // made; refusing it keeps the deep part from ever being built.
    const Value::parser_callback_t limit = [&tooDeep](int depth, Value::parse_event_t event,
                                                      Value&) {
        if ((event == Value::parse_event_t::object_start ||
             event == Value::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    Value value = Value::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) {
        if (error)
            *error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (value.is_discarded()) {
        if (error)
            *error = "malformed JSON";
        return std::nullopt;
    }
    return value;
}

}  // namespace engine::json
