// Selectable: the base of the controls (buttons, toggles, sliders, input
// fields). It is interactable only while its own flag is on and every
// enclosing canvas group allows interaction, and tints its target graphic
// by state (normal, hovered, pressed, disabled). A press counts towards a
// click only when the control could take it at the moment it came: a press
// made while it was locked (or before it was shown) never clicks it later.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1.f;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag and the enclosing groups both allow interaction.
    bool IsInteractable() const;

    // The graphic that shows the state: the one set, or the graphic on this object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    Color StateColor() const;
    // Whether the press now ending was taken while interactable; asked once
    // per click (the press is used up).
    bool TakePress();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool pressTaken_ = false;  // the last press came while interactable and no click has used it
    bool hovered_ = false;
    Ref<Graphic> target_;
};

}  // namespace engine
