/*
 * Keeps the pointer state of a control and turns it into a tint. Pointer events just set flags;
 * LateUpdate applies the resulting color each frame, so a change in an enclosing group shows
 * without any notice to the control.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) { target_ = g; }

// A press on a locked control clears pressTaken_ too, so an older unused press can't count for it.
void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
    pressTaken_ = pressed_;
}

bool Selectable::TakePress() {
    const bool taken = pressTaken_;
    pressTaken_ = false;
    return taken;
}
// Leaves pressTaken_ set, so TakePress can still answer after the release.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

Color Selectable::StateColor() const {
    // The order sets the priority: disabled beats pressed, and pressed beats hovered.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_        ? colors.pressedColor
              : hovered_        ? colors.highlightedColor
                                : colors.normalColor;
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::LateUpdate() {
    if (transition != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic()) g->SetTint(StateColor());
}

void Selectable::OnDisable() {
    // Forgets the pointer, so the control doesn't come back pressed or hovered.
    pressed_ = hovered_ = pressTaken_ = false;
    if (Graphic* g = targetGraphic(); g && transition == Transition::ColorTint) g->SetTint(Color::White());
}

}  // namespace engine
