/*
 * Gives each test a freshly reset engine and collects its log messages. SetUp resets and quiets
 * the engine before the listener is added. TearDown removes the listener before it resets the
 * engine, and drops the runner after that.
 */
#include "tests/support/EngineFixture.h"

namespace testing_support {

void EngineTest::SetUp() {
    engine::Engine::ResetForTests();
    engine::Log::SetQuiet(true);
    runner = std::make_unique<engine::HeadlessRunner>();
    // The listener keeps its own shared_ptr copy, so its vector stays valid independently of the
    // fixture.
    auto lines = lines_;
    logListener_ = engine::Log::MessageReceived().Add(
        [lines](const std::string& m, const std::string&, engine::LogType) { lines->push_back(m); });
}

void EngineTest::TearDown() {
    engine::Log::MessageReceived().Remove(logListener_);
    engine::Engine::ResetForTests();
    runner.reset();
    engine::Log::SetQuiet(false);
}

void EngineTest::LoadEmptyScene(const std::string& name) {
    engine::SceneManager::Register(name, [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow(name);
}

bool EngineTest::Logged(const std::string& fragment) const {
    for (const auto& l : *lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
