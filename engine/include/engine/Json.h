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
// malformed text, a value of the wrong type or out of range is reported as an
// error with the record left exactly as it was.
//
// Integers must fit their field's type; a field may also declare the range it
// accepts, `v("Round", Round, json::Range{1, 1000000})` (enumerations: the range
// of their integer values). A record with `bool Check(std::string& error) const`
// is checked after its fields were read. Text nested deeper than kMaxDepth
// levels is rejected before any deep value is built.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

using Value = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects any reader accepts.
constexpr int kMaxDepth = 64;

/// The integer values a field accepts, both ends included.
struct Range {
    long long min = std::numeric_limits<long long>::min();
    long long max = std::numeric_limits<long long>::max();
};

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
    template <class T>
    void operator()(const char*, T&, Range) {}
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

template <class T>
concept Checked = requires(const T& t, std::string& error) {
    { t.Check(error) } -> std::same_as<bool>;
};

namespace detail {
struct Writer {
    Value* object;
    template <class T>
    void operator()(const char* name, const T& field) {
        (*object)[name] = ToValue(field);
    }
    template <class T>
    void operator()(const char* name, const T& field, Range) {
        (*this)(name, field);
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
        FromValue(*it, field, *error, Where(name));
    }
    template <class T>
    void operator()(const char* name, T& field, Range range) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a range is for integers");
        if (!error->empty())
            return;
        const auto it = object->find(name);
        if (it == object->end())
            return;
        T value = field;
        if (!FromValue(*it, value, *error, Where(name)))
            return;
        const auto number = static_cast<long long>(value);
        if (number < range.min || number > range.max) {
            *error = "'" + Where(name) + "' is out of range (" + std::to_string(number) + ")";
            return;
        }
        field = value;
    }
    std::string Where(const char* name) const {
        return where.empty() ? std::string(name) : where + "." + name;
    }
};

/// The integer in `j` when it fits T.
template <class T>
bool IntegerFits(const Value& j, T& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    const auto v = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return false;
    } else {
        if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max())
            return false;
    }
    out = static_cast<T>(v);
    return true;
}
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
        std::underlying_type_t<T> raw{};
        if (!j.is_number_integer() || !detail::IntegerFits(j, raw))
            return fail("an integer");
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer())
            return fail("an integer");
        if (!detail::IntegerFits(j, out))
            return fail("an integer in range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return fail("a number");
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return fail("a number in range");
        out = static_cast<T>(v);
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
        if (!error.empty())
            return false;
        if constexpr (Checked<T>) {
            std::string why;
            if (!out.Check(why)) {
                error = (where.empty() ? std::string() : "'" + where + "': ") + why;
                return false;
            }
        }
        return true;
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

/// Parses `text` (a leading byte-order mark is allowed); never throws. Text that
/// is not JSON, or nests deeper than kMaxDepth, gives nothing (and `error`).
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
