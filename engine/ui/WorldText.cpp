/*
 * Keeps a text's content and style, and lays it out only when asked. Setters call Changed only
 * when a value really differs, and layout() regenerates the cached block while valid_ is false.
 * Enabled objects are also listed in a shared registry, which Active() filters for whoever needs
 * them all.
 */
#include "engine/ui/WorldText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// A local static is built on first use, so it is ready however early an object is enabled.
std::vector<Ref<WorldText>>& Registry() {
    static std::vector<Ref<WorldText>> list;
    return list;
}
}  // namespace

std::vector<WorldText*> WorldText::Active() {
    std::vector<WorldText*> out;
    for (const Ref<WorldText>& w : Registry())
        if (w && w->isActiveAndEnabled()) out.push_back(w.get());
    return out;
}

void WorldText::ClearRegistry() { Registry().clear(); }

void WorldText::OnEnable() {
    UISystem::Install();  // forgets the registry on an engine reset
    auto& list = Registry();
    // An object already listed is not added twice, so Active() returns it once.
    for (const Ref<WorldText>& w : list)
        if (w.get() == this) return;
    list.emplace_back(this);
}

void WorldText::OnDisable() {
    auto& list = Registry();
    // Also sweeps out references whose object is gone.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<WorldText>& w) { return !w || w.get() == this; }),
               list.end());
}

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
// Changes only the bold half of the style: Italic turns into BoldAndItalic and back.
void WorldText::SetBold(bool on) {
    const bool italic = style_.italic();
    SetFontStyle(on ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                    : (italic ? FontStyle::Italic : FontStyle::Normal));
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
        // The colour goes into the layout settings, which is why SetColor invalidates the cache
        // too.
        TextSettings s = style_.Settings(color_);
        // The rect below has no width or height, so there is nothing to wrap or cut to.
        s.wrap = false;
        s.truncate = false;
        // A rect of no size at the origin: the anchor alone places the block.
        cache_ = TextGenerator::Generate(text_, s, Rect(0, 0, 0, 0));
        valid_ = true;
    }
    return cache_;
}

// The character size is applied here and not in the cached layout: at 0.1, bounds of width 100 and
// height 20 become 10 by 2.
Rect WorldText::localBounds() const {
    const Rect b = layout().bounds;
    return {b.x * characterSize_, b.y * characterSize_, b.width * characterSize_, b.height * characterSize_};
}

}  // namespace engine
