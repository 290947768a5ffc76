// EnumNames: the name of an enumerator from a table indexed by its number, and
// the log text of a value (its name, or its number when it names none).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace enum_names {
template <class E, std::size_t N>
std::optional<std::string_view> FromTable(const std::array<std::string_view, N>& names, E value) {
    const auto n = static_cast<long long>(value);
    if (n < 0 || n >= static_cast<long long>(N)) return std::nullopt;
    return names[static_cast<std::size_t>(n)];
}

template <class E>
std::string Text(std::optional<std::string_view> name, E value) {
    if (name) return std::string(*name);
    return engine::Str(static_cast<long long>(value));
}
}  // namespace enum_names
