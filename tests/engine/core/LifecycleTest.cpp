/*
 * Pins down when the engine calls component hooks, and in what order, as objects are built,
 * switched on and off, destroyed and carried across scene loads. Probe components write each hook
 * they receive to a journal owned by the fixture, and the tests compare that journal with an exact
 * list. Much of the work is deferred: a frame step starts components, carries out destruction and
 * loads scenes. The last part destroys objects from inside hooks while the engine is still walking
 * the tree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's journal and is null between tests, so that a hook outside a test
// writes nothing.
std::vector<std::string>* gJournal = nullptr;

// Records its hooks as label:hook. Updates are counted always but written down only with
// logUpdates set, so that stepping a frame does not fill the journal.
class Probe : public Component {
public:
    std::string label = "probe";
    int updates = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    bool logUpdates = false;

private:
    void Note(const char* what) {
        if (gJournal) gJournal->push_back(label + ":" + what);
    }
};

// The journal is connected before the scene is loaded and stays connected through the engine's
// teardown, because hooks can still run there and write to it.
class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gJournal = &journal;
        LoadEmptyScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        gJournal = nullptr;
    }
    std::vector<std::string> journal;
    using J = std::vector<std::string>;
};

TEST_F(LifecycleTest, AddingToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->logUpdates = true;
    // Outside a build scope both hooks run within AddComponent, so fields set afterwards come too
    // late for Awake. Start waits for the next frame.
    EXPECT_EQ(journal, (J{"probe:Awake", "probe:OnEnable"}));
    runner->Step();
    EXPECT_EQ(journal, (J{"probe:Awake", "probe:OnEnable", "probe:Start", "probe:Update", "probe:LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeWakesAfterFieldsAreSetInComponentOrder) {
    {
        // While the scope is open waking is held back, so hooks see the labels set here; it
        // happens when the scope closes.
        BuildScope build;
        GameObject* go = GameObject::Create("a");
        auto* first = go->AddComponent<Probe>();
        first->label = "first";
        auto* second = go->AddComponent<Probe>();
        second->label = "second";
        GameObject* child = GameObject::Create("child", go->transform());
        child->AddComponent<Probe>()->label = "child";
        EXPECT_TRUE(journal.empty());
    }
    // Each component gets Awake and OnEnable as a pair before the next one wakes, in the order
    // added and with the parent before its child.
    EXPECT_EQ(journal,
              (J{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable", "child:Awake", "child:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledComponentsStillAwake) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    auto* off = go->AddComponent<Probe>();
    off->label = "off";
    off->SetEnabled(false);
    // A frame passes without a single hook, because nothing wakes while its object is inactive.
    runner->Step();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    // Activation wakes both, but the disabled component gets no OnEnable, and later no updates
    // either.
    EXPECT_EQ(journal, (J{"probe:Awake", "probe:OnEnable", "off:Awake"}));
    runner->Step();
    EXPECT_EQ(p->updates, 1);
    EXPECT_EQ(off->updates, 0);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesActiveDescendantsOnly) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject* b = GameObject::Create("b", parent->transform());
    a->AddComponent<Probe>()->label = "a";
    b->AddComponent<Probe>()->label = "b";
    // b is switched off by itself first, so it has already had its OnDisable and must not get a
    // second one with the parent.
    b->SetActive(false);
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (J{"a:OnDisable"}));
    journal.clear();
    parent->SetActive(true);
    // b's own switch is still off, so bringing the parent back does not enable it.
    EXPECT_EQ(journal, (J{"a:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButRefsEmptyAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* p = child->AddComponent<Probe>();
    // One Ref to the object and one to its component: destroying the object has to empty both.
    Ref<GameObject> childRef(child);
    Ref<Probe> probeRef(p);

    GameObject::Destroy(child);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(parent->transform()->childCount(), 1) << "stays in the child list until the end of the frame";
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "probe:OnDestroy") == journal.end());

    // The end of this frame takes the child out of the list and runs OnDestroy.
    runner->Step();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(journal.back(), "probe:OnDestroy");
    EXPECT_EQ(p == nullptr, false);  // the raw pointer is dangling now; only Refs are safe
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowAndDestroyingParentTakesChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>()->label = "child";
    Ref<GameObject> childRef(child);
    journal.clear();
    GameObject::DestroyImmediate(parent);
    // The parent has no components of its own, so the entries come from the child alone, disabled
    // before it is destroyed.
    EXPECT_EQ(journal, (J{"child:OnDisable", "child:OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    GameObject::Destroy(p);
    // The lookup stops finding the component at once, although OnDestroy waits for the end of the
    // frame.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    runner->Step();
    EXPECT_EQ(journal.back(), "probe:OnDestroy");
    EXPECT_EQ(go->components().size(), 1u);  // the transform
}

TEST_F(LifecycleTest, SceneUnloadDisablesAndDestroysEverything) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>()->label = "hidden";  // never awoken: no hooks at all
    GameObject* awokeThenHidden = GameObject::Create("b");
    awokeThenHidden->AddComponent<Probe>()->label = "b";
    // Awake has run by now, so b is owed an OnDestroy at unload; its OnDisable happens here,
    // before the journal is cleared.
    awokeThenHidden->SetActive(false);
    runner->Step();
    journal.clear();

    SceneManager::Register("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    EXPECT_TRUE(journal.empty()) << "loads wait for the end of the frame";
    runner->Step();
    // Three outcomes: the active object gets both hooks, the one already disabled only OnDestroy,
    // and the one that never woke gets none.
    EXPECT_EQ(journal, (J{"probe:OnDisable", "probe:OnDestroy", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachLiveComponents) {
    GameObject::Create("a")->AddComponent<Probe>();
    journal.clear();
    Engine::Shutdown();
    // A shutdown pauses and quits the application first, while the components are still enabled,
    // and only then takes the scene down.
    EXPECT_EQ(journal, (J{"probe:Pause", "probe:Quit", "probe:OnDisable", "probe:OnDestroy"}));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Probe>();
    // Moves the object to the persistent scene, which loading another scene does not unload.
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> ref(keeper);
    SceneManager::Register("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    runner->Step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->scene(), SceneManager::PersistentScene());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    // The throw ends only the hook it came from: the other object still gets its update in the
    // same frame, and the message reaches the log.
    runner->Step();
    EXPECT_EQ(p->updates, 1);
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(LifecycleTest, ComponentsInChildrenInHierarchyOrderWithInactiveOnRequest) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    for (GameObject* go : {root, a, a1, b}) go->AddComponent<Probe>()->label = go->name();
    // This also hides a1, which is active itself but has an inactive parent.
    a->SetActive(false);
    auto labels = [](const std::vector<Probe*>& v) {
        J out;
        for (auto* p : v) out.push_back(p->label);
        return out;
    };
    EXPECT_EQ(labels(root->GetComponentsInChildren<Probe>()), (J{"root", "b"}));
    // Depth first, with a1 ahead of b: each object is followed by its whole subtree before its
    // next sibling.
    EXPECT_EQ(labels(root->GetComponentsInChildren<Probe>(true)), (J{"root", "a", "a1", "b"}));
    // The search upwards begins with the object itself. It needs true here because a1 is inactive
    // through its parent.
    EXPECT_EQ(a1->GetComponentInParent<Probe>(true)->label, "a1");
    EXPECT_EQ(b->GetComponentInParent<Probe>()->label, "b");
}


TEST_F(LifecycleTest, PhaseHooksRunInTheirDeclaredOrderNotTheOrderAdded) {
    std::vector<std::string> ran;
    // Added on purpose in an order that differs from the numbers, so that the result cannot come
    // from insertion order.
    const ListenerId late = Engine::AddPhaseHook(
        FramePhase::Audio, [&] { ran.push_back("late"); }, 300);
    const ListenerId undeclared = Engine::AddPhaseHook(FramePhase::Audio, [&] { ran.push_back("undeclared"); });
    const ListenerId early = Engine::AddPhaseHook(
        FramePhase::Audio, [&] { ran.push_back("early"); }, 150);
    const ListenerId alsoEarly = Engine::AddPhaseHook(
        FramePhase::Audio, [&] { ran.push_back("alsoEarly"); }, 150);
    runner->Step();
    // Lower numbers run first, equal ones in the order added (both at 150), and a hook without a
    // number after the numbered ones.
    EXPECT_EQ(ran, (J{"early", "alsoEarly", "late", "undeclared"}));
    // The hooks hold a reference to the local list, so they must be gone before the test returns.
    for (ListenerId id : {late, undeclared, early, alsoEarly}) Engine::RemovePhaseHook(FramePhase::Audio, id);
    ran.clear();
    runner->Step();
    EXPECT_TRUE(ran.empty());
}

// Hooks that destroy objects at once, in the middle of the engine's own walk
// over the tree: the walk must notice and skip what is gone.
class Reactor : public Component {
public:
    // Set by each case; called after the journal entry, so the reactor's own line comes before
    // those of anything it destroys.
    std::function<void(Reactor&)> onDisable, onDestroy;
    void OnDisable() override {
        if (gJournal) gJournal->push_back("reactor:OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (gJournal) gJournal->push_back("reactor:OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

// Arms the reactor, triggers the walk and gives the hooks expected from it. The lambdas that fill
// arm and act capture nothing, which lets them be plain function pointers.
struct ImmediateDestroyCase {
    const char* name;
    void (*arm)(Reactor&);  // what the reactor on the root does from its hooks
    void (*act)(GameObject* root);
    std::vector<std::string> journal;
};

class ImmediateDestroyInHooks : public LifecycleTest, public testing::WithParamInterface<ImmediateDestroyCase> {};

// The root carries the reactor and then a probe, with one child below, so a hook can remove things
// both ahead of the walk and under it.
TEST_P(ImmediateDestroyInHooks, WalkSkipsWhatTheHookDestroyed) {
    const auto& param = GetParam();
    GameObject* root = GameObject::Create("root");
    auto* reactor = root->AddComponent<Reactor>();
    root->AddComponent<Probe>()->label = "after";  // a later component on the same object
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<Probe>()->label = "child";
    param.arm(*reactor);
    // Lets everything wake and start, so that the cleared journal holds only what act causes.
    runner->Step();
    journal.clear();
    param.act(root);
    // Needed by the case that uses the deferred Destroy, whose hooks run at the end of this frame.
    runner->Step();
    EXPECT_EQ(journal, param.journal);
    // Exceptions in hooks are caught and logged, so one thrown during the walk would show here
    // rather than stop the test.
    EXPECT_FALSE(Logged("exception"));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ImmediateDestroyInHooks,
    testing::Values(
        ImmediateDestroyCase{"ParentOnDisableDestroysChild",
                             [](Reactor& r) {
                                 r.onDisable = [](Reactor& self) {
                                     // The child's two hooks run nested inside the reactor's
                                     // OnDisable, before the root's next component is reached. The
                                     // walk must not visit the child a second time.
                                     GameObject::DestroyImmediate(self.transform()->GetChild(0)->gameObject());
                                 };
                             },
                             [](GameObject* root) { root->SetActive(false); },
                             {"reactor:OnDisable", "child:OnDisable", "child:OnDestroy", "after:OnDisable"}},
        ImmediateDestroyCase{"ComponentDestroysItselfInOnDisable",
                             [](Reactor& r) {
                                 // Removing the current component shifts the ones behind it, yet
                                 // the next component and the child must still each be disabled
                                 // once.
                                 r.onDisable = [](Reactor& self) { GameObject::DestroyImmediate(&self); };
                             },
                             [](GameObject* root) { root->SetActive(false); },
                             {"reactor:OnDisable", "reactor:OnDestroy", "after:OnDisable", "child:OnDisable"}},
        ImmediateDestroyCase{"DestroyedRootClearsItsChildrenInOnDestroy",
                             [](Reactor& r) {
                                 // Components are taken down one at a time, so the reactor's
                                 // OnDestroy runs before the next component's OnDisable, and the
                                 // children go in between.
                                 r.onDestroy = [](Reactor& self) {
                                     Transform* t = self.transform();
                                     // The loop ends only because an immediate destroy takes the
                                     // child out of the list at once; the deferred one would leave
                                     // the count unchanged.
                                     while (t->childCount() > 0)
                                         GameObject::DestroyImmediate(t->GetChild(0)->gameObject());
                                 };
                             },
                             [](GameObject* root) { GameObject::Destroy(root); },
                             {"reactor:OnDisable", "reactor:OnDestroy", "child:OnDisable", "child:OnDestroy",
                              "after:OnDisable", "after:OnDestroy"}}),
    [](const testing::TestParamInfo<ImmediateDestroyCase>& info) { return std::string(info.param.name); });

}  // namespace
