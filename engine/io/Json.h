// Json: plain records to compact JSON text and back (the JSON library stays in
// Json.cpp; codecs see it through JsonIn and JsonOut).
//
//   enum class HintMode { Invalid = 0, Question = 1, Drawing = 2 };
//   struct Settings {
//       bool music_enabled = true;
//       float volume = 0.5f;
//   };
//   QS_RECORD(Settings, music_enabled, volume)
//   struct Modes {
//       int cooldown = -1;
//       std::vector<HintMode> unlocked_modes;
//       engine::SerializableMap<HintMode, int> map;     // {"m_keys":[...],"m_values":[...]}
//       std::optional<Settings> extra;                   // written only when present
//       std::vector<std::vector<int>> requirements;     // not listed below: not saved
//       void OnAfterDeserialize() { /* rebuild caches */ }
//   };
//   QS_RECORD(Modes, cooldown, unlocked_modes, map, extra)
//
//   std::string text = engine::ToJson(modes);
//       // {"cooldown":-1,"unlocked_modes":[1,2],"map":{"m_keys":[1],"m_values":[3]}}
//   Modes loaded;
//   if (!engine::FromJson(text, loaded)) { /* empty, malformed or not an object */ }
//
// Writing: members in declaration order, no white space; bool, integers of
// any width, float, double, std::string, enums (as their numbers), records,
// std::vector, std::array, std::optional (left out when empty) and
// SerializableMap. Floats take their shortest form that reads back as the
// same float (0.5, 20.0), in the C locale; NaN and infinities become null.
//
// Reading: members are matched by name; a member that is missing keeps the
// value the record already had (so a fresh record keeps its constructor's
// defaults); unknown members are ignored; null clears a std::optional. A
// member of the wrong type keeps its value and logs a warning (Lenient, the
// default), or makes the whole read fail (Strict).
// FromJson fails on empty or malformed text and on any top-level value other
// than an object; on failure the record is left untouched.
//
// Hooks, found by name: OnBeforeSerialize() runs before a record is written
// (on a copy when the hook is not const), OnAfterDeserialize() after it has
// been read.
//
// Other value types: specialise engine::JsonCodec<T> with
//   static constexpr const char* kExpected = "a ...";   // for messages
//   static JsonOut Write(const T&);
//   static bool Read(const JsonIn&, T&, RecordReader&);   // false: wrong type
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/JsonValue.h"
#include "engine/io/NumberText.h"
#include "engine/io/Record.h"
#include "engine/io/RecordReader.h"
#include "engine/io/SerializableMap.h"

