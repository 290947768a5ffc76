// UIUpDownAnim: bobs a UI object endlessly back and forth. In relative mode
// the positions are offsets from where the object stands when it is built.
// With `continous` a tween built earlier is reused, so with killOnDisable off
// the bobbing goes on across disabling and enabling without restarting.
#pragma once
#include "engine/core/Math.h"
#include "ui/UIElement.h"

class UIUpDownAnim : public UIElement {
public:
    bool relative = true;
    bool loop = true;
    bool continous = true;
    engine::Vec2 moveTo{0, 0};
    engine::Vec2 moveFrom{0, 0};

    // Raises neither OnStart nor OnComplete; the tween stays the rect's own.
    engine::Tween CreateAnimation() override;
};
