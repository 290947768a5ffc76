/*
 * Converts drawings to and from JSON and measures their points. Parsing is strict and yields a
 * drawing or nothing.
 */
#include "core/Drawing.h"

#include <algorithm>
#include <limits>

#include "engine/io/Json.h"

std::optional<Drawing> Drawing::Parse(std::string_view json, std::string* error) {
    Drawing d;
    if (json.empty()) {
        if (error) *error = "empty text";
        return std::nullopt;
    }
    if (!engine::FromJson(json, d, engine::JsonStrictness::Strict, error)) return std::nullopt;
    return d;
}

std::string Drawing::ToJson() const { return engine::ToJson(*this); }

int Drawing::PointCount() const {
    int n = 0;
    for (const Part& part : parts)
        for (const Element& stroke : part.e) n += static_cast<int>(stroke.p.size());
    return n;
}

void Drawing::Bounds(engine::Vec2& min, engine::Vec2& max) const {
    // Starting from an inverted box lets the first point replace both corners, whatever its sign.
    constexpr float kBig = std::numeric_limits<float>::max();
    min = {kBig, kBig};
    max = {-kBig, -kBig};
    for (const Part& part : parts)
        for (const Element& stroke : part.e)
            for (const Point& q : stroke.p) {
                min = {std::min(min.x, q.x), std::min(min.y, q.y)};
                max = {std::max(max.x, q.x), std::max(max.y, q.y)};
            }
    // Without points the loop leaves the box inverted, so it is collapsed to zero.
    if (!HasPoints()) min = max = {0, 0};
}
