// JsonFields: reads and writes the SDK's plain records through their field
// lists. A record lists its fields once:
//
//   template <class Self, class V> static void Fields(Self& self, V& v) {
//       v("win_requirement", self.win_requirement);
//       ...
//   }
//
// Reading: a key that is present with a value of the right kind overwrites the
// field; a missing key keeps the default; a key of the wrong kind keeps the
// default and is logged. Unknown keys are ignored. Writing: fields in list
// order; std::optional members only when they hold a value.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace PlovikKitInternal {

using Json = nlohmann::ordered_json;

// Maps records to JSON and back through one field list per record. T::Fields calls a visitor for
// each field, and the field's type picks the overload: Reader takes fields by mutable reference
// and fills them, Writer takes them by const reference and adds them to an object. Types with a
// kRecordName count as nested records and go back through Read or Write, so nesting can be of any
// depth. A new kind of field needs an overload in both visitors.
class JsonFields {
public:
    // Fills `record` from the object `in`; anything but an object leaves it alone.
    template <class T>
    static void Read(const Json& in, T& record) {
        // The check matters for array elements too, which the record vector overload passes on
        // without testing their kind.
        if (!in.is_object()) return;
        Reader r{in, T::kRecordName};
        T::Fields(record, r);
    }

    template <class T>
    static Json Write(const T& record) {
        Json out = Json::object();
        Writer w{out};
        T::Fields(record, w);
        return out;
    }

    // Parses text into a record. Nothing when the text is not a JSON object.
    template <class T>
    static std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
        // The last argument turns exceptions off: bad text comes back as a discarded value, which
        // is tested before the object check so that the two errors get different messages.
        Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            if (error) *error = parsed.is_discarded() ? "text is not valid JSON" : "JSON is not an object";
            return std::nullopt;
        }
        // Starts from the record's own defaults, which stay in place for keys that the text lacks.
        T record{};
        Read(parsed, record);
        return record;
    }

    template <class T>
    static std::string ToText(const T& record) {
        // dump() throws when a string is not valid UTF-8, so the record's texts must be UTF-8.
        return Write(record).dump();
    }

    // A float written by its shortest text, so 0.03f reads back as 0.03.
    static double FloatForJson(float value) {
        // JSON has no infinity or NaN, so these are written as 0.
        if (!std::isfinite(value)) return 0.0;
        char buf[32];
        // Widening 0.03f straight to double would print about 0.0299999993. Going through the
        // shortest decimal text gives the double nearest to 0.03. to_chars adds no terminating
        // zero, hence res.ptr as the end.
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        double out = 0;
        std::from_chars(buf, res.ptr, out);
        return out;
    }

