/*
 * Exercises an element that turns a separate target transform: drags add to its Euler angles, a
 * release coasts and then returns to rest, and auto-rotation runs between drags. The fixture owns
 * the target pose and the event counters; each test configures an element, drives it through
 * BeginDrag, Drag and EndDrag or the pointer handlers, and lets time pass with Seconds. Poses are
 * compared as the angle between two rotations, so 333 and -27 degrees count as the same one.
 */
#include "ui/UIRotatingElement.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class UIRotatingElementTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        target = engine::GameObject::Create("Cube")->transform();
        // Set before any element is made, because an element takes its rest angles from the target
        // when it starts and settles back to them after a release.
        target->SetLocalEulerAngles(kRest);
    }
    UIRotatingElement* MakeElement(const std::function<void(UIRotatingElement&)>& configure = {}) {
        auto* e = Make<UIRotatingElement>([&](UIRotatingElement& r) {
            r.target = target;
            r.allowHorizontal = true;
            r.allowVertical = true;
            // Runs after the defaults above, so a test can switch an axis off again. The target is
            // read at the time of the call, which lets a test pass a null one.
            if (configure) configure(r);
        });
        e->OnDragStarted.Add([this] { ++started; });
        e->OnDragEnded.Add([this] { ++ended; });
        runner->Step();  // it starts
        return e;
    }
    // Angle in degrees between the target's rotation and the one of these Euler angles.
    float OffBy(Vec3 euler) const { return engine::math::Angle(target->localRotation(), engine::math::Euler(euler)); }

    static constexpr Vec3 kRest{10, 20, 0};
    engine::Transform* target = nullptr;
    int started = 0, ended = 0;
};

TEST_F(UIRotatingElementTest, DraggingTurnsTheTargetByAxisWithItsSpeedSensitivityAndInversion) {
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) {
        r.rotationSpeed = 2;
        r.sensitivity = 0.5f;
        r.invertVertical = true;
    });
    EXPECT_LT(glm::distance(e->restAngles, kRest), 1e-3f);
    e->BeginDrag();
    EXPECT_EQ(started, 1);
    e->Drag({10, 4});  // scaled by 0.5: (5, 2); y turns by -2 x 5, x by +2 x 2 (inverted)
    EXPECT_LT(OffBy({14, 10, 0}), 0.01f);
    // The stored delta has the sensitivity in it but neither the speed nor the inversion.
    EXPECT_EQ(e->lastDragDelta, Vec2(5, 2));
    EXPECT_TRUE(e->isDragging);

    UIRotatingElement* horizontalOnly = MakeElement([](UIRotatingElement& r) { r.allowVertical = false; });
    // The first element left the target at (14, 10, 0). Put back to rest, a drag of -15 gives y =
    // 20 + 15 = 35, while the 30 of the switched-off axis leaves x at 10.
    target->SetLocalEulerAngles(kRest);
    horizontalOnly->BeginDrag();
    horizontalOnly->Drag({-15, 30});
    EXPECT_LT(OffBy({10, 35, 0}), 0.01f);
}

TEST_F(UIRotatingElementTest, LimitsHoldTheAnglesOnEitherSideOfZero) {
    target->SetLocalEulerAngles({0, 0, 0});
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) {
        r.limitHorizontal = 30;
        r.limitVertical = 15;
    });
    e->BeginDrag();
    // Ten drags of -20 would add 200 degrees to each axis; the angles stop at 30 and 15. The
    // twenty opposite ones then cross zero and stop at the negative bounds.
    for (int i = 0; i < 10; ++i) e->Drag({-20, -20});
    EXPECT_FLOAT_EQ(e->dragAngles.y, 30);
    EXPECT_FLOAT_EQ(e->dragAngles.x, 15);
    for (int i = 0; i < 20; ++i) e->Drag({20, 20});
    EXPECT_FLOAT_EQ(e->dragAngles.y, -30);
    EXPECT_FLOAT_EQ(e->dragAngles.x, -15);
    EXPECT_LT(OffBy({-15, -30, 0}), 0.01f);
}

// Angles read back lie in 0..360: a cube tilted above its horizon reads 333
// for -27, and grabbing it again moves it by the drag, not to the bound.
TEST_F(UIRotatingElementTest, AnObjectTurnedBelowZeroIsBoundFromWhereItStands) {
    target->SetLocalEulerAngles({-27, -40, 0});
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) {
        r.limitHorizontal = 60;
        r.limitVertical = 60;
    });
    e->BeginDrag();
    // The angles must be made signed before they are bounded: 333 + 1 would be cut to 60, while
    // -27 + 1 gives -26.
    e->Drag({1, -1});  // x turns by +1, y by -1
    EXPECT_LT(OffBy({-26, -41, 0}), 0.01f);
    // Unbounded, these would reach (-126, -141). The bounds count from zero and not from the
    // starting pose, so both axes stop at -60.
    for (int i = 0; i < 100; ++i) e->Drag({1, 1});
    EXPECT_LT(OffBy({-60, -60, 0}), 0.01f) << "the far side of the bounds still holds";
}

