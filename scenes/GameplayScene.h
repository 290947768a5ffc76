// The game scene "__Gameplay", loaded again for every level: the resources
// registry (kept from the first load), the studio with its people, the
// interface (backdrop, menu, in-level display, stage, progress display and
// every panel) and the level driver that runs it.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace scenes
