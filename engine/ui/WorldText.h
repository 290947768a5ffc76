// WorldText: text standing in the 3D scene (the letters on the answer tiles,
// the scores on the stands), outside any canvas. It is laid out with the same
// generator as interface text, in font pixels around the object's origin,
// and scaled to local units by characterSize. Cameras that draw its layer
// draw it from the glyph atlas in the local x-y plane, facing -z,
// depth-tested with the scene's transparent things.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UITypes.h"

namespace engine {

class WorldText : public Component {
public:
    WorldText();

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    const TextStyle& style() const { return style_; }
    const FontPtr& font() const { return style_.font(); }
    void SetFont(FontPtr f);
    int fontSize() const { return style_.fontSize(); }
    void SetFontSize(int s);
    FontStyle fontStyle() const { return style_.fontStyle(); }
    void SetFontStyle(FontStyle s);
    bool bold() const { return style_.bold(); }
    void SetBold(bool on);
    // Where the origin sits on the text block (centred: the middle).
    TextAnchor anchor() const { return style_.alignment(); }
    void SetAnchor(TextAnchor a);
    float lineSpacing() const { return style_.lineSpacing(); }
    void SetLineSpacing(float s);
    bool richText() const { return style_.richText(); }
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

    // The enabled world texts, for the renderer.
    static std::vector<WorldText*> Active();
    static void ClearRegistry();
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed() { valid_ = false; }

    std::string text_;
    TextStyle style_{64, TextAnchor::MiddleCenter};
    Color color_ = Color::White();
    float characterSize_ = 0.01f;
    mutable TextLayout cache_;
    mutable bool valid_ = false;
};

}  // namespace engine
