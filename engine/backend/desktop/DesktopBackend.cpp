/*
 * Runs the game's window through SDL and OpenGL: it opens window and context, turns SDL events
 * into engine input and puts each frame on the screen. UpdateScreenSize keeps box_, the part of
 * the drawable that the game takes for its screen; pointer mapping and drawing both rely on it, so
 * a change of size has to go through there. Render draws straight into the window when the box
 * fills it and no sink waits for a frame, and otherwise into an offscreen framebuffer that
 * DeliverFrame reads and Present copies between the bars. GL calls need the context made in Open.
 */
#include "engine/backend/desktop/DesktopBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

// The box's pixels one for one into the window: a triangle over the viewport
// (the box's place), each fragment fetching its own texel.
constexpr const char* kPresentVS = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
// gl_FragCoord counts from the window's lower left corner, so the box's origin is taken off first.
// With the box at x = 100 the first fragment is at 100.5, giving 0.5 and so texel 0; no filtering
// takes place.
constexpr const char* kPresentFS = R"(
uniform sampler2D u_box; uniform vec2 u_origin;
out vec4 o_color;
void main() { o_color = texelFetch(u_box, ivec2(gl_FragCoord.xy - u_origin), 0); }
)";

// The three ranges are mapped by offset, which needs the KeyCode values for letters, digits and
// F-keys to run in the same unbroken order as SDL's. Keys without a match give None, which
// HandleKey does not pass on.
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

