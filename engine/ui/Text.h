// Text: a label in its rect: content with optional rich-text markup, a font
// from assets/fonts and a size (or the largest size between a minimum and a
// maximum that fits, with best fit), alignment, colour, line spacing, wrap
// and truncation, and a count of visible characters for typing effects.
// The layout is measured with the real font and cached until something
// changes.
#pragma once
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };
    using FontStyle = engine::FontStyle;

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string t);

    const TextStyle& style() const { return style_; }
    const FontPtr& font() const { return style_.font(); }
    void SetFont(FontPtr f);
    int fontSize() const { return style_.fontSize(); }
    void SetFontSize(int s);
    FontStyle fontStyle() const { return style_.fontStyle(); }
    void SetFontStyle(FontStyle s);
    float lineSpacing() const { return style_.lineSpacing(); }
    void SetLineSpacing(float s);
    bool supportRichText() const { return style_.richText(); }
    void SetSupportRichText(bool on);
    TextAnchor alignment() const { return style_.alignment(); }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int s);
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int s);
    // Typing: only the first n shown characters are drawn (-1: all).
    int maxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int n);

    void SetColor(const Color& c) override;

    // Shown characters of the whole text (markup excluded).
    int characterCount() const { return layout().characterCount; }
    // How many of them are drawn now.
    int visibleCharacterCount() const;
    // The layout in the rect as it is now.
    const TextLayout& layout() const;
    // The size best fit chose (the font size without best fit).
    int appliedFontSize() const { return layout().fontSize; }
    TextSettings settings() const;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Glyph quads are drawn by the renderer from layout(); the mesh is empty.
    void PopulateMesh(UIMesh& mesh) const override { mesh.Clear(); }

private:
    // measures: the change can alter the preferred sizes.
    void Changed(bool measures = true);

    std::string text_;
    TextStyle style_{14, TextAnchor::UpperLeft};
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    int maxVisible_ = -1;

    mutable TextLayout cache_;
    mutable bool cacheValid_ = false;
    mutable Rect cacheRect_;
    // Layouts ask for preferred sizes several times a frame.
    mutable float preferredWidth_ = -1;
    mutable float preferredHeight_ = -1;
    mutable float preferredHeightWidth_ = -1;
};

}  // namespace engine
