/*
 * Switches the two pairs of objects in opposite directions; an unset reference is skipped.
 */
#include "match/UIGenderButton.h"

#include "engine/core/GameObject.h"

void UIGenderButton::SetActive(bool active) {
    for (auto* on : {activeIcon.get(), activeCheckbox.get()})
        if (on) on->SetActive(active);
    for (auto* off : {inactiveIcon.get(), inactiveCheckbox.get()})
        if (off) off->SetActive(!active);
}
