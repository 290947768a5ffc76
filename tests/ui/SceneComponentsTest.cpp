// The scene components that keep things moving on their own: the paged
// scroll under the finger, the spinner, the turning and nudging objects, the
// animator's replayed timeline, billboards, the frame-rate label, the
// animation actions and the random animator parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UIFixture.h"
#include "ui/AnimationActions.h"
#include "ui/Billboard.h"
#include "ui/FPSDisplay.h"
#include "ui/RepeatingMoveAnim.h"
#include "ui/Random_Anim_Generator.h"
#include "ui/RotateMe.h"
#include "ui/Spinner.h"
#include "ui/UIAnimator.h"
#include "ui/UIPagedScroll.h"
#include "ui/UIScaleAnim.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The angle, in degrees, of the object's right axis about world z.
float AngleZ(const engine::Transform* t) {
    // The result lies between -180 and 180, so a difference of two readings can jump by a full
    // turn and has to go through Wrap.
    const Vec3 r = t->right();
    return std::atan2(r.y, r.x) * 180.f / 3.14159265f;
}
// std::remainder takes off the nearest whole number of turns: from -170 to 145 is 315, which
// becomes -45. A turn beyond 180 degrees would fold over too, so the tests measure short ones.
float Wrap(float degrees) { return std::remainder(degrees, 360.f); }

class SceneComponentsTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
    }
};

// ---------------------------------------------------------------------------
// Paged scroll
// ---------------------------------------------------------------------------

class PagedScrollTest : public SceneComponentsTest {
protected:
    static constexpr float kPage = 300, kSpacing = 20, kPitch = kPage + kSpacing;

    UIPagedScroll* MakeScroll(ScrollDirection direction, int pages) {
        engine::BuildScope scope;
        auto* root = engine::RectTransform::Create("Pages", canvas->transform());
        root->SetSizeDelta({kPage, kPage});
        auto* view = engine::RectTransform::Create("ViewPort", root);
        view->SetSizeDelta({kPage, kPage});
        auto* content = engine::RectTransform::Create("Content", view);
        if (direction == ScrollDirection::Horizontal)
            content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(kSpacing);
        else
            content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(kSpacing);
        for (int i = 0; i < pages; ++i) engine::RectTransform::Create("Page", content)->SetSizeDelta({kPage, kPage});
        auto* scroll = root->gameObject()->AddComponent<UIPagedScroll>();
        scroll->ViewPort = view;
        scroll->Content = content;
        scroll->direction = direction;
        // All scrolls a test makes add to the same counter, so a test with several compares it
        // with a count taken just before the release.
        scroll->OnDragStopped.AddListener([this] { ++stops; });
        return scroll;
    }
    float Pos(UIPagedScroll* s) const {
        const Vec2 p = s->Content->anchoredPosition();
        return s->direction == ScrollDirection::Horizontal ? p.x : p.y;
    }
    // A drag of pointer movements along the axis, released after `seconds`.
    void Drag(UIPagedScroll* s, std::initializer_list<float> moves, float seconds) {
        engine::PointerEventData e;
        s->OnBeginDrag(e);
        for (float d : moves) {
            e.delta = s->direction == ScrollDirection::Horizontal ? Vec2{d, 0} : Vec2{0, d};
            s->OnDrag(e);
        }
        // The wait lies between the last movement and the release, so `seconds` is the whole
        // length of the drag as the scroll sees it.
        Seconds(seconds);
        s->OnEndDrag(e);
    }
    // Sets the page at once, then holds the container at a share of a pitch
    // from it (negative: towards the next page) and releases slowly.
    void SlowDragTo(UIPagedScroll* s, int page, float share) {
        // A jump that changes the page raises OnDragStopped as well, so the counter is cleared
        // after it.
        s->ScrollToPage(page, false);
        stops = 0;
        engine::PointerEventData e;
        s->OnBeginDrag(e);
        // Setting the position directly leaves out the resistance that OnDrag applies, so the
        // share is exact: page 1 at -0.40 puts the container at -320 - 128 = -448.
        s->Content->SetAnchoredPosition({s->GetPageX(page) + share * kPitch, 0});
        Seconds(1);
        s->OnEndDrag(e);
    }
    int stops = 0;
};

