// The game's scenes: registers every scene builder with the engine.
#pragma once

namespace scenes {

inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kGameplayScene = "__Gameplay";

// Registers the scenes in build order (the start-up scene is index 0, the
// game scene index 1, the drawing editor index 2).
void RegisterAll();

}  // namespace scenes
