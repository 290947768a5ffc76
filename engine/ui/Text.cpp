/*
 * Passes the look and content of a label on to TextGenerator and keeps the results until they go
 * stale. Most setters end in Changed(), which drops the cached layout and both preferred sizes,
 * and nothing is measured again until a getter asks. layout(), preferredWidth() and
 * preferredHeight() then call the generator with the TextSettings built by settings(). The caches
 * are mutable, so these const getters can fill them.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Calls the base setter directly, since nothing is cached yet that Text::SetColor would have to
// drop.
Text::Text() { Graphic::SetColor(Color(0.196f, 0.196f, 0.196f, 1.f)); }

// The caches are cleared before the rebuild is requested, so a layout that reads the preferred
// sizes afterwards measures the new state. -1 stands for "not measured", which no real size can
// be.
void Text::Changed(bool measures) {
    cacheValid_ = false;
    preferredWidth_ = preferredHeight_ = -1;
    Touch();
    // Its preferred size may be different now: the layout that reads it runs again.
    if (measures) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}

void Text::SetFont(FontPtr f) {
    // The style setter says whether the stored value changed. Setting the same font again
    // therefore keeps the caches and asks for no rebuild.
    if (style_.SetFont(std::move(f))) Changed();
}
void Text::SetFontSize(int s) {
    if (style_.SetFontSize(s)) Changed();
}

void Text::SetFontStyle(FontStyle s) {
    if (style_.SetFontStyle(s)) Changed();
}
void Text::SetLineSpacing(float s) {
    if (style_.SetLineSpacing(s)) Changed();
}
void Text::SetSupportRichText(bool on) {
    if (style_.SetRichText(on)) Changed();
}
void Text::SetAlignment(TextAnchor a) {
    if (style_.SetAlignment(a)) Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    hOverflow_ = m;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    vOverflow_ = m;
    Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
    bestFit_ = on;
    Changed();
}
void Text::SetResizeTextMinSize(int s) {
    // The limits are clamped one by one and not against each other. A minimum of 50 with a maximum
    // of 40 is stored as given, and Generate puts the pair in order.
    minSize_ = TextStyle::ClampSize(s);
    Changed();
}
void Text::SetResizeTextMaxSize(int s) {
    maxSize_ = TextStyle::ClampSize(s);
    Changed();
}

void Text::SetMaxVisibleCharacters(int n) {
    // All negative counts become -1, so going from -1 to -5 is seen as no change.
    if (n < 0) n = -1;
    if (n == maxVisible_) return;
    maxVisible_ = n;
    Changed(false);  // typing: the preferred sizes count every character
}

// Colour has no effect on measurement, so the preferred sizes stay valid and no layout rebuild is
// asked for.
void Text::SetColor(const Color& c) {
    if (c == color()) return;
    Graphic::SetColor(c);
    cacheValid_ = false;  // glyph colours come from it
}

// The style fills in its share first, then the fields that only this element has are set over the
// defaults.
TextSettings Text::settings() const {
    TextSettings s = style_.Settings(color());
    s.wrap = hOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = vOverflow_ == VerticalWrapMode::Truncate;
    s.bestFit = bestFit_;
    s.minSize = minSize_;
    s.maxSize = maxSize_;
    s.maxVisibleCharacters = maxVisible_;
    return s;
}

const TextLayout& Text::layout() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // The rect can change without a setter of this class being called, so it is compared on each
    // call. The returned reference points at the cache, and its content is replaced when a later
    // call lays out again.
    if (!cacheValid_ || !(r == cacheRect_)) {
        cache_ = TextGenerator::Generate(text_, settings(), r);
        cacheRect_ = r;
        cacheValid_ = true;
    }
    return cache_;
}

int Text::visibleCharacterCount() const {
    const int total = characterCount();
    // With 12 characters, a limit of 5 gives 5 and a limit of 20 gives 12.
    return maxVisible_ < 0 ? total : std::min(total, maxVisible_);
}

float Text::preferredWidth() const {
    if (preferredWidth_ < 0) preferredWidth_ = TextGenerator::PreferredWidth(text_, settings());
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.f;
    // Wrapping makes the height depend on the width, so the width it was measured at is kept
    // beside it. A change of the rect's width alone causes a new measurement.
    if (preferredHeight_ < 0 || width != preferredHeightWidth_) {
        preferredHeight_ = TextGenerator::PreferredHeight(text_, settings(), width);
        preferredHeightWidth_ = width;
    }
    return preferredHeight_;
}

}  // namespace engine