TEST_F(PagedScrollTest, ASlowReleaseSnapsToTheWeightedNearestPage) {
    struct Case {
        int page;
        float share;  // of a pitch from the page; negative towards the next page
        int expected;
    };
    // With a pitch of 320, 37.5 % is 120 units: -0.38 gives 121.6 and goes on, -0.37 gives 118.4
    // and goes back. Towards the previous page 35.5 % is 113.6, between 0.36 (115.2) and 0.35
    // (112).
    const Case cases[] = {
        {1, -0.40f, 2}, {1, -0.30f, 1}, {1, -0.38f, 2}, {1, -0.37f, 1},  // next needs 37.5 %
        {1, 0.36f, 0},  {1, 0.35f, 1},                                   // previous needs 35.5 %
        {0, 0.50f, 0},  {3, -0.60f, 3},                                  // no page beyond either end
    };
    UIPagedScroll* s = MakeScroll(ScrollDirection::Horizontal, 4);
    Seconds(0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " share " << c.share);
        SlowDragTo(s, c.page, c.share);
        EXPECT_EQ(s->currentPage, c.expected);
        EXPECT_EQ(stops, 1);  // the release raises it, page changed or not
        Seconds(0.35f);
        EXPECT_NEAR(Pos(s), -c.expected * kPitch, 1e-3f);
    }
}

TEST_F(PagedScrollTest, AQuickFlickStepsOnePageByItsDirection) {
    struct Case {
        ScrollDirection direction;
        int page;
        // The list only refers to its elements. Their arrays live as long as `cases`; a Case
        // copied out of it would not keep them alive.
        std::initializer_list<float> moves;
        float seconds;
        int expected;
    };
    using D = ScrollDirection;
    // The time limit for a flick lies between 0.39 s and 0.45 s. In the slow case the resistance
    // turns 100 pointer units into 100 * sin(60 degrees) = 86.6, short of the 120 that a snap
    // needs.
    const Case cases[] = {
        {D::Horizontal, 1, {-100}, 0.2f, 2},            // short, but fast: next
        {D::Horizontal, 1, {-60, -60, -60}, 0.39f, 2},  // just in time
        {D::Horizontal, 1, {-100}, 0.45f, 1},           // too slow to flick, too short to snap
        {D::Horizontal, 2, {100}, 0.2f, 1},             // previous
        {D::Horizontal, 0, {100}, 0.2f, 0},             // nothing before the first page
        {D::Horizontal, 3, {-100}, 0.2f, 3},            // nor after the last
        {D::Vertical, 1, {-100}, 0.2f, 0},              // a column: down is previous
        {D::Vertical, 1, {100}, 0.2f, 2},
    };
    for (const Case& c : cases) {
        UIPagedScroll* s = MakeScroll(c.direction, 4);
        Seconds(0.05f);
        s->ScrollToPage(c.page, false);
        // Taken after the jump, which raises the event itself when the page changes.
        const int before = stops;
        Drag(s, c.moves, c.seconds);
        EXPECT_EQ(s->currentPage, c.expected) << "from page " << c.page << " over " << c.seconds << " s";
        EXPECT_EQ(stops, before + 1);
        s->gameObject()->SetActive(false);
    }
}

TEST_F(PagedScrollTest, TheContentFollowsWithGrowingResistanceAndNeverAWholePage) {
    UIPagedScroll* s = MakeScroll(ScrollDirection::Horizontal, 4);
    Seconds(0.05f);
    engine::PointerEventData e;
    s->OnBeginDrag(e);
    e.delta = {-10, 0};
    s->OnDrag(e);
    // The pull weakens with distance: at 10 of 300 units the factor is sin(87 degrees) = 0.9986,
    // so the content stands at -9.99.
    EXPECT_NEAR(Pos(s), -10 * std::sin((kPage - 10) / kPage * 3.14159265f / 2), 1e-3f);
    for (int i = 0; i < 60; ++i) s->OnDrag(e);  // 610 pointer units in all
    EXPECT_GT(Pos(s), -kPage);
    EXPECT_LT(Pos(s), -0.8f * kPage);
    // While dragging nothing eases the content back.
    const float held = Pos(s);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Pos(s), held);
}

