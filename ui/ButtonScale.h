// ButtonScale: shrinks a button (or a chosen part of it) while a finger
// presses it and sounds the press and the release. The release sound plays
// even on a button that cannot be pressed, as the tap was still heard.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ButtonScale : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vec3 restScale{0, 0, 0};                 // taken at each press
    engine::Ref<engine::GameObject> content_sprite;  // none: the button itself
    float scaleTo = 0.9f;

    virtual void ScaleBack();
    virtual void ScaleDown();
    engine::GameObject* GetScaleTarget() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
