/*
 * Looks up a parent particle system whenever it is enabled, then on every update copies that
 * system's emission switch to the active state of each direct child.
 */
#include "clue/DisableParticleChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void DisableParticleChild::OnEnable() { particles_ = gameObject()->GetComponentInParent<engine::ParticleSystem>(true); }

void DisableParticleChild::Update() {
    const engine::ParticleSystem* p = particles_.get();
    if (!p) return;
    const bool on = p->emission.enabled;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(on);
}
