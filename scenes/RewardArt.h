// The small pictures of the rewards and the level's progress display, drawn
// once at start-up into textures: a bulb disc, the coin, the key, the crown,
// the suitcase and a sparkle. White shapes are tinted by their image colour;
// the coin, key, crown and suitcase carry their own colours.
#pragma once
#include "engine/ui/Sprite.h"

namespace scenes::art {

const engine::SpritePtr& Disc();
const engine::SpritePtr& Coin();
const engine::SpritePtr& Key();
const engine::SpritePtr& Crown();
const engine::SpritePtr& Suitcase();
const engine::SpritePtr& Sparkle();
// A white rounded rectangle, nine-sliced.
const engine::SpritePtr& Panel();

}  // namespace scenes::art
