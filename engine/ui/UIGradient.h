// UIGradient: colours the graphic on its object along a gradient, from the
// bottom up (vertical) or left to right (horizontal), multiplying the
// vertex colours. A plain quad is cut at the gradient's keys so that every
// key shows.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

class UIGradient : public Component, public IMeshModifier {
public:
    enum class Direction { Vertical, Horizontal };

    const Gradient& gradient() const { return gradient_; }
    void SetGradient(const Gradient& g) {
        gradient_ = g;
        ++version_;
    }
    Direction direction = Direction::Vertical;

    // The colour at a normalised point of the rect.
    Color ColorAt(const Vec2& normalized) const;
    void ModifyMesh(UIMesh& mesh, const Rect& rect) const override;
    unsigned version() const { return version_; }

private:
    Gradient gradient_;
    unsigned version_ = 0;
};

}  // namespace engine
