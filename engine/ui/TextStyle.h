// TextStyle: how a text looks, shared by interface texts (Text) and texts in
// the 3D scene (WorldText): font, size, style, line spacing, rich text,
// alignment. Each setter keeps the value in its range and says whether it
// changed, so both kinds lay out again only when needed.
#pragma once
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UITypes.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class TextStyle {
public:
    static constexpr int kMinFontSize = 1;
    static constexpr int kMaxFontSize = 512;

    explicit TextStyle(int fontSize = 14, TextAnchor alignment = TextAnchor::UpperLeft);

    const FontPtr& font() const { return font_; }
    bool SetFont(FontPtr f);  // null: the default font
    int fontSize() const { return fontSize_; }
    bool SetFontSize(int s);
    FontStyle fontStyle() const { return fontStyle_; }
    bool SetFontStyle(FontStyle s);
    bool bold() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }
    bool italic() const { return fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic; }
    float lineSpacing() const { return lineSpacing_; }
    bool SetLineSpacing(float s);
    bool richText() const { return richText_; }
    bool SetRichText(bool on);
    TextAnchor alignment() const { return alignment_; }
    bool SetAlignment(TextAnchor a);

    // A font size kept in range (for best-fit limits too).
    static int ClampSize(int s);
    // The generator's settings for this style, in a colour.
    TextSettings Settings(const Color& color) const;

private:
    FontPtr font_;
    int fontSize_;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.f;
    bool richText_ = true;
    TextAnchor alignment_;
};

}  // namespace engine