private:
    // Lives only during one Read: it holds a reference to the JSON object, and Find returns
    // pointers into it.
    struct Reader {
        const Json& obj;
        const char* record;

        const Json* Find(const char* key) const {
            auto it = obj.find(key);
            return it == obj.end() ? nullptr : &*it;
        }
        void WrongKind(const char* key, const char* wanted) const {
            engine::Log::Warning("PlovikKit",
                                 engine::Str(record, ".", key, ": expected ", wanted, ", keeping the default"));
        }

        void operator()(const char* key, std::int32_t& field) const {
            if (const Json* j = Find(key)) Number(*j, key, field);
        }
        void operator()(const char* key, float& field) const {
            const Json* j = Find(key);
            if (!j) return;
            // Whole numbers are accepted as well, so 3 reads as 3.0.
            if (j->is_number()) field = j->get<float>();
            else WrongKind(key, "a number");
        }
        void operator()(const char* key, bool& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (j->is_boolean()) field = j->get<bool>();
            else if (j->is_number_integer()) field = j->get<std::int64_t>() != 0;
            else WrongKind(key, "a boolean");
        }
        void operator()(const char* key, std::string& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (j->is_string()) field = j->get<std::string>();
            else WrongKind(key, "a text");
        }
        void operator()(const char* key, std::optional<std::string>& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (j->is_string()) field = j->get<std::string>();
            else if (j->is_null()) field.reset();
            else WrongKind(key, "a text");
        }
        void operator()(const char* key, std::vector<std::string>& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (!j->is_array()) return WrongKind(key, "an array of texts");
            // An array replaces the default list instead of adding to it. Elements that are not
            // texts are left out without a warning: ["a", 1, "b"] gives two entries.
            field.clear();
            for (const Json& e : *j)
                if (e.is_string()) field.push_back(e.get<std::string>());
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, T& field) const {
            const Json* j = Find(key);
            if (!j) return;
            // Read in place, so keys missing from the nested object keep the values the field
            // already has.
            if (j->is_object()) JsonFields::Read(*j, field);
            else WrongKind(key, "an object");
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, std::optional<T>& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (j->is_null()) return field.reset();
            if (!j->is_object()) return WrongKind(key, "an object");
            // Begins with a fresh T, unlike the plain nested record above: keys missing from the
            // object get T's defaults, even if the field held other values before.
            field.emplace();
            JsonFields::Read(*j, *field);
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, std::vector<T>& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (!j->is_array()) return WrongKind(key, "an array");
            field.clear();
            for (const Json& e : *j) {
                // An element that is not an object still adds a default item, so the list is as
                // long as the array and positions match.
                T item{};
                JsonFields::Read(e, item);
                field.push_back(std::move(item));
            }
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, std::optional<std::vector<T>>& field) const {
            const Json* j = Find(key);
            if (!j) return;
            if (j->is_null()) return field.reset();
            field.emplace();
            (*this)(key, *field);
        }

        void Number(const Json& j, const char* key, std::int32_t& field) const {
            constexpr double lo = std::numeric_limits<std::int32_t>::min();
            constexpr double hi = std::numeric_limits<std::int32_t>::max();
            if (j.is_number_integer() || j.is_number_unsigned()) {
                const double d = j.get<double>();
                // Compared as double, which holds the 32-bit limits exactly. 3000000000 is refused
                // here, before the narrowing cast could change its value.
                if (d >= lo && d <= hi) field = static_cast<std::int32_t>(j.get<std::int64_t>());
                else WrongKind(key, "a 32-bit integer");
            } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>() &&
                       j.get<double>() >= lo && j.get<double>() <= hi) {
                // A float without a fraction counts as an integer: 15.0 is read as 15, while 15.5
                // is refused with a warning.
                field = static_cast<std::int32_t>(j.get<double>());
            } else {
                WrongKind(key, "an integer");
            }
        }
    };

    // Json is the ordered variant, so keys stay in the order in which Fields visits them.
    struct Writer {
        Json& obj;
        void operator()(const char* key, const std::int32_t& field) const { obj[key] = field; }
        void operator()(const char* key, const float& field) const { obj[key] = FloatForJson(field); }
        void operator()(const char* key, const bool& field) const { obj[key] = field; }
        void operator()(const char* key, const std::string& field) const { obj[key] = field; }
        void operator()(const char* key, const std::optional<std::string>& field) const {
            // An empty optional writes no key at all, not a null; on reading, the missing key then
            // leaves the default.
            if (field) obj[key] = *field;
        }
        void operator()(const char* key, const std::vector<std::string>& field) const {
            // Set to an array first, so that an empty list is written as [] and not as null.
            obj[key] = Json::array();
            for (const auto& s : field) obj[key].push_back(s);
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, const T& field) const {
            obj[key] = JsonFields::Write(field);
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, const std::optional<T>& field) const {
            if (field) obj[key] = JsonFields::Write(*field);
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, const std::vector<T>& field) const {
            Json arr = Json::array();
            for (const auto& e : field) arr.push_back(JsonFields::Write(e));
            obj[key] = std::move(arr);
        }
        template <class T>
            requires requires { T::kRecordName; }
        void operator()(const char* key, const std::optional<std::vector<T>>& field) const {
            // An optional that holds an empty list still writes [], which keeps it distinct from
            // one without a value.
            if (field) (*this)(key, *field);
        }
    };
};

}  // namespace PlovikKitInternal
