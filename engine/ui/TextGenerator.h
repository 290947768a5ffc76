// TextGenerator: lays out a text in a rect with a font: wraps at spaces
// (splitting a word only when it is wider than the rect), breaks at line
// feeds, aligns lines, drops lines that do not fit when truncating, and with
// best fit takes the largest size between the minimum and maximum at which
// the whole text fits.
#pragma once
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UITypes.h"

namespace engine {

struct TextSettings {
    FontPtr font;  // null: the default font
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1.f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // horizontal: wrap, or overflow the rect
    bool truncate = true;  // vertical: drop lines below the rect, or overflow
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color color = Color::White();
    int maxVisibleCharacters = -1;  // typing: glyphs from this index on are left out
};

class TextGenerator {
public:
    static TextLayout Generate(const std::string& text, const TextSettings& settings, const Rect& rect);
    // The width of the longest line without wrapping.
    static float PreferredWidth(const std::string& text, const TextSettings& settings);
    // The height of the text wrapped at the width.
    static float PreferredHeight(const std::string& text, const TextSettings& settings, float width);
};

}  // namespace engine
