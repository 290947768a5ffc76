// Font: a TrueType font (regular, and bold when a bold file sits beside it)
// measured through SDL2_ttf, which needs no window, so text lays out the
// same headless and on the desktop. Faces are opened once per size and
// style and kept. A missing or unreadable font file is logged and the
// default font takes its place; with no font at all, fixed metrics stand in
// so that nothing fails.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

struct GlyphMetrics {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // ink box from the pen, y up from the baseline
    float advance = 0;
};

class Font {
public:
    // By name ("DejaVuSans" is assets/fonts/DejaVuSans.ttf, with
    // DejaVuSans-Bold.ttf for bold) or by a path to a .ttf file.
    static std::shared_ptr<Font> Get(const std::string& nameOrPath);
    static std::shared_ptr<Font> Default();
    static const char* kDefaultName;
    // Forgets every loaded font (tests).
    static void ClearCache();

    const std::string& name() const { return name_; }
    // False when fixed stand-in metrics are used.
    bool valid() const { return !regular_.empty(); }
    const std::string& path(bool bold) const { return bold && !boldPath_.empty() ? boldPath_ : path_; }

    float Ascent(int size, bool bold);
    float Descent(int size, bool bold);  // negative, below the baseline
    float LineHeight(int size, bool bold);
    // The character that is drawn for c: '?' when the font lacks c.
    char32_t Displayable(char32_t c, int size, bool bold);
    GlyphMetrics Glyph(char32_t c, int size, bool bold);
    float Kerning(char32_t left, char32_t right, int size, bool bold);
    // The SDL2_ttf face (null without a real font), for renderers that
    // rasterise glyphs at the same size.
    _TTF_Font* Face(int size, bool bold);

    ~Font();

private:
    static std::shared_ptr<Font> Load(const std::string& name, const std::string& path, const std::string& boldPath);
    static int ClampSize(int size);

    std::string name_, path_, boldPath_;
    std::vector<char> regular_, bold_;
    std::map<std::pair<int, bool>, _TTF_Font*> faces_;
    std::unordered_map<unsigned long long, GlyphMetrics> glyphs_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
