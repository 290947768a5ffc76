// The studio of the game scene: the perspective main camera, lights, floor and
// back wall, the tile board the host walks along, the host and the two
// contestants on their stands in the side colours with 3D scores and the
// leader's crown, and the confetti of a won level. All of it on the Default
// layer, drawn by the main camera.
#pragma once

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class Stage;

namespace scenes {

struct Studio {
    Stage* stage = nullptr;
    engine::Camera* camera = nullptr;  // the main camera
};

// Registers the people's templates (once) and builds the studio set. The
// main camera is framed on the set; without one a main camera is made.
Studio BuildStudio(engine::Camera* camera = nullptr);

}  // namespace scenes
