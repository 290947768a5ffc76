// The panel switcher and the panel base: registration, opening and closing by
// kind, close callbacks, waiting, full-screen queries and unknown kinds.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/UIFixture.h"

using engine::GameObject;

namespace {

// Counts its Show calls and notes whether onClose was in place at each.
class CountingPanel : public UIPanel {
public:
    int shows = 0;
    bool callbackSetAtShow = false;
    void Show() override {
        ++shows;
        // Read before the base Show runs, so the flag tells whether the callback was already
        // stored when the panel was asked to open.
        callbackSetAtShow = static_cast<bool>(onClose);
        UIPanel::Show();
    }
};
class OtherPanel : public UIPanel {};
// A component that is no panel; it sits on Rate's object to try the typed look-ups that search for
// other components.
class Marker : public engine::Component {};

class UIControllerTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        // Holds back waking until SetUp ends. The scope inside AddController closes earlier, so
        // without this outer one the controller would wake and register before the panels below
        // exist.
        engine::BuildScope scope;
        controller = AddController();
        pause = MakePanel<CountingPanel>(canvas->transform(), PanelType::Pause, false, "Pause");
        settings = MakePanel<CountingPanel>(canvas->transform(), PanelType::Settings, false, "Settings");
        // Registered although its parent starts inactive.
        auto* group = engine::RectTransform::Create("Group", canvas->transform());
        // Leaves Rate with activeSelf true but activeInHierarchy false, the difference the
        // full-screen test relies on.
        group->gameObject()->SetActive(false);
        rate = MakePanel<OtherPanel>(group, PanelType::Rate, true, "Rate");
        rate->gameObject()->AddComponent<Marker>();
        // No kind is set here, so the header registers under its default, which the first test
        // finds to be Currency.
        header = engine::RectTransform::Create("Header", canvas->transform())->gameObject()->AddComponent<UIHeader>();
    }

    UIController* controller = nullptr;
    CountingPanel* pause = nullptr;
    CountingPanel* settings = nullptr;
    OtherPanel* rate = nullptr;
    UIHeader* header = nullptr;
};

TEST_F(UIControllerTest, RegistersItselfTheTrashBinTheCameraAndEveryPanelBelowIt) {
    EXPECT_EQ(GameRefs::uiController.get(), controller);
    EXPECT_EQ(GameRefs::uiTrashBin.get(), trashBin);
    EXPECT_EQ(GameRefs::uiCamera.get(), camera);
    // ASSERT ends the test on a wrong count, before the look-ups with at() that need all three
    // kinds.
    ASSERT_EQ(controller->panels.size(), 3u);
    EXPECT_EQ(controller->panels.at(PanelType::Pause).get(), pause);
    EXPECT_EQ(controller->panels.at(PanelType::Settings).get(), settings);
    EXPECT_EQ(controller->panels.at(PanelType::Rate).get(), rate);
    EXPECT_EQ(controller->GetHeader(HeaderType::Currency), header);
    // Registration opens nothing.
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_EQ(pause->shows, 0);
}

TEST_F(UIControllerTest, ResetsThePoolsWhichEmptiesTheTrashBin) {
    // The first controller has already reset the pools while waking. The child is added after
    // that, so emptying the bin is left to the waking of the second controller.
    GameObject::DestroyImmediate(controller);
    engine::RectTransform::Create("Flying cash", trashBin);
    AddController();
    runner->Step();
    EXPECT_EQ(trashBin->childCount(), 0);
}

TEST_F(UIControllerTest, APanelMadeLaterIsNeverRegistered) {
    // SetUp's build scope has closed and the controller is awake, so this panel comes after the
    // one pass that fills the map. Showing its kind is then treated like showing an unknown one.
    MakePanel(canvas->transform(), PanelType::Customize);
    controller->Show(PanelType::Customize);
    EXPECT_TRUE(Logged("Missing UI Customize"));
    EXPECT_EQ(controller->panels.count(PanelType::Customize), 0u);
}

TEST_F(UIControllerTest, ShowOpensAgainButTryToShowLeavesAnOpenPanelAlone) {
    controller->Show(PanelType::Pause);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    controller->Show(PanelType::Pause);
    // The second Show reaches the panel's own Show although it is open, so the count goes 1, 2.
    // TryToShow leaves it at 2 while the panel is open and raises it to 3 after the Hide.
    EXPECT_EQ(pause->shows, 2);
    controller->TryToShow(PanelType::Pause);
    EXPECT_EQ(pause->shows, 2);
    controller->Hide(PanelType::Pause);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    controller->TryToShow(PanelType::Pause);
    EXPECT_EQ(pause->shows, 3);
    // Opening one panel closes no other.
    controller->Show(PanelType::Settings);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    EXPECT_TRUE(settings->gameObject()->activeSelf());
}

