// Button: runs its click listeners when a press and release land on it
// while it is interactable (its groups included), the press included.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventList<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // The same as a tap, for code and keys.
    void Click();
};

}  // namespace engine