TEST_F(PagedScrollTest, PageJumpsClampAndRaiseOnlyOnAChange) {
    UIPagedScroll* s = MakeScroll(ScrollDirection::Horizontal, 4);
    Seconds(0.05f);
    s->ScrollToPage(0, true);
    EXPECT_EQ(stops, 0);
    s->ScrollToPage(99, false);
    EXPECT_EQ(s->currentPage, 3);
    EXPECT_FLOAT_EQ(Pos(s), -3 * kPitch);
    s->ScrollToPage(-5, true);
    EXPECT_EQ(s->currentPage, 0);
    // 99 was clamped to 3 and -5 to 0, and each changed the page once; the call for page 0 at the
    // start changed nothing and raised nothing.
    EXPECT_EQ(stops, 2);
    Seconds(0.15f);
    // Half of the 0.3 s ease is over: sin(45 degrees) = 0.707 of the way is done, so 0.293 of 960
    // units, about 281, is left. A frame here covers some 59 units, so the tolerance of 2 catches
    // a single frame too many or too few.
    EXPECT_NEAR(Pos(s), -3 * kPitch * (1 - std::sin(0.5f * 3.14159265f / 2)), 2.f);
    // Stopped time holds the easing.
    engine::Time::SetTimeScale(0);
    const float held = Pos(s);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Pos(s), held);
    engine::Time::SetTimeScale(1);
    Seconds(0.3f);
    EXPECT_NEAR(Pos(s), 0, 1e-3f);

    // A disabled scroll ignores jumps and drags alike, so the page and the event count must both
    // stay as they were.
    s->SetEnabled(false);
    s->ScrollToPage(2, false);
    Drag(s, {-100}, 0.1f);
    EXPECT_EQ(s->currentPage, 0);
    EXPECT_EQ(stops, 2);
}

TEST_F(PagedScrollTest, WithoutPagesEveryReleaseStaysOnTheFirst) {
    UIPagedScroll* s = MakeScroll(ScrollDirection::Horizontal, 0);
    Seconds(0.05f);
    Drag(s, {-100}, 0.1f);
    // Without pages there is no last index to clamp to, yet both directions must end on 0. The
    // release event comes all the same, once per drag.
    Drag(s, {100}, 0.1f);
    EXPECT_EQ(s->currentPage, 0);
    EXPECT_EQ(stops, 2);
}

TEST_F(PagedScrollTest, TheRequiredElementsAreBuiltOnce) {
    UIPagedScroll* s = Make<UIPagedScroll>();
    static_cast<engine::RectTransform*>(s->transform())->SetSizeDelta({400, 200});
    s->AddRequiredElements();
    ASSERT_TRUE(s->ViewPort);
    ASSERT_TRUE(s->Content);
    EXPECT_EQ(s->ViewPort->gameObject()->name(), "ViewPort");
    EXPECT_FLOAT_EQ(s->ViewPort->sizeDelta().x, 360);
    EXPECT_NE(s->Content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>(), nullptr);
    // The second call finds both elements and only logs. A single direct child under the root
    // shows that no second ViewPort was added.
    s->AddRequiredElements();
    EXPECT_TRUE(Logged("[AddRequiredElements()] Not executing. Elements already exist."));
    EXPECT_EQ(s->transform()->childCount(), 1);
}

// ---------------------------------------------------------------------------
// Spinning, turning and nudging
// ---------------------------------------------------------------------------

TEST_F(SceneComponentsTest, TheSpinnerTurnsAtItsRateAndChangesSpeedWhileSpinning) {
    // Made inactive so that speed and time are set before the spin begins on activation.
    auto* spinner = Make<Spinner>({}, false);
    spinner->rotateSpeed = -90;
    spinner->time = 0.5f;
    // Had this call counted, the first measurement would show 360 degrees a second and not 180.
    spinner->AdjustSpeed(2);  // before anything spins: a no-op
    spinner->gameObject()->SetActive(true);
    Seconds(0.1f);
    float a = AngleZ(spinner->transform());
    Seconds(0.25f);
    EXPECT_NEAR(Wrap(AngleZ(spinner->transform()) - a), -45, 1.5f);  // 180 degrees a second, clockwise
    spinner->AdjustSpeed(0.5f);
    a = AngleZ(spinner->transform());
    Seconds(0.5f);
    EXPECT_NEAR(Wrap(AngleZ(spinner->transform()) - a), -45, 1.5f);  // half the rate
    spinner->gameObject()->SetActive(false);
    a = AngleZ(spinner->transform());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(AngleZ(spinner->transform()), a);  // keeps the angle it reached
    // Activation begins anew from the fields: the 0.5 given to AdjustSpeed is gone, so a quarter
    // second gives 45 degrees again, where the slowed spin would give 22.5.
    spinner->gameObject()->SetActive(true);            // a new spin at the set speed
    a = AngleZ(spinner->transform());
    Seconds(0.25f);
    EXPECT_NEAR(Wrap(AngleZ(spinner->transform()) - a), -45, 1.5f);
}

