// The start-up scene: shows the loading bar, loads the game scene in the
// background and switches over once the publisher SDK and its consent allow.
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
