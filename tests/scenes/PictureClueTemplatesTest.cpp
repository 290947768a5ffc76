// The picture clues as the game scene registers them, configured from the
// first record of their data sets: each comes wired, and its first step and
// its reveal look as kept in tests/data/clue (set QS_UPDATE_REFERENCES=1 to
// write new pictures after a deliberate change).
#include "core/SaveData.h"
#include "scenes/PictureClueTemplates.h"

#include <gtest/gtest.h>

#include "core/GameCore.h"

#include "clue/FlipperHint.h"
#include "clue/PanelOcclusion.h"
#include "clue/PuzzleHint.h"
#include "clue/UnmaskHint.h"
#include "clue/WhatsMissingHint.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "match/UIProgress.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "ui/screens/UIMenu.h"
#include "ui/UIController.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Fixture that places picture clues in the real game scene. A test calls LoadGameScene, then
// Create with a record of the data set. The frame tests also open a backend before the scene
// loads, move to the wanted moment with Run and compare it with ExpectFrame. The pointers below
// are set on the way and own nothing.
class PictureClueTemplatesTest : public testing_support::EngineTest {
protected:
    void LoadGameScene() {
        scenes::RegisterAll();
        engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
        GameCore::save->characterId = 0;  // a returning player: no gender choice over the clue
        runner->RunSeconds(0.6f);         // the level's start-up fades in and shows the menu; it is hidden below
        // Looks at the root objects themselves, not their children. If several roots carry a
        // canvas, the last one is kept.
        for (GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* c = root->GetComponent<engine::Canvas>()) canvas = c;
        ASSERT_NE(canvas, nullptr);
        for (UIMenu* menu : canvas->gameObject()->GetComponentsInChildren<UIMenu>(true))
            menu->gameObject()->SetActive(false);
        spot = RectTransform::Create("HintSpot", canvas->transform());
        // Both anchors sit on the middle of the top edge, so the size delta is the clue's whole
        // size, 1000 by 700, and -480 puts it below that edge.
        spot->SetAnchors({0.5f, 1}, {0.5f, 1});
        spot->SetAnchoredPosition({0, -480});
        spot->SetSizeDelta({1000, 700});
    }

    // Dereferences without a null check, so GameRefs::resources and its wordsData must be set
    // before the first call; the tests load the scene first.
    WordsData& words() { return *GameRefs::resources->wordsData; }

    // Builds the clue in the shared spot. The result is null when the mode yields another kind
    // than the test asked for, so callers assert it before use. Seeding in here, not once per
    // test, keeps a clue independent of how many random numbers the scene's start or an earlier
    // clue has drawn.
    template <class Kind>
    Kind* Create(HintMode mode, const Answer& record) {
        // The wander points and the flipped tiles come from the shared random
        // source: fixed here so the frames repeat.
        engine::Random::InitState(7);
        return dynamic_cast<Kind*>(Hint::Create(words(), mode, spot, record));
    }

    // Renders a frame and compares it with tests/data/clue/<name>.png.
    void ExpectFrame(engine::DesktopBackend& backend, const std::string& name) {
        const auto d = testing_support::CompareFrameWithReference(
            backend, [this] { runner->Step(); }, "clue/" + name + ".png");
        // An empty result skips the limit; a filled one must have a share below 0.02.
        if (d) {
            EXPECT_LT(d->shareOff, 0.02) << name;
        }
    }

    // The caller owns the backend and must keep it alive through its Run and ExpectFrame calls,
    // since backend_ is a plain pointer to the same object. The result can be null, so tests
    // assert it before loading the scene.
    std::unique_ptr<engine::DesktopBackend> OpenBackend() {
        auto backend = testing_support::OpenOffscreenBackend(360, 640);
        backend_ = backend.get();
        return backend;
    }

