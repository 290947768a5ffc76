// The start-up scene: starts the publisher SDK, shows the loading bar and
// loads the game scene in the background.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

void BuildStartupScene(engine::Scene& scene);

// A white, centred label of the plain screens (loading and game stand-in).
engine::Text* MakeLabel(const char* name, engine::Transform* parent, const char* text, int size, engine::Vec2 position);

}  // namespace scenes
