/*
 * Exercises the engine's small building blocks: transforms, events, random numbers, guids,
 * settings and time. The transform tests run in an empty scene and compare world placement, worked
 * out by hand, with what the hierarchy reports after changes. The others need no scene. Random,
 * Settings and Time hold process-wide state, so their tests set the seed, arguments or clock they
 * need first, and the last two put things back at the end for whatever runs after them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Starts each test with an empty scene, so that the created objects have somewhere to live and the
// hierarchy holds nothing else.
class TransformTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

// A transform of its own kind, as interface elements add theirs in place of
// the plain one.
class ReplacementTransform : public Transform {};

// Compares by component with a tolerance, since rotations and matrix products leave small float
// errors.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The second argument of SetParent decides: true keeps the world placement and recomputes the
// local one, false keeps the local values and lets the parent move the object.
TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalRotation(math::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({1, 2, 3});
    kept->transform()->SetParent(parent->transform(), true);
    ExpectNear(kept->transform()->position(), {1, 2, 3});
    // Under a parent scaled by 2 a world scale of 1 means that the local scale became one half.
    ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

    GameObject* local = GameObject::Create("local");
    local->transform()->SetPosition({1, 0, 0});
    local->transform()->SetParent(parent->transform(), false);
    ExpectNear(local->transform()->localPosition(), {1, 0, 0});
    // y turned by 90 degrees: local +x points to world -z, scaled by 2
    ExpectNear(local->transform()->position(), {10, 0, -2});
    EXPECT_EQ(parent->transform()->childCount(), 2);
    // Children are numbered in the order they joined, so kept is 0 and local is 1 until it is
    // moved to the front.
    EXPECT_EQ(local->transform()->GetSiblingIndex(), 1);
    local->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), local->transform());
}

// World matrices are kept between changes: each change to a transform or to
// an ancestor, reparenting and a replaced transform must reach the
// descendants whose placement was already read.
TEST_F(TransformTest, WorldPlacementFollowsEveryChangeAboveIt) {
    // A change to make once everything is cached, and where the leaf must then be in the world.
    struct Case {
        const char* name;
        std::function<void(GameObject* root, GameObject* mid, GameObject* other)> change;
        Vec3 leaf;
    };
    // The leaf starts at 10 + 0 + 1 = 11 in x and 5 in y. Doubling the root's scale leaves its own
    // position alone but stretches the offsets below it: 10 + 2 * 1 = 12 and 2 * 5 = 10. Turning
    // it by 90 degrees sends the leaf's +x offset to -z, which gives {10, 5, -1}.
    const Case cases[] = {
        {"root moved",
         [](GameObject* r, GameObject*, GameObject*) {
             r->transform()->SetLocalPosition({20, 0, 0});
         },
         {21, 5, 0}},
        {"root scaled",
         [](GameObject* r, GameObject*, GameObject*) {
             r->transform()->SetLocalScale({2, 2, 2});
         },
         {12, 10, 0}},
        {"root turned",
         [](GameObject* r, GameObject*, GameObject*) { r->transform()->SetLocalRotation(math::Euler(0, 90, 0)); },
         {10, 5, -1}},
        {"mid moved to another parent",
         [](GameObject*, GameObject* m, GameObject* o) { m->transform()->SetParent(o->transform(), false); },
         {1, 5, 100}},
        {"mid made a root",
         [](GameObject*, GameObject* m, GameObject*) { m->transform()->SetParent(nullptr, false); },
         {1, 5, 0}},
        {"other moved after mid joined it",
         [](GameObject*, GameObject* m, GameObject* o) {
             // The new parent has to be able to reach mid as well: the read below caches the
             // placement under other, and the later move must make that stale again.
             m->transform()->SetParent(o->transform(), false);
             (void)m->transform()->position();
             o->transform()->SetLocalPosition({0, 0, 50});
         },
         {1, 5, 50}},
        {"mid's transform replaced, then moved",
         [](GameObject*, GameObject* m, GameObject*) {
             // Adding a transform takes the place of the old one, so mid's transform is fetched
             // again afterwards. The leaf must stay attached to the new one and the root must stay
             // above it: 10 + 0 + 1 = 11 and y 7.
             m->AddComponent<ReplacementTransform>();
             m->transform()->SetLocalPosition({0, 7, 0});
         },
         {11, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps one change from leaking into the next.
        LoadEmptyScene();
        GameObject* root = GameObject::Create("root");
        root->transform()->SetLocalPosition({10, 0, 0});
        GameObject* mid = GameObject::Create("mid", root->transform());
        mid->transform()->SetLocalPosition({0, 5, 0});
        GameObject* leaf = GameObject::Create("leaf", mid->transform());
        leaf->transform()->SetLocalPosition({1, 0, 0});
        GameObject* other = GameObject::Create("other");
        other->transform()->SetLocalPosition({0, 0, 100});
        // Read everything once so that every matrix is cached.
        ExpectNear(leaf->transform()->position(), {11, 5, 0});
        // Reads the inverse too, as it could go stale separately from the forward matrix.
        ExpectNear(leaf->transform()->InverseTransformPoint({11, 5, 0}), {0, 0, 0});
        (void)other->transform()->worldToLocalMatrix();

        c.change(root, mid, other);
        // The same placement is asked for in three ways, as a position, through the matrix and
        // through its inverse, so a stale copy of one of them shows up.
        ExpectNear(leaf->transform()->position(), c.leaf);
        ExpectNear(leaf->transform()->TransformPoint({0, 0, 0}), c.leaf);
        ExpectNear(leaf->transform()->InverseTransformPoint(c.leaf), {0, 0, 0});
    }
}

// World rotations are kept as well, and may be read while the matrices never
// were: a turn above must still reach them, and a move of a turned child
// must not leave its children's rotations behind.
TEST_F(TransformTest, WorldRotationFollowsATurnAboveItWhenOnlyRotationsWereRead) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    mid->transform()->SetLocalRotation(math::Euler(0, 30, 0));
    // Reads only the world rotation, never a position, so that no matrix is computed on the way.
    auto yaw = [&] { return leaf->transform()->eulerAngles().y; };
    EXPECT_NEAR(yaw(), 30.f, 1e-3f);
    // Turns about the same axis add up, which keeps the sums simple: 45 + 30 = 75 here, and 45 + 0
    // + 15 = 60 after mid is turned again.
    root->transform()->SetLocalRotation(math::Euler(0, 45, 0));
    EXPECT_NEAR(yaw(), 75.f, 1e-3f);
    mid->transform()->SetLocalPosition({1, 0, 0});  // a move of mid only
    mid->transform()->SetLocalRotation(math::Euler(0, 15, 0));
    EXPECT_NEAR(yaw(), 60.f, 1e-3f);
    // Setting a world rotation stores the local one that yields it: 90 less the 60 from above is
    // 30.
    leaf->transform()->SetRotation(math::Euler(0, 90, 0));
    EXPECT_NEAR(leaf->transform()->localEulerAngles().y, 30.f, 1e-3f);
    EXPECT_NEAR(yaw(), 90.f, 1e-3f);
    // With the local rotation kept, mid loses the root's 45 degrees and the leaf is left with 15 +
    // 30 = 45.
    mid->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(yaw(), 45.f, 1e-3f);
}

TEST_F(TransformTest, FindsChildrenByNameAndSlashPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    // An inactive child is still found.
    b->SetActive(false);
    EXPECT_EQ(root->transform()->Find("a"), a->transform());
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    // A bare name matches direct children only; a grandchild needs its path.
    EXPECT_EQ(root->transform()->Find("b"), nullptr);
    EXPECT_EQ(root->transform()->Find("a/x"), nullptr);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // The x angles stay below 90, because at 90 the y and z turns share an axis and many triples
    // describe one rotation. All the angles lie in 0 to 360, the range in which they are expected
    // back.
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(0, 270, 0), Vec3(45, 0, 350), Vec3(80, 100, 5)}) {
        ExpectNear(math::EulerAngles(math::Euler(e)), e);
    }
    // z is applied first, then x, then y
    ExpectNear(math::Euler(90, 90, 0) * Vec3(0, 0, 1), Vec3(0, -1, 0));
    ExpectNear(math::Euler(0, 90, 0) * Vec3(0, 0, 1), Vec3(1, 0, 0));
}

TEST_F(TransformTest, CyclicParentingIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // Accepting this would close a loop with no root. The call is refused with a logged message,
    // and both parent links stay as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(Logged("descendant"));
}

TEST(EventTest, AddRemoveByIdentityAndChangesDuringInvokeApplyNextTime) {
    struct Listener {
        int hits = 0;
        void OnHit(int n) { hits += n; }
    } a, b;
    Event<int> e;
    e.Invoke(1);  // nobody listening: nothing happens
    e.Add(&a, &Listener::OnHit);
    e.Add(&b, &Listener::OnHit);
    e.Invoke(2);
    e.Remove(&a, &Listener::OnHit);
    e.Invoke(3);
    // a heard only the 2 and b heard 2 + 3 = 5, so removing one listener leaves another with the
    // same method in place.
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 5);

    int late = 0;
    // Declared before the listener because the lambda needs its own id, which exists only once Add
    // has returned.
    ListenerId self = 0;
    self = e.Add([&](int) {
        e.Remove(self);
        e.Add([&](int) { ++late; });
    });
    // The listener swaps itself for a new one while the list is being called; the newcomer must
    // wait for the next Invoke.
    e.Invoke(1);
    EXPECT_EQ(late, 0);
    e.Invoke(1);
    EXPECT_EQ(late, 1);
}

TEST(EventTest, EventListKeepsPersistentListenersApart) {
    EventList<> list;
    int n = 0;
    list.AddPersistentListener([&] { n += 10; });
    list.AddListener([&] { n += 1; });
    EXPECT_EQ(list.GetPersistentEventCount(), 1u);
    EXPECT_EQ(list.ListenerCount(), 2u);
    list.Invoke();
    list.RemoveAllListeners();
    list.Invoke();
    // The first call runs both, 10 + 1, and the second only the persistent one, which
    // RemoveAllListeners leaves in place: 11 + 10 = 21.
    EXPECT_EQ(n, 21);
}

TEST(RandomTest, RangesAndSeeding) {
    // A fixed seed makes the draws repeatable, so the checks on how far they spread cannot fail by
    // chance from run to run.
    Random::InitState(42);
    std::set<int> seen;
    bool floatLow = false, floatHigh = false;
    for (int i = 0; i < 5000; ++i) {
        // The upper bound is left out for integers, so 0 to 3 gives 0, 1 or 2; for floats it may
        // be reached.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
        floatLow |= f < 1.01f;
        floatHigh |= f > 1.99f;
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0001f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0001f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(floatLow && floatHigh);
    // An empty integer range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(7);
    const int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(RandomTest, GuidsAreVersionFourAndDistinct) {
    Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    EXPECT_NE(a, b);
    const std::string s = a.ToString();
    ASSERT_EQ(s.size(), 36u);
    // The text is 32 hex digits and four hyphens; the version digit opens the third group, at
    // index 8 + 1 + 4 + 1 = 14.
    EXPECT_EQ(s[14], '4');
    EXPECT_EQ(CryptoRandomBytes(32).size(), 32u);
}

TEST(SettingsTest, CommandLineThenEnvironmentThenDefault) {
    ::setenv("QUIZSTAGE_CONFIG_HOST", "http://env", 1);
    ::setenv("QUIZSTAGE_STORE_URL", "http://store-env", 1);
    // Covers a value given as the next argument, a flag without one and a value after an equals
    // sign. The flag must not swallow the option behind it.
    Settings::Init(std::vector<std::string>{"--config-host", "http://cli", "--headless", "--frames=12"});
    // Set in both places, so the command line has to win; store-url is set only in the
    // environment, whose name is the option's in capitals with underscores.
    EXPECT_EQ(Settings::Get("config-host"), "http://cli");
    EXPECT_EQ(Settings::Get("store-url"), "http://store-env");
    EXPECT_EQ(Settings::Get("missing", "fallback"), "fallback");
    EXPECT_TRUE(Settings::Flag("headless"));
    EXPECT_FALSE(Settings::Flag("fast"));
    EXPECT_EQ(Settings::GetInt("frames", 0), 12);
    // The value is an address and not a number, so the default comes back.
    EXPECT_EQ(Settings::GetInt("config-host", 3), 3);
    ::unsetenv("QUIZSTAGE_CONFIG_HOST");
    ::unsetenv("QUIZSTAGE_STORE_URL");
    Settings::Clear();
}

TEST(TimeTest, ClocksComeFromTheInjectedSource) {
    auto clock = std::make_shared<ManualClock>(1'000'000'000, 3600);
    Time::SetClock(clock);
    // Reset follows SetClock so that the startup time is measured from the new source.
    Time::Reset();
    EXPECT_EQ(Time::UtcNowSeconds(), 1'000'000'000);
    // 2001-09-09 01:46:40 UTC, local one hour ahead, in 100-ns ticks since year 1
    EXPECT_EQ(Time::LocalNowTicks(), 621'355'968'000'000'000LL + (1'000'000'000LL + 3600) * 10'000'000LL);
    clock->Advance(2.5);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.5f);
    Time::SetTimeScale(0.5f);
    // The frame's 0.1 seconds are scaled by 0.5 for deltaTime and left whole for
    // unscaledDeltaTime.
    Time::BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    // Time is shared by the whole process, so later tests get the real clock back.
    Time::SetClock(std::make_shared<SystemClock>());
    Time::Reset();
}

}  // namespace
