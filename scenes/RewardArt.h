// The small pictures of the rewards and the level's progress display, drawn
// once at start-up into textures: a bulb disc, the coin, the key, the crown,
// the suitcase and a sparkle. White shapes are tinted by their image colour;
// the coin, key, crown and suitcase carry their own colours.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace scenes::art {

const engine::SpritePtr& Disc();
const engine::SpritePtr& Coin();
const engine::SpritePtr& Key();
const engine::SpritePtr& Crown();
const engine::SpritePtr& Suitcase();
const engine::SpritePtr& Sparkle();
// A white rounded rectangle, nine-sliced.
const engine::SpritePtr& Panel();

// An image of `sprite` that takes no taps, `size` canvas units, centred at
// `position` from its parent's centre.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color = {1, 1, 1, 1});

}  // namespace scenes::art
