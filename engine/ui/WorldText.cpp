#include "engine/ui/WorldText.h"

#include <algorithm>

#include "engine/ui/TextGenerator.h"

namespace engine {

WorldText::WorldText() = default;

void WorldText::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}
void WorldText::SetFont(FontPtr f) {
    if (style_.SetFont(std::move(f))) Changed();
}
void WorldText::SetFontSize(int s) {
    if (style_.SetFontSize(s)) Changed();
}
void WorldText::SetFontStyle(FontStyle s) {
    if (style_.SetFontStyle(s)) Changed();
}
void WorldText::SetBold(bool on) {
    const bool italic = style_.italic();
    SetFontStyle(on ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal));
}
void WorldText::SetAnchor(TextAnchor a) {
    if (style_.SetAlignment(a)) Changed();
}
void WorldText::SetLineSpacing(float s) {
    if (style_.SetLineSpacing(s)) Changed();
}
void WorldText::SetRichText(bool on) {
    if (style_.SetRichText(on)) Changed();
}
void WorldText::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    Changed();
}

const TextLayout& WorldText::layout() const {
    if (!valid_) {
        TextSettings s = style_.Settings(color_);
        s.wrap = false;
        s.truncate = false;
        // A rect of no size at the origin: the anchor alone places the block.
        cache_ = TextGenerator::Generate(text_, s, Rect(0, 0, 0, 0));
        valid_ = true;
    }
    return cache_;
}

Rect WorldText::localBounds() const {
    const Rect b = layout().bounds;
    return {b.x * characterSize_, b.y * characterSize_, b.width * characterSize_, b.height * characterSize_};
}

}  // namespace engine
