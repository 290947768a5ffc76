/*
 * Keeps the JSON library behind JsonIn, a read-only view of a parsed document, and JsonOut, a tree
 * built for writing. ParseObject checks the depth, parses, and returns a root view that shares
 * ownership of the document. Views taken from it by index or name carry no ownership, so the root
 * or a copy of it must outlive them. In the other direction, Dump copies the JsonOut tree into an
 * ordered library value, which keeps members in the order they were added.
 */
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonLibrary.h"

namespace engine {

// ---- JsonIn: a view of a parsed document ----

namespace {
// One shared null for empty views, so that node_ always points at a value and the accessors need
// no pointer check.
const nlohmann::json& NullNode() {
    static const nlohmann::json null;
    return null;
}
}  // namespace

JsonIn::JsonIn() : node_(&NullNode()) {}
JsonIn::JsonIn(const nlohmann::json* node, std::shared_ptr<const void> owner)
    : node_(node ? node : &NullNode()), owner_(std::move(owner)) {}

bool JsonIn::is_null() const { return node_->is_null(); }
bool JsonIn::is_boolean() const { return node_->is_boolean(); }
bool JsonIn::is_number() const { return node_->is_number(); }
bool JsonIn::is_number_integer() const { return node_->is_number_integer(); }
bool JsonIn::is_number_unsigned() const { return node_->is_number_unsigned(); }
bool JsonIn::is_number_float() const { return node_->is_number_float(); }
bool JsonIn::is_string() const { return node_->is_string(); }
bool JsonIn::is_array() const { return node_->is_array(); }
bool JsonIn::is_object() const { return node_->is_object(); }

std::size_t JsonIn::size() const { return node_->is_array() || node_->is_object() ? node_->size() : 0; }

// A wrong type or an index past the end gives a null view rather than an error: index 5 of [1,2]
// reads as null.
JsonIn JsonIn::operator[](std::size_t index) const {
    if (!node_->is_array() || index >= node_->size()) return JsonIn();
    return JsonIn(&(*node_)[index], nullptr);
}

// A missing member gives nullopt, while a member holding null gives a view of null. Record reading
// relies on the difference: the first keeps the old value, the second clears an optional.
std::optional<JsonIn> JsonIn::Member(std::string_view name) const {
    if (!node_->is_object()) return std::nullopt;
    auto it = node_->find(name);
    if (it == node_->end()) return std::nullopt;
    return JsonIn(&*it, nullptr);
}

std::vector<std::string> JsonIn::Keys() const {
    std::vector<std::string> out;
    if (!node_->is_object()) return out;
    for (auto it = node_->begin(); it != node_->end(); ++it) out.push_back(it.key());
    return out;
}

bool JsonIn::Bool() const { return node_->is_boolean() && node_->get<bool>(); }
// Converts any kind of number, so 2.9 becomes 2. json_detail::ReadInteger is the path that refuses
// fractions and checks the range.
std::int64_t JsonIn::Int() const { return node_->is_number() ? node_->get<std::int64_t>() : 0; }
std::uint64_t JsonIn::UInt() const { return node_->is_number() ? node_->get<std::uint64_t>() : 0; }
double JsonIn::Double() const { return node_->is_number() ? node_->get<double>() : 0.0; }
// The static empty string gives the returned reference something lasting to refer to when the
// value is not a text.
const std::string& JsonIn::String() const {
    static const std::string empty;
    return node_->is_string() ? node_->get_ref<const std::string&>() : empty;
}

std::string JsonIn::dump() const { return node_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// ---- JsonOut: a value tree for writing ----

void JsonOut::push_back(JsonOut element) {
    // A null turns into an array on the first push; on any other non-array value the element is
    // dropped.
    if (is_null()) value_ = Array{};
    if (auto* a = std::get_if<Array>(&value_)) a->push_back(std::move(element));
}

JsonOut& JsonOut::operator[](std::string_view key) {
    if (is_null()) value_ = Object{};
    auto* o = std::get_if<Object>(&value_);
    if (!o) {
        // Writing a member into a non-object is a programming slip; the value becomes an object.
        value_ = Object{};
        o = std::get_if<Object>(&value_);
    }
    // A linear search with new members added at the end keeps insertion order, and writing a key
    // twice replaces its value instead of repeating the member.
    for (auto& [k, v] : *o)
        if (k == key) return v;
    o->emplace_back(std::string(key), JsonOut());
    return o->back().second;
}

std::size_t JsonOut::size() const {
    if (auto* a = std::get_if<Array>(&value_)) return a->size();
    if (auto* o = std::get_if<Object>(&value_)) return o->size();
    return 0;
}

std::string JsonOut::dump() const { return json_detail::Dump(*this); }

nlohmann::ordered_json ToLibraryJson(const JsonOut& value) {
    struct Visitor {
        nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
        nlohmann::ordered_json operator()(bool b) const { return b; }
        nlohmann::ordered_json operator()(std::int64_t i) const { return i; }
        // Kept apart from the signed case so that values above the int64 maximum are written
        // unchanged.
        nlohmann::ordered_json operator()(std::uint64_t u) const { return u; }
        nlohmann::ordered_json operator()(double d) const { return d; }
        nlohmann::ordered_json operator()(const std::string& s) const { return s; }
        nlohmann::ordered_json operator()(const JsonOut::Array& a) const {
            // Starting from an explicit array writes an empty one as [] rather than null; the
            // object case does the same for {}.
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const auto& e : a) out.push_back(ToLibraryJson(e));
            return out;
        }
        nlohmann::ordered_json operator()(const JsonOut::Object& o) const {
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            for (const auto& [k, v] : o) out[k] = ToLibraryJson(v);
            return out;
        }
    };
    return std::visit(Visitor{}, value.value());
}

JsonIn FromLibraryJson(nlohmann::json value) {
    auto owned = std::make_shared<const nlohmann::json>(std::move(value));
    // Taken before owned is moved from. Moving the shared_ptr leaves the document where it is, so
    // the pointer stays valid.
    const nlohmann::json* node = owned.get();
    return JsonIn(node, std::move(owned));
}

// Counts open brackets in one pass without recursion. For {"a":[1,"]"]} the depth reaches 2, as
// the quoted bracket is skipped, so a limit of 2 passes and a limit of 1 fails at the '['.
bool JsonNestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string. A backslash at the
            // very end merely ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

namespace json_detail {

std::optional<JsonIn> ParseObject(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<JsonIn> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Caught here so that blank text gets a short reason instead of the parser's message.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail("empty text");
    if (!JsonNestingWithin(text)) return fail(Str("nested deeper than ", kMaxJsonNesting, " levels"));
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    if (!parsed.is_object()) return fail("the text is not a JSON object");
    return FromLibraryJson(std::move(parsed));
}

std::string Dump(const JsonOut& value) {
    // Invalid UTF-8 in a text is replaced rather than thrown at the caller.
    return ToLibraryJson(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace json_detail
}  // namespace engine
