/*
 * Turns a string into positioned lines and glyphs. Generate parses the markup once and gives the
 * characters to a Layouter, whose Run lays them out at one base size; best fit calls Run
 * repeatedly and reads `fits` from each result. Run works in three passes: it splits the
 * characters into line ranges, stacks the lines downwards from y = 0, then aligns them in the rect
 * and emits glyphs. The preferred sizes come from the same path with the limiting settings
 * switched off, so measuring and drawing agree.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RichText.h"

namespace engine {

namespace {
// Slack for float rounding, so that a text given exactly its measured width or height still counts
// as fitting.
constexpr float kEps = 0.01f;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }

struct Measured {
    RichChar rc;
    int size = 0;
    bool bold = false;
};

// Holds references to the settings and the font, so both must outlive it. Run is const and works
// on a copy of the characters, which lets one object be tried at many sizes.
class Layouter {
public:
    Layouter(const std::vector<RichChar>& chars, const TextSettings& s, Font& font) : settings_(s), font_(font) {
        measured_.reserve(chars.size());
        // The size stays 0 here because the base size is known only in Run. Bold from the style
        // and bold from the markup add up.
        for (const RichChar& rc : chars) measured_.push_back({rc, 0, s.bold || rc.bold});
    }

    TextLayout Run(int baseSize, const Rect& rect) const {
        std::vector<Measured> m = measured_;
        // A size set by markup wins over the base size, so best fit resizes only the characters
        // without one.
        for (Measured& x : m) x.size = x.rc.size > 0 ? x.rc.size : baseSize;
        TextLayout out;
        out.fontSize = baseSize;
        out.characterCount = static_cast<int>(m.size());

        const float maxWidth = settings_.wrap ? rect.width : 1e30f;
        // Width that character i adds to a line starting at lineStart. Kerning applies only to a
        // pair on the same line with equal size and weight; a carriage return takes no room and a
        // tab takes four spaces.
        auto advance = [&](std::size_t i, std::size_t lineStart) {
            const char32_t c = m[i].rc.c;
            if (c == U'\r') return 0.f;
            if (c == U'\t') return 4.f * font_.Glyph(U' ', m[i].size, m[i].bold).advance;
            float a = font_.Glyph(c, m[i].size, m[i].bold).advance;
            if (i > lineStart && m[i - 1].size == m[i].size && m[i - 1].bold == m[i].bold)
                a += font_.Kerning(m[i - 1].rc.c, m[i].rc.c, m[i].size, m[i].bold);
            return a;
        };

        // Line ranges [begin, end) of characters.
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        const std::size_t n = m.size();
        std::size_t i = 0, lineStart = 0;
        // Index of the latest space on the current line, -1 when there is none.
        long lastBreak = -1;
        float w = 0;
        bool lineHasInk = false;
        while (i < n) {
            const char32_t c = m[i].rc.c;
            if (c == U'\n') {
                ranges.emplace_back(lineStart, i);
                // The line feed belongs to neither range, but it keeps its index among the
                // characters.
                lineStart = ++i;
                w = 0;
                lastBreak = -1;
                lineHasInk = false;
                continue;
            }
            const float a = advance(i, lineStart);
            // A space never starts a new line by itself, however far it runs past the edge. It
            // only marks a place to break.
            if (IsSpace(c)) {
                lastBreak = static_cast<long>(i);
                w += a;
                ++i;
                continue;
            }
            // Needing ink on the line first means each line takes at least one character, even one
            // wider than the rect; without that the loop would never advance. With a width of 50
            // and characters 10 wide, "abc defg" reaches 50 at 'd' and 60 at 'e', so the line ends
            // before the space.
            if (lineHasInk && w + a > maxWidth + kEps) {
                if (lastBreak >= static_cast<long>(lineStart)) {
                    ranges.emplace_back(lineStart, static_cast<std::size_t>(lastBreak));
                    // Goes back to just after the space, so the start of the unfinished word is
                    // measured again on the new line. Further spaces are skipped to keep the new
                    // line from being indented.
                    i = static_cast<std::size_t>(lastBreak) + 1;
                    while (i < n && IsSpace(m[i].rc.c)) ++i;
                } else {
                    ranges.emplace_back(lineStart, i);
                    out.fits = false;  // a word wider than the rect
                }
                lineStart = i;
                w = 0;
                lastBreak = -1;
                lineHasInk = false;
                continue;
            }
            w += a;
            lineHasInk = true;
            ++i;
        }
        // Added even when it is empty, so an empty text has one line and a text ending in a line
        // feed has a blank last line.
        ranges.emplace_back(lineStart, n);

        // Vertical metrics per line, top of the first line at y = 0.
        float baseline = 0, lowest = 0;
        std::vector<TextLine> lines;
        for (std::size_t li = 0; li < ranges.size(); ++li) {
            const auto [b, e] = ranges[li];
            // Descent is negative, below the baseline, hence the min. The largest size on the line
            // decides its metrics.
            float ascent = 0, descent = 0, skip = 0;
            bool any = false;
            for (std::size_t k = b; k < e; ++k) {
                ascent = std::max(ascent, font_.Ascent(m[k].size, m[k].bold));
                descent = std::min(descent, font_.Descent(m[k].size, m[k].bold));
                skip = std::max(skip, font_.LineHeight(m[k].size, m[k].bold));
                any = true;
            }
            // A blank line has no characters to measure and takes its height from the base size
            // and the style's weight.
            if (!any) {
                ascent = font_.Ascent(baseSize, settings_.bold);
                descent = font_.Descent(baseSize, settings_.bold);
                skip = font_.LineHeight(baseSize, settings_.bold);
            }
            // With ascent 12, descent -3, line height 16 and spacing 1, the baselines are -12 and
            // -28 and the bottoms -15 and -31. A rect 30 high then keeps only the first line when
            // truncating.
            baseline = li == 0 ? -ascent : baseline - skip * settings_.lineSpacing;
            const float bottom = baseline + descent;
            if (settings_.truncate && -bottom > rect.height + kEps) {
                out.truncated = true;
                out.fits = false;
                break;
            }
            TextLine line;
            line.baseline = baseline;
            line.top = baseline + ascent;
            line.height = ascent - descent;
            lines.push_back(line);
            // Set only for kept lines, so the block is aligned by what is shown and not by what
            // was dropped.
            lowest = bottom;
        }
        if (!settings_.truncate && -lowest > rect.height + kEps) out.fits = false;
        const float blockHeight = -lowest;
        // The factor shares out the free height above the block: 0 puts the block at the top edge
        // and 1 rests its bottom on the lower edge. A block of 40 in a rect of 100 with factor 0.5
        // starts 30 below the top.
        const float top = rect.yMax() - (rect.height - blockHeight) * AnchorAlignmentFromTop(settings_.alignment);
        const float alignX = AnchorAlignmentX(settings_.alignment);

        float minX = 1e30f, maxX = -1e30f;
        for (std::size_t li = 0; li < lines.size(); ++li) {
            TextLine& line = lines[li];
            // Lines are dropped only from the end, so line li still matches range li.
            const auto [b, e] = ranges[li];
            // Pen positions first: the width decides where the line starts.
            std::vector<float> pen(e - b);
            float x = 0, inkEnd = 0;
            for (std::size_t k = b; k < e; ++k) {
                const float plain = advance(k, k);  // without kerning
                // Kerning moves the pen before the character is placed. It is the difference
                // between the advance with and without the previous character: after an advance of
                // 10, a kerning of -1 puts the next pen at 9.
                pen[k - b] = x + (k > b ? advance(k, b) - plain : 0.f);
                x = pen[k - b] + plain;
                // Trailing spaces move the pen but not the ink end, so they do not shift centred
                // or right-aligned lines.
                if (!IsSpace(m[k].rc.c) && m[k].rc.c != U'\r') inkEnd = x;
            }
            line.width = inkEnd;
            // Catches a single character wider than the rect, which the wrapping pass leaves on
            // its line.
            if (settings_.wrap && line.width > rect.width + kEps) out.fits = false;
            line.x = rect.xMin() + (rect.width - line.width) * alignX;
            line.baseline += top;
            line.top += top;
            line.firstGlyph = static_cast<int>(out.glyphs.size());
            minX = std::min(minX, line.x);
            maxX = std::max(maxX, line.x + line.width);
            for (std::size_t k = b; k < e; ++k) {
                const Measured& mc = m[k];
                if (IsSpace(mc.rc.c) || mc.rc.c == U'\r') continue;
                const int index = static_cast<int>(k);
                // The index counts spaces and line feeds too. Glyphs are left out only after
                // wrapping and alignment, so text being typed does not move as more of it appears.
                if (settings_.maxVisibleCharacters >= 0 && index >= settings_.maxVisibleCharacters) continue;
                const GlyphMetrics g = font_.Glyph(mc.rc.c, mc.size, mc.bold);
                TextGlyph glyph;
                glyph.character = font_.Displayable(mc.rc.c, mc.size, mc.bold);
                glyph.index = index;
                glyph.origin = {line.x + pen[k - b], line.baseline};
                glyph.box = Rect(glyph.origin.x + g.minX, glyph.origin.y + g.minY, g.maxX - g.minX, g.maxY - g.minY);
                glyph.advance = g.advance;
                glyph.color = mc.rc.color;
                glyph.fontSize = mc.size;
                glyph.bold = mc.bold;
                glyph.italic = settings_.italic || mc.rc.italic;
                out.glyphs.push_back(glyph);
            }
            line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
        }
        // With no line kept, minX and maxX still hold their huge start values, so the bounds stay
        // at their default.
        if (!lines.empty()) out.bounds = Rect::MinMax(minX, top + lowest, maxX, top);
        out.lines = std::move(lines);
        return out;
    }

private:
    const TextSettings& settings_;
    Font& font_;
    std::vector<Measured> measured_;
};
}  // namespace

TextLayout TextGenerator::Generate(const std::string& text, const TextSettings& settings, const Rect& rect) {
    FontPtr font = settings.font ? settings.font : Font::Default();
    const std::vector<RichChar> chars = RichText::Parse(text, settings.richText, settings.color);
    Layouter layouter(chars, settings, *font);
    TextLayout out;
    if (!settings.bestFit) {
        out = layouter.Run(std::max(1, settings.fontSize), rect);
    } else {
        // The largest size that fits; the smallest when none does.
        int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
        int hi = std::max(lo, std::max(settings.minSize, settings.maxSize));
        int best = lo;
        // Halves the range, taking it that a size that fails rules out the larger ones. From 10 to
        // 40 it tries 25; if that fits it tries 33, and if that fails, 29.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (layouter.Run(mid, rect).fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // The last size tried need not be the best one, so the chosen size is laid out once more.
        out = layouter.Run(best, rect);
    }
    out.font = font;
    return out;
}

float TextGenerator::PreferredWidth(const std::string& text, const TextSettings& settings) {
    TextSettings s = settings;
    // Without wrapping or truncation every line is kept at full length, so the empty rect does not
    // limit the result. A visible count of 0 skips building glyphs, while line widths still cover
    // the whole text. Best fit is off, so the width is that of the set font size.
    s.wrap = false;
    s.truncate = false;
    s.bestFit = false;
    s.alignment = TextAnchor::UpperLeft;
    s.maxVisibleCharacters = 0;
    const TextLayout l = Generate(text, s, Rect(0, 0, 0, 0));
    float w = 0;
    for (const TextLine& line : l.lines) w = std::max(w, line.width);
    return w;
}

float TextGenerator::PreferredHeight(const std::string& text, const TextSettings& settings, float width) {
    TextSettings s = settings;
    s.truncate = false;
    s.bestFit = false;
    s.alignment = TextAnchor::UpperLeft;
    s.maxVisibleCharacters = 0;
    // The zero height is harmless with truncation off, and upper-left alignment needs no free
    // space. The bounds then run from the top of the first line to the bottom of the last.
    const TextLayout l = Generate(text, s, Rect(0, 0, width, 0));
    return l.lines.empty() ? 0.f : l.bounds.height;
}

}  // namespace engine
