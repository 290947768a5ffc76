// UIBlinker: makes an image blink between two colours with a beep at every
// change (the turn-timer bars when time runs short), and puts the image's own
// colour back whenever the blink ends.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

class UIBlinker : public engine::Component {
public:
    engine::Color initial{1, 1, 1, 1};
    engine::Color to{1, 0, 0, 1};
    float time = 0.5f;  // one change of colour, seconds
    engine::Ease easing = engine::Ease::InOutSine;
    engine::Color savedColor{0, 0, 0, 0};  // the image's colour found on first use

    // The image of this object, found (and its colour saved) on first use.
    engine::Image* Img();
    // Restarts the blink: a running one puts the saved colour back first.
    void Blink();
    void Stop();
    bool IsActive();

private:
    void RestoreColor();
    engine::Ref<engine::Image> image_;
};