namespace engine {

enum class JsonStrictness { Lenient, Strict };

// No file or answer the game reads nests anywhere near this deep; deeper text
// is refused before it is parsed, so nothing read can make a later write (or
// any other walk over the values) recurse without bound.
constexpr int kMaxJsonNesting = 256;
// Whether the arrays and objects of `text` nest at most `limit` levels deep
// (brackets inside strings do not count). Works on any text, JSON or not.
bool JsonNestingWithin(std::string_view text, int limit = kMaxJsonNesting);

template <class T, class Enable = void>
struct JsonCodec;

namespace json_detail {
std::string Dump(const JsonOut& value);

template <class T>
JsonOut Write(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
void Read(const JsonIn& in, T& value, RecordReader& reader) {
    if (!JsonCodec<T>::Read(in, value, reader))
        reader.Problem(std::string("is not ") + JsonCodec<T>::kExpected, Dump(JsonCodec<T>::Write(value)));
}

template <class T>
bool ReadInteger(const JsonIn& in, T& value) {
    if (in.is_number_unsigned()) {
        const auto u = in.get<std::uint64_t>();
        if (!std::in_range<T>(u)) return false;
        value = static_cast<T>(u);
        return true;
    }
    if (in.is_number_integer()) {
        const auto s = in.get<std::int64_t>();
        if (!std::in_range<T>(s)) return false;
        value = static_cast<T>(s);
        return true;
    }
    if (in.is_number_float()) {
        // 3.0 is a whole number too; beyond 2^53 a double no longer is exact.
        const double d = in.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9007199254740992.0) return false;
        const auto s = static_cast<std::int64_t>(d);
        if (!std::in_range<T>(s)) return false;
        value = static_cast<T>(s);
        return true;
    }
    return false;
}

// Parses text that must hold one JSON object; nullopt (and a reason) otherwise,
// also for text nested deeper than kMaxJsonNesting.
std::optional<JsonIn> ParseObject(std::string_view text, std::string* error);
std::string Dump(const JsonOut& value);
}  // namespace json_detail

template <class T>
concept JsonRecord = RecordType<T>;

template <>
struct JsonCodec<bool> {
    static constexpr const char* kExpected = "a boolean";
    static JsonOut Write(bool v) { return v; }
    static bool Read(const JsonIn& in, bool& v, RecordReader&) {
        if (!in.is_boolean()) return false;
        v = in.get<bool>();
        return true;
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T, void> {
    static constexpr const char* kExpected = "a whole number in range";
    static JsonOut Write(T v) { return v; }
    static bool Read(const JsonIn& in, T& v, RecordReader&) { return json_detail::ReadInteger(in, v); }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T, void> {
    using U = std::underlying_type_t<T>;
    static constexpr const char* kExpected = "a whole number in range";
    static JsonOut Write(T v) { return static_cast<U>(v); }
    static bool Read(const JsonIn& in, T& v, RecordReader&) {
        U u{};
        if (!json_detail::ReadInteger(in, u)) return false;
        v = static_cast<T>(u);
        return true;
    }
};

template <>
struct JsonCodec<float> {
    static constexpr const char* kExpected = "a number";
    static JsonOut Write(float v) {
        if (!std::isfinite(v)) return nullptr;
        return NumberText::FloatAsDouble(v);
    }
    static bool Read(const JsonIn& in, float& v, RecordReader&) {
        if (!in.is_number()) return false;
        const double d = in.get<double>();
        // Past FLT_MAX plus half a step a double would round to infinity.
        if (!(std::fabs(d) < 3.4028235677973366e38)) return false;
        v = static_cast<float>(d);
        return true;
    }
};

template <>
struct JsonCodec<double> {
    static constexpr const char* kExpected = "a number";
    static JsonOut Write(double v) {
        if (!std::isfinite(v)) return nullptr;
        return v;
    }
    static bool Read(const JsonIn& in, double& v, RecordReader&) {
        if (!in.is_number()) return false;
        v = in.get<double>();
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static constexpr const char* kExpected = "a text";
    static JsonOut Write(const std::string& v) { return v; }
    static bool Read(const JsonIn& in, std::string& v, RecordReader&) {
        if (!in.is_string()) return false;
        v = in.get_ref<const std::string&>();
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>, void> {
    static constexpr const char* kExpected = JsonCodec<T>::kExpected;
    static JsonOut Write(const std::optional<T>& v) { return v ? json_detail::Write(*v) : JsonOut(nullptr); }
    static bool Read(const JsonIn& in, std::optional<T>& v, RecordReader& reader) {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        const bool fresh = !v.has_value();
        if (fresh) v.emplace();
        if (JsonCodec<T>::Read(in, *v, reader)) return true;
        if (fresh) v.reset();
        return false;
    }
};

template <class T, class A>
struct JsonCodec<std::vector<T, A>, void> {
    static constexpr const char* kExpected = "an array";
    static JsonOut Write(const std::vector<T, A>& v) {
        JsonOut out = JsonOut::array();
        for (const T& e : v) out.push_back(json_detail::Write<T>(e));
        return out;
    }
    static bool Read(const JsonIn& in, std::vector<T, A>& v, RecordReader& reader) {
        if (!in.is_array()) return false;
        std::vector<T, A> out;
        out.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T e{};
            reader.AtIndex(i, [&] { json_detail::Read(in[i], e, reader); });
            out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>, void> {
    static constexpr const char* kExpected = "an array of the right length";
    static JsonOut Write(const std::array<T, N>& v) {
        JsonOut out = JsonOut::array();
        for (const T& e : v) out.push_back(json_detail::Write(e));
        return out;
    }
    static bool Read(const JsonIn& in, std::array<T, N>& v, RecordReader& reader) {
        if (!in.is_array() || in.size() != N) return false;
        for (std::size_t i = 0; i < N; ++i) {
            reader.AtIndex(i, [&] { json_detail::Read(in[i], v[i], reader); });
        }
        return true;
    }
};

template <class K, class V>
struct JsonCodec<SerializableMap<K, V>, void> {
    static constexpr const char* kExpected = "an object with m_keys and m_values";
    static JsonOut Write(const SerializableMap<K, V>& m) {
        JsonOut keys = JsonOut::array();
        JsonOut values = JsonOut::array();
        for (const auto& [k, v] : m) {
            keys.push_back(json_detail::Write(k));
            values.push_back(json_detail::Write(v));
        }
        JsonOut out = JsonOut::object();
        out["m_keys"] = std::move(keys);
        out["m_values"] = std::move(values);
        return out;
    }
    static bool Read(const JsonIn& in, SerializableMap<K, V>& m, RecordReader& reader) {
        if (!in.is_object()) return false;
        std::vector<K> keys;
        std::vector<V> values;
        ReadArray(in, "m_keys", keys, reader);
        ReadArray(in, "m_values", values, reader);
        if (keys.size() != values.size()) reader.Problem("has m_keys and m_values of different lengths");
        SerializableMap<K, V> out;
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) out.insert_or_assign(keys[i], values[i]);
        m = std::move(out);
        return true;
    }

private:
    template <class E>
    static void ReadArray(const JsonIn& in, const char* name, std::vector<E>& out, RecordReader& reader) {
        auto member = in.Member(name);
        if (!member) return;
        reader.AtMember(name, [&] { json_detail::Read(*member, out, reader); });
    }
};

template <JsonRecord T>
struct JsonCodec<T, void> {
    static constexpr const char* kExpected = "an object";

    static JsonOut Write(const T& record) {
        return record_detail::BeforeSave(record, [](const T& r) { return WriteFields(r); });
    }

    static bool Read(const JsonIn& in, T& record, RecordReader& reader) {
        if (!in.is_object()) return false;
        QsRecordFields(record, [&in, &reader](const char* name, auto& field) {
            auto member = in.Member(name);
            if (!member) return;
            reader.AtMember(name, [&] { json_detail::Read(*member, field, reader); });
        });
        record_detail::AfterLoad(record);
        return true;
    }

private:
    static JsonOut WriteFields(const T& record) {
        JsonOut out = JsonOut::object();
        QsRecordFields(record, [&out](const char* name, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            if constexpr (record_detail::IsOptional<F>::value) {
                if (field) out[name] = json_detail::Write(*field);
            } else {
                out[name] = json_detail::Write(field);
            }
        });
        return out;
    }
};

// The record (or any value with a codec) as compact JSON text.
template <class T>
std::string ToJson(const T& value) {
    return json_detail::Dump(json_detail::Write(value));
}

// Reads a JSON object into `record`: false for empty or malformed text, a
// top-level value that is not an object, or (Strict) a member of the wrong
// type; the record is then left untouched. `error`, when given, gets the reason.
template <JsonRecord T>
bool FromJson(std::string_view text, T& record, JsonStrictness strictness = JsonStrictness::Lenient,
              std::string* error = nullptr) {
    auto parsed = json_detail::ParseObject(text, error);
    if (!parsed) return false;
    RecordReader reader("json", strictness == JsonStrictness::Strict);
    if (!reader.strict()) {
        JsonCodec<T>::Read(*parsed, record, reader);
        return true;
    }
    T copy = record;
    JsonCodec<T>::Read(*parsed, copy, reader);
    if (reader.failed()) {
        if (error) *error = reader.error();
        return false;
    }
    record = std::move(copy);
    return true;
}

// A fresh record read from text, or nullopt.
template <JsonRecord T>
std::optional<T> FromJson(std::string_view text, JsonStrictness strictness = JsonStrictness::Lenient) {
    T record{};
    if (!FromJson(text, record, strictness)) return std::nullopt;
    return record;
}

}  // namespace engine
