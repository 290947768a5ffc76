// DisableParticleChild: keeps the children of a particle effect active only
// while the effect emits.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class DisableParticleChild : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particles_;
};

// NormalGizmos: an authoring marker for the editor; it draws nothing in the game.
class NormalGizmos : public engine::Component {
public:
    bool ReceivesHooks() const override { return false; }
};
