#include "clue/ModelView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

Vec3 ModelView::NextPlace() {
    // Each set gets its own spot, so an old set that lingers until its frame
    // ends is never in view of the new one.
    static int count = 0;
    count = (count + 1) % 1000;
    return {5000.f + 50.f * static_cast<float>(count), -5000.f, 0.f};
}

void ModelView::LateUpdate() {
    Component* clue = owner.get();
    if (!clue) {
        GameObject::Destroy(gameObject());
        return;
    }
    if (Camera* c = camera.get()) {
        const bool shown = clue->isActiveAndEnabled();
        if (c->enabled() != shown) c->SetEnabled(shown);
    }
}
