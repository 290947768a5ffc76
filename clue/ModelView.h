// ModelView: the little 3D set of a model clue (breaker, paintball). The set
// stands far from the studio in a place of its own, and its camera draws it
// into a render texture that the clue card shows as a picture, so the 3D
// model takes the card's place in the interface's drawing order (a panel
// opened over the clue covers it like any other card). The set lives as
// long as the clue that owns it: it removes itself once the clue is gone and
// stops drawing while the clue is hidden.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class ModelView : public engine::Component {
public:
    engine::Ref<engine::Component> owner;
    engine::Ref<engine::Camera> camera;

    // A fresh place for a new set, well beyond the studio camera's reach.
    static engine::Vec3 NextPlace();

    void LateUpdate() override;
};
