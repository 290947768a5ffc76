/*
 * Checks the clue that hides a black model and uncovers it with volleys of paint splats. Creation
 * puts the model in its holder and lays out a grid of disabled projectors, one row for each step
 * and one column for each shot. The opening volley, the steps and the reveal then enable
 * projectors, whose sizes grow one after another. The tests follow two lists: allProjectors keeps
 * the whole grid, while readyProjectors shrinks as volleys are fired. Because enabling comes
 * before growing, counts are right at once but sizes need time.
 */
#include "clue/PaintballHint.h"

#include <gtest/gtest.h>

#include <set>

#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/WordsData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::GameObject;
using engine::Projector;
using engine::RectTransform;

// The set is created without a parent, so it is not part of the canvas tree that the clue's root
// belongs to.
void BuildTestPaintball(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({800, 700});
    auto* hint = root.AddComponent<PaintballHint>();
    // As in the game, the model and the splats stand in a 3D set of their own.
    auto* set = GameObject::Create("Set");
    auto* objectHolder = GameObject::Create("ObjectHolder", set->transform());
    // A holder scale other than 1 makes the model's world scale worth checking: the clue has to
    // compensate with a local scale of 0.5.
    objectHolder->transform()->SetLocalScale(engine::Vec3(2));
    auto* projectorsHolder = GameObject::Create("ProjectorsHolder", set->transform());
    // The depth of -3 lets the test see that centring the grid changes x and y but keeps z.
    projectorsHolder->transform()->SetLocalPosition({0, 0, -3});
    hint->objectHolder = objectHolder->transform();
    hint->projectorsHolder = projectorsHolder->transform();
    hint->projector = {"Test_Projector"};
    hint->blackMaterial = engine::Material::Create("Standard", "Black");
    hint->projectorMat = engine::Material::Create("Projector", "Splat");
    hint->projectorCookies = {engine::Texture::Solid("A", 4, 4, engine::Color::White()),
                              engine::Texture::Solid("B", 4, 4, engine::Color::White())};
    hint->paintballColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
}

class PaintballHintTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        // Starts disabled and at size 0, so an enabled projector means a fired one and the growth
        // can be measured from nothing.
        engine::Templates::Register("Test_Projector", [](GameObject& root) {
            auto* p = root.AddComponent<Projector>();
            p->orthographicSize = 0;
            p->SetEnabled(false);
        });
        engine::Templates::Register("Clue_TestPaintball", BuildTestPaintball);
        words.hintMap[HintMode::Paintball] = {"Paintball", nullptr, engine::Template{"Clue_TestPaintball"}, ""};
        spot = RectTransform::Create("HintSpot", canvas->transform());
        record.answer = "CUP";
        record.mesh = engine::Primitives::Cube();
        record.material = engine::Material::Create("Standard", "Glaze");
    }
    PaintballHint* CreateClue() {
        return dynamic_cast<PaintballHint*>(Hint::Create(words, HintMode::Paintball, spot, record));
    }
    // Reads the clue through the member hint, so a test must assign that before it counts.
    int Fired() const {
        int n = 0;
        for (const auto& p : hint->allProjectors()) n += p->enabled();
        return n;
    }
    // Not simply the total minus the fired ones: after a reveal the list keeps its entries
    // although they have been fired.
    int Left() const { return static_cast<int>(hint->readyProjectors.size()); }
    PlovikKitGameConfig& remote() { return RemoteConfig::OverrideForTests(); }

    WordsData words;
    RectTransform* spot = nullptr;
    ModelHintData record;
    PaintballHint* hint = nullptr;
};

TEST_F(PaintballHintTest, ConfiguringShowsTheModelInBlackAndLaysOutAGridOfSplatsReadyToFire) {
    hint = CreateClue();
    ASSERT_NE(hint, nullptr);
    GameObject* model = hint->modelObject.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), record.mesh->name());
    EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->sharedMaterial(), hint->blackMaterial);
    EXPECT_NEAR(model->transform()->lossyScale().x, 1, 1e-6f);  // world scale 1 in a holder of scale 2

    // 6 rows of 3 across the 400 x 400 grid, centred on the holder.
    ASSERT_EQ(hint->allProjectors().size(), 18u);
    EXPECT_EQ(Left(), 18);
    EXPECT_EQ(hint->projectorsHolder->localPosition(), engine::Vec3(-200, -200, -3));
    // Positions are row by row with gaps of 400 / (3 - 1) = 200 across and 400 / (6 - 1) = 80 up.
    // Index 4 is row 1, column 1, at (200, 80), and index 17 is the far corner.
    EXPECT_EQ(hint->allProjectors()[0]->transform()->localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(hint->allProjectors()[4]->transform()->localPosition(), engine::Vec3(200, 80, 0));
    EXPECT_EQ(hint->allProjectors()[17]->transform()->localPosition(), engine::Vec3(400, 400, 0));
    // A set of addresses: 18 different entries prove that no two splats share a material, so
    // colouring one cannot recolour another.
    std::set<const engine::Material*> materials;
    for (const auto& p : hint->allProjectors()) {
        EXPECT_FALSE(p->enabled());
        EXPECT_EQ(p->orthographicSize, 0);
        ASSERT_TRUE(p->material);
        EXPECT_NE(p->material, hint->projectorMat);  // each splat paints with its own copy
        EXPECT_TRUE(p->material->GetTexture(PaintballHint::kCookieProperty));
        materials.insert(p->material.get());
    }
    EXPECT_EQ(materials.size(), 18u);
}

