/*
 * Start picks the first child to show and Update moves on from there, both through currentIndex
 * and ShowChild. The children are counted afresh at each switch, so they may be added or removed
 * meanwhile.
 */
#include "ui/ChildToggle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ChildToggle::ShowChild(int i) {
    engine::Transform* t = transform();
    for (int c = 0; c < t->childCount(); ++c) t->GetChild(c)->gameObject()->SetActive(c == i);
}

void ChildToggle::Start() {
    const int count = transform()->childCount();
    if (!everyOtherOffset || count == 0) return;
    // The modulus keeps the index in range: with 3 children, sibling index 4 starts at child 1.
    currentIndex = transform()->GetSiblingIndex() % count;
    ShowChild(currentIndex);
}

void ChildToggle::Update() {
    timer += engine::Time::unscaledDeltaTime();
    if (timer < delay) return;
    // Keep the remainder, and switch once however long the frame was.
    timer = std::fmod(timer, delay);
    const int count = transform()->childCount();
    // Without children the modulus below would divide by zero.
    if (count == 0) return;
    currentIndex = (currentIndex + 1) % count;
    ShowChild(currentIndex);
}
