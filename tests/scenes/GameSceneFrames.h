// The game scene drawn into an offscreen window, for tests that compare its
// frames with the reference pictures under tests/data.
#pragma once
#include <memory>
#include <string>

#include "engine/backend/desktop/DesktopBackend.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace scenes_test {

class GameSceneFramesTest : public GameSceneTest {
protected:
    // Before LoadGame, so the scene lays itself out at the window's size.
    void OpenOffscreen(int width, int height) {
        backend = testing_support::OpenOffscreenBackend(width, height);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        GameSceneTest::TearDown();
        backend.reset();
    }
    // One more frame, compared with tests/data/<path>: text edges may differ by a shade between drivers.
    void ExpectFramePathMatches(const std::string& path, double allowedShare = 0.01) {
        const auto d = testing_support::CompareFrameWithReference(
            *backend, [this] { runner->Step(); }, path);
        if (d) {
            EXPECT_LT(d->shareOff, allowedShare) << path;
        }
    }
    std::unique_ptr<engine::DesktopBackend> backend;
};

}  // namespace scenes_test
