/*
 * Builds the anchors an accessory can hang from and moves its visual between them by changing its
 * parent.
 */
#include "core/Accessory.h"

#include "engine/core/GameObject.h"

namespace {
engine::Transform* Anchor(const char* name, engine::Transform* parent) {
    auto* anchor = engine::GameObject::Create(name, parent)->transform();
    anchor->SetLocalPosition({0, 0, 0});
    anchor->SetLocalRotation({1, 0, 0, 0});
    anchor->SetLocalScale({1, 1, 1});
    return anchor;
}
}  // namespace

void Accessory::Prepare() {
    // Once the anchors exist the root has more than one child, so a second call changes nothing.
    if (transform()->childCount() != 1) return;
    anchors[0] = Anchor("Standart", transform());
    if (visual) visual->SetParent(anchors[0].get(), true);
    anchors[1] = Anchor("Customize", transform());
    anchors[2] = Anchor("Unlock", transform());
}

void Accessory::Setup(int slot) {
    // Also does nothing while the chosen anchor has not been made.
    if (slot < 0 || slot >= static_cast<int>(anchors.size()) || !visual || !anchors[slot]) return;
    visual->SetParent(anchors[slot].get(), false);
}
