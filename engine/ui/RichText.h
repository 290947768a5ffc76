// RichText: the markup a text may carry: <color=name>, <color=#RRGGBB> or
// <color=#RRGGBBAA> ... </color>, <size=N> ... </size>, <b> ... </b> and
// <i> ... </i>. A tag that is not one of these, or a closing tag with
// nothing open, stays in the text as written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichChar {
    char32_t c = 0;
    Color color = Color::White();
    int size = 0;  // 0: the text's own size
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // The characters to lay out, each with its style; with richText off
    // every character is taken as written.
    static std::vector<RichChar> Parse(std::string_view text, bool richText, const Color& baseColor);
    // The text as shown, without its tags.
    static std::string Strip(std::string_view text);
    // Characters shown (tags excluded; spaces and line breaks count).
    static int VisibleLength(std::string_view text);
    // The first n shown characters with their markup kept and every tag
    // still open closed, as a typing effect shows them.
    static std::string Truncate(std::string_view text, int visibleCount);
    // A colour name (red, white...) or #RGB, #RGBA, #RRGGBB, #RRGGBBAA.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
