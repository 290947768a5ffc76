#include "engine/backend/desktop/DesktopBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone-style back key
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        default: return KeyCode::None;
    }
}

}  // namespace

DesktopBackend::~DesktopBackend() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopBackend::ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    auto r1 = std::from_chars(text.data(), text.data() + x, w);
    auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (r1.ec != std::errc() || r1.ptr != text.data() + x || r2.ec != std::errc() ||
        r2.ptr != text.data() + text.size() || w < 16 || h < 16 || w > 16384 || h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}

bool DesktopBackend::Open(const Options& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers, not as a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("desktop", Str("SDL video could not start: ", SDL_GetError()));
        return false;
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // OpenGL 3.3 core first, OpenGL ES 3.0 where that is refused.
    const struct {
        int profile, major, minor;
    } attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
    for (const auto& a : attempts) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_ || !context_) {
        Log::Error("desktop", Str("no OpenGL 3.3 or ES 3 context: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    glVersion_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::Info("desktop", Str("window ", options.width, "x", options.height, " on ", SDL_GetCurrentVideoDriver(),
                             ", OpenGL ", glVersion_));
    UpdateScreenSize();
    SDL_StartTextInput();
    if (renderer_ && !renderer_->Init()) Log::Error("desktop", "renderer could not start");
    return true;
}

void DesktopBackend::SetRenderer(std::unique_ptr<FrameRenderer> renderer) {
    renderer_ = std::move(renderer);
    if (renderer_ && context_ && !renderer_->Init()) Log::Error("desktop", "renderer could not start");
}

void DesktopBackend::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Screen::SetSize(w, h);
    Screen::SetDpi(96.f * (ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.f));
}

int DesktopBackend::FingerIndex(long long sdlFinger, bool release) {
    auto it = fingers_.find(sdlFinger);
    int index;
    if (it != fingers_.end()) {
        index = it->second;
    } else {
        index = 0;
        for (bool taken = true; taken; ++index) {
            taken = false;
            for (auto& [_, v] : fingers_) taken |= v == index;
            if (!taken) break;
        }
        fingers_[sdlFinger] = index;
    }
    if (release) fingers_.erase(sdlFinger);
    return index;
}

void DesktopBackend::HandleKey(int sdlKey, bool down) {
    if (sdlKey == SDLK_F11 && down) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        Screen::SetFullScreen(!full);
        UpdateScreenSize();
    }
    const KeyCode k = MapKey(sdlKey);
    if (k != KeyCode::None) Input::InjectKey(k, down);
}

bool DesktopBackend::PollEvents() {
    bool keepRunning = true;
    SDL_Event e;
    const float h = static_cast<float>(Screen::height());
    int winW = 1, winH = 1;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    // Mouse positions come in window points; Screen is in drawable pixels.
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, winW));
    const float sy = h / static_cast<float>(std::max(1, winH));
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: keepRunning = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    Application::NotifyFocus(false);
                    Application::NotifyPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    Application::NotifyFocus(true);
                    if (Application::isPaused()) Application::NotifyPause(false);
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateScreenSize();
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) HandleKey(e.key.keysym.sym, true);
                break;
            case SDL_KEYUP: HandleKey(e.key.keysym.sym, false); break;
            case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                Input::InjectPointer({-1, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                      Vec2(static_cast<float>(e.button.x) * sx, h - static_cast<float>(e.button.y) * sy),
                                      false});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::InjectPointer({-1, PointerPhase::Move,
                                      Vec2(static_cast<float>(e.motion.x) * sx, h - static_cast<float>(e.motion.y) * sy),
                                      false});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                const int id = FingerIndex(static_cast<long long>(e.tfinger.fingerId), phase == PointerPhase::Up);
                Input::InjectPointer(
                    {id, phase, Vec2(e.tfinger.x * static_cast<float>(Screen::width()), h * (1.f - e.tfinger.y)), true});
                break;
            }
            default: break;
        }
    }
    return keepRunning;
}

void DesktopBackend::Render() {
    if (!window_) return;
    const int w = Screen::width(), h = Screen::height();
    if (renderer_) {
        renderer_->Draw(w, h);
    } else {
        glViewport(0, 0, w, h);
        glClearColor(0.08f, 0.06f, 0.18f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    if (!frameSinks_.empty()) DeliverFrame();
    SDL_GL_SwapWindow(window_);
}

bool DesktopBackend::ReadNextFrame(FrameSink sink) {
    if (!window_ || !sink) return false;
    frameSinks_.push_back(std::move(sink));
    return true;
}

void DesktopBackend::CaptureNextFrame(const std::string& path) {
    lastCaptureOk_ = false;
    ScreenCapture::CaptureScreenshot(path, [this](bool ok) { lastCaptureOk_ = ok; }, this);
}

void DesktopBackend::DeliverFrame() {
    const int w = Screen::width(), h = Screen::height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL rows run bottom-up; pictures top-down.
    std::vector<unsigned char> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row, pixels.data() + static_cast<std::size_t>(h - 1 - y) * row, row);
    auto sinks = std::move(frameSinks_);
    frameSinks_.clear();
    for (std::size_t i = 0; i < sinks.size(); ++i) sinks[i](w, h, i + 1 < sinks.size() ? flipped : std::move(flipped));
}

}  // namespace engine