    // Runs game time without drawing the frames between the compared ones.
    void Run(float seconds) {
        // The backend is taken away for the whole stretch and put back afterwards, so the next
        // ExpectFrame has it again. Without OpenBackend, backend_ is still null and both calls set
        // null.
        engine::Engine::SetBackend(nullptr);
        runner->RunSeconds(seconds);
        engine::Engine::SetBackend(backend_);
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* spot = nullptr;
    engine::DesktopBackend* backend_ = nullptr;
};

// Checks the data of all records first, then builds one clue of each kind from the first record.
// The clues share one spot and one running scene, so game time spent on one passes for the earlier
// ones too.
TEST_F(PictureClueTemplatesTest, EveryPictureSetIsFilledAndEveryKindComesWired) {
    LoadGameScene();
    // Lower bounds, not exact counts, so records can be added without touching the test.
    EXPECT_GE(words().flippers.hints.size(), 60u);
    EXPECT_GE(words().puzzles.hints.size(), 60u);
    EXPECT_GE(words().unmasks.hints.size(), 60u);
    EXPECT_GE(words().whatsMissings.hints.size(), 30u);
    for (const auto& r : words().flippers.hints) EXPECT_TRUE(r.texture) << r.answer;
    for (const auto& r : words().puzzles.hints) EXPECT_TRUE(r.texture) << r.answer;
    for (const auto& r : words().unmasks.hints) {
        ASSERT_TRUE(r.sprite) << r.answer;
        // A plain rectangle has four vertices, so five or more show that the outline is not just
        // the sprite's frame.
        EXPECT_GE(r.sprite->vertices().size(), 5u) << r.answer << ": its outline comes from its alpha";
    }
    for (const auto& r : words().whatsMissings.hints) {
        ASSERT_TRUE(r.background) << r.answer;
        // The id must lie below the number of parts: with four parts, 3 passes and 4 fails. The
        // cast keeps the comparison between signed numbers.
        ASSERT_LT(r.missingPartId, static_cast<int>(r.parts.size())) << r.answer;
        for (const auto& part : r.parts) EXPECT_TRUE(part) << r.answer;
        EXPECT_FALSE(r.arrowInfos.empty()) << r.answer;
    }

    auto* flipper = Create<FlipperHint>(HintMode::Flipper, words().flippers.hints[0]);
    ASSERT_NE(flipper, nullptr);
    ASSERT_TRUE(flipper->flipper);
    EXPECT_EQ(flipper->flipper->pieces.size(), 48u);  // 64 tiles, the first 16 turned at once
    auto* puzzle = Create<PuzzleHint>(HintMode::Puzzle, words().puzzles.hints[0]);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_TRUE(puzzle->light && puzzle->puzzle);
    auto* unmask = Create<UnmaskHint>(HintMode::Unmask, words().unmasks.hints[0]);
    ASSERT_NE(unmask, nullptr);
    ASSERT_TRUE(unmask->unmasker);
    EXPECT_GT(unmask->unmasker->spotPoints.size(), 2u);
    // Two seconds take the unmask clue through its intro to step 2 without a call to NextHint; the
    // checks below depend on that time.
    runner->RunSeconds(2);
    EXPECT_TRUE(unmask->unmasker->introDone);
    EXPECT_EQ(unmask->unmasker->currentStep, 2);
    ASSERT_TRUE(unmask->unmasker->light);
    const auto beam = unmask->unmasker->light->WorldPositions();
    ASSERT_EQ(beam.size(), 2u);
    // A beam whose two ends fall on the same place would have length 0 and fail here, even though
    // it has its two points.
    EXPECT_GT(glm::length(beam[1] - beam[0]), 0.5f) << "the beam runs from the flashlight to the spot";
    auto* missing = Create<WhatsMissingHint>(HintMode::WhatsMissing, words().whatsMissings.hints[0]);
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(missing->missingPart(), nullptr);
    // Gives the clue created last a frame of its own before the log is read, so that messages from
    // that frame count too.
    runner->Step();
    EXPECT_FALSE(Logged("not registered"));
    EXPECT_FALSE(Logged("Missing game mode"));
}

// A tile's parts are drawn from their front only: each triangle must turn its
// front (counter-clockwise seen from where its normals point) the way its
// normals do, or the picture of that tile is culled and only its back shows.
TEST_F(PictureClueTemplatesTest, EveryTileMeshFacesTheWayOfItsNormals) {
    LoadGameScene();
    for (const char* name : {"Puzzle_Piece", "Puzzle_Piece_Corner"}) {
        GameObject* tile = engine::Templates::Instantiate(engine::Template{name}, canvas->transform());
        ASSERT_NE(tile, nullptr) << name;
        const auto filters = tile->GetComponentsInChildren<engine::MeshFilter>(true);
        ASSERT_GE(filters.size(), 4u) << name;
        for (engine::MeshFilter* filter : filters) {
            const engine::Mesh& mesh = *filter->sharedMesh();
            const auto& v = mesh.vertices();
            const auto& n = mesh.normals();
            const auto triangles = mesh.triangles();
            ASSERT_FALSE(triangles.empty()) << name;
            int backwards = 0;
            // The bound on t + 2 keeps the reads inside the list. With 7 indices, t takes 0 and 3,
            // and the odd index at the end is left out.
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                const auto a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
                // For a (0,0,0), b (1,0,0), c (0,1,0) the cross product is (0,0,1). With three
                // normals of (0,0,1) the dot product is 3 and the triangle passes; with b and c
                // swapped it is -3 and counts as backwards.
                const engine::Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
                // Zero counts as backwards as well, which catches triangles without area, whose
                // cross product has no direction.
                if (glm::dot(face, n[a] + n[b] + n[c]) <= 0) ++backwards;
            }
            EXPECT_EQ(backwards, 0) << name << "/" << filter->gameObject()->name() << " of " << triangles.size() / 3
                                    << " triangles";
        }
    }
}

