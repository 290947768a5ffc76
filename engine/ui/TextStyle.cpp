/*
 * Stores the shared look of a text and reports real changes. Each setter brings its value into
 * range and passes it to Assign, whose result tells the caller whether to lay out again.
 */
#include "engine/ui/TextStyle.h"

#include <algorithm>

namespace engine {
namespace {
template <class T>
bool Assign(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

TextStyle::TextStyle(int fontSize, TextAnchor alignment)
    : font_(Font::Default()), fontSize_(ClampSize(fontSize)), alignment_(alignment) {}

int TextStyle::ClampSize(int s) { return std::clamp(s, kMinFontSize, kMaxFontSize); }

// Null is replaced before the comparison, so the default font is what gets compared and stored.
bool TextStyle::SetFont(FontPtr f) { return Assign(font_, f ? std::move(f) : Font::Default()); }
// Clamped before comparing: with 512 stored, a request for 600 reports no change.
bool TextStyle::SetFontSize(int s) { return Assign(fontSize_, ClampSize(s)); }
bool TextStyle::SetFontStyle(FontStyle s) { return Assign(fontStyle_, s); }
bool TextStyle::SetLineSpacing(float s) { return Assign(lineSpacing_, s); }
bool TextStyle::SetRichText(bool on) { return Assign(richText_, on); }
bool TextStyle::SetAlignment(TextAnchor a) { return Assign(alignment_, a); }

TextSettings TextStyle::Settings(const Color& color) const {
    // Wrapping, truncation, best fit and the visible count keep their defaults for the caller to
    // set.
    TextSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.bold = bold();
    s.italic = italic();
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.alignment = alignment_;
    s.color = color;
    return s;
}

}  // namespace engine
