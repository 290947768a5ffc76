#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() : font_(Font::Default()) { Graphic::SetColor(Color(0.196f, 0.196f, 0.196f, 1.f)); }

void Text::Changed() {
    cacheValid_ = false;
    preferredWidth_ = preferredHeight_ = -1;
    Touch();
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}

void Text::SetFont(FontPtr f) {
    font_ = f ? std::move(f) : Font::Default();
    Changed();
}

void Text::SetFontSize(int s) {
    s = std::clamp(s, 0, 512);
    if (s == fontSize_) return;
    fontSize_ = s;
    Changed();
}

void Text::SetFontStyle(FontStyle s) { fontStyle_ = s; Changed(); }
void Text::SetLineSpacing(float s) { lineSpacing_ = s; Changed(); }
void Text::SetSupportRichText(bool on) { richText_ = on; Changed(); }
void Text::SetAlignment(TextAnchor a) { alignment_ = a; Changed(); }
void Text::SetHorizontalOverflow(HorizontalWrapMode m) { hOverflow_ = m; Changed(); }
void Text::SetVerticalOverflow(VerticalWrapMode m) { vOverflow_ = m; Changed(); }
void Text::SetResizeTextForBestFit(bool on) { bestFit_ = on; Changed(); }
void Text::SetResizeTextMinSize(int s) { minSize_ = std::clamp(s, 0, 512); Changed(); }
void Text::SetResizeTextMaxSize(int s) { maxSize_ = std::clamp(s, 0, 512); Changed(); }

void Text::SetMaxVisibleCharacters(int n) {
    if (n < 0) n = -1;
    if (n == maxVisible_) return;
    maxVisible_ = n;
    Changed();
}

void Text::SetColor(const Color& c) {
    if (c == color()) return;
    Graphic::SetColor(c);
    cacheValid_ = false;  // glyph colours come from it
}

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    s.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.alignment = alignment_;
    s.wrap = hOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = vOverflow_ == VerticalWrapMode::Truncate;
    s.bestFit = bestFit_;
    s.minSize = minSize_;
    s.maxSize = maxSize_;
    s.color = color();
    s.maxVisibleCharacters = maxVisible_;
    return s;
}

const TextLayout& Text::layout() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    if (!cacheValid_ || !(r == cacheRect_)) {
        cache_ = TextGenerator::Generate(text_, settings(), r);
        cacheRect_ = r;
        cacheValid_ = true;
    }
    return cache_;
}

int Text::visibleCharacterCount() const {
    const int total = characterCount();
    return maxVisible_ < 0 ? total : std::min(total, maxVisible_);
}

float Text::preferredWidth() const {
    if (preferredWidth_ < 0) preferredWidth_ = TextGenerator::PreferredWidth(text_, settings());
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.f;
    if (preferredHeight_ < 0 || width != preferredHeightWidth_) {
        preferredHeight_ = TextGenerator::PreferredHeight(text_, settings(), width);
        preferredHeightWidth_ = width;
    }
    return preferredHeight_;
}

}  // namespace engine
