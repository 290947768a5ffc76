// JsonIn and JsonOut: the game's own view of JSON values, so that headers need
// no JSON library. JsonIn reads a parsed document (nlohmann-json behind it, in
// Json.cpp only); JsonOut is a small value tree built for writing, members in
// the order they were set. Their member names follow the library's, so codecs
// read the same either way.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonIn {
public:
    JsonIn();  // null

    bool is_null() const;
    bool is_boolean() const;
    bool is_number() const;
    bool is_number_integer() const;  // signed or unsigned whole number
    bool is_number_unsigned() const;
    bool is_number_float() const;
    bool is_string() const;
    bool is_array() const;
    bool is_object() const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The element at `index` of an array; null when out of range or not an array.
    JsonIn operator[](std::size_t index) const;
    // The member called `name` of an object, or nullopt.
    std::optional<JsonIn> Member(std::string_view name) const;
    bool contains(std::string_view name) const { return Member(name).has_value(); }
    // Member names of an object, in the document's order.
    std::vector<std::string> Keys() const;

    // Values of the matching kind (check is_... first): bool, whole numbers,
    // float, double, std::string.
    template <class T>
    T get() const;
    template <class T>
    requires std::same_as<T, const std::string&>
    const std::string& get_ref() const { return String(); }

    // The compact text of this value.
    std::string dump() const;

    // For Json.cpp: a view of a parsed document, kept alive by `owner`.
    JsonIn(const nlohmann::json* node, std::shared_ptr<const void> owner);
    const nlohmann::json& Node() const { return *node_; }

private:
    bool Bool() const;
    std::int64_t Int() const;
    std::uint64_t UInt() const;
    double Double() const;
    const std::string& String() const;

    const nlohmann::json* node_;
    std::shared_ptr<const void> owner_;  // set on the document's root only
};

template <>
inline bool JsonIn::get<bool>() const {
    return Bool();
}
template <>
inline std::int64_t JsonIn::get<std::int64_t>() const {
    return Int();
}
template <>
inline std::uint64_t JsonIn::get<std::uint64_t>() const {
    return UInt();
}
template <>
inline double JsonIn::get<double>() const {
    return Double();
}
template <>
inline float JsonIn::get<float>() const {
    return static_cast<float>(Double());
}
template <>
inline std::string JsonIn::get<std::string>() const {
    return String();
}
template <class T>
T JsonIn::get() const {
    static_assert(std::is_integral_v<T>, "JsonIn::get reads bool, whole numbers, float, double and std::string");
    if constexpr (std::is_signed_v<T>)
        return static_cast<T>(Int());
    else
        return static_cast<T>(UInt());
}

class JsonOut {
public:
    using Array = std::vector<JsonOut>;
    using Object = std::vector<std::pair<std::string, JsonOut>>;

    JsonOut() = default;  // null
    JsonOut(std::nullptr_t) {}
    template <class T>
    requires std::same_as<T, bool> JsonOut(T b) : value_(b) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonOut(T i) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(i);
        else
            value_ = static_cast<std::uint64_t>(i);
    }
    JsonOut(double d) : value_(d) {}
    JsonOut(float f) : value_(static_cast<double>(f)) {}
    JsonOut(std::string s) : value_(std::move(s)) {}
    JsonOut(std::string_view s) : value_(std::string(s)) {}
    JsonOut(const char* s) : value_(std::string(s)) {}

    static JsonOut object() {
        JsonOut out;
        out.value_ = Object{};
        return out;
    }
    static JsonOut array() {
        JsonOut out;
        out.value_ = Array{};
        return out;
    }
    static JsonOut array(std::initializer_list<JsonOut> elements) {
        JsonOut out;
        out.value_ = Array(elements);
        return out;
    }

    // Appends to an array (a null value becomes one).
    void push_back(JsonOut element);
    // The member called `key` of an object (a null value becomes one), added
    // at the end when missing.
    JsonOut& operator[](std::string_view key);

    bool is_null() const { return std::holds_alternative<std::monostate>(value_); }
    bool is_object() const { return std::holds_alternative<Object>(value_); }
    bool is_array() const { return std::holds_alternative<Array>(value_); }
    std::size_t size() const;

    // The compact text of this value.
    std::string dump() const;

    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

}  // namespace engine
