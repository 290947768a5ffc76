/*
 * Checks how scenes are registered, loaded and swapped, and how templates build object trees.
 * Marker components and scene event listeners write to one shared log, so the tests can compare
 * the exact order of unloading, waking, change events and updates. Loads asked for through
 * LoadScene or LoadSceneAsync take effect while runner steps frames, whereas LoadSceneNow has
 * switched scenes by the time it returns.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SceneTest : public testing_support::EngineTest {};

struct Marker : Component {
    // Points at a vector local to the running test. A test that sets it puts it back to null at
    // its end, so no later Marker writes to a dead vector; with null the callbacks stay silent.
    static inline std::vector<std::string>* log = nullptr;
    void Awake() override {
        if (log) log->push_back("awake " + gameObject()->scene()->name());
    }
    void Update() override {
        if (log) log->push_back("update " + gameObject()->scene()->name());
    }
};

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilReleased) {
    std::vector<std::string> log;
    Marker::log = &log;
    SceneManager::Register("Startup", [](Scene&) {});
    SceneManager::Register("Game", [](Scene&) { GameObject::Create("m")->AddComponent<Marker>(); });
    SceneManager::LoadSceneNow("Startup");

    auto op = SceneManager::LoadSceneAsync("Game");
    // Has to be cleared before the first frame, or the load could activate the scene by itself.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed.Add([&](AsyncOperation&) { completed = true; });
    runner->RunFrames(30);
    // With activation held back the progress stops at 0.9, however many frames pass.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Startup");

    op->allowSceneActivation = true;
    runner->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    // Just the awake line: the new scene becomes active too late in the frame for its Marker to
    // get an Update.
    EXPECT_EQ(log, std::vector<std::string>{"awake Game"});
    Marker::log = nullptr;
}

TEST_F(SceneTest, ReloadByBuildIndexNotifiesBeforeTheNextUpdate) {
    std::vector<std::string> log;
    Marker::log = &log;
    SceneManager::Register("Startup", [](Scene&) {});
    const int gameIndex =
        SceneManager::Register("Game", [](Scene&) { GameObject::Create("m")->AddComponent<Marker>(); });
    // Indices follow the order of registration from 0, and Startup took 0.
    EXPECT_EQ(gameIndex, 1);
    SceneManager::LoadSceneNow("Game");
    // The listeners are added after the first load, so that load leaves no event lines in the log.
    SceneManager::sceneUnloaded().Add([&](Scene& s) { log.push_back("unloaded " + s.name()); });
    // Both scenes are read here, so the old one must still be alive after its unloaded event.
    SceneManager::activeSceneChanged().Add(
        [&](Scene& from, Scene& to) { log.push_back("changed " + from.name() + ">" + to.name()); });
    runner->Step();
    log.clear();

    SceneManager::LoadScene(SceneManager::GetActiveScene()->buildIndex());
    runner->Step();
    // The old scene still updates this frame; the swap happens at its end.
    EXPECT_EQ(log, (std::vector<std::string>{"update Game", "unloaded Game", "awake Game", "changed Game>Game"}));
    log.clear();
    runner->Step();
    // The log was just cleared, so this line comes from the Marker of the reloaded scene.
    EXPECT_EQ(log.back(), "update Game");
    Marker::log = nullptr;
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    LoadEmptyScene("Only");
    SceneManager::LoadScene("Missing");
    // An index beyond the registered scenes must leave the current scene in place, as an unknown
    // name does.
    SceneManager::LoadScene(7);
    runner->Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Only");
    EXPECT_TRUE(Logged("Missing"));
}

TEST_F(SceneTest, TemplatesBuildFreshTreesUnderAParent) {
    LoadEmptyScene();
    // The builder runs anew for each instance, on a root that already exists.
    Templates::Register("Tile", [](GameObject& root) {
        root.transform()->SetLocalPosition({1, 2, 3});
        GameObject::Create("Letter", root.transform())->AddComponent<Marker>();
    });
    GameObject* parent = GameObject::Create("board");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* a = Instantiate(Template{"Tile"}, parent->transform());
    // The position given here replaces the (1, 2, 3) set by the builder. Instance a gets none, so
    // it keeps that as its local position and lands at (11, 2, 3) under the parent at x = 10.
    GameObject* b = Templates::Instantiate(Template{"Tile"}, Vec3(0, 5, 0), Quat(1, 0, 0, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Tile(Clone)");
    EXPECT_EQ(a->transform()->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(a->transform()->position(), Vec3(11, 2, 3));
    EXPECT_NE(a->transform()->Find("Letter"), nullptr);
    EXPECT_EQ(b->transform()->position(), Vec3(0, 5, 0));
    EXPECT_EQ(Instantiate(Template{"Nope"}), nullptr);
    EXPECT_TRUE(Logged("Nope"));
}

}  // namespace
