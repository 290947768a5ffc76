#include "engine/io/Json.h"

namespace engine {

namespace json_detail {

std::optional<JsonIn> ParseObject(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<JsonIn> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return fail("empty text");
    JsonIn parsed;
    try {
        parsed = JsonIn::parse(text.begin(), text.end());
    } catch (const JsonIn::exception& e) {
        return fail(e.what());
    }
    if (!parsed.is_object()) return fail("the text is not a JSON object");
    return parsed;
}

std::string Dump(const JsonOut& value) {
    // Invalid UTF-8 in a text is replaced rather than thrown at the caller.
    return value.dump(-1, ' ', false, JsonOut::error_handler_t::replace);
}

}  // namespace json_detail
}  // namespace engine