TEST_F(UIControllerTest, HideRunsTheCloseCallbackOnceWhileThePanelIsStillOpen) {
    int calls = 0;
    bool fullscreenSeen = false, pauseOpenInside = false;
    // The callback records what it sees into locals, because the panel is already inactive by the
    // time Hide returns.
    controller->ShowAndCallback<CountingPanel>(PanelType::Pause, [&] {
        ++calls;
        fullscreenSeen = controller->AnyActiveFullscreenUI();
        pauseOpenInside = pause->gameObject()->activeSelf();
        // Opening another panel from inside the callback must work while Hide is still busy with
        // the first one.
        controller->Show(PanelType::Settings);
        EXPECT_TRUE(settings->gameObject()->activeSelf());  // before the closing one goes inactive
    });
    EXPECT_TRUE(pause->callbackSetAtShow);
    controller->Hide(PanelType::Pause);
    // By now the first Hide has emptied onClose, so this one finds nothing to run and calls stays
    // at 1.
    controller->Hide(PanelType::Pause);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fullscreenSeen);
    EXPECT_TRUE(pauseOpenInside);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    EXPECT_FALSE(static_cast<bool>(pause->onClose));
}

TEST_F(UIControllerTest, ANewCallbackReplacesThePendingOneWhichNeverRuns) {
    std::vector<int> ran;
    controller->ShowAndCallback<CountingPanel>(PanelType::Pause, [&] { ran.push_back(1); });
    // The panel holds a single onClose, so this assignment discards the first callback instead of
    // queueing behind it; the list ends as {2}, not {1, 2}.
    controller->ShowAndCallback<CountingPanel>(PanelType::Pause, [&] { ran.push_back(2); });
    controller->Hide(PanelType::Pause);
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(UIControllerTest, HidingAClosedPanelStillRunsAPendingCallback) {
    int calls = 0;
    // Set directly on a panel that was never shown: Hide runs a pending callback without asking
    // whether the panel is open.
    pause->onClose = [&] { ++calls; };
    controller->Hide(PanelType::Pause);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIControllerTest, DeactivatingAPanelOtherwiseKeepsItsCallbackForTheNextHide) {
    int calls = 0;
    controller->ShowAndCallback<UIPanel>(PanelType::Pause, [&] { ++calls; });
    // Goes past the controller, so nothing runs onClose here. The callback stays stored, and the
    // later Hide runs it even though the panel is already inactive.
    pause->gameObject()->SetActive(false);
    EXPECT_EQ(calls, 0);
    controller->Hide(PanelType::Pause);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIControllerTest, ShowAndWaitTouchesNothingUntilItRunsAndEndsAfterTheHide) {
    // Calling ShowAndWait only makes the routine; its body, including the opening of the panel,
    // has not begun, so shows is still 0.
    engine::Routine wait = controller->ShowAndWait<CountingPanel>(PanelType::Pause);
    EXPECT_EQ(pause->shows, 0);
    // StartCoroutine runs the routine up to its first wait at once, which is why the panel is open
    // without a frame step.
    auto handle = host->StartCoroutine(std::move(wait));
    EXPECT_EQ(pause->shows, 1);
    // Passing frames do not end the wait. It takes the Hide to release it, and the routine notices
    // that in the next step.
    runner->RunFrames(5);
    EXPECT_TRUE(handle.IsRunning());
    controller->Hide(PanelType::Pause);
    runner->Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(UIControllerTest, ShowAndWaitDropsAnEarlierCallback) {
    int calls = 0;
    pause->onClose = [&] { ++calls; };
    // The wait is built on onClose too, so starting it replaces the callback set above, which is
    // lost without being run.
    auto handle = host->StartCoroutine(controller->ShowAndWait<UIPanel>(PanelType::Pause));
    controller->Hide(PanelType::Pause);
    runner->Step();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(UIControllerTest, AWaiterStoppedWithItsOwnerLeavesTheCallbackHarmless) {
    host->StartCoroutine(controller->ShowAndWait<UIPanel>(PanelType::Pause));
    // Destroying the owner stops the routine but leaves its close callback on the panel. The Hide
    // below still runs that callback, which must not depend on the stopped routine.
    GameObject::DestroyImmediate(host->gameObject());
    controller->Hide(PanelType::Pause);
    runner->Step();
    EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(UIControllerTest, UnknownKindsAreLoggedAndChangeNothing) {
    // One row per call that takes a kind; what names the row in a failure message.
    struct Case {
        const char* what;
        std::function<void(UIController&)> call;
    };
    const std::vector<Case> cases = {
        {"Show", [](UIController& c) { c.Show(PanelType::ChestRoom); }},
        {"Hide", [](UIController& c) { c.Hide(PanelType::ChestRoom); }},
        {"TryToShow", [](UIController& c) { c.TryToShow(PanelType::ChestRoom); }},
        {"ShowAndReturn", [](UIController& c) { EXPECT_EQ(c.ShowAndReturn(PanelType::ChestRoom), nullptr); }},
        {"ShowAndReturn<T>",
         [](UIController& c) { EXPECT_EQ(c.ShowAndReturn<Marker>(PanelType::ChestRoom), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counting afresh for each row demands exactly one new line per call. The ASSERT also
        // keeps back() from reading a line left by an earlier row.
        const std::size_t before = logLines().size();
        c.call(*controller);
        ASSERT_EQ(logLines().size(), before + 1);
        EXPECT_NE(logLines().back().find("Missing UI ChestRoom"), std::string::npos);
    }
    // A value outside the named kinds has no name to print, so the log shows its number.
    controller->Show(static_cast<PanelType>(42));
    EXPECT_TRUE(Logged("Missing UI 42"));
    EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(UIControllerTest, CallbackAndWaitOnAnUnknownKindLogAndGoOn) {
    int calls = 0;
    controller->ShowAndCallback<UIPanel>(PanelType::SlotMachine, [&] { ++calls; });
    // No panel means no later Hide, so the callback runs at once; a caller that continues in its
    // callback is not left stuck.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("Missing UI SlotMachine"));

    // A registered kind carrying another panel class counts as missing too.
    auto handle = host->StartCoroutine(controller->ShowAndWait<CountingPanel>(PanelType::Rate));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Logged("Missing UI Rate"));
    EXPECT_FALSE(rate->gameObject()->activeInHierarchy());
}

TEST_F(UIControllerTest, TypedLookUpsAnswerByClass) {
    EXPECT_EQ(controller->GetPanel<OtherPanel>(PanelType::Rate), rate);
    EXPECT_EQ(controller->GetPanel<UIPanel>(PanelType::Rate), rate);
    EXPECT_EQ(controller->GetPanel<CountingPanel>(PanelType::Rate), nullptr);
    EXPECT_EQ(controller->GetPanel<UIPanel>(PanelType::Customize), nullptr);
    // A failed GetPanel answers null silently, unlike the Show family, which logs the missing
    // kind.
    EXPECT_FALSE(Logged("Missing UI"));

    // The type argument is looked up on the panel's object and need not be a panel class: Rate
    // carries a Marker.
    EXPECT_NE(controller->ShowAndReturn<Marker>(PanelType::Rate), nullptr);
    // Pause has no Marker, so the answer is null, yet the panel has been opened: a null result
    // does not mean that nothing was shown.
    EXPECT_EQ(controller->ShowAndReturn<Marker>(PanelType::Pause), nullptr);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    EXPECT_EQ(controller->ShowAndReturn(PanelType::Settings), settings);
}

TEST_F(UIControllerTest, FullscreenQueryLooksAtEachPanelsOwnFlag) {
    // Rate is active under an inactive parent: it counts as open.
    EXPECT_FALSE(rate->gameObject()->activeInHierarchy());
    // Rate is the one panel open here, and its fullscreen flag is true by default.
    EXPECT_TRUE(controller->AnyActiveFullscreenUI());
    rate->fullscreen = false;
    EXPECT_FALSE(controller->AnyActiveFullscreenUI());
    // An open panel with the flag off does not count, so the answer stays false until Settings,
    // with its flag untouched, opens.
    pause->fullscreen = false;
    controller->Show(PanelType::Pause);
    EXPECT_FALSE(controller->AnyActiveFullscreenUI());
    controller->Show(PanelType::Settings);
    EXPECT_TRUE(controller->AnyActiveFullscreenUI());
}

TEST_F(UIControllerTest, APanelAskingForPerspectiveSwitchesThatCameraWhileOpen) {
    auto* perspective = GameObject::Create("Perspective")->AddComponent<engine::Camera>();
    GameRefs::perspectiveCamera = perspective;
    pause->usesPerspective = true;
    // Settings does not ask for perspective, so showing it leaves that camera off; opening Pause
    // next turns it on.
    controller->Show(PanelType::Settings);
    EXPECT_FALSE(perspective->gameObject()->activeSelf());
    controller->Show(PanelType::Pause);
    EXPECT_TRUE(perspective->gameObject()->activeSelf());
    controller->Hide(PanelType::Pause);
    EXPECT_FALSE(perspective->gameObject()->activeSelf());

    // While scenes unload the camera is left alone, until the next first frame.
    controller->Show(PanelType::Pause);
    // Set by hand to stand for an unload in progress; Hide then closes the panel without switching
    // the camera off.
    controller->isUnloading = true;
    controller->Hide(PanelType::Pause);
    EXPECT_TRUE(perspective->gameObject()->activeSelf());
}

TEST_F(UIControllerTest, ASceneUnloadMarksTheSwitcherUnloading) {
    // The flag is down once the first frame has run; the event below then raises it. Invoking the
    // event by hand avoids unloading a real scene.
    runner->Step();
    EXPECT_FALSE(controller->isUnloading);
    engine::SceneManager::sceneUnloaded().Invoke(*engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(controller->isUnloading);
}

TEST_F(UIControllerTest, HeaderRemembersItsPlaceAndGoesBack) {
    const int start = header->transform()->GetSiblingIndex();
    // With no earlier BringTo there is no other place to return to, so the header stays where it
    // is.
    header->BringBackToLastSiblingIndex();
    EXPECT_EQ(header->transform()->GetSiblingIndex(), start);
    header->BringTo(0);
    EXPECT_EQ(header->transform()->GetSiblingIndex(), 0);
    // Moves the header without touching the remembered index, so going back leads to start and not
    // to 0, where it stood just before.
    header->BringToNoRestore(1);
    header->BringBackToLastSiblingIndex();
    EXPECT_EQ(header->transform()->GetSiblingIndex(), start);
}

// Leaves out the controller and panels of UIControllerTest, since each test here builds its own
// faulty set.
class UIControllerSetupTest : public ui_test::UITest {};

TEST_F(UIControllerSetupTest, ASecondPanelOfAKindStopsRegistrationWithALogLine) {
    MakeCanvas();
    UIController* controller = nullptr;
    {
        engine::BuildScope scope;
        controller = AddController();
        // The order of creation matters. Unset and First register, Second repeats Pause and stops
        // the pass, so Third and the header are left out: two panels and no headers.
        MakePanel(canvas->transform(), PanelType::Invalid, false, "Unset");
        MakePanel(canvas->transform(), PanelType::Pause, false, "First");
        MakePanel(canvas->transform(), PanelType::Pause, false, "Second");
        MakePanel(canvas->transform(), PanelType::Settings, false, "Third");
        engine::RectTransform::Create("Header", canvas->transform())->gameObject()->AddComponent<UIHeader>();
    }
    EXPECT_EQ(controller->panels.size(), 2u);
    EXPECT_EQ(controller->panels.count(PanelType::Invalid), 1u);  // the default kind registers like any other
    EXPECT_EQ(controller->panels.at(PanelType::Pause)->name(), "First");
    EXPECT_EQ(controller->panels.count(PanelType::Settings), 0u);
    EXPECT_TRUE(controller->headers.empty());
    EXPECT_TRUE(Logged("Two panels of the kind Pause"));
}

TEST_F(UIControllerSetupTest, ACanvasWithoutTrashBinCameraOrRegistryIsLoggedAndStillWorks) {
    GameObject::DestroyImmediate(GameRefs::resources->gameObject());
    engine::Canvas* bare = engine::Canvas::Create("Bare");
    UIController* controller = nullptr;
    {
        engine::BuildScope scope;
        // Added directly instead of through AddController, so trashBin stays unset and the
        // controller has to look for a child of that name, which this canvas lacks.
        controller = bare->gameObject()->AddComponent<UIController>();
        MakePanel(bare->transform(), PanelType::Pause);
    }
    EXPECT_TRUE(Logged("no child \"UI_Trash_Bin\""));
    EXPECT_TRUE(Logged("renders through no camera"));
    EXPECT_TRUE(Logged("resources registry must exist"));
    EXPECT_FALSE(GameRefs::uiTrashBin);
    // Pause was registered in spite of the three log lines, so opening it works, and it alone
    // makes the full-screen query true.
    controller->Show(PanelType::Pause);
    EXPECT_TRUE(controller->AnyActiveFullscreenUI());
    EXPECT_EQ(controller->GetHeader(HeaderType::Currency), nullptr);
    EXPECT_TRUE(Logged("Missing UI header Currency"));
}

}  // namespace
