// Toggle: an on/off control. A tap flips it and tells the listeners; code
// can set it silently. The checkmark graphic shows while it is on.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    EventList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and tells the listeners (only when it changes).
    void SetIsOn(bool on);
    // Changes the state without telling anyone.
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override { ShowState(); }

private:
    void Set(bool on, bool notify);
    void ShowState();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
