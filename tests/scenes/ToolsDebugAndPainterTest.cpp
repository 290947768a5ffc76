// The debug tools as the game composes them: the debug button only when
// debugging is enabled, the menu over every screen taking every tap, the
// keys; and the drawing editor scene drawing with the mouse and sharing a
// PNG and its drawing JSON. Frames are rendered offscreen and compared with
// tests/data/debug (QS_UPDATE_REFERENCES=1 writes new ones).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "debug/Debugger.h"
#include "debug/Painter.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Settings.h"
#include "engine/io/TextFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Texture.h"
#include "scenes/PainterScene.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"

namespace {

// A panel that does not exist counts as closed, and so does one whose parent is inactive, since
// the whole hierarchy is asked.
bool PauseOpen() {
    UIPanel* pause = GameRefs::uiController->GetPanel<UIPanel>(PanelType::Pause);
    return pause && pause->gameObject()->activeInHierarchy();
}

// Loads no game by itself: the debug setting has to be chosen before LoadGame, so each test does
// both in that order.
class DebugToolsTest : public scenes_test::GameSceneTest {
protected:
    // The switch is process-wide: later tests play without it.
    void TearDown() override {
        engine::Settings::Set("debug", "0");
        GameSceneTest::TearDown();
    }

    // Searches the active canvases by name at each call and keeps nothing, so the result stays
    // right after a scene change. Gives null when there is no such canvas.
    engine::Transform* DebugCanvas() const {
        for (engine::Canvas* c : engine::Canvas::ActiveCanvases())
            if (c->gameObject()->name() == "DebugCanvas") return c->transform();
        return nullptr;
    }
    // Needs a loaded game, because the canvas is dereferenced unchecked. Find must reach the menu
    // while it is inactive too: tests read activeSelf on it when they expect it closed.
    engine::GameObject* Menu() const { return DebugCanvas()->Find("DebugMenu")->gameObject(); }
    engine::GameObject* Button() const { return DebugCanvas()->Find("DebugButton")->gameObject(); }
};

TEST_F(DebugToolsTest, HiddenWithoutDebuggingAndItsKeysDoNothing) {
    LoadGame();
    ASSERT_NE(DebugCanvas(), nullptr);
    EXPECT_FALSE(Button()->activeSelf());
    // The key press is acted on in the frame that follows, so a step comes before the check.
    runner->PressKey(engine::KeyCode::F12);
    runner->Step();
    EXPECT_FALSE(Menu()->activeSelf());
}

TEST_F(DebugToolsTest, DebugOptionShowsTheButtonWhichOpensThePausingMenuOverEverything) {
    // Set before the game loads, which is when the debug button's state is expected to be settled.
    engine::Settings::Set("debug", "1");
    LoadGame();
    ASSERT_TRUE(Button()->activeSelf());
    runner->Tap(CentreOf(Button()->transform()));
    runner->Step();
    ASSERT_TRUE(Menu()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The cover beside the card takes the tap: nothing of the game or the menu reacts.
    const int scene = engine::SceneManager::GetActiveScene()->handle();
    // Two hundredths of the width from the left edge, at half height. On a screen 270 wide that is
    // x = 5.4, well beside the card.
    runner->Tap(
        {static_cast<float>(engine::Screen::width()) * 0.02f, static_cast<float>(engine::Screen::height()) * 0.5f});
    runner->Step();
    EXPECT_TRUE(Menu()->activeSelf());
    EXPECT_FALSE(PauseOpen());
    // Together with the pause check this shows that the tap did not reach a button of the game
    // underneath that opens a panel or changes the scene.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->handle(), scene);
    runner->PressKey(engine::KeyCode::F12);
    runner->Step();
    EXPECT_FALSE(Menu()->activeSelf());
    // Closing the menu must give the time scale back, or the game would stay frozen.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    runner->PressKey(engine::KeyCode::F8);  // ShowPause
    runner->RunSeconds(0.5f);
    EXPECT_TRUE(PauseOpen());
}

// Adds an offscreen window to the debug tests. It is opened in SetUp, before a test loads the game
// or the editor, so both start with the backend in place.
class DebugFramesTest : public DebugToolsTest {
protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(270, 480);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        // The engine drops the backend before the object is destroyed, and the base teardown runs
        // in between while it still exists.
        engine::Engine::SetBackend(nullptr);
        DebugToolsTest::TearDown();
        backend.reset();
    }
    void ExpectFrameMatches(const std::string& name) {
        const auto d = testing_support::CompareFrameWithReference(
            *backend, [this] { runner->Step(); }, "debug/" + name + ".png");
        if (d) {
            EXPECT_LT(d->shareOff, 0.01) << name;
        }
    }
    // The drawing editor started alone, as `--painter` starts it.
    Painter* OpenEditor() {
        engine::DataFolder::UseForTests("");
        // This path does not go through LoadGame, so the scenes are registered here before one is
        // loaded by name.
        scenes::RegisterAll();
        engine::SceneManager::LoadSceneNow(scenes::kPainterScene);
        runner->RunFrames(2);
        // Looks at the root objects only and not at their children. Null means that none of them
        // carries the editor, which callers assert against.
        for (auto* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* painter = go->GetComponent<Painter>()) return painter;
        return nullptr;
    }
    std::unique_ptr<engine::DesktopBackend> backend;
};

TEST_F(DebugFramesTest, MenuOverTheGame) {
    engine::Settings::Set("debug", "1");
    LoadGame();
    // Compared before the tap, while the game shows the button alone.
    ExpectFrameMatches("debug_button");
    runner->Tap(CentreOf(Button()->transform()));
    runner->RunFrames(2);
    ExpectFrameMatches("debug_menu");
    runner->PressKey(engine::KeyCode::F12);  // closed again: the game runs on
    EXPECT_FALSE(Menu()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DebugFramesTest, EditorDrawsWithTheMouseAndSharesAPictureAndItsJson) {
    Painter* painter = OpenEditor();
    ASSERT_NE(painter, nullptr);
    // A zigzag across the middle of the screen (screen pixels from the bottom left).
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    runner->PointerDown({w * 0.2f, h * 0.5f});
    runner->Step();
    // Twelve moves go from 0.25 to 0.8 of the width in steps of 0.05. Odd ones lie at 0.58 of the
    // height and even ones at 0.42, which makes the zigzag. A frame runs after each move, so that
    // the editor sees every corner and not just the last position.
    for (int i = 1; i <= 12; ++i) {
        runner->PointerMove({w * (0.2f + 0.05f * i), h * (0.5f + (i % 2 ? 0.08f : -0.08f))});
        runner->Step();
    }
    runner->PointerUp({w * 0.8f, h * 0.5f});
    runner->Step();
    ASSERT_EQ(painter->drawingPos->childCount(), 1);
    // Each part is a child of drawingPos and holds its lines as children, so this is the first
    // line of the first part.
    auto* stroke = painter->drawingPos->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::LineRenderer>();
    ASSERT_NE(stroke, nullptr);
    // A lower bound, since the number of points need not equal the number of moves. The exact
    // count is compared with the shared JSON further down.
    EXPECT_GE(stroke->positionCount(), 10);
    // The typed text becomes the answer in the shared JSON.
    painter->inputField->SetText("ZIGZAG");
    runner->Step();
    ExpectFrameMatches("painter_stroke");

    painter->Share();
    runner->RunFrames(3);
    ASSERT_FALSE(painter->lastImagePath().empty());
    EXPECT_TRUE(Logged("Share result: Done"));
    // Loads the picture back, which proves more than that a file exists at the path.
    EXPECT_TRUE(engine::Texture::LoadPNG(painter->lastImagePath())) << painter->lastImagePath();
    const auto json = engine::TextFile::Read(painter->lastJsonPath());
    ASSERT_TRUE(json);
    const auto drawing = Drawing::Parse(*json);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->answer, "ZIGZAG");
    // The line on screen and the shared drawing must hold the same number of points, so none is
    // lost on the way through the JSON.
    EXPECT_EQ(drawing->PointCount(), stroke->positionCount());
    // The variable holds a path without its ending; .json and .png are added to it, and files from
    // an earlier run are overwritten. When it is unset nothing is copied.
    if (const char* keep = std::getenv("QS_KEEP_SHARED")) {
        engine::TextFile::Write(std::string(keep) + ".json", *json);
        std::filesystem::copy_file(painter->lastImagePath(), std::string(keep) + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(DebugFramesTest, AStrokeStartsWherePressedEvenWhenTheFingerMovedOnWithinTheFrame) {
    Painter* painter = OpenEditor();
    ASSERT_NE(painter, nullptr);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Vec2 start{w * 0.3f, h * 0.5f};
    // One stroke whose press and first move arrive in one frame, one pressed alone at the same spot.
    auto stroke = [&](bool slowFrame) {
        runner->PointerDown(start);
        if (!slowFrame) runner->Step();
        runner->PointerMove({w * 0.5f, h * 0.55f});
        runner->Step();
        runner->PointerMove({w * 0.7f, h * 0.45f});
        runner->Step();
        runner->PointerUp({w * 0.7f, h * 0.45f});
        runner->Step();
        // Closes the part, so the next stroke goes into a new child of drawingPos and the two can
        // be compared by index.
        painter->SavePart();
    };
    stroke(true);
    stroke(false);
    ASSERT_EQ(painter->drawingPos->childCount(), 2);
    auto first = [&](int part) {
        auto* line =
            painter->drawingPos->GetChild(part)->GetChild(0)->gameObject()->GetComponent<engine::LineRenderer>();
        return line->GetPosition(0);
    };
    // A stroke begun at the pointer's current position would start a fifth of the screen width
    // further right in the first part than in the second.
    EXPECT_NEAR(first(0).x, first(1).x, 1e-4f);
    EXPECT_NEAR(first(0).y, first(1).y, 1e-4f);

    // Started on its own, the editor browses the game's drawings too.
    ASSERT_NE(painter->data, nullptr);
    painter->NextDrawing();
    runner->Step();
    EXPECT_GT(painter->drawingPos->childCount(), 0);
    EXPECT_FALSE(Logged("No elements in the list!"));
}

}  // namespace
