// RenderTexture: a texture a camera draws into instead of the screen. It is a
// Texture, so materials and images show it like any picture; the desktop
// renderer fills its pixels after drawing, headless runs leave them clear.
#pragma once
#include <memory>
#include <string>

#include "engine/ui/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, int width, int height, int depthBits = 24);
    // Sizes below 1 are taken as 1 (logged), so a camera always has a target.
    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height, int depthBits = 24);

    int depth() const { return depth_; }

private:
    int depth_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
