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
