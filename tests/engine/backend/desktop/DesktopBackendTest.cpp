// The desktop backend in SDL's offscreen video driver: no display needed.
#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>
#include <filesystem>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/LoadedLibraries.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "tests/support/TempPath.h"

using namespace engine;

namespace {

// Opens a 200x400 backend for each test, the size that the expected coordinates below are worked
// out from.
class DesktopBackendTest : public testing_support::EngineTest {
protected:
    // The driver variable is set before Open because SDL picks its video driver when video starts;
    // set later, it would have no effect on this window.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EngineTest::SetUp();
        backend = std::make_unique<DesktopBackend>();
        DesktopBackend::Options o;
        o.width = 200;
        o.height = 400;
        ASSERT_TRUE(backend->Open(o));
        engine::KeepLoadedLibrariesMapped();
    }
    void TearDown() override {
        // The backend goes before the engine state it was opened on, the reverse of SetUp.
        backend.reset();
        EngineTest::TearDown();
    }
    // SDL copies the event into its queue, so the address of the local parameter is enough.
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    std::unique_ptr<DesktopBackend> backend;
};

// Both inputs count y from the top, while pointers count it from the bottom. The mouse at y 100
// becomes 400 - 100 = 300. The finger's position is a fraction of the window: 0.5 * 200 = 100
// across and 0.25 * 400 = 100 down, so again 300 up.
TEST_F(DesktopBackendTest, MouseAndFingersBecomePointersFromTheBottomLeft) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 50;
    down.button.y = 100;
    Push(down);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    ASSERT_TRUE(backend->PollEvents());
    // The polled events are read through Input once a frame has begun.
    Input::BeginFrame();
    const auto& events = Input::pointerEvents();
    ASSERT_EQ(events.size(), 2u);
    // The mouse has the fixed id -1, while SDL's finger id 77 is turned into 0, the first touch.
    EXPECT_EQ(events[0].id, -1);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_FLOAT_EQ(events[0].position.x, 50.f);
    EXPECT_FLOAT_EQ(events[0].position.y, 300.f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(events[1].id, 0);
    EXPECT_TRUE(events[1].touch);
    EXPECT_FLOAT_EQ(events[1].position.x, 100.f);
    EXPECT_FLOAT_EQ(events[1].position.y, 300.f);
    // The mouse is a pointer but not a touch, so two events give a count of one.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(DesktopBackendTest, EscapeIsTheBackKeyAndClosingQuitsAfterPause) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    ASSERT_TRUE(backend->PollEvents());
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    bool paused = false;
    Application::pauseChanged().Add([&](bool p) { paused = p; });
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // One poll handles both queued events: it returns false for the quit, and the pause has been
    // announced by the time it returns.
    EXPECT_FALSE(backend->PollEvents());
    EXPECT_TRUE(paused);
    // The listener holds a reference to the local flag, so it must be gone before the test
    // returns.
    Application::pauseChanged().Clear();
}

TEST_F(DesktopBackendTest, ScreenshotWritesTheFrameAsPng) {
    const auto path = testing_support::OwnTempPath("quizstage_desktop_shot", ".png");
    // A file left by an earlier run would otherwise pass for this capture.
    std::filesystem::remove(path);
    // This only asks for the capture; the file is written during Render.
    backend->CaptureNextFrame(path.string());
    backend->Render();
    ASSERT_TRUE(backend->lastCaptureOk());
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 400);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

// The engine's capture hands the drawn frame over as a texture, top row
// first; headless, it gives nothing at once.
TEST_F(DesktopBackendTest, ScreenCaptureGivesTheFrameAsATexture) {
    Engine::SetBackend(backend.get());
    TexturePtr shot;
    int calls = 0;
    ScreenCapture::CaptureScreenshotAsTexture([&](TexturePtr t) {
        shot = std::move(t);
        ++calls;
    });
    EXPECT_EQ(calls, 0);  // not before the frame is drawn
    backend->Render();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 200);
    EXPECT_EQ(shot->height(), 400);
    backend->Render();
    EXPECT_EQ(calls, 1);  // once only

    // With no backend set, the request is answered with null before the call returns. It also
    // drops the engine's raw pointer before TearDown destroys the backend.
    Engine::SetBackend(nullptr);
    bool gotNull = false;
    ScreenCapture::CaptureScreenshotAsTexture([&](TexturePtr t) { gotNull = !t; });
    EXPECT_TRUE(gotNull);
}

// What the window shows after a frame: its pixel at (x, y) from the bottom left.
std::array<int, 3> WindowPixel(int x, int y) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    unsigned char px[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
}

// A renderer that fills its screen with one colour.
struct FlatRenderer : FrameRenderer {
    bool Init() override { return true; }
    void Draw(int width, int height) override {
        glViewport(0, 0, width, height);
        glClearColor(1.f, 0.5f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ++frames;
    }
    int frames = 0;
};

// The game's frame reaches the window whether the box fills it (drawn there
// directly) or leaves bars (drawn into the box, then copied between them), and
// a frame read in either case is the game's frame.
TEST(DesktopWindowTest, TheFrameReachesTheWindowWithAndWithoutBars) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::array<int, 3> game{255, 128, 0}, bar{0, 0, 255};
    // The window is 1:2. No canvas size and 100x200 both fill it. 1080x1920 is scaled by 200 /
    // 1080 to about 356 rows, leaving bars of about 22 rows above and below, so row 399 is bar and
    // row 200 is game.
    const struct {
        int canvasW, canvasH;
        bool bars;
    } cases[] = {{0, 0, false}, {100, 200, false}, {1080, 1920, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "canvas " << c.canvasW << "x" << c.canvasH);
        auto backend = std::make_unique<DesktopBackend>();
        auto owned = std::make_unique<FlatRenderer>();
        // The backend takes ownership, so this pointer is good only while the backend lives.
        FlatRenderer* renderer = owned.get();
        backend->SetRenderer(std::move(owned));
        DesktopBackend::Options o;
        o.width = 200;
        o.height = 400;
        o.canvasWidth = c.canvasW;
        o.canvasHeight = c.canvasH;
        o.barColor[2] = 1.f;
        ASSERT_TRUE(backend->Open(o));
        engine::KeepLoadedLibrariesMapped();
        // The first frame is drawn without a read and the second with one, as a read must not keep
        // the frame from the window.
        for (int frame = 0; frame < 2; ++frame) {
            std::vector<unsigned char> read;
            if (frame == 1)
                backend->ReadNextFrame([&](int, int, std::vector<unsigned char> pixels) { read = std::move(pixels); });
            backend->Render();
            EXPECT_EQ(WindowPixel(100, 200), game);
            EXPECT_EQ(WindowPixel(100, 399), c.bars ? bar : game);  // the top row
            if (frame == 1) {
                ASSERT_GE(read.size(), 4u);
                // The first pixel is a corner of the picture. With bars, a read of the whole
                // window would start with the bar colour here.
                EXPECT_EQ((std::array<int, 3>{read[0], read[1], read[2]}), game);
            }
        }
        EXPECT_EQ(renderer->frames, 2);
    }
}

TEST(DesktopSizeTest, ParsesWidthByHeight) {
    int w = 0, h = 0;
    EXPECT_TRUE(DesktopBackend::ParseSize("720x1280", w, h));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // A missing half, stray letters and a negative number are refused, and so is 1x1, which is
    // well formed but too small.
    for (const char* bad : {"720", "x1280", "720x", "72ax1280", "1x1", "-5x100"})
        EXPECT_FALSE(DesktopBackend::ParseSize(bad, w, h)) << bad;
}

}  // namespace
