#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
