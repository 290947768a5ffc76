// The game as it starts: the registered scenes, the publisher SDK, the loading
// screen, then the game scene, headless, with nothing logged at error level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "scenes/Scenes.h"
#include "sdk/PlovikKitApp.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class StartupToGameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataFolder::UseForTests("");  // a fresh player
        Settings::Set("config-host", "");
        Settings::Set("headless", "1");  // as `--headless`: no consent popup holds the loading screen
        listener_ = Log::MessageReceived().Add([this](const std::string& m, const std::string&, LogType type) {
            if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) errors.push_back(m);
        });
    }
    void TearDown() override {
        Log::MessageReceived().Remove(listener_);
        Settings::Set("headless", "");
        EngineTest::TearDown();
    }

    std::vector<std::string> errors;

private:
    ListenerId listener_ = 0;
};

TEST_F(StartupToGameTest, TheLoadingScreenLeadsIntoTheGameSceneWithoutErrors) {
    scenes::RegisterAll();
    PlovikKitApp::Init();
    SceneManager::LoadSceneNow(scenes::kStartupScene);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), scenes::kStartupScene);

    // The loading screen holds for its minimum time and the SDK's start: well under a minute.
    int frames = 0;
    while (SceneManager::GetActiveScene()->name() != scenes::kGameplayScene && frames < 60 * 60) {
        runner->Step();
        ++frames;
    }
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), scenes::kGameplayScene) << "still loading after " << frames;
    runner->RunSeconds(3.f);  // the game scene wakes, starts and opens its menu
    Engine::Shutdown();

    std::string lines;
    for (const auto& line : errors) lines += line + "\n";
    EXPECT_EQ(lines, "");
}

}  // namespace
