// The portrait canvas boxed in windows of every shape, and taps mapped through the box.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/LetterBox.h"
#include "engine/backend/desktop/LoadedLibraries.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempPath.h"

using namespace engine;

namespace {

// One row of the table: a window size, the box expected in it, and a tap with its expected image.
// The tap and top are measured from the window's upper edge, while screenY counts up from the
// box's bottom, so a row with window y 130 and top 120 expects 960 - 10 = 950.
struct BoxCase {
    const char* shape;
    int windowW, windowH;
    int x, top, w, h;
    // A window point and where it lands in the game's screen (from its bottom-left).
    float tapX, tapY;
    // False for a tap on a bar. Its screen position is still checked, pulled to the box's nearest
    // edge: x 900 lies 572 into a box 304 wide and becomes 304.
    bool inside;
    float screenX, screenY;
};

TEST(LetterBoxTest, PortraitLandscapeAndSquareWindowsBoxTheCanvasAndMapTaps) {
    const BoxCase cases[] = {
        {"portrait, exact", 540, 960, 0, 0, 540, 960, 270, 240, true, 270, 720},
        {"portrait, taller", 540, 1200, 0, 120, 540, 960, 10, 130, true, 10, 950},
        {"portrait tap on the upper bar", 540, 1200, 0, 120, 540, 960, 100, 50, false, 100, 960},
        {"landscape", 960, 540, 328, 0, 304, 540, 480, 270, true, 152, 270},
        {"landscape tap on the left bar", 960, 540, 328, 0, 304, 540, 100, 270, false, 0, 270},
        {"landscape tap on the right bar", 960, 540, 328, 0, 304, 540, 900, 10, false, 304, 530},
        {"full hd", 1920, 1080, 656, 0, 608, 1080, 656, 1079, true, 0, 1},
        {"square", 800, 800, 175, 0, 450, 800, 400, 400, true, 225, 400},
    };
    for (const auto& c : cases) {
        // The canvas is 9:16, so a 960x540 window is limited by its height: 540 * 9 / 16 = 303.75,
        // rounded to 304, and the bars share the rest, (960 - 304) / 2 = 328.
        const LetterBox box(c.windowW, c.windowH, 1080, 1920);
        EXPECT_EQ(box.x(), c.x) << c.shape;
        EXPECT_EQ(box.top(), c.top) << c.shape;
        EXPECT_EQ(box.width(), c.w) << c.shape;
        EXPECT_EQ(box.height(), c.h) << c.shape;
        // The lower bar is what the window has left under the box, 1200 - 120 - 960 = 120 for the
        // taller portrait window.
        EXPECT_EQ(box.bottom(), c.windowH - c.top - c.h) << c.shape;
        const auto m = box.ToScreen(c.tapX, c.tapY);
        EXPECT_EQ(m.inside, c.inside) << c.shape;
        EXPECT_FLOAT_EQ(m.position.x, c.screenX) << c.shape;
        EXPECT_FLOAT_EQ(m.position.y, c.screenY) << c.shape;
    }
}

// A canvas of 0 by 0 has no ratio to keep, so there are no bars, and a tap 100 below the top of a
// 400 high window reads as 300 from the bottom.
TEST(LetterBoxTest, NoShapeOfItsOwnTakesTheWholeWindow) {
    const LetterBox box(200, 400, 0, 0);
    EXPECT_EQ(box.width(), 200);
    EXPECT_EQ(box.height(), 400);
    EXPECT_FLOAT_EQ(box.ToScreen(50, 100).position.y, 300.f);
}

class BoxedWindowTest : public testing_support::EngineTest {
protected:
    // SDL picks its video driver from the environment when video starts, so the variable is set
    // before any window is opened; the offscreen driver needs no display.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EngineTest::SetUp();
    }
    bool Open(int w, int h) {
        backend = std::make_unique<DesktopBackend>();
        DesktopBackend::Options o;
        o.width = w;
        o.height = h;
        o.canvasWidth = 1080;
        o.canvasHeight = 1920;
        if (!backend->Open(o)) return false;
        // A sanitized run's exit leak check must still see the GL driver's own globals.
        engine::KeepLoadedLibrariesMapped();
        return true;
    }
    // Only queues the event: SDL copies it, and the game sees nothing until PollEvents drains the
    // queue.
    void Click(int x, int y, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // The backend goes first, while the engine it was opened under is still up.
    void TearDown() override {
        backend.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<DesktopBackend> backend;
};

TEST_F(BoxedWindowTest, ALandscapeWindowGivesTheGameItsPortraitScreenAndDropsPressesOnTheBars) {
    ASSERT_TRUE(Open(960, 540));
    EXPECT_EQ(Screen::width(), 304);
    EXPECT_EQ(Screen::height(), 540);
    Click(480, 270, SDL_MOUSEBUTTONDOWN);  // the box's centre
    Click(480, 270, SDL_MOUSEBUTTONUP);
    Click(20, 270, SDL_MOUSEBUTTONDOWN);  // the left bar: no tap
    // Polling takes all three queued events, and BeginFrame then makes the ones that passed the
    // box visible as this frame's pointer events.
    ASSERT_TRUE(backend->PollEvents());
    Input::BeginFrame();
    const auto& events = Input::pointerEvents();
    // The press and release at the centre arrive, x as 480 - 328 = 152; the press at x 20 leaves
    // no event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_FLOAT_EQ(events[0].position.x, 152.f);
    EXPECT_FLOAT_EQ(events[0].position.y, 270.f);
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
}

TEST_F(BoxedWindowTest, TheScreenshotIsTheCanvasAndFullScreenComesBackToTheWindow) {
    ASSERT_TRUE(Open(600, 600));
    // 600 * 9 / 16 = 337.5, rounded up to 338.
    EXPECT_EQ(Screen::width(), 338);
    EXPECT_EQ(Screen::height(), 600);
    const std::string path = testing_support::OwnTempPath("quizstage_boxed", ".png").string();
    backend->CaptureNextFrame(path);
    // The capture is taken during this render, so its result can be asked for only afterwards. The
    // picture must have the box's size, without the bars of the 600 wide window.
    backend->Render();
    ASSERT_TRUE(backend->lastCaptureOk());
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 338);
    EXPECT_EQ(shot->h, 600);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    // The first call enters full screen and the second leaves it, which must bring back the size
    // from before the first.
    backend->ToggleFullScreen();
    backend->ToggleFullScreen();
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 600);
    EXPECT_FALSE(Screen::fullScreen());
}

}  // namespace
