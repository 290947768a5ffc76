// BoxCollider2D: gives a Rigidbody2D on the same object a box size (scaled
// by the object's scale), so it lands on floors by its edge.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    bool ReceivesHooks() const override { return false; }
    Vec2 size{1, 1};
};

}  // namespace engine
