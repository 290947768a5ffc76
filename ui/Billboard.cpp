/*
 * Turns the object towards the main camera late in each frame; the camera is taken once at Start,
 * and without one the object keeps its rotation.
 */
#include "ui/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Billboard::Start() {
    mainCamera_ = engine::Camera::main();
    referenceUp_ = engine::math::Up();
}

void Billboard::LateUpdate() {
    const engine::Camera* camera = mainCamera_.get();
    if (!camera) return;
    engine::Transform* t = transform();
    const engine::Vec3 eye = camera->transform()->position();
    // Flipped, the forward axis points away from the camera instead of at it.
    if (flipped)
        t->SetRotation(engine::math::LookRotation(t->position() - eye, engine::math::Up()));
    else
        t->LookAt(eye, referenceUp_);
}
