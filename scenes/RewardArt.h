// The small pictures of the rewards and the level's progress display, drawn
// once at start-up into textures: the coin, the key, the crown,
// the suitcase and a sparkle (tinted by its image colour); the plain rounded
// shapes are the interface's own (GameplayUI.h).
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace scenes::art {

const engine::SpritePtr& Coin();
const engine::SpritePtr& Key();
const engine::SpritePtr& Crown();
const engine::SpritePtr& Suitcase();
const engine::SpritePtr& Sparkle();
// An image of `sprite` that takes no taps, `size` canvas units, centred at
// `position` from its parent's centre.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color = {1, 1, 1, 1});

}  // namespace scenes::art
