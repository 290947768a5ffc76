/*
 * Turns parameter dictionaries into JSON text or packed text. Each form has its own visitor over
 * the value variant, so a new alternative in SdkValue needs an overload in both. The two treat an
 * absent value differently: JSON writes null, while packing throws inside the helper and the
 * public method catches it.
 */
#include "sdk/SdkJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/JsonLibrary.h"
#include "engine/io/NumberText.h"
#include "sdk/SdkLog.h"

namespace PlovikKitInternal {
namespace {
nlohmann::ordered_json ValueJson(const SdkValue& v) {
    struct Visit {
        nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
        nlohmann::ordered_json operator()(const std::string& s) const { return s; }
        nlohmann::ordered_json operator()(bool b) const { return b; }
        nlohmann::ordered_json operator()(std::int32_t i) const { return i; }
        nlohmann::ordered_json operator()(std::int64_t i) const { return i; }
        // Plain widening would print 0.1f as 0.10000000149011612, so floats go through NumberText.
        nlohmann::ordered_json operator()(float f) const { return engine::NumberText::FloatAsDouble(f); }
        nlohmann::ordered_json operator()(double d) const { return d; }
        nlohmann::ordered_json operator()(const SdkJsonValue& j) const { return engine::ToLibraryJson(j.json); }
    };
    return std::visit(Visit{}, v);
}

// (value text, type marker) of one entry; throws for an absent value.
std::pair<std::string, const char*> Packed(const SdkValue& v) {
    struct Visit {
        std::pair<std::string, const char*> operator()(std::monostate) const {
            throw std::invalid_argument("value is absent");
        }
        std::pair<std::string, const char*> operator()(const std::string& s) const { return {s, "string"}; }
        // Capitalised here, while the JSON form writes true and false.
        std::pair<std::string, const char*> operator()(bool b) const { return {b ? "True" : "False", "bool"}; }
        std::pair<std::string, const char*> operator()(std::int32_t i) const { return {std::to_string(i), "int"}; }
        std::pair<std::string, const char*> operator()(std::int64_t i) const { return {std::to_string(i), "int"}; }
        std::pair<std::string, const char*> operator()(float f) const {
            return {engine::NumberText::Float(f), "float"};
        }
        std::pair<std::string, const char*> operator()(double d) const {
            // Doubles share the "float" marker, as both integer widths share "int".
            return {engine::NumberText::Double(d), "float"};
        }
        std::pair<std::string, const char*> operator()(const SdkJsonValue& j) const { return {j.json.dump(), "json"}; }
    };
    return std::visit(Visit{}, v);
}
}  // namespace

std::string SdkJson::ToJson(const std::optional<SdkParams>& params) {
    if (!params) return "";
    // Starts as an object so that an empty dictionary gives "{}" and not "null".
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A repeated key keeps its first position and takes the last value; the packed form keeps both
    // entries.
    for (const auto& [key, value] : *params) out[key] = ValueJson(value);
    return out.dump();
}

std::string SdkJson::ConvertDictionaryToJSPN(const std::optional<SdkParams>& params) {
    std::string text;
    if (!params) return text;
    try {
        for (const auto& [key, value] : *params) {
            // Packed runs before anything is appended, so a throwing entry leaves no partial text
            // behind.
            auto [valueText, type] = Packed(value);
            // The separator follows the last entry too: a=true, n=3 gives
            // a%|%True%|%bool}&%&{n%|%3%|%int}&%&{.
            text += key + "%|%" + valueText + "%|%" + type + "}&%&{";
        }
    } catch (const std::exception& e) {
        SdkLog::Log(std::string("ConvertDictionaryToJSPN:") + e.what());
    }
    return text;
}

}  // namespace PlovikKitInternal