TEST_F(PaintballHintTest, TheOpeningVolleyComesAfterASecondOfRealTimeAndPopsItsSplatsInTurn) {
    hint = CreateClue();
    // With the time scale at 0, a delay counted in game time would never end.
    engine::Time::SetTimeScale(0);  // a paused game still gets it
    Seconds(0.9f);
    EXPECT_EQ(Fired(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Fired(), 3);
    EXPECT_EQ(Left(), 15);
    // The scale is global, and the growth checked below is run with the clock at normal speed.
    engine::Time::SetTimeScale(1);
    // The k-th splat of a volley starts (k + 1) x 0.15 s after it and grows to 0.3 out-back.
    std::vector<Projector*> volley;
    for (const auto& p : hint->allProjectors())
        if (p->enabled()) volley.push_back(p.get());
    // The third splat starts at 0.45 s and takes 0.15 s, so the volley is fully grown after 0.6 s.
    Seconds(0.6f);
    for (Projector* p : volley) EXPECT_NEAR(p->orthographicSize, PaintballHint::kStepSize, 1e-4f);
}

TEST_F(PaintballHintTest, EachStepFiresOneVolleyAndTheRevealFiresTheRestLarger) {
    hint = CreateClue();
    Seconds(1.1f);
    hint->NextHint();
    hint->NextHint();
    EXPECT_EQ(Fired(), 9);
    EXPECT_EQ(Left(), 9);
    // A copy of the 9 unfired splats in firing order, since the checks below depend on their place
    // in the queue.
    std::vector<Projector*> rest;
    for (const auto& p : hint->readyProjectors) rest.push_back(p.get());
    hint->QuickReveal();
    EXPECT_TRUE(hint->IsRevealed);
    // The reveal enables the remaining splats at once; just their growth is staggered.
    EXPECT_EQ(Fired(), 18);
    EXPECT_EQ(Left(), 9);  // the list is not emptied
    Seconds(1.3f);
    EXPECT_NEAR(rest[6]->orthographicSize, PaintballHint::kRevealSize, 1e-4f);  // from 1.05 s to 1.2 s
    EXPECT_LT(rest[8]->orthographicSize, 0.01f);  // the last starts 1.35 s after the reveal
    Seconds(0.3f);
    EXPECT_NEAR(rest[8]->orthographicSize, PaintballHint::kRevealSize, 1e-4f);
}

TEST_F(PaintballHintTest, AVolleyNeverFiresMoreThanAreLeftAndTheDefaultsUseThemAllUp) {
    hint = CreateClue();
    Seconds(1.1f);
    // The opening volley and five steps of 3 shots use up exactly 6 x 3 = 18 splats.
    for (int i = 0; i < 5; ++i) hint->NextHint();
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(Fired(), 18);
    hint->NextHint();
    hint->QuickReveal();
    EXPECT_EQ(Fired(), 18);

    // The settings are changed before the clue is created, because the grid is laid out during
    // configuration. 2 rows of 5 give 10 splats, of which the opening volley takes 5.
    remote().paintball_mode_step_count = 2;
    remote().paintball_mode_shots_per_step = 5;
    hint = CreateClue();
    Seconds(1.1f);
    EXPECT_EQ(Left(), 5);
    hint->NextHint();
    EXPECT_EQ(Left(), 0);
    hint->NextHint();  // nothing left: nothing fires, nothing breaks
    EXPECT_EQ(Fired(), 10);
}

TEST_F(PaintballHintTest, CountsBelowTwoLayTheGridWithoutDividingByZero) {
    struct Case {
        int rows, columns;
        std::size_t projectors;
    };
    // With one row or column the gap 400 / (n - 1) would divide by zero and put NaN or infinity
    // into the positions. Counts of zero or less must give an empty grid.
    for (const Case c : {Case{1, 3, 3}, Case{6, 1, 6}, Case{1, 1, 1}, Case{0, 3, 0}, Case{-1, 2, 0}}) {
        remote().paintball_mode_step_count = c.rows;
        remote().paintball_mode_shots_per_step = c.columns;
        hint = CreateClue();
        ASSERT_EQ(hint->allProjectors().size(), c.projectors) << c.rows << "x" << c.columns;
        for (const auto& p : hint->allProjectors()) {
            const engine::Vec3 at = p->transform()->localPosition();
            EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << c.rows << "x" << c.columns;
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x, 400);
        }
        Seconds(1.1f);
        // The opening volley is one row's worth, capped by what exists: a 6 x 1 grid fires 1 of 6,
        // and 0 x 3 fires none. Negative columns are raised to 0 before the comparison.
        EXPECT_EQ(Fired(), std::min<int>(static_cast<int>(c.projectors), std::max(c.columns, 0)));
    }
}

}  // namespace
