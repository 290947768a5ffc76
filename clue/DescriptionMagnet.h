// DescriptionMagnet: the small magnet that pins a description card. Its pin
// waits a quarter second, then fades the magnet in while pressing it down
// from 50 units above and shrinking it from 100 to 50 units square, so that
// it lands just as its card does.
#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

class DescriptionMagnet : public engine::Component {
public:
    static constexpr float kPinDelay = 0.25f;
    static constexpr float kFadeTime = 0.1f;
    static constexpr float kPressTime = 0.3f;

    // The magnet's picture: the first image on this object or below, fetched
    // anew by every PlaceMagnet.
    engine::Ref<engine::Image> magnetImage;

    // The pin sequence; its start values (alpha 0, 50 units up, 100 x 100)
    // are applied at once. It runs only as part of a card's reveal.
    engine::Sequence PlaceMagnet();
};