TEST_F(SceneComponentsTest, RotateMeTurnsOnceFromItsStartAfterTheDelay) {
    auto* r = Make<RotateMe>([](RotateMe& m) {
        m.loop = false;
        m.rotateFrom = {0, 0, 10};
        m.rotateTo = {0, 90, 0};
        m.initialDelay = 1;
    });
    engine::Time::SetTimeScale(0);
    Seconds(1.2f);  // the delay runs on real time; the turn waits for the game
    EXPECT_NEAR(r->transform()->localEulerAngles().z, 10, 1e-2f);
    engine::Time::SetTimeScale(1);
    // The delay is already spent, so one second of game time is enough for the whole turn. A delay
    // on game time would still be holding the object at its start.
    Seconds(1);
    const Vec3 e = r->transform()->localEulerAngles();
    EXPECT_NEAR(e.y, 90, 0.1f);
    EXPECT_NEAR(Wrap(e.z), 0, 0.1f);
    EXPECT_FALSE(r->sequence().IsActive());
}

TEST_F(SceneComponentsTest, RotateMeSwingsEndlesslyAboutItsPivot) {
    auto* holder = GameObject::Create("Holder");
    auto* pivotObject = GameObject::Create("Pivot", holder->transform())->transform();
    pivotObject->SetLocalPosition({100, 0, 0});
    auto* object = GameObject::Create("Swinging", holder->transform());
    // The object stays inactive until pivot, target and time are set, so that its activation finds
    // them in place.
    object->SetActive(false);
    auto* r = object->AddComponent<RotateMe>();
    r->fakePivot = pivotObject;
    r->rotateTo = {0, 0, 360};
    r->time = 1;
    object->SetActive(true);
    EXPECT_EQ(r->transform()->parent(), pivotObject);
    EXPECT_EQ(pivotObject->parent(), holder->transform());  // up at the root of the hierarchy
    // The new parent stands at x = 100, so keeping the place in the world gives a local x of -100,
    // the radius of the swing.
    EXPECT_NEAR(r->transform()->position().x, 0, 1e-3f);    // kept its place in the world
    // One turn takes a second. A quarter of it carries the arm from (-100, 0) counter-clockwise to
    // (0, -100) about the pivot, in world terms (100, -100). A frame is 6 degrees, about 10 units,
    // so the extra frame matters against a tolerance of 3.
    Seconds(0.25f + 1.f / 60);
    // A quarter turn about the pivot: from its left to below it.
    EXPECT_NEAR(r->transform()->position().x, 100, 3.f);
    EXPECT_NEAR(r->transform()->position().y, -100, 3.f);
    Seconds(2.5f);  // two and three quarter turns in: above the pivot, still turning
    EXPECT_NEAR(r->transform()->position().x, 100, 3.f);
    EXPECT_NEAR(r->transform()->position().y, 100, 3.f);
    EXPECT_TRUE(r->sequence().IsPlaying());
    // The component goes with the pivot, now its parent, so the handle is copied first to look at
    // the sequence afterwards.
    engine::Sequence turning = r->sequence();
    engine::GameObject::Destroy(pivotObject->gameObject());
    Seconds(0.1f);
    EXPECT_FALSE(turning.IsActive());
}

TEST_F(SceneComponentsTest, TheRepeatingMoveNudgesInBurstsAndRewindsOnEveryEnabling) {
    auto* anim = Make<RepeatingMoveAnim>([](RepeatingMoveAnim& m) { m.direction = {0, 20, 0}; });
    Seconds(0.25f);
    EXPECT_NEAR(anim->transform()->localPosition().y, 0, 0.5f);
    float high = 0;
    // The peak may fall on any frame, so the highest of 60 samples, one per frame, is kept.
    for (int i = 0; i < 60; ++i) {
        Seconds(1.f / 60);
        high = std::max(high, anim->transform()->localPosition().y);
    }
    EXPECT_NEAR(high, 20, 0.5f);
    Seconds(1.05f);  // the burst is over by 2.25 s: resting at the start
    EXPECT_NEAR(anim->transform()->localPosition().y, 0, 0.5f);
    Seconds(2.5f);  // mid-nudge of the second cycle
    // The object is switched off away from its start. Unless enabling puts it back, the next nudge
    // would begin from the shifted place and the object would drift.
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_NEAR(anim->transform()->localPosition().y, 0, 1e-3f);
}

// ---------------------------------------------------------------------------
// Animator timeline, billboard, frame rate, actions
// ---------------------------------------------------------------------------