// GL objects go while their context still exists, then the context, then the window. The subsystem
// is quit only if Open got through, since a failed Open has already quit it.
DesktopBackend::~DesktopBackend() {
    renderer_.reset();
    if (context_ && boxFbo_) {
        glDeleteFramebuffers(1, &boxFbo_);
        glDeleteTextures(1, &boxColor_);
        glDeleteRenderbuffers(1, &boxDepth_);
    }
    present_.reset();
    if (context_ && presentVao_) glDeleteVertexArrays(1, &presentVao_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopBackend::ParseSize(const std::string& text, int& width, int& height) {
    return CommandLine::ParseSize(text, 16, 16384, width, height);
}

// Shrinks width and height to the room the display leaves and centres the result; it never
// enlarges a window of at least 16x16. When placed comes back false, x and y are untouched and
// Open leaves the position alone.
void DesktopBackend::FitToDisplay(int& width, int& height, bool& placed, int& x, int& y) const {
    placed = false;
    // The offscreen driver has no real display to fit.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) return;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Room for the window's title bar where a window manager draws one; before
    // the window is first shown its size may be unknown, so keep a title bar's room.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || top == 0) top = 40;
    const int roomW = std::max(16, usable.w - left - right), roomH = std::max(16, usable.h - top - bottom);
    if (width > roomW || height > roomH) {
        // One scale for both sides keeps the shape. A 1000x2000 window in a usable area of
        // 1920x1040 at 0,0, with a 40-pixel title bar and no other borders, has 1920x1000 to fit
        // in: the scale is 0.5, the size 500x1000 and the position 710,40.
        const double scale = std::min(static_cast<double>(roomW) / width, static_cast<double>(roomH) / height);
        const int w = std::max(16, static_cast<int>(width * scale)), h = std::max(16, static_cast<int>(height * scale));
        Log::Info("desktop", Str("window ", width, "x", height, " fitted to the display's usable ", usable.w, "x",
                                 usable.h, " as ", w, "x", h));
        width = w;
        height = h;
    }
    x = usable.x + left + (roomW - width) / 2;
    y = usable.y + top + (roomH - height) / 2;
    placed = true;
}

bool DesktopBackend::SetVsync(bool on) {
    if (!context_) return false;
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

// Leaves no window or context behind on failure. A renderer that does not start is only logged,
// and the result is still true.
bool DesktopBackend::Open(const Options& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers, not as a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("desktop", Str("SDL video could not start: ", SDL_GetError()));
        return false;
    }
    options_ = options;
    // Hidden until it is sized for the display it opens on.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // OpenGL 3.3 core first, OpenGL ES 3.0 where that is refused.
    const struct {
        int profile, major, minor;
    } attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
    for (const auto& a : attempts) {
        // SDL uses these attributes when it creates the window, so each attempt sets them first
        // and needs a window of its own.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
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
    int width = options.width, height = options.height, x = 0, y = 0;
    bool placed = false;
    FitToDisplay(width, height, placed, x, y);
    SDL_SetWindowSize(window_, width, height);
    if (placed) SDL_SetWindowPosition(window_, x, y);
    SDL_ShowWindow(window_);
    if (options.fullscreen) ToggleFullScreen();
    Log::Info("desktop",
              Str("window ", width, "x", height, " on ", SDL_GetCurrentVideoDriver(), ", OpenGL ", glVersion_));
    UpdateScreenSize();
    SDL_StartTextInput();
    // Init needs the context, so whichever of Open and SetRenderer comes second runs it.
    if (renderer_ && !renderer_->Init()) Log::Error("desktop", "renderer could not start");
    return true;
}

void DesktopBackend::SetRenderer(std::unique_ptr<FrameRenderer> renderer) {
    renderer_ = std::move(renderer);
    if (renderer_ && context_ && !renderer_->Init()) Log::Error("desktop", "renderer could not start");
}

void DesktopBackend::UpdateScreenSize() {
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // The game sees only its box: its screen is the box, whatever the window's shape.
    box_ = LetterBox(drawableW_, drawableH_, options_.canvasWidth, options_.canvasHeight);
    Screen::SetSize(box_.width(), box_.height());
    // Scales 96 by the pixels per window point: a 2560-pixel drawable in a 1280-point window gives
    // 192. A zero width falls back to 96.
    Screen::SetDpi(96.f * (ww > 0 ? static_cast<float>(drawableW_) / static_cast<float>(ww) : 1.f));
}

// Gives each finger the smallest free index and keeps it until release. With 0 and 1 held, lifting
// 0 frees it, and the next finger down gets 0 while the other stays 1.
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

void DesktopBackend::ToggleFullScreen() {
    const bool full = fullscreen_;
    // On X11 full screen is a borderless window over the whole display: that
    // works with a window manager and without one (where SDL's own full screen
    // leaves the window as it was). Elsewhere SDL's full screen serves.
    const bool byHand = std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
    if (!full) {
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_Rect bounds{};
        // Falls through to SDL's own mode also when the display's bounds cannot be read.
        if (byHand && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
            SDL_RaiseWindow(window_);
        } else if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Info("desktop", Str("full screen could not be entered: ", SDL_GetError()));
            // fullscreen_ is unchanged, so the next toggle tries to enter again.
            return;
        }
    } else {
        // The borderless variant does not set this flag, so SDL is asked to leave only where its
        // own mode is on.
        if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        // Without a window manager nothing puts the window back: do it ourselves.
        if (windowedW_ > 0) {
            SDL_SetWindowSize(window_, windowedW_, windowedH_);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        }
    }
    fullscreen_ = !full;
    Screen::SetFullScreen(fullscreen_);
    UpdateScreenSize();
}

// F11 toggles on the press only, and still reaches the game as a key, since MapKey covers it.
void DesktopBackend::HandleKey(int sdlKey, bool down) {
    if (sdlKey == SDLK_F11 && down) ToggleFullScreen();
    const KeyCode k = MapKey(sdlKey);
    if (k != KeyCode::None) Input::InjectKey(k, down);
}

// Returns false once SDL_QUIT has come, but the queue is emptied first, so events behind it are
// still handled.
bool DesktopBackend::PollEvents() {
    bool keepRunning = true;
    SDL_Event e;
    int winW = 1, winH = 1;
    if (window_) SDL_GetWindowSize(window_, &winW, &winH);
    // Mouse positions come in window points; the box is in drawable pixels.
    const float sx = static_cast<float>(drawableW_) / static_cast<float>(std::max(1, winW));
    // A drawable twice as large as the window in points gives 2, so a mouse at 100 lands on pixel
    // 200. max keeps a zero height from dividing.
    const float sy = static_cast<float>(drawableH_) / static_cast<float>(std::max(1, winH));
    // A press on a bar is no tap; moves and releases are clamped to the box so a drag always ends.
    auto pointer = [&](int id, PointerPhase phase, float px, float py, bool touch) {
        const auto m = box_.ToScreen(px, py);
        if (phase == PointerPhase::Down && !m.inside) return;
        Input::InjectPointer({id, phase, m.position, touch});
    };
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
                // The mouse is pointer -1, which no finger can have, as FingerIndex counts from 0.
                pointer(-1, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                        static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy, false);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(-1, PointerPhase::Move, static_cast<float>(e.motion.x) * sx,
                        static_cast<float>(e.motion.y) * sy, false);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
                // Called even for a finger that lands on a bar, so its index stays taken until it
                // lifts.
                const int id = FingerIndex(static_cast<long long>(e.tfinger.fingerId), phase == PointerPhase::Up);
                // Finger positions come as fractions of the window, so the drawable size scales
                // them directly: 0.5 of 1920 is 960.
                pointer(id, phase, e.tfinger.x * static_cast<float>(drawableW_),
                        e.tfinger.y * static_cast<float>(drawableH_), true);
                break;
            }
            default: break;
        }
    }
    return keepRunning;
}

