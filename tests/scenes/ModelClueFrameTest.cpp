// Offscreen frames of the breaker and paintball clues, built from their real
// templates and content, at their first step and at their reveal. Kept as
// reference pictures under tests/data/match (QS_UPDATE_REFERENCES=1 writes new
// ones after a deliberate change; look at them before keeping them).
#include <gtest/gtest.h>

#include <memory>

#include "clue/BreakerHint.h"
#include "clue/MiningCube.h"
#include "clue/PaintballHint.h"
#include "core/GameCore.h"
#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/SaveData.h"
#include "core/WordsData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/NamedAssets.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "scenes/ModelClueTemplates.h"
#include "tests/support/ReferenceFrame.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::RectTransform;

// Builds a small stage of its own, with canvas, light, backdrop and a two-entry word set, and
// photographs a clue on it at two moments. Create makes the clue through Hint::Create, the tests
// advance it by fixed spans of time, and ExpectMatches compares the frame. The pictures repeat
// only because the random seed and these spans are fixed, so changing either calls for new
// pictures.
class ModelClueFrameTest : public ui_test::UITest {
protected:
    // The window is opened before the canvas is made, so the layout takes its size. The save is
    // made fresh and the breaker tutorial marked as passed, which keeps its card out of the
    // picture.
    void SetUp() override {
        UITest::SetUp();
        backend = testing_support::OpenOffscreenBackend(360, 640);
        ASSERT_TRUE(backend);
        engine::DataFolder::UseForTests("");
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        GameCore::save->progress.breaker_tutorial_passed = true;
        MakeCanvas();
        UseSilentSounds();
        scenes::RegisterModelClueTemplates();
        words.hintMap[HintMode::Breaker] = {"Breaker", nullptr, engine::Template{"Clue_Breaker"}, ""};
        words.hintMap[HintMode::Paintball] = {"Paintball", nullptr, engine::Template{"Clue_Paintball"}, ""};
        // The studio's lighting, which the clue sets share.
        engine::RenderSettings::SetAmbientLight({0.42f, 0.38f, 0.5f, 1});
        auto* light = engine::GameObject::Create("Key Light")->AddComponent<engine::Light>();
        light->transform()->SetLocalEulerAngles({40, 30, 0});
        // Stretched over the whole canvas by its anchors, and created before the spot so that it
        // is drawn behind the clue.
        auto* backdrop = RectTransform::Create("Backdrop", canvas->transform());
        backdrop->SetAnchors({0, 0}, {1, 1});
        backdrop->SetSizeDelta({0, 0});
        backdrop->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.1f, 0.38f, 1});
        spot = RectTransform::Create("HintSpot", canvas->transform());
        spot->SetAnchoredPosition({0, 300});
        // Seeded last, so random numbers used during the set-up cannot shift those the clue gets.
        engine::Random::InitState(7);
    }
    // The engine is detached from the window first, but the window itself is destroyed last, after
    // the base class has cleaned up.
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        GameCore::save.reset();
        UITest::TearDown();
        backend.reset();
    }
    // One name serves twice, as the answer and as the key of the mesh. The result has the base
    // type, so each test casts it and stops if the template gave another kind of clue.
    Hint* Create(HintMode kind, const char* model) {
        ModelHintData record;
        record.answer = model;
        record.mesh = engine::NamedAssets::FindMesh(model);
        return Hint::Create(words, kind, spot, record);
    }
    void ExpectMatches(const std::string& name) {
        testing_support::ExpectFrameMatchesReference(*backend, "match/" + name + ".png");
    }

    std::unique_ptr<engine::DesktopBackend> backend;
    // A member, so the word set handed to the clue lasts through the whole test.
    WordsData words;
    RectTransform* spot = nullptr;
};

TEST_F(ModelClueFrameTest, TheBreakerCubeAfterItsFirstStepAndAtItsReveal) {
    auto* hint = dynamic_cast<BreakerHint*>(Create(HintMode::Breaker, "rocket"));
    ASSERT_NE(hint, nullptr);
    Seconds(0.5f);  // the opening chunk falls once the card has appeared
    // Asked for after the opening chunk, so the first picture shows the cube after both.
    hint->NextHint();
    Seconds(1.4f);
    ExpectMatches("breaker_first_step");
    // Goes to the reveal straight from the first step, without the steps between.
    hint->QuickReveal();
    Seconds(1.4f);
    ExpectMatches("breaker_reveal");
}

TEST_F(ModelClueFrameTest, ThePaintballModelAfterItsFirstStepAndAtItsReveal) {
    auto* hint = dynamic_cast<PaintballHint*>(Create(HintMode::Paintball, "cup"));
    ASSERT_NE(hint, nullptr);
    Seconds(1.5f);  // the opening volley
    hint->NextHint();
    Seconds(0.7f);
    ExpectMatches("paintball_first_step");
    hint->QuickReveal();
    // Longer than the wait after the first step, so the reveal has time to play out before its
    // picture.
    Seconds(2.5f);
    ExpectMatches("paintball_reveal");
}

}  // namespace