TEST_F(PictureClueTemplatesTest, FlipperFrames) {
    auto backend = OpenBackend();
    ASSERT_TRUE(backend);
    LoadGameScene();
    auto* hint = Create<FlipperHint>(HintMode::Flipper, words().flippers.hints[0]);
    ASSERT_NE(hint, nullptr);
    Run(2);
    ExpectFrame(*backend, "flipper_first_step");
    hint->QuickReveal();
    Run(4.5f);
    ExpectFrame(*backend, "flipper_reveal");
    // The engine holds a plain pointer, while the backend itself dies with the local unique_ptr at
    // the end of the test, so it is detached first.
    engine::Engine::SetBackend(nullptr);
}

TEST_F(PictureClueTemplatesTest, PuzzleFrames) {
    auto backend = OpenBackend();
    ASSERT_TRUE(backend);
    LoadGameScene();
    auto* hint = Create<PuzzleHint>(HintMode::Puzzle, words().puzzles.hints[0]);
    ASSERT_NE(hint, nullptr);
    Run(1.6f);
    // Unlike the flipper and unmask frames, which wait for their first step, this one is asked for
    // with NextHint, after 1.6 seconds of lead-in.
    hint->NextHint();
    Run(0.6f);
    ExpectFrame(*backend, "puzzle_first_step");
    hint->QuickReveal();
    Run(0.8f);
    ExpectFrame(*backend, "puzzle_reveal");
    engine::Engine::SetBackend(nullptr);
}

TEST_F(PictureClueTemplatesTest, UnmaskFrames) {
    auto backend = OpenBackend();
    ASSERT_TRUE(backend);
    LoadGameScene();
    auto* hint = Create<UnmaskHint>(HintMode::Unmask, words().unmasks.hints[0]);
    ASSERT_NE(hint, nullptr);
    Run(2.6f);
    ExpectFrame(*backend, "unmask_first_step");
    hint->QuickReveal();
    Run(0.6f);
    ExpectFrame(*backend, "unmask_reveal");
    engine::Engine::SetBackend(nullptr);
}

TEST_F(PictureClueTemplatesTest, WhatsMissingFrames) {
    auto backend = OpenBackend();
    ASSERT_TRUE(backend);
    LoadGameScene();
    auto* hint = Create<WhatsMissingHint>(HintMode::WhatsMissing, words().whatsMissings.hints[0]);
    ASSERT_NE(hint, nullptr);
    Run(1.5f);
    hint->NextHint();
    Run(0.5f);
    ExpectFrame(*backend, "whats_missing_first_step");
    // The second NextHint brings the silhouette. The picture is taken 0.45 seconds later, so a
    // change of that timing shows up as a different frame.
    hint->NextHint();
    Run(0.45f);
    ExpectFrame(*backend, "whats_missing_silhouette");
    hint->QuickReveal();
    Run(1.2f);
    ExpectFrame(*backend, "whats_missing_reveal");
    engine::Engine::SetBackend(nullptr);
}

TEST_F(PictureClueTemplatesTest, APanelOrTheProgressDisplayOverTheGameCoversTheCluesTiles) {
    auto backend = OpenBackend();
    ASSERT_TRUE(backend);
    LoadGameScene();
    auto* hint = Create<FlipperHint>(HintMode::Flipper, words().flippers.hints[0]);
    ASSERT_NE(hint, nullptr);
    auto* tiles = hint->flipper->gameObject()->GetComponent<PanelOcclusion>();
    ASSERT_NE(tiles, nullptr);
    Run(2);
    // The starting point: with the menus switched off by LoadGameScene, nothing covers the tiles.
    // Without this check the later changes would prove little.
    EXPECT_FALSE(tiles->hidden());
    GameRefs::uiController->Show(PanelType::Pause);
    Run(1);
    EXPECT_TRUE(tiles->hidden());
    ExpectFrame(*backend, "flipper_under_pause");
    GameRefs::uiController->Hide(PanelType::Pause);
    Run(1);
    EXPECT_FALSE(tiles->hidden());
    // The flag alone is not enough: the renderers must be enabled again, or the tiles would stay
    // out of sight after the panel has gone.
    for (auto* r : hint->flipper->gameObject()->GetComponentsInChildren<engine::Renderer>()) EXPECT_TRUE(r->enabled());

    // The progress display that comes down after a stage is no panel, but the tiles hide under it too.
    UIProgress* progress = nullptr;
    for (GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (!progress) progress = root->GetComponentInChildren<UIProgress>(true);
    ASSERT_NE(progress, nullptr);
    // Activated directly and not through the UIController, so a cover that followed the
    // controller's panels alone would miss it.
    progress->gameObject()->SetActive(true);
    Run(0.1f);
    EXPECT_TRUE(tiles->hidden());
    progress->gameObject()->SetActive(false);
    Run(0.1f);
    EXPECT_FALSE(tiles->hidden());
    engine::Engine::SetBackend(nullptr);
}

}  // namespace
