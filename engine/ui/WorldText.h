// WorldText: text standing in the 3D scene (the letters on the answer tiles,
// the scores on the stands), outside any canvas. It is laid out with the same
// generator as interface text, in font pixels around the object's origin,
// and scaled to local units by characterSize.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITypes.h"

namespace engine {

class WorldText : public Component {
public:
    WorldText();

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    const FontPtr& font() const { return font_; }
    void SetFont(FontPtr f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    bool bold() const { return bold_; }
    void SetBold(bool on);
    // Where the origin sits on the text block (centred: the middle).
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    // Local units per font pixel.
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float s) { characterSize_ = s; }

    // In font pixels around the origin; multiply by characterSize.
    const TextLayout& layout() const;
    // The text block in local units.
    Rect localBounds() const;

private:
    void Changed() { valid_ = false; }

    std::string text_;
    FontPtr font_;
    int fontSize_ = 64;
    bool bold_ = false;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    float lineSpacing_ = 1.f;
    bool richText_ = true;
    Color color_ = Color::White();
    float characterSize_ = 0.01f;
    mutable TextLayout cache_;
    mutable bool valid_ = false;
};

}  // namespace engine
