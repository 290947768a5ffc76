// BoxCollider: a box of a given size (and centre offset) in its object's local
// space. Bodies don't collide with it; it gives effects and helpers a volume.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider : public Component {
public:
    bool ReceivesHooks() const override { return false; }
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
};

}  // namespace engine
