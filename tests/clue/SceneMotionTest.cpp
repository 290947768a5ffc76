// Path motion and particle-bound children: objects moved along their points,
// back and forth or once, with the next-target hook and the path markers, and
// children shown only while their effect emits.
#include <gtest/gtest.h>

#include "clue/DisableParticleChild.h"
#include "clue/MoveMe.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class SceneMotionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
    MoveMe* MakeMover(std::vector<MovePoint> points, bool loops) {
        auto* go = GameObject::Create("Mover");
        go->transform()->SetLocalPosition({1, 0, 0});
        go->SetActive(false);
        auto* m = go->AddComponent<MoveMe>();
        m->_movePoints = std::move(points);
        m->loops = loops;
        m->easing = engine::Ease::Linear;
        go->SetActive(true);
        return m;
    }
    Vec3 At(MoveMe* m) const { return m->transform()->localPosition(); }
    void ExpectAt(MoveMe* m, Vec3 p) const {
        EXPECT_NEAR(At(m).x, p.x, 0.05f);
        EXPECT_NEAR(At(m).y, p.y, 0.05f);
    }
    void Seconds(float s) { runner->RunSeconds(s); }
};

TEST_F(SceneMotionTest, WithoutPointsTheObjectStaysWhereItIs) {
    MoveMe* m = MakeMover({}, true);
    Seconds(3);
    ExpectAt(m, {1, 0, 0});
    EXPECT_FALSE(m->sequence().IsActive());
}

TEST_F(SceneMotionTest, OnePassEndsAtTheLastPoint) {
    MoveMe* m = MakeMover({{{1, 2, 0}, 0.5f, 1}, {{3, 2, 0}, 0.5f, 1}}, false);
    Seconds(0.5f + 1.f / 60);  // the initial wait
    ExpectAt(m, {1, 0, 0});
    Seconds(0.5f);
    ExpectAt(m, {1, 1, 0});
    Seconds(10);
    ExpectAt(m, {3, 2, 0});
}

TEST_F(SceneMotionTest, LoopingGoesThroughThePointsAndBackWithItsWaitsEndlessly) {
    // start (1,0) -> A (1,2) in 1 s, wait 0.5 -> B (3,2) in 1 s, wait 0.5: a 3 s pass.
    MoveMe* m = MakeMover({{{1, 2, 0}, 0.5f, 1}, {{3, 2, 0}, 0.5f, 1}}, true);
    Seconds(0.5f + 1.f / 60);
    struct Stop {
        float after;  // seconds since the last stop
        Vec3 at;
    };
    const Stop stops[] = {
        {1.25f, {1, 2, 0}},    // 1.25 s: waiting at A
        {1.f, {2.5f, 2, 0}},   // 2.25 s: three quarters of the way to B
        {0.5f, {3, 2, 0}},     // 2.75 s: waiting at B
        {0.5f, {3, 2, 0}},     // 3.25 s: backwards, B's wait first
        {0.5f, {2.5f, 2, 0}},  // 3.75 s: back towards A
        {2.25f, {1, 0, 0}},    // 6 s: home again
        {1.25f, {1, 2, 0}},    // and round once more
    };
    for (const Stop& s : stops) {
        Seconds(s.after);
        SCOPED_TRACE(testing::Message() << "at " << s.at.x << ", " << s.at.y);
        ExpectAt(m, s.at);
    }
    EXPECT_TRUE(m->sequence().IsPlaying());
    engine::Sequence path = m->sequence();
    GameObject::Destroy(m->gameObject());
    Seconds(0.1f);
    EXPECT_FALSE(path.IsActive());
}

TEST_F(SceneMotionTest, TheNextTargetHookComesAtTheStartAndAfterEachPass) {
    auto* go = GameObject::Create("Mover");
    go->transform()->SetLocalPosition({1, 0, 0});
    auto* m = go->AddComponent<MoveMe>();
    m->_movePoints = {{{1, 2, 0}, 0.5f, 1}, {{3, 2, 0}, 0.25f, 2}};
    m->easing = engine::Ease::Linear;
    struct Call {
        Vec3 target;
        float duration, wait;
    };
    std::vector<Call> calls;
    m->onNextTarget = [&](Vec3 target, float duration, float wait) { calls.push_back({target, duration, wait}); };
    Seconds(0.5f + 1.f / 60);  // started after the initial wait
    ASSERT_EQ(calls.size(), 1u);
    Seconds(3.75f * 2);  // two passes of 3.75 s: there and back
    ASSERT_EQ(calls.size(), 3u);
    for (const Call& c : calls) {
        EXPECT_FLOAT_EQ(c.duration, 1);  // always the first point's
        EXPECT_FLOAT_EQ(c.wait, 0.5f);
    }
    // The points, then the start, each through the object's own transform as it stood.
    EXPECT_NEAR(calls[0].target.x, 2, 0.05f);  // A (1,2) from (1,0)
    EXPECT_NEAR(calls[0].target.y, 2, 0.05f);
    EXPECT_NEAR(calls[1].target.x, 6, 0.05f);  // B (3,2) from B
    EXPECT_NEAR(calls[2].target.x, 2, 0.05f);  // the start (1,0) from (1,0)
    EXPECT_NEAR(calls[2].target.y, 0, 0.05f);
}

TEST_F(SceneMotionTest, PathMarkersFadeOutAndGo) {
    MoveMe* m = MakeMover({{{1, 2, 0}, 0.5f, 1}}, true);
    std::vector<engine::SpriteRenderer*> markers;
    for (int i = 0; i < 2; ++i) {
        auto* marker = GameObject::Create("Marker")->AddComponent<engine::SpriteRenderer>();
        markers.push_back(marker);
        m->visualPathPoints.emplace_back(marker);
    }
    m->visualPathPoints.emplace_back();  // a marker already gone is passed over
    m->ClearVisualPathPoints();
    EXPECT_TRUE(m->visualPathPoints.empty());
    Seconds(0.15f);
    EXPECT_GT(markers[0]->color.a, 0.f);
    EXPECT_LT(markers[0]->color.a, 1.f);
    engine::Ref<engine::SpriteRenderer> first = markers[0];
    Seconds(0.2f);
    EXPECT_FALSE(first) << "removed once faded";
}

TEST_F(SceneMotionTest, ChildrenFollowTheEffectsEmissionInTheSameFrame) {
    auto* effect = GameObject::Create("Effect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    auto* holder = GameObject::Create("Holder", effect->transform());
    holder->SetActive(false);
    holder->AddComponent<DisableParticleChild>();
    auto* a = GameObject::Create("A", holder->transform());
    auto* b = GameObject::Create("B", holder->transform());
    holder->SetActive(true);
    runner->Step();
    EXPECT_TRUE(a->activeSelf());
    particles->emission.enabled = false;
    runner->Step();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    particles->emission.enabled = true;
    runner->Step();
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