TEST_F(SceneComponentsTest, TheAnimatorReplaysItsTimelineOnEveryEnabling) {
    engine::GameObject* root = nullptr;
    std::vector<engine::Transform*> children;
    {
        engine::BuildScope scope;
        root = engine::RectTransform::Create("Animated", canvas->transform())->gameObject();
        for (float delay : {0.f, 0.5f, 1.f}) {
            auto* child = engine::RectTransform::Create("Child", root->transform());
            auto* scale = child->gameObject()->AddComponent<UIScaleAnim>();
            // With autoplay off, the start is left to the UIAnimator on the root, which plays
            // these children in one timeline by their delays.
            scale->autoplay = false;
            scale->delay = delay;
            scale->time = 0.25f;
            children.push_back(child);
        }
        auto* self = engine::RectTransform::Create("Self", root->transform());
        self->gameObject()->AddComponent<UIScaleAnim>()->time = 0.25f;  // plays by itself
        auto* hidden = engine::RectTransform::Create("Hidden", root->transform());
        auto* hiddenAnim = hidden->gameObject()->AddComponent<UIScaleAnim>();
        hiddenAnim->autoplay = false;
        hidden->gameObject()->SetActive(false);
        root->AddComponent<UIAnimator>();
    }
    auto* animator = root->GetComponent<UIAnimator>();
    int starts = 0, completions = 0;
    animator->onStart = [&] { ++starts; };
    animator->onComplete = [&] { ++completions; };
    root->SetActive(false);
    root->SetActive(true);
    engine::Sequence first = animator->GetSequence();
    ASSERT_TRUE(first.IsActive());
    EXPECT_NEAR(first.Duration(false), 1.25f, 1e-3f);  // the last child starts at 1 s; the hidden one is not there
    // At 0.6 s the first child has been done since 0.25 s, the second is 0.1 s into its growth and
    // the third waits until 1 s.
    Seconds(0.6f);
    EXPECT_NEAR(children[0]->localScale().x, 1, 1e-3f);
    EXPECT_GT(children[1]->localScale().x, 0.f);
    EXPECT_LT(children[1]->localScale().x, 1.f);
    EXPECT_NEAR(children[2]->localScale().x, 0, 1e-3f);

    root->SetActive(false);
    root->SetActive(true);  // half-way: the first timeline dies where it stands
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(animator->GetSequence() == first);
    Seconds(1.5f);
    EXPECT_EQ(starts, 2);
    // Only the second timeline reaches its end: the first was killed at 0.6 s of 1.25 s, and a
    // killed one does not report completion.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(animator->GetSequence().IsActive());  // kept after it completed
    EXPECT_NEAR(children[2]->localScale().x, 1, 1e-3f);
}

TEST_F(SceneComponentsTest, ABillboardFacesTheCameraOrTurnsAwayFromIt) {
    auto* camObject = GameObject::Create("Main Camera");
    camObject->SetTag(engine::Camera::kMainCameraTag);
    camObject->AddComponent<engine::Camera>();
    camObject->transform()->SetPosition({0, 2, -10});
    auto* board = GameObject::Create("Board");
    board->transform()->SetPosition({3, 0, 0});
    auto* b = board->AddComponent<Billboard>();
    Seconds(1.f / 60);
    const Vec3 d{-3, 2, -10};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const Vec3 toCamera{d.x / len, d.y / len, d.z / len};
    Vec3 f = board->transform()->forward();
    EXPECT_NEAR(f.x, toCamera.x, 1e-3f);
    EXPECT_NEAR(f.y, toCamera.y, 1e-3f);
    EXPECT_NEAR(f.z, toCamera.z, 1e-3f);

    b->SetReference({1, 0, 0});
    b->flipped = true;
    // Camera and board now differ in z alone, so the direction to the camera is (0, 0, -1) and the
    // flipped board looks along +z.
    camObject->transform()->SetPosition({3, 0, -10});
    Seconds(1.f / 60);
    f = board->transform()->forward();
    EXPECT_NEAR(f.z, 1, 1e-3f);
    EXPECT_NEAR(board->transform()->up().y, 1, 1e-3f);  // world up, whatever the reference says

    b->SetEnabled(false);
    // A board that still followed would now turn to the x axis, and the z of its forward would
    // drop to 0.
    camObject->transform()->SetPosition({10, 0, 0});
    Seconds(1.f / 60);
    EXPECT_NEAR(board->transform()->forward().z, 1, 1e-3f);
}

