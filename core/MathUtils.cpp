/*
 * Stateless helpers for arithmetic, for reading integers out of text, and for building colours,
 * gradients and point arrays. Text passes down a chain: SplitParts cuts it into views, ParseInt
 * reads each part, and one unreadable part makes ParseIntList, and so RandomInRangeString, answer
 * nullopt. The views point into the caller's text, which must outlive them.
 */
#include "core/MathUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"

namespace {
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

float MathUtils::ClampUnit(float t) { return std::clamp(t, 0.f, 1.f); }

// Values outside the source range extrapolate: from 0..10 to 100..200, 5 gives 150 and 15 gives
// 250.
float MathUtils::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

float MathUtils::Ratio01(float a, float b) {
    if (b == 0) return 0;
    return std::clamp(a / b, 0.f, 1.f);
}

int MathUtils::PositiveMod(int a, int m) {
    if (m == 0) return a;
    if (m == -1) return 0;  // INT_MIN % -1 would overflow
    // The remainder keeps the sign of a, so m is added: -7 and 3 give -1 + 3 = 2. The second
    // modulo below is needed for exact multiples, where -6 gives 0 + 3 and must end as 0.
    if (a < 0) a = (a % m) + m;
    return a % m;
}

bool MathUtils::IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsWhite); }

std::optional<int> MathUtils::ParseInt(std::string_view text) {
    std::size_t i = 0, end = text.size();
    while (i < end && IsWhite(text[i])) ++i;
    while (end > i && IsWhite(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Catches both blank text and a lone sign.
    if (i == end) return std::nullopt;
    std::int64_t value = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing on long input. The
        // limit is one above the int maximum so that "-2147483648" gets through; the same digits
        // without the minus fail the range test below.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(value);
}

std::vector<std::string_view> MathUtils::SplitParts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always added, so "3,,5" gives "3", "" and "5", and
    // empty text gives one empty part, which ParseIntList then rejects.
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<std::vector<int>> MathUtils::ParseIntList(std::string_view text, char separator) {
    std::vector<int> out;
    for (auto part : SplitParts(text, separator)) {
        auto value = ParseInt(part);
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

std::optional<int> MathUtils::RandomInRangeString(std::string_view text, char separator) {
    auto numbers = ParseIntList(text, separator);
    if (!numbers) return std::nullopt;
    return RandomInRange(*numbers);
}

int MathUtils::RandomInRange(const std::vector<int>& numbers) {
    if (numbers.size() < 2) return 0;
    const int lo = numbers[0], hi = numbers[1];
    if (hi < lo) return lo;
    // The engine's upper bound is exclusive, hence the + 1: {3, 5} draws 3, 4 or 5. Numbers after
    // the second are ignored.
    return engine::Random::Range(lo, hi + 1);
}

engine::Color MathUtils::ColorWithAlpha(const engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

engine::Gradient MathUtils::SolidGradient(const engine::Color& color) {
    return engine::Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 1}});
}

std::vector<engine::Vec3> MathUtils::ToVector3Array(const std::vector<engine::Vec2>& points) {
    std::vector<engine::Vec3> out;
    out.reserve(points.size());
    for (const auto& p : points) out.emplace_back(p.x, p.y, 0.f);
    return out;
}
