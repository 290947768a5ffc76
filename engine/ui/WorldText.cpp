#include "engine/ui/WorldText.h"

#include <algorithm>

#include "engine/ui/TextGenerator.h"

namespace engine {

WorldText::WorldText() : font_(Font::Default()) {}

void WorldText::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}
void WorldText::SetFont(FontPtr f) {
    font_ = f ? std::move(f) : Font::Default();
    Changed();
}
void WorldText::SetFontSize(int s) {
    fontSize_ = std::clamp(s, 1, 512);
    Changed();
}
void WorldText::SetBold(bool on) { bold_ = on; Changed(); }
void WorldText::SetAnchor(TextAnchor a) { anchor_ = a; Changed(); }
void WorldText::SetLineSpacing(float s) { lineSpacing_ = s; Changed(); }
void WorldText::SetRichText(bool on) { richText_ = on; Changed(); }
void WorldText::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    Changed();
}

const TextLayout& WorldText::layout() const {
    if (!valid_) {
        TextSettings s;
        s.font = font_;
        s.fontSize = fontSize_;
        s.bold = bold_;
        s.lineSpacing = lineSpacing_;
        s.richText = richText_;
        s.alignment = anchor_;
        s.wrap = false;
        s.truncate = false;
        s.color = color_;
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
