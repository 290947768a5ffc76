// SpriteRenderer: draws a sprite in the scene (markers, flat props), tinted by
// a colour and optionally mirrored, at the sprite's size in world units.
#pragma once
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle around its pivot; empty without a sprite.
    Bounds localBounds() const override;
};

}  // namespace engine
