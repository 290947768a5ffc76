// PlovikKitBanner: the coloured strip behind the advert banner, a full-width
// frame on the bottom edge. It is found as the first root object of the
// active scene that carries this component; without one, Show and Hide do
// nothing.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PlovikKitBanner : public engine::Component {
public:
    static constexpr const char* kObjectName = "[PlovikKitBanner]";

    static PlovikKitBanner* Instance();
    // Shows the frame for a banner of that height (density-independent).
    static void Show(float height);
    static void Hide();

    bool visible() const { return visible_; }
    float frameHeight() const { return frameHeight_; }
    engine::Color color() const { return color_; }

    // "#rrggbb" or "#rrggbbaa" (the hash optional); nothing when it is not a colour.
    static bool ParseHtmlColor(const std::string& text, engine::Color& out);

private:
    bool visible_ = false;
    float frameHeight_ = 0;
    engine::Color color_{1, 1, 1, 1};
};