TEST_F(UIRotatingElementTest, AReleaseCoastsByTheLastMovementAndThenSettlesBackToRest) {
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) {
        r.allowVertical = false;
        r.rotationSpeed = 3;  // the coast is taken without it
    });
    e->BeginDrag();
    e->Drag({-4, 0});
    e->Drag({-8, 0});  // y: 20 + 12 + 24
    EXPECT_LT(OffBy({10, 56, 0}), 0.01f);
    e->EndDrag();
    EXPECT_EQ(ended, 1);  // at once, not when the sequence ends
    EXPECT_FALSE(e->isDragging);
    Seconds(UIRotatingElement::kCoastSeconds + 0.02f);
    // Only the last drag feeds the coast: 56 + 8 = 64. With the speed of 3 it would be 56 + 24 =
    // 80. The wait ends just past the coast, hence the wider tolerance.
    EXPECT_LT(OffBy({10, 64, 0}), 0.5f);
    Seconds(0.3f);
    // The way back is 44 degrees, from 64 to 20. A value between 5 and 40 shows a gradual return
    // and not a jump.
    const float midWay = OffBy(kRest);
    EXPECT_GT(midWay, 5);
    EXPECT_LT(midWay, 40);
    Seconds(0.5f);
    EXPECT_LT(OffBy(kRest), 0.01f);
}

TEST_F(UIRotatingElementTest, WithBothAxesOffDragsLeaveTheRotationButEventsAndSettlingStillRun) {
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) {
        r.allowHorizontal = false;
        r.allowVertical = false;
    });
    target->SetLocalEulerAngles({0, 90, 0});  // moved by something else since it started
    e->BeginDrag();
    e->Drag({50, 50});
    EXPECT_LT(OffBy({0, 90, 0}), 0.01f);
    e->EndDrag();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    Seconds(1.2f);
    // The release goes back to the angles taken at the start, not to the (0, 90, 0) at which the
    // drag began.
    EXPECT_LT(OffBy(kRest), 0.01f);
}

TEST_F(UIRotatingElementTest, ANewDragStopsTheSettlingWhereItIsAndKillCompletesIt) {
    UIRotatingElement* e = MakeElement();
    e->BeginDrag();
    e->Drag({-60, 0});
    e->EndDrag();
    Seconds(0.6f);
    // Has to stop the running sequence, or it would go on turning the target under the player's
    // finger during the next half second.
    e->BeginDrag();
    const engine::Quat reached = target->localRotation();
    EXPECT_GT(OffBy(kRest), 5);
    Seconds(0.5f);
    EXPECT_LT(engine::math::Angle(target->localRotation(), reached), 0.01f);  // held where the drag found it
    e->Drag({1, 0});
    e->EndDrag();
    Seconds(0.1f);
    e->Kill();  // jumps to the sequence's end
    EXPECT_LT(OffBy(kRest), 0.01f);
    // A sequence still alive after Kill would move the target during this wait.
    Seconds(0.5f);
    EXPECT_LT(OffBy(kRest), 0.01f);
}

TEST_F(UIRotatingElementTest, AutoRotationTurnsWhileNotDraggedAndAReleaseSettlesAlongIt) {
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) {
        r.autoRotateHorizontal = true;
        r.autoRotateHorizontalSpeed = 40;
    });
    Seconds(0.5f);
    // 40 degrees a second for half a second is 20, so y goes from 20 to 40.
    EXPECT_LT(OffBy({10, 40, 0}), 1.f);
    e->BeginDrag();
    const engine::Quat held = target->localRotation();
    Seconds(0.5f);
    EXPECT_LT(engine::math::Angle(target->localRotation(), held), 0.01f);  // paused while dragged
    e->EndDrag();
    Seconds(2);
    // A plain return to rest would end 20 degrees away from this pose, so more than 30 means that
    // the turning has resumed.
    EXPECT_GT(OffBy({10, 40, 0}), 30.f);  // turning on after the release

    // The next element gets no target: it logs that and keeps zero rest angles. OffBy reads
    // through this pointer and can't be called from here on.
    target = nullptr;
    auto* lost = MakeElement([](UIRotatingElement& r) { r.autoRotateVertical = true; });
    Seconds(0.1f);
    EXPECT_TRUE(Logged("has no target"));
    EXPECT_EQ(lost->restAngles, Vec3(0));
}

TEST_F(UIRotatingElementTest, ThePointerEventsOfTheInterfaceDriveIt) {
    UIRotatingElement* e = MakeElement([](UIRotatingElement& r) { r.allowVertical = false; });
    engine::PointerEventData pointer;
    e->OnBeginDrag(pointer);
    pointer.delta = {-10, 3};
    e->OnDrag(pointer);
    EXPECT_LT(OffBy({10, 30, 0}), 0.01f);
    e->OnEndDrag(pointer);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
