/*
 * Blurs a picture through a chain of textures, each half the size of the one before. BlurBackdrop
 * asks PassesFor how many halvings a strength needs, has Ensure provide that many levels plus one,
 * then runs Pass down the chain and back up. Level 0 is both the start and the end, so the result
 * replaces the sharp copy. The levels persist between calls and are reallocated only when a size
 * changes.
 */
#include "engine/backend/desktop/GLBlur.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxLevels = 5;

constexpr const char* kBlurVS = R"(
in vec3 a_pos; in vec3 a_normal; in vec2 a_uv; in vec4 a_color;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_pos.xy, 0.0, 1.0);
}
)";

// u_mode 0: down (centre and four diagonals), 1: up (eight around), 2: copy.
constexpr const char* kBlurFS = R"(
in vec2 v_uv;
uniform sampler2D u_tex; uniform vec2 u_halfPixel; uniform float u_offset; uniform int u_mode;
out vec4 o_color;
void main() {
    vec2 h = u_halfPixel * u_offset;
    vec4 s;
    if (u_mode == 0) {
        s = texture(u_tex, v_uv) * 4.0;
        s += texture(u_tex, v_uv - h);
        s += texture(u_tex, v_uv + h);
        s += texture(u_tex, v_uv + vec2(h.x, -h.y));
        s += texture(u_tex, v_uv - vec2(h.x, -h.y));
        s /= 8.0;
    } else if (u_mode == 1) {
        s = texture(u_tex, v_uv + vec2(-h.x * 2.0, 0.0));
        s += texture(u_tex, v_uv + vec2(-h.x, h.y)) * 2.0;
        s += texture(u_tex, v_uv + vec2(0.0, h.y * 2.0));
        s += texture(u_tex, v_uv + vec2(h.x, h.y)) * 2.0;
        s += texture(u_tex, v_uv + vec2(h.x * 2.0, 0.0));
        s += texture(u_tex, v_uv + vec2(h.x, -h.y)) * 2.0;
        s += texture(u_tex, v_uv + vec2(0.0, -h.y * 2.0));
        s += texture(u_tex, v_uv + vec2(-h.x, -h.y)) * 2.0;
        s /= 12.0;
    } else {
        s = texture(u_tex, v_uv);
    }
    o_color = vec4(s.rgb, 1.0);
}
)";

}  // namespace

// Needs the OpenGL context still current, since the ids are released here.
GLBlur::~GLBlur() {
    for (Level& l : levels_) {
        glDeleteFramebuffers(1, &l.fbo);
        glDeleteTextures(1, &l.tex);
    }
}

// Nothing is compiled here, so success says nothing about the shader; BlurBackdrop checks that and
// returns 0.
bool GLBlur::Init() {
    shader_.Defer("blur", kBlurVS, kBlurFS);  // built with the first blur
    return true;
}

void GLBlur::PassesFor(float strength, int& levels, float& offset) {
    if (strength <= 0.25f) {
        levels = 0;
        offset = 0;
        return;
    }
    // Each halving doubles the reach; the offset fills in between, so the
    // radius (about offset x 2^levels) grows smoothly with the strength.
    levels = std::clamp(int(std::ceil(std::log2(1.f + strength / 2.f))), 1, kMaxLevels);
    // Strength 6 gives log2(4) = 2 levels and an offset of 6 / (2 x 3) = 1. Above 30 all five
    // levels are in use, and from 124 the offset stays at 2, so the blur grows no further.
    offset = std::clamp(strength / (2.f * float((1 << levels) - 1)), 0.5f, 2.f);
}

void GLBlur::Ensure(std::size_t count, int w, int h) {
    // The chain never shrinks, so a weaker blur keeps the deeper levels for later. Those may hold
    // an outdated size until a call needs them again.
    if (levels_.size() < count) levels_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Level& l = levels_[i];
        // A width of 540 gives 540, 270, 135, 67, 33; the floor of 1 keeps a narrow viewport from
        // reaching zero.
        const int lw = std::max(1, w >> i), lh = std::max(1, h >> i);
        if (l.tex && l.w == lw && l.h == lh) continue;
        if (!l.tex) {
            glGenTextures(1, &l.tex);
            glGenFramebuffers(1, &l.fbo);
        }
        l.w = lw;
        l.h = lh;
        AllocateTargetTexture(l.tex, lw, lh);
        glBindFramebuffer(GL_FRAMEBUFFER, l.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, l.tex, 0);
    }
}

void GLBlur::Pass(const Level& from, const Level& to, int mode, float offset) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.fbo);
    glViewport(0, 0, to.w, to.h);
    glBindTexture(GL_TEXTURE_2D, from.tex);
    shader_.Set("u_mode", mode);
    shader_.Set("u_offset", offset);
    // Half a texel of the source, not of the target, because the taps are spaced in the texture
    // being read.
    shader_.Set("u_halfPixel", Vec2(0.5f / float(from.w), 0.5f / float(from.h)));
    static const std::vector<GLVertex> quad = {{{-1, -1, 0}, {0, 0, 1}, {0, 0}, Vec4(1)},
                                               {{1, -1, 0}, {0, 0, 1}, {1, 0}, Vec4(1)},
                                               {{1, 1, 0}, {0, 0, 1}, {1, 1}, Vec4(1)},
                                               {{-1, 1, 0}, {0, 0, 1}, {0, 1}, Vec4(1)}};
    static const std::vector<std::uint32_t> idx = {0, 1, 2, 0, 2, 3};
    res_.DrawStream(quad, idx);
}

unsigned GLBlur::BlurBackdrop(float strength) {
    if (!shader_.valid()) return 0;
    GLint fbo = 0, vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    glGetIntegerv(GL_VIEWPORT, vp);
    if (vp[2] <= 0 || vp[3] <= 0) return 0;
    int levels = 0;
    float offset = 0;
    PassesFor(strength, levels, offset);
    Ensure(std::size_t(levels) + 1, vp[2], vp[3]);

    // A scissor rectangle set in the caller's pixels would cut into the smaller levels.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, levels_[0].tex);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, vp[0], vp[1], vp[2], vp[3]);
    if (levels > 0) {
        shader_.Use();
        shader_.Set("u_tex", 0);
        for (int i = 0; i < levels; ++i) Pass(levels_[std::size_t(i)], levels_[std::size_t(i) + 1], 0, offset);
        // With two levels the path is 0, 1, 2, 1, 0; no pass reads the texture it writes.
        for (int i = levels; i > 0; --i) Pass(levels_[std::size_t(i)], levels_[std::size_t(i) - 1], 1, offset);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(fbo));
    glViewport(vp[0], vp[1], vp[2], vp[3]);
    // Still owned here and overwritten by the next blur, so it must be drawn before then, as
    // DrawGraphic does by flushing at once.
    return levels_[0].tex;
}

}  // namespace engine
