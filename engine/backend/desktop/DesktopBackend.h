// The desktop backend: an SDL2 window with an OpenGL context, mouse, touch and
// keyboard input, and screenshots of the last frame. With SDL's offscreen
// video driver it renders real frames without a display.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
        bool fullscreen = false;
        std::string title = "Quiz Stage";
    };

    DesktopBackend() = default;
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // False (logged) when no window or OpenGL context could be made.
    bool Open(const Options& options);
    void SetRenderer(std::unique_ptr<FrameRenderer> renderer);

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

    // "WxH" to width and height; false when malformed.
    static bool ParseSize(const std::string& text, int& width, int& height);

private:
    void HandleKey(int sdlKey, bool down);
    void UpdateScreenSize();
    int FingerIndex(long long sdlFinger, bool release);
    void DeliverFrame();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FrameRenderer> renderer_;
    std::vector<FrameSink> frameSinks_;
    bool lastCaptureOk_ = false;
    std::string glVersion_;
    std::unordered_map<long long, int> fingers_;
};

}  // namespace engine
