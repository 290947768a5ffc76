// The game scene "__Gameplay": the resources registry (kept from the first
// load), and, until the level driver takes its place, a level stand that
// loads the saved game, shows the level number and saves when the
// application is paused.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace scenes
