// Floor2D: a level floor at its object's world height that 2D bodies land on
// from above; `halfWidth` 0 makes it endless, else it spans that far either
// side of the object. Bounciness 0 lands dead, 1 bounces back fully.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Floor2D : public Component {
public:
    float bounciness = 0.f;
    float friction = 0.4f;
    float halfWidth = 0.f;

    float height() const;
    bool Spans(float x) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
