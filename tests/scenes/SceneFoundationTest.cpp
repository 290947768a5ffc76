// The game scene's foundation: what its builder makes first, and why the
// order matters (objects made in a build wake in the order they were made).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "debug/Debugger.h"
#include "engine/core/Component.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "scenes/SceneFoundation.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace {

// Loads the saved game when it wakes, as the level driver does.
class LoadsTheGame : public engine::Component {
public:
    // Loading on waking, not on construction, makes the wake order decide whether the registry is
    // already there.
    void Awake() override { GameCore::LoadGame(); }
};

class SceneFoundationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::UseForTests("");
        LoadEmptyScene();
        // Starts without a saved game, so a save found later can only come from the load under
        // test.
        GameCore::save.reset();
    }
    void TearDown() override {
        // The save is global and would otherwise carry over into the next test.
        GameCore::save.reset();
        EngineTest::TearDown();
    }
};

TEST_F(SceneFoundationTest, TheSavedGameFindsTheRegistryOnlyWhenTheRegistryIsMadeFirst) {
    struct Case {
        bool registryFirst;
        bool complaint;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.registryFirst ? "registry first" : "registry after the reader");
        GameCore::save.reset();
        GameRefs::resources.reset();
        // The log keeps growing over both cases. Remembering its length limits the search to this
        // case's lines, so a complaint from one is not charged to the other.
        const std::size_t before = logLines().size();
        {
            // The objects wake when this scope ends, in the order they were made. The inner braces
            // end it before the checks, which would otherwise run ahead of the load.
            engine::BuildScope scope;
            if (c.registryFirst) scenes::EnsureResources();
            engine::GameObject::Create("Driver")->AddComponent<LoadsTheGame>();
            if (!c.registryFirst) scenes::EnsureResources();
        }
        ASSERT_TRUE(GameCore::save) << "the game loads either way";
        bool complained = false;
        for (std::size_t i = before; i < logLines().size(); ++i)
            complained =
                complained || logLines()[i].find("must be registered before the game loads") != std::string::npos;
        EXPECT_EQ(complained, c.complaint);
        // Destroyed at once, so that the second case doesn't find the registry left by the first.
        if (GameRefs::resources) engine::GameObject::DestroyImmediate(GameRefs::resources->gameObject());
    }
}

TEST_F(SceneFoundationTest, TheGameSceneWakesWithItsRegistryAndKeepsItsCanvasTheLastRootCanvas) {
    // The scenes have to be registered before one can be loaded by name.
    scenes::RegisterAll();
    engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
    runner->Step();
    EXPECT_FALSE(Logged("must be registered before the game loads"));
    EXPECT_FALSE(Logged("must exist before the UI canvas"));
    EXPECT_FALSE(Logged("is not registered"));
    ASSERT_TRUE(GameRefs::resources);
    ASSERT_NE(Debugger::Instance(), nullptr);

    std::vector<std::string> canvases;
    // Collects names in root order and looks only at the roots themselves; a canvas nested deeper
    // is not counted.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->GetComponent<engine::Canvas>()) canvases.push_back(root->name());
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back(), "Canvas") << "the game's interface is the last root canvas";
    // Since "Canvas" is last, finding the debug canvas in the list also proves that it stands
    // earlier.
    EXPECT_NE(std::find(canvases.begin(), canvases.end(), "DebugCanvas"), canvases.end());
}

}  // namespace
