/*
 * Creates textures for cameras to draw into; Create raises width and height to at least 1, while
 * the constructor passes on the sizes it is given.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits)
    : Texture(std::move(name), width, height), depth_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name, int width, int height, int depthBits) {
    if (width < 1 || height < 1) {
        // Logged before clamping, to show the requested size.
        Log::Warning("Render", Str("Render texture '", name, "' of ", width, "x", height, " pixels: using 1x1"));
        width = std::max(1, width);
        height = std::max(1, height);
    }
    return std::make_shared<RenderTexture>(std::move(name), width, height, depthBits);
}

}  // namespace engine