// Makes the box's framebuffer on first use and reallocates its storage when the box changes size;
// the GL names stay the same. It returns early when the size fits, without binding anything, so
// Render does the binding itself.
void DesktopBackend::EnsureBoxTarget() {
    const int w = box_.width(), h = box_.height();
    if (boxFbo_ && boxFboW_ == w && boxFboH_ == h) return;
    if (!boxFbo_) {
        glGenFramebuffers(1, &boxFbo_);
        glGenTextures(1, &boxColor_);
        glGenRenderbuffers(1, &boxDepth_);
    }
    glBindTexture(GL_TEXTURE_2D, boxColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 the texture would be
    // incomplete and the present shader could not read it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, boxDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, boxFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, boxColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, boxDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("desktop", "the canvas framebuffer is incomplete");
    boxFboW_ = w;
    boxFboH_ = h;
}

// Binds the target, draws, then hands the frame to waiting sinks before it goes to the window.
// Without a renderer the box is just cleared to a fixed colour.
void DesktopBackend::Render() {
    if (!window_) return;
    const int w = box_.width(), h = box_.height();
    // With no bars the box is the window: the game draws straight into it,
    // which saves a copy of every pixel (a whole screen of fragments on a
    // software rasteriser). A frame someone reads is drawn into the box's own
    // framebuffer as ever, so that what it reads does not depend on the window.
    const bool direct = frameSinks_.empty() && w == drawableW_ && h == drawableH_;
    if (!direct) EnsureBoxTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : boxFbo_);
    if (renderer_) {
        renderer_->Draw(w, h);  // draws into whatever framebuffer is bound
    } else {
        glViewport(0, 0, w, h);
        glClearColor(0.08f, 0.06f, 0.18f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    if (!direct) {
        // DeliverFrame reads the bound framebuffer, and the renderer may have left another one
        // bound.
        glBindFramebuffer(GL_FRAMEBUFFER, boxFbo_);
        if (!frameSinks_.empty()) DeliverFrame();  // the canvas, without the bars
        // The bars, then the box between them.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // glClear obeys the scissor, so a rectangle left on by the renderer would cut the bars
        // short.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, drawableW_, drawableH_);
        glClearColor(options_.barColor[0], options_.barColor[1], options_.barColor[2], 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        Present(w, h);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

// Copies the box's texture into its place in the window. The shader is built on first use; a
// failed build is logged once, since present_ is set by then and is not built again.
void DesktopBackend::Present(int w, int h) {
    if (!present_) {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        GLShader::SetES(version && std::strstr(version, "OpenGL ES") != nullptr);
        present_ = std::make_unique<GLShader>();
        if (!present_->Build("present", kPresentVS, kPresentFS)) Log::Error("desktop", "the window cannot be drawn");
        // A core profile needs a bound vertex array to draw, even though the shader takes no
        // attributes.
        glGenVertexArrays(1, &presentVao_);
    }
    if (!present_->valid()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(box_.x(), box_.bottom(), w, h);
    present_->Use();
    present_->Set("u_box", 0);
    present_->Set("u_origin", Vec2(static_cast<float>(box_.x()), static_cast<float>(box_.bottom())));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, boxColor_);
    glBindVertexArray(presentVao_);
    // Vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), one triangle that covers
    // the whole viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Queues the sink for the next Render, which calls it through DeliverFrame. False means it was not
// queued and will not be called.
bool DesktopBackend::ReadNextFrame(FrameSink sink) {
    if (!window_ || !sink) return false;
    frameSinks_.push_back(std::move(sink));
    return true;
}

void DesktopBackend::CaptureNextFrame(const std::string& path) {
    lastCaptureOk_ = false;
    ScreenCapture::CaptureScreenshot(
        path, [this](bool ok) { lastCaptureOk_ = ok; }, this);
}

// Reads whatever framebuffer is bound, so the box's has to be bound before the call. Each sink
// gets one frame and is then dropped.
void DesktopBackend::DeliverFrame() {
    const int w = box_.width(), h = box_.height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL rows run bottom-up; pictures top-down.
    std::vector<unsigned char> flipped(pixels.size());
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, row 0 of the picture comes from row 2 of the pixels.
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row,
                    pixels.data() + static_cast<std::size_t>(h - 1 - y) * row, row);
    // Taken out before the calls, so a sink that calls ReadNextFrame again queues for the next
    // frame instead of growing the list being walked.
    auto sinks = std::move(frameSinks_);
    frameSinks_.clear();
    // The last sink gets the pixels by move, the others a copy; moving sooner would leave the
    // later ones empty.
    for (std::size_t i = 0; i < sinks.size(); ++i) sinks[i](w, h, i + 1 < sinks.size() ? flipped : std::move(flipped));
}

}  // namespace engine
