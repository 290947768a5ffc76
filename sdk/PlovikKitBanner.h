// PlovikKitBanner: the coloured strip behind the advert banner, a full-width
// frame on the bottom edge. It is found as the first root object of the
// active scene that carries this component, and draws with the first image
// among its children; without such an object, Show and Hide do nothing.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

class PlovikKitBanner : public engine::Component {
public:
    static constexpr const char* kObjectName = "[PlovikKitBanner]";

    static PlovikKitBanner* Instance();
    // Shows the frame for a banner of that height (density-independent).
    static void Show(float height);
    static void Hide();

    bool visible() const { return visible_; }
    engine::Image* image() const { return image_; }
    float frameHeight() const { return frameHeight_; }
    engine::Color color() const { return color_; }

    // "#rrggbb" or "#rrggbbaa" (the hash optional); nothing when it is not a colour.
    static bool ParseHtmlColor(const std::string& text, engine::Color& out);

private:
    void Apply();
    engine::Image* image_ = nullptr;
    bool visible_ = false;
    float frameHeight_ = 0;
    engine::Color color_{1, 1, 1, 1};
};
