// UISystem: plugs the interface into the frame: in the Input phase it sizes
// the canvases, runs their layout and handles the pointer events; in the
// Render phase it brings canvases and layout up to date for drawing. An
// engine reset forgets every canvas, pointer and finger.
#pragma once

namespace engine {

class UISystem {
public:
    // Idempotent; every canvas calls it when enabled.
    static void Install();
};

}  // namespace engine
