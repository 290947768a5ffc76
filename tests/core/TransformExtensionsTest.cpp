/*
 * Exercises the helpers that search and clear an object hierarchy, and with them the counting map,
 * vector and easing helpers. The hierarchy tests build a small tree under one root in an empty
 * scene, then compare the result with the objects they created. Creation order matters in them,
 * because it sets the child order that the searches and the tie rule depend on. The map, vector
 * and easing tests work on plain values and leave the scene alone.
 */
#include "core/TransformExtensions.h"

#include <gtest/gtest.h>

#include "core/SerializableMapExtensions.h"
#include "core/Easing.h"
#include "core/VectorExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {

class TransformExtensionsTest : public testing_support::EngineTest {
protected:
    // The root has to be created after the empty scene is loaded, so that it belongs to that
    // scene.
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        root = engine::GameObject::Create("root");
    }
    engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform());
    }
    engine::GameObject* root = nullptr;
};

// An empty component of its own type, so the component search can match just where a test attaches
// it.
struct Marker : engine::Component {};

TEST_F(TransformExtensionsTest, DestroyChildrenLeavesThemCountedUntilTheFrameEnds) {
    Child("a", root);
    Child("b", root);
    // Destruction is deferred: the children still count right after the call and are gone once a
    // frame has run. Code that needs the new count at once has to use the immediate variant.
    TransformExtensions::DestroyChildren(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 2);
    runner->Step();
    EXPECT_EQ(root->transform()->childCount(), 0);
    TransformExtensions::DestroyChildren(root->transform());  // none left: nothing happens
}

TEST_F(TransformExtensionsTest, DestroyChildrenImmediateRemovesThemAtOnce) {
    Child("a", root);
    Child("b", root);
    TransformExtensions::DestroyChildrenImmediate(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(TransformExtensionsTest, FindDeepChildPrefersADirectChildOverADeeperOne) {
    auto* first = Child("first", root);
    auto* deep = Child("X", first);
    auto* direct = Child("X", root);
    // The deeper X sits under the first child, so a plain depth-first walk would meet it before
    // the direct one. Direct children are therefore compared before the search goes down.
    EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "X"), direct->transform());
    auto* y = Child("Y", deep);
    EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "Y"), y->transform());
    EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "none"), nullptr);
}

TEST_F(TransformExtensionsTest, TagsAndComponentsAreFoundInHierarchyOrder) {
    auto* a = Child("a", root);
    auto* a1 = Child("a1", a);
    auto* b = Child("b", root);
    a->SetTag("T");
    a1->SetTag("T");
    b->SetTag("T");
    // The list is in depth-first order: an object, then its descendants, then its next sibling.
    EXPECT_EQ(TransformExtensions::FindChildrenWithTag(root->transform(), "T"),
              (std::vector<engine::GameObject*>{a, a1, b}));
    a1->AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::FindChildWithComponent<Marker>(root->transform()), a1->transform());
    b->AddComponent<Marker>();
    // Once b carries the component too, it wins over a1, although a1 comes earlier in depth-first
    // order. This search prefers direct children, unlike the tag list above.
    EXPECT_EQ(TransformExtensions::FindChildWithComponent<Marker>(root->transform()), b->transform());
}

TEST_F(TransformExtensionsTest, FindClosestKeepsTheFirstOnATie) {
    auto* a = Child("a", root);
    auto* b = Child("b", root);
    auto* c = Child("c", root);
    a->transform()->SetPosition({1, 0, 0});
    b->transform()->SetPosition({-1, 0, 0});
    c->transform()->SetPosition({5, 0, 0});
    // Both a and b are at distance 1, so the earlier entry in the list is kept; c at distance 5 is
    // out of the running.
    EXPECT_EQ(TransformExtensions::FindClosest({a->transform(), b->transform(), c->transform()}, {0, 0, 0}),
              a->transform());
    EXPECT_EQ(TransformExtensions::FindClosest({}, {0, 0, 0}), nullptr);
    EXPECT_EQ(TransformExtensions::FirstChild(a->transform()), nullptr);
    EXPECT_EQ(TransformExtensions::FirstChild(root->transform()), a->transform());
}

TEST_F(TransformExtensionsTest, CountingMapAddsWrapsAndReadsWithoutAdding) {
    std::map<int, int> map;
    // A missing key starts from 0, so this gives 1.
    SerializableMapExtensions::AddToValueWrapped(map, 1, 1, 3);
    EXPECT_EQ(map[1], 1);
    map[2] = 2;
    SerializableMapExtensions::AddToValueWrapped(map, 2, 1, 3);
    EXPECT_EQ(map[2], 0);
    // 0 - 1 = -1 wraps to 2. The plain C++ remainder would leave -1, so the negative case needs
    // its own handling.
    SerializableMapExtensions::AddToValueWrapped(map, 3, -1, 3);
    EXPECT_EQ(map[3], 2);
    const std::size_t before = map.size();
    // Reading must not insert the key, which map[9] would do; the unchanged size shows it.
    EXPECT_EQ(SerializableMapExtensions::GetValueOrZero(map, 9), 0);
    EXPECT_EQ(map.size(), before);
    SerializableMapExtensions::AddToValue(map, 9, 4);
    EXPECT_EQ(SerializableMapExtensions::GetValueOrZero(map, 9), 4);
}

TEST_F(TransformExtensionsTest, VectorAndEasingShortcuts) {
    // |1 - 4| + |2 + 2| = 3 + 4 = 7. In the next line the x difference alone exceeds int, and the
    // result is empty instead of a wrapped number.
    EXPECT_EQ(VectorExtensions::ManhattanDistance({1, 2}, {4, -2}), 7);
    EXPECT_FALSE(VectorExtensions::ManhattanDistance({std::numeric_limits<int>::max(), 0}, {-1, 0}).has_value());
    // The vector {1, 0} gives 180 and not 0, so this is not interchangeable with a plain atan2(y,
    // x).
    EXPECT_FLOAT_EQ(VectorExtensions::AngleDegrees({1, 0}), 180.f);
    EXPECT_FLOAT_EQ(VectorExtensions::Cross2D({1, 0}, {0, 1}), 1.f);
    EXPECT_FLOAT_EQ(Easing::EaseOutSine(0, 10, 1), 10.f);
    // Time is held at 1: without that, a sine ease at 2 would be back at the start value.
    EXPECT_FLOAT_EQ(Easing::EaseOutSine(0, 10, 2), 10.f);
    EXPECT_FLOAT_EQ(Easing::EaseOutSine(0, 10, 0), 0.f);
}

}  // namespace
