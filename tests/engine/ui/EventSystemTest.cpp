/*
 * Sends simulated taps, drags, fingers and keys through the event system and checks which objects
 * hear of them, and in what order. Probe components write "name:event" lines through Note into the
 * journal of the running test, so a whole exchange can be compared as one list. The fixture lays a
 * clickable background over the full screen, and a tap that nothing else takes shows up there.
 * Tests that need an empty spot switch off its raycast target first. Positions are offsets from
 * the screen centre, converted by Screen().
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

// Probes are created by the engine and have no link to the fixture, so they reach its journal
// through this pointer. While it is null, Note drops what it is given.
std::vector<std::string>* gJournal = nullptr;
void Note(const std::string& s) {
    if (gJournal) gJournal->push_back(s);
}

// Takes presses and clicks.
class ClickProbe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { Note(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { Note(name() + ":click"); }
};

// Takes drags and remembers each movement.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Note(name() + ":begin"); }
    void OnDrag(PointerEventData& e) override {
        Note(name() + ":drag");
        // Kept by value, since the event data is only lent for the call.
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { Note(name() + ":end"); }
    std::vector<Vec2> deltas;
};

// The base SetUp must run first, because the background needs its canvas root. As the first child
// made here, the background lies beneath whatever a test adds to root later.
class EventSystemTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        gJournal = &journal;
        background = ImageBox("Background", root, {0, 0}, {1080, 1920});
        background->gameObject()->AddComponent<ClickProbe>();
    }
    void TearDown() override {
        // Cleared before the base tears the scene down, so events raised meanwhile are dropped and
        // no later test can write to a journal that no longer exists.
        gJournal = nullptr;
        UITest::TearDown();
    }
    // The objects that were clicked, in order.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        // The suffix ":click" is 6 characters long, so "Card:click" becomes "Card".
        for (const std::string& s : journal)
            if (s.ends_with(":click")) out.push_back(s.substr(0, s.size() - 6));
        return out;
    }
    Image* Clickable(const std::string& name, Transform* parent, Vec2 pos, Vec2 size = {200, 200}) {
        Image* img = ImageBox(name, parent, pos, size);
        img->gameObject()->AddComponent<ClickProbe>();
        return img;
    }
    using J = std::vector<std::string>;
    std::vector<std::string> journal;
    Image* background = nullptr;
};

TEST_F(EventSystemTest, TopmostTargetInDrawingOrderTakesTheTap) {
    // Across the screen A covers -100 to 100, B -50 to 150 and C -150 to 50. So x = 25 lies on all
    // three, while x = 140 lies on B alone.
    Image* a = Clickable("A", root, {0, 0});
    Image* b = Clickable("B", root, {50, 0});
    RectTransform* groupHolder = Box("Group", root, {0, 0}, {10, 10});
    Image* c = Clickable("C", groupHolder, {-50, 0});
    auto* group = groupHolder->gameObject()->AddComponent<CanvasGroup>();

    // The overlap of all three, then only A and B.
    runner->Tap(Screen({25, 0}));
    runner->Tap(Screen({140, 0}));
    EXPECT_EQ(Clicks(), (J{"C", "B"})) << "later siblings (and their children) are on top";

    journal.clear();
    // From here each tap hits the same point with one more layer taken away, and the settings add
    // up: the group goes on letting rays through in the later taps.
    group->SetAlpha(0);
    runner->Tap(Screen({25, 0}));
    group->SetBlocksRaycasts(false);
    runner->Tap(Screen({25, 0}));
    b->SetRaycastTarget(false);
    runner->Tap(Screen({25, 0}));
    c->gameObject()->SetActive(false);
    a->SetEnabled(false);
    runner->Tap(Screen({25, 0}));
    EXPECT_EQ(Clicks(), (J{"C", "B", "A", "Background"}))
        << "an invisible group still blocks; one that lets rays through, a non-target and a disabled image do not";
}

TEST_F(EventSystemTest, OverlayCanvasWithHigherSortingOrderIsOnTop) {
    Canvas* front = Canvas::Create("Front");
    front->sortingOrder = 5;
    Clickable("OnFront", front->transform(), {0, 0});
    Clickable("OnMain", root, {0, 0});
    runner->Tap(Screen());
    // Changing the order on a live canvas must count for the very next tap.
    front->sortingOrder = -5;
    runner->Tap(Screen());
    EXPECT_EQ(Clicks(), (J{"OnFront", "OnMain"}));
}

TEST_F(EventSystemTest, MasksLimitHitsToTheirRect) {
    for (bool stencil : {false, true}) {
        SCOPED_TRACE(stencil ? "stencil mask" : "rect mask");
        journal.clear();
        Image* window = ImageBox(stencil ? "Stencil" : "Window", root, {0, 0}, {200, 200});
        // The window itself is no target, so a hit inside it can only come from the child.
        window->SetRaycastTarget(false);
        if (stencil)
            window->gameObject()->AddComponent<Mask>();
        else
            window->gameObject()->AddComponent<RectMask2D>();
        // The child covers -50 to 350 and the mask -100 to 100: x = 50 is in both, x = 250 on the
        // child alone, where the tap must fall through to the background.
        Clickable("Inside", window->transform(), {150, 0}, {400, 100});  // pokes out on the right

        runner->Tap(Screen({50, 0}));   // within the mask and the child
        runner->Tap(Screen({250, 0}));  // on the child, outside the mask
        EXPECT_EQ(Clicks(), (J{"Inside", "Background"}));
        // Removed before the next pass, so that the first mask and its child cannot take the taps
        // meant for the second.
        GameObject::DestroyImmediate(window->gameObject());
    }
}

// Picture is hit first but handles nothing, so press, release and click all go up to Card.
// Comparing the whole journal also shows that the background beneath hears nothing.
TEST_F(EventSystemTest, ClickGoesToTheNearestParentWithAHandler) {
    Image* card = Clickable("Card", root, {0, 0}, {400, 400});
    Image* picture = ImageBox("Picture", card->transform(), {0, 0}, {100, 100});
    (void)picture;
    runner->Tap(Screen());
    EXPECT_EQ(journal, (J{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressedObjectDoesNotClick) {
    Clickable("A", root, {-200, 0});
    Clickable("B", root, {200, 0});
    runner->PointerDown(Screen({-200, 0}));
    runner->Step();
    runner->PointerUp(Screen({200, 0}));
    runner->Step();
    // The release goes to the object that took the press, not the one under the pointer. B hears
    // nothing at all, and A gets no click because the pointer came up elsewhere.
    EXPECT_EQ(journal, (J{"A:down", "A:up"}));
}

TEST_F(EventSystemTest, DragIsPassedToTheNearestParentWithADragHandler) {
    Image* scroll = ImageBox("Scroll", root, {0, 0}, {800, 800});
    auto* drag = scroll->gameObject()->AddComponent<DragProbe>();
    Clickable("Page", scroll->transform(), {0, 0}, {400, 400});

    // Four moves of (200, -100) / 4 = (50, -25). Page has no drag handler, so Scroll gets the
    // drag, and Page is released as soon as it begins. The real release later brings no second
    // "up".
    runner->Drag(Screen(), Screen({200, -100}), 4);

    EXPECT_EQ(journal, (J{"Page:down", "Scroll:begin", "Page:up", "Scroll:drag", "Scroll:drag", "Scroll:drag",
                          "Scroll:drag", "Scroll:end"}))
        << "the drag takes over from the press, so the page is not clicked";
    ASSERT_EQ(drag->deltas.size(), 4u);
    for (const Vec2& d : drag->deltas) EXPECT_EQ(d, Vec2(50, -25)) << "one delta per pointer movement";
}

TEST_F(EventSystemTest, SmallMovementsStayATapUntilTheDragThreshold) {
    Image* scroll = ImageBox("Scroll", root, {0, 0}, {800, 800});
    auto* drag = scroll->gameObject()->AddComponent<DragProbe>();
    scroll->gameObject()->AddComponent<ClickProbe>();
    runner->PointerDown(Screen());
    runner->Step();
    // About 5.7 pixels from the press, still short of the threshold; the next move, 12 away,
    // passes it.
    runner->PointerMove(Screen({4, 4}));
    runner->Step();
    runner->PointerMove(Screen({12, 0}));
    runner->Step();
    runner->PointerUp(Screen({12, 0}));
    runner->Step();
    EXPECT_EQ(journal, (J{"Scroll:down", "Scroll:begin", "Scroll:drag", "Scroll:up", "Scroll:click", "Scroll:end"}))
        << "a drag on the pressed object itself keeps the click";
    ASSERT_EQ(drag->deltas.size(), 1u);
    // The delta runs from the last pointer position, (12, 0) - (4, 4), and not from the press. The
    // movement made below the threshold is never reported.
    EXPECT_EQ(drag->deltas[0], Vec2(8, -4));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    RectTransform* panel = Box("Panel", root, {0, 0}, {600, 600});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* img = ImageBox("Button", panel, {0, 0}, {200, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    runner->Tap(Screen());
    group->SetInteractable(false);
    // The group's refusal shows in IsInteractable at once, without a frame in between.
    EXPECT_FALSE(button->IsInteractable());
    runner->Tap(Screen());
    group->SetInteractable(true);
    button->SetInteractable(false);
    runner->Tap(Screen());
    EXPECT_EQ(clicks, 1);
    // Neither Button nor Panel has a probe, so an entry here could only come from a tap that
    // reached the background.
    EXPECT_TRUE(Clicks().empty()) << "a dead button still covers what lies under it";
}

// A click needs a press that the button accepted at the time. Being there, or being unlocked, when
// the pointer comes up is not enough.
TEST_F(EventSystemTest, AButtonClicksOnlyForAPressItCouldTakeWhenItCame) {
    // Each case: a pointer goes down, the board changes, the pointer comes up over the button.
    const struct {
        const char* what;
        bool existsAtPress;    // else it is made under the pressed pointer
        bool lockedAtPress;    // its group refuses interaction until after the press
        bool pointerWasStill;  // no press at all: the pointer only rested where it appears
        int clicks;
    } cases[] = {
        {"pressed and released on it, unlocked", true, false, false, 1},
        {"pressed while it was locked, released once unlocked", true, true, false, 0},
        {"made under a pointer already down", false, false, false, 0},
        {"made under a pointer that rests there", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* panel = Box("Panel", root, {0, 0}, {600, 600});
        auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
        int clicks = 0;
        // Called before or after the press, depending on the case, so the button can appear under
        // a pointer that is already there.
        auto make = [&] {
            auto* button = ImageBox("Button", panel, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
            button->onClick.AddListener([&clicks] { ++clicks; });
        };
        if (c.existsAtPress) make();
        group->SetInteractable(!c.lockedAtPress);
        if (c.pointerWasStill)
            runner->PointerMove(Screen());
        else
            runner->PointerDown(Screen());
        // The press has to be handled while the lock or the missing button is still in effect;
        // only then does the board change.
        runner->Step();
        if (!c.existsAtPress) make();
        group->SetInteractable(true);
        // Several frames pass with the pointer over the changed board, so a late click caused by
        // the change alone would be counted.
        runner->RunFrames(3);
        if (!c.pointerWasStill) runner->PointerUp(Screen());
        runner->RunFrames(3);
        EXPECT_EQ(clicks, c.clicks);
        // A fresh tap on it always clicks.
        runner->Tap(Screen());
        runner->Step();
        EXPECT_EQ(clicks, c.clicks + 1);
        // The listener refers to this pass's click counter, so its button must go before the
        // counter does. It also clears the spot for the next case.
        engine::GameObject::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(EventSystemTest, FingersKnowWhetherTheyStartedOverTheInterface) {
    // The background would otherwise count as interface everywhere, and both fingers would start
    // over it.
    background->SetRaycastTarget(false);
    ImageBox("Panel", root, {0, 500}, {400, 200});
    std::vector<std::string> seen;
    Fingers::onFingerDown().Add(
        [&](const Finger& f) { seen.push_back(Str("down ", f.index, f.startedOverGui ? " gui" : "")); });
    Fingers::onFingerUpdate().Add([&](const Finger& f) { seen.push_back(Str("update ", f.index)); });
    Fingers::onFingerUp().Add(
        [&](const Finger& f) { seen.push_back(Str("up ", f.index, " at ", f.screenPosition.x)); });

    // Finger 0 lands on the panel, which covers 400 to 600 above the centre; finger 1 lands well
    // below it.
    runner->PointerDown(Screen({0, 500}), 0);
    runner->PointerDown(Screen({0, -500}), 1);
    runner->Step();
    runner->PointerMove(Screen({30, -500}), 1);
    runner->Step();
    runner->PointerUp(Screen({30, -500}), 1);
    runner->PointerUp(Screen({0, 500}), 0);
    runner->Step();
    runner->Step();
    // Finger 1 is lifted first, yet the events come in order of finger index. The x values are in
    // screen pixels: the centre is 540, and finger 1 had moved 30 to the right.
    EXPECT_EQ(seen, (J{"down 0 gui", "down 1", "update 0", "update 1", "update 0", "update 1", "update 0", "update 1",
                       "up 0 at 540", "up 1 at 570"}));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
}

TEST_F(EventSystemTest, MouseOverTheInterfaceAndTheBackKey) {
    background->SetRaycastTarget(false);
    ImageBox("Panel", root, {0, 0}, {200, 200});
    // Moved without a press: a resting mouse counts as over the interface, and the call without an
    // index asks about it.
    runner->PointerMove(Screen());
    runner->Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    runner->PointerMove(Screen({300, 0}));
    runner->Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    int backs = 0;
    EventSystem::backKeyPressed().Add([&] { ++backs; });
    // Escape stands for the back key and must be reported exactly once per press.
    runner->PressKey(KeyCode::Escape);
    EXPECT_EQ(backs, 1);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectEndsThePressCleanly) {
    Image* img = ImageBox("Once", root, {0, 0}, {200, 200});
    auto* button = img->gameObject()->AddComponent<Button>();
    // Fetched in advance so that the listener does not have to go through the button it is about
    // to destroy.
    GameObject* go = img->gameObject();
    int clicks = 0;
    button->onClick.AddListener([&] {
        ++clicks;
        GameObject::Destroy(go);
    });
    runner->Tap(Screen());
    runner->Tap(Screen());
    EXPECT_EQ(clicks, 1);
    // The background's single click is from the second tap, which finds the button gone. The first
    // tap was used up by the button and did not carry on to what lay beneath.
    EXPECT_EQ(Clicks(), (J{"Background"}));
}

}  // namespace