TEST_F(SceneComponentsTest, TheFrameTimeSettlesOnASteadyRate) {
    float average = 0;
    // Each call moves the average a tenth of the way: from 0 the first gives 1/600. After 200
    // calls 0.9^200 of the gap is left, far below the tolerance.
    for (int i = 0; i < 200; ++i) average = FPSDisplay::Smooth(average, 1.f / 60);
    EXPECT_NEAR(average, 1.f / 60, 1e-6f);
    EXPECT_EQ(FPSDisplay::Format(average), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Format(0.02f), "20.0 ms (50 fps)");
    // The first frames read too high a rate.
    EXPECT_NEAR(FPSDisplay::Smooth(0, 1.f / 60), 1.f / 600, 1e-7f);

    engine::Text* label = nullptr;
    {
        engine::BuildScope scope;
        auto* rect = engine::RectTransform::Create("FPS", canvas->transform());
        label = rect->gameObject()->AddComponent<engine::Text>();
        rect->gameObject()->AddComponent<FPSDisplay>();
    }
    Seconds(3);
    EXPECT_EQ(label->text(), "16.7 ms (60 fps)");
}

TEST_F(SceneComponentsTest, AnimationActionsRaiseTheirEntryAndIgnoreOthers) {
    auto* actions = Make<AnimationActions>();
    int raised[2] = {0, 0};
    actions->actions.resize(2);
    actions->actions[0].events.AddListener([&] { ++raised[0]; });
    actions->actions[1].events.AddListener([&] { ++raised[1]; });
    // -1 and 2 lie just outside the two entries and raise nothing; entry 1 is called twice.
    for (int index : {-1, 2, 1, 1}) actions->CallEvent(index);
    // The return value tells whether the event name was recognised. Entry 0 gets its single count
    // from this call alone.
    EXPECT_TRUE(actions->OnAnimationEvent("CallEvent", 0));
    EXPECT_FALSE(actions->OnAnimationEvent("Other", 0));
    EXPECT_EQ(raised[0], 1);
    EXPECT_EQ(raised[1], 2);
}

TEST_F(SceneComponentsTest, RandomParametersChangeOnEnteringAndOnEveryUpdateOfTheirState) {
    // The state below names its behaviour by a string, so the behaviours are registered before the
    // controller is parsed.
    Random_Anim_Generator::Register();
    auto controller = engine::AnimatorController::Parse(R"({
        "parameters": [{"name": "Random_Float", "type": "float"}, {"name": "Random_Float_Unset", "type": "float"},
                       {"name": "Again", "type": "trigger"}],
        "clips": [{"name": "Stand", "length": 1, "loop": true, "curves": []}],
        "layers": [{"name": "Base", "default": "Idle",
                    "states": [{"name": "Idle", "clip": "Stand", "behaviours": ["Random_Anim_Generator_Both"]},
                               {"name": "Other", "clip": "Stand"}],
                    "transitions": [{"from": "Idle", "to": "Other", "conditions": [{"parameter": "Again"}]},
                                    {"from": "Other", "to": "Idle", "conditions": [{"parameter": "Again"}]}]}]
    })",
                                                        "Random");
    ASSERT_NE(controller, nullptr);
    auto* animator = Make<engine::Animator>([&](engine::Animator& a) { a.SetController(controller); });
    // Sets drop repeats, so their sizes count distinct draws. Three stays of 20 frames give 3
    // values on entering and up to 60 on updating; asking for more than 50 leaves room for chance
    // repeats.
    std::set<float> entered, updated;
    for (int round = 0; round < 3; ++round) {
        for (int frame = 0; frame < 20; ++frame) {
            runner->Step();
            entered.insert(animator->GetFloat("Random_Float"));
            updated.insert(animator->GetFloat("Random_Float_Unset"));
            EXPECT_GE(animator->GetFloat("Random_Float"), 0.f);
            EXPECT_LE(animator->GetFloat("Random_Float"), 1.f);
            EXPECT_GE(animator->GetFloat("Random_Float_Unset"), 0.f);
            EXPECT_LE(animator->GetFloat("Random_Float_Unset"), 100.f);
        }
        // Out of the state and back in: one new draw on entering.
        animator->SetTrigger("Again");
        runner->Step();
        // The first trigger leaves Idle in the step above. This one is picked up by the next
        // round's first step, which enters Idle again and draws.
        animator->SetTrigger("Again");
    }
    EXPECT_EQ(entered.size(), 3u);
    EXPECT_GT(updated.size(), 50u);
    // googletest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

}  // namespace
