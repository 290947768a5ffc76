// SphereCollider: gives a Rigidbody on the same object a round size, so it
// rests on floors instead of sinking to its centre.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class SphereCollider : public Component {
public:
    bool ReceivesHooks() const override { return false; }
    float radius = 0.5f;
};

}  // namespace engine
