// TextLayout: a text laid out in a rect: its lines and the glyphs to draw
// (in the element's local space, y up), after wrapping, alignment, best fit
// and rich-text styling.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"

namespace engine {

struct TextGlyph {
    char32_t character = 0;  // as drawn ('?' where the font lacks one)
    int index = 0;           // among the shown characters (spaces and breaks count)
    Vec2 origin{0, 0};       // pen position on the baseline
    Rect box;                // ink box
    float advance = 0;
    Color color;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
};

struct TextLine {
    float x = 0;  // left end of the line
    float baseline = 0;
    float top = 0;
    float height = 0;  // top to the bottom of the descenders
    float width = 0;   // without trailing spaces
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayout {
    FontPtr font;
    int fontSize = 0;  // after best fit
    std::vector<TextLine> lines;
    std::vector<TextGlyph> glyphs;  // no glyphs for spaces and line breaks
    Rect bounds;                    // of all lines kept
    int characterCount = 0;         // shown characters in the whole text
    bool truncated = false;         // lines fell off the bottom
    bool fits = true;               // no word was split and every line fits the rect
};

}  // namespace engine
