#pragma once
// JSON records. A record declares its fields once, in declaration order:
//
//     struct Score {
//         int Round = 1;
//         std::string Puzzle;
//         template <class V> void Fields(V& v) { v("Round", Round); v("Puzzle", Puzzle); }
//     };
//
// Write() gives compact JSON in that order (enumerations as integers, lists as
// arrays, nested records inline, UTF-8 unescaped). Read() overwrites an existing
// record: only keys present are assigned, unknown keys are ignored, and a
// malformed text or a value of the wrong type is reported as an error with the
// record left exactly as it was.

#include <array>
#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

using Value = nlohmann::ordered_json;

/// Outcome of a read: empty when it worked, else what was wrong.
struct ReadResult {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

namespace detail {
struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};
}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, detail::FieldProbe& p) {
    t.Fields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Value ToValue(const T& v);

template <class T>
bool FromValue(const Value& j, T& out, std::string& error, const std::string& where);

namespace detail {
struct Writer {
    Value* object;
    template <class T>
    void operator()(const char* name, const T& field) {
        (*object)[name] = ToValue(field);
    }
};
struct Reader {
    const Value* object;
    std::string* error;
    std::string where;
    template <class T>
    void operator()(const char* name, T& field) {
        if (!error->empty())
            return;
        const auto it = object->find(name);
        if (it == object->end())
            return;
        FromValue(*it, field, *error, where.empty() ? std::string(name) : where + "." + name);
    }
};
}  // namespace detail

template <class T>
Value ToValue(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value(v);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Value(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Value(std::string(std::string_view(v)));
    } else if constexpr (IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& item : v)
            array.push_back(ToValue(item));
        return array;
    } else if constexpr (Record<T>) {
        Value object = Value::object();
        detail::Writer writer{&object};
        const_cast<T&>(v).Fields(writer);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "type not supported by engine::json");
    }
}

template <class T>
bool FromValue(const Value& j, T& out, std::string& error, const std::string& where) {
    const auto fail = [&](const char* expected) {
        error = "'" + where + "' should be " + expected;
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) {
            out = j.get<bool>();
        } else if (j.is_number_integer()) {
            out = j.get<long long>() != 0;
        } else {
            return fail("a boolean");
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer())
            return fail("an integer");
        out = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer())
            return fail("an integer");
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return fail("a number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string())
            return fail("a string");
        out = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array())
            return fail("an array");
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            if (!FromValue(j[i], item, error, where + "[" + std::to_string(i) + "]"))
                return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (Record<T>) {
        if (!j.is_object())
            return fail("an object");
        detail::Reader reader{&j, &error, where};
        out.Fields(reader);
        return error.empty();
    } else {
        static_assert(sizeof(T) == 0, "type not supported by engine::json");
    }
    return true;
}

/// Compact JSON of a record, fields in declaration order.
template <Record T>
std::string Write(const T& record) {
    return ToValue(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Parses `text` (a leading byte-order mark is allowed); never throws.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

/// Overwrites the fields of `record` that `text` holds. On error `record` is unchanged.
template <Record T>
ReadResult Read(std::string_view text, T& record) {
    std::string error;
    const auto value = Parse(text, &error);
    if (!value)
        return {error};
    if (!value->is_object())
        return {"the text is not a JSON object"};
    T copy = record;
    if (!FromValue(*value, copy, error, ""))
        return {error};
    record = std::move(copy);
    return {};
}

}  // namespace engine::json
