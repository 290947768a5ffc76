// GLBlur: blurs what the bound framebuffer holds inside the viewport, for
// interface elements that show a blurred backdrop. The picture is copied,
// halved a few times and grown back with the dual filter (five taps down,
// eight up), which is cheap on a software rasteriser because most passes run
// at a fraction of the screen's size.
#pragma once
#include <vector>

#include "engine/backend/desktop/GLResources.h"
#include "engine/backend/desktop/GLShader.h"

namespace engine {

class GLBlur {
public:
    explicit GLBlur(GLResources& res) : res_(res) {}
    ~GLBlur();
    GLBlur(const GLBlur&) = delete;
    GLBlur& operator=(const GLBlur&) = delete;

    bool Init();
    // The blurred backdrop as a texture of the viewport's size; 0 when it
    // cannot be made. `strength` is about the blur's radius in pixels of
    // the viewport (0: a plain copy). The framebuffer and viewport are
    // restored; scissor, stencil, depth test and blending are left off.
    unsigned BlurBackdrop(float strength);

    // Halvings and tap spread for a strength.
    static void PassesFor(float strength, int& levels, float& offset);

private:
    struct Level {
        unsigned fbo = 0, tex = 0;
        int w = 0, h = 0;
    };
    void Ensure(std::size_t count, int w, int h);
    void Pass(const Level& from, const Level& to, int mode, float offset);

    GLResources& res_;
    GLShader shader_;
    std::vector<Level> levels_;  // 0: the copy, then each half the size
};

}  // namespace engine
