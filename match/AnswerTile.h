// AnswerTile: one tile of the answer row. A tile stands turned away (180
// degrees about its up axis) until the host turns it; its letter is drawn only
// while the tile's front faces the viewer, so a turned-away tile shows its
// blank back and never a mirrored letter.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

class AnswerTile : public engine::Component {
public:
    // Set by the template: the letter (an interface text or any graphic), and
    // the body behind it, hidden on a space.
    engine::Ref<engine::Graphic> letter;
    engine::Ref<engine::GameObject> body;

    // Whether the tile's front faces the viewer (who looks along +z).
    bool FacesViewer() const;

    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};
