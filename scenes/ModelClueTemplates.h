// Templates of the two model clues built in code: the breaker clue
// ("Clue_Breaker", with its dust burst "Breaker_Dust") and the paintball clue
// ("Clue_Paintball", with its splat projector "Paintball_Projector"). Each
// clue card shows a little 3D set of its own (clue/ModelView.h) drawn into a
// picture on the card. The content comes from tools/models/make_models.py.
#pragma once

namespace scenes {

inline constexpr const char* kBreakerCubeLayout = "models/breaker_cube.json";
inline constexpr const char* kPickaxeController = "models/pickaxe.animator.json";

void RegisterModelClueTemplates();

}  // namespace scenes
