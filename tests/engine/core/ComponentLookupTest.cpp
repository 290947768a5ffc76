#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Lookups by a base, by an interface a component also derives from (its
// part lies at an offset within the object), and misses, asked many times
// so that remembered answers are checked against the first ones.
struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Tinted {
    virtual ~Tinted() = default;
    float tint = 0.5f;
};
struct Base : Component {};
struct Square : Base, Shape, Tinted {
    Square() { sides = 4; }
};
struct Plain : Component {};

class ComponentLookupTest : public testing_support::EngineTest {};

TEST_F(ComponentLookupTest, LookupsByBaseInterfaceAndMissStayRightWhenAskedAgain) {
    LoadEmptyScene();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* plain = a->AddComponent<Plain>();
    auto* square = a->AddComponent<Square>();
    b->AddComponent<Plain>();
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        EXPECT_EQ(a->GetComponent<Base>(), square);
        EXPECT_EQ(a->GetComponent<Shape>(), static_cast<Shape*>(square));
        EXPECT_EQ(a->GetComponent<Tinted>(), static_cast<Tinted*>(square));
        EXPECT_EQ(a->GetComponent<Shape>()->sides, 4);
        EXPECT_EQ(a->GetComponent<Tinted>()->tint, 0.5f);
        EXPECT_EQ(b->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(b->GetComponent<Square>(), nullptr);
        EXPECT_EQ(a->GetComponents<Component>().size(), 3u);  // the transform too
        EXPECT_EQ(a->GetComponents<Tinted>().size(), 1u);
    }
    GameObject::DestroyImmediate(square);
    EXPECT_EQ(a->GetComponent<Shape>(), nullptr);
}

}  // namespace

namespace {

// The frame leaves out only the hooks a type does not override: an override
// in the class itself, in a base between it and Component, or a private
// one, is called every frame.
int gCalls[4] = {};
struct Nothing : Component {};
struct Own : Component {
    void Update() override { ++gCalls[0]; }
};
struct MiddleUpdates : Component {
    void LateUpdate() override { ++gCalls[1]; }
};
struct Inherits : MiddleUpdates {};
class Hidden : public Component {
    void FixedUpdate() override { ++gCalls[2]; }
    void Update() override { ++gCalls[3]; }
};

TEST_F(ComponentLookupTest, OnlyTheHooksATypeLeavesAloneAreLeftOut) {
    EXPECT_EQ(Component::SkippedHooks<Nothing>(),
              Component::kSkipsFixedUpdate | Component::kSkipsUpdate | Component::kSkipsLateUpdate);
    EXPECT_EQ(Component::SkippedHooks<Own>(), Component::kSkipsFixedUpdate | Component::kSkipsLateUpdate);
    EXPECT_EQ(Component::SkippedHooks<Inherits>(), Component::kSkipsFixedUpdate | Component::kSkipsUpdate);
    EXPECT_EQ(Component::SkippedHooks<Hidden>(), Component::kSkipsLateUpdate);

    LoadEmptyScene();
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Nothing>();
    go->AddComponent<Own>();
    go->AddComponent<Inherits>();
    go->AddComponent<Hidden>();
    runner->RunSeconds(0.5f);
    EXPECT_EQ(gCalls[0], 30);
    EXPECT_EQ(gCalls[1], 30);
    EXPECT_GT(gCalls[2], 0);
    EXPECT_EQ(gCalls[3], 30);
}

}  // namespace
