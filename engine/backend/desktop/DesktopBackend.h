// The desktop backend: an SDL2 window with an OpenGL context, mouse, touch and
// keyboard input, and screenshots of the last frame. With SDL's offscreen
// video driver it renders real frames without a display.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/desktop/GLShader.h"
#include "engine/backend/desktop/LetterBox.h"
#include "engine/core/Engine.h"

struct SDL_Window;

namespace engine {

// Draws one frame into the current OpenGL context.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual bool Init() = 0;
    virtual void Draw(int width, int height) = 0;
};

class DesktopBackend : public Backend {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool sizeGiven = false;  // the player asked for this size (else it is the default)
        bool fullscreen = false;
        std::string title = "Quiz Stage";
        // The game's canvas shape (0 x 0: the window's own), boxed inside the
        // window, and the bars' colour.
        int canvasWidth = 0;
        int canvasHeight = 0;
        float barColor[3] = {0.f, 0.f, 0.f};
    };

    DesktopBackend() = default;
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // False (logged) when no window or OpenGL context could be made.
    bool Open(const Options& options);
    void SetRenderer(std::unique_ptr<FrameRenderer> renderer);
    FrameRenderer* renderer() const { return renderer_.get(); }

    const char* name() const override { return "desktop"; }
    bool headless() const override { return false; }
    bool PollEvents() override;
    void Render() override;

    bool ReadNextFrame(FrameSink sink) override;
    // The next rendered frame is also written to this PNG file (through
    // ScreenCapture); lastCaptureOk tells whether it was, once rendered.
    void CaptureNextFrame(const std::string& path);
    bool lastCaptureOk() const { return lastCaptureOk_; }
    const std::string& glVersion() const { return glVersion_; }
    SDL_Window* window() const { return window_; }

    // "WxH" to width and height; false when malformed or outside 16..16384.
    static bool ParseSize(const std::string& text, int& width, int& height);
    // Vertical sync on or off (off for unpaced runs); false when the display refused.
    bool SetVsync(bool on);
    // F11: full screen on the window's display and back to the window it was.
    void ToggleFullScreen();
    const LetterBox& box() const { return box_; }

private:
    void HandleKey(int sdlKey, bool down);
    void UpdateScreenSize();
    int FingerIndex(long long sdlFinger, bool release);
    void DeliverFrame();
    void EnsureBoxTarget();
    void FitToDisplay(int& width, int& height, bool& placed, int& x, int& y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FrameRenderer> renderer_;
    std::vector<FrameSink> frameSinks_;
    bool lastCaptureOk_ = false;
    std::string glVersion_;
    std::unordered_map<long long, int> fingers_;
    Options options_;
    LetterBox box_;
    int drawableW_ = 1, drawableH_ = 1;
    // The box's own framebuffer: the game draws into it, it is then copied into
    // the window between the bars by a draw of our own (a texture fetch per
    // pixel). The driver's blit would do the same, but a software driver
    // compiles its blit code anew in every run, a stall in the first frame,
    // where our shader comes from its shader cache.
    unsigned boxFbo_ = 0, boxColor_ = 0, boxDepth_ = 0;
    int boxFboW_ = 0, boxFboH_ = 0;
    std::unique_ptr<GLShader> present_;
    unsigned presentVao_ = 0;
    void Present(int w, int h);
    // The window's place before full screen, to come back to without a window manager.
    bool fullscreen_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace engine
