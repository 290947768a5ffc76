// The debug tools of the game scene: the debug controller with its key
// actions, the debug button and the debug menu, on a canvas of their own
// above every screen. The button shows only when debugging is enabled (the
// remote debug_enabled switch or the --debug option).
#pragma once

namespace engine {
class GameObject;
}

class Debugger;

namespace scenes {

struct DebugToolsOptions {
    // The frame-rate counter the menu's "FPS Counter" row shows and hides; none yet.
    engine::GameObject* fpsCounter = nullptr;
};

Debugger* BuildDebugTools(const DebugToolsOptions& options = {});

}  // namespace scenes
