// The parts of a description card are found by kind among the card's own
// active objects, the card first and then its children depth-first. The
// card's place in the scene does not count: the stage builds its clue while
// the top of the screen is still switched off, and a search that asked the
// whole hierarchy would find nothing on a card built there.
#pragma once
#include "engine/core/GameObject.h"

namespace card_parts {

template <class T>
T* FirstActive(const engine::GameObject& card) {
    for (T* found : card.GetComponentsInChildren<T>(true)) {
        bool active = true;
        for (const engine::GameObject* at = found->gameObject(); at && active;
             at = at == &card ? nullptr : at->parentObject())
            active = at->activeSelf();
        if (active) return found;
    }
    return nullptr;
}

}  // namespace card_parts
