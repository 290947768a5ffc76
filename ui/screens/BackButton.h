// BackButton: puts a back action on the back key's stack while its object is
// enabled. The action is what the scene bound to `action`, or, when nothing
// is bound there, a press of `buttonToCall`, so the back key does what
// tapping that close, back or cancel button does. With `autofinish` the
// action leaves the stack after it pressed the button once, until the
// element is enabled again.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class BackButton : public engine::Component {
public:
    engine::Ref<engine::Button> buttonToCall;
    bool autofinish = true;
    engine::EventList<> action;

    // Takes this element's action off the stack when `pop` is set.
    void Finish(bool pop);
    // The listener of an element that has neither scene listeners nor a button.
    void DefaultAction() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PressButton();
};
