/*
 * Reads one integer out of a separated text; with "3,5" and ',', index 7 falls back to the last
 * part, 5.
 */
#include "core/CollectionExtensions.h"

#include "core/MathUtils.h"

std::optional<int> CollectionExtensions::ParseIntAt(std::string_view text, int index, char separator) {
    if (index < 0) return std::nullopt;
    const auto parts = MathUtils::SplitParts(text, separator);
    return MathUtils::ParseInt(parts[std::min(static_cast<std::size_t>(index), parts.size() - 1)]);
}
