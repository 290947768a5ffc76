// ScreenCapture: the game's way to take what is on screen, as a picture file
// (the --screenshot option, a bug report) or as a texture (a drawing shared
// from the game). The picture is the next frame the backend renders; on a
// backend that draws nothing (headless) the capture fails at once.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/Texture.h"

namespace engine {

class Backend;

// `backend` is the engine's own unless given.
class ScreenCapture {
public:
    // The next frame as a texture, handed to `done` once it is drawn; null
    // (logged) when no frame will be drawn.
    static void CaptureScreenshotAsTexture(std::function<void(TexturePtr)> done, Backend* backend = nullptr);
    // The next frame written to a PNG file; `done` (when given) learns
    // whether the file was written.
    static void CaptureScreenshot(std::string path, std::function<void(bool)> done = {}, Backend* backend = nullptr);
};

}  // namespace engine
