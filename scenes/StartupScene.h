// The start-up scene: shows the loading bar, loads the game scene in the
// background and switches over once the publisher SDK and its consent allow.
#pragma once

#include "scenes/SceneKit.h"  // MakeLabel, for the plain screens

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

void BuildStartupScene(engine::Scene& scene);

}  // namespace scenes
