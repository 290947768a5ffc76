// Drawing: a line picture as drawing JSON, the one format the drawing clue
// reads and the drawing editor writes: an ordered list of parts (revealed one
// by one), each an ordered list of strokes, each an ordered list of points.
//
//   {"answer":"HOUSE","total_parts":2,"parts":[{"e":[{"p":[{"x":-1,"y":-1},...]}]},...]}
//
// `total_parts` is the count of `parts` (-1 for a drawing without parts);
// readers never rely on it. Points are in the drawing's own units; the clue
// centres the picture's bounds on its anchor.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Record.h"

struct Drawing {
    struct Point {
        float x = 0;
        float y = 0;
    };
    // One stroke, its points in drawing order.
    struct Element {
        std::vector<Point> p;
    };
    // One part, its strokes in the order they were drawn.
    struct Part {
        std::vector<Element> e;
    };

    std::string answer;
    std::int32_t total_parts = -1;
    std::vector<Part> parts;

    // The drawing in `json`, or nothing when the text is empty, malformed or
    // not a drawing (a member of the wrong type included); `error` gets the
    // reason. Logs nothing: callers say what was being read.
    static std::optional<Drawing> Parse(std::string_view json, std::string* error = nullptr);
    // Compact drawing JSON, fields in the order above.
    std::string ToJson() const;

    int PointCount() const;
    // Whether any stroke has a point; a picture without one draws nothing.
    bool HasPoints() const { return PointCount() > 0; }
    // The smallest box around every point ({0, 0} and {0, 0} without points).
    void Bounds(engine::Vec2& min, engine::Vec2& max) const;
};
QS_RECORD(Drawing::Point, x, y)
QS_RECORD(Drawing::Element, p)
QS_RECORD(Drawing::Part, e)
QS_RECORD(Drawing, answer, total_parts, parts)
