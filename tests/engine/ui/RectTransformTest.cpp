/*
 * Checks how anchors, pivot, anchored position and size delta combine into a rect and its place in
 * the world. The fixture puts a parent of 400 x 300 at the middle of the canvas, and most tests
 * add children to it from one table of settings. They then resize, move or reparent something and
 * compare the result with numbers worked out by hand. The last test instead changes the screen and
 * follows the canvas scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

// Compares x and y alone; z is ignored.
void ExpectVec(const Vec3& v, float x, float y, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-3) << what;
    EXPECT_NEAR(v.y, y, 1e-3) << what;
}

// One set of settings with its expected result. The size is the parent's size times the anchor
// span plus sizeDelta, and the rect is measured from the pivot. For the inset case the width is
// 400 - 20 = 380, so the rect starts at -190 and the world edge is at 540 - 190 = 350. Other tests
// pick rows of the table by index, so its order matters.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect rect;      // expected local rect
    Vec2 worldMin;  // expected world bottom-left
    Vec2 worldMax;  // expected world top-right
};

// Parent: 400 x 300, centred on the canvas, whose centre is (540, 960).
const AnchorCase kAnchorCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {10, 20},
     {50, 40},
     {-25, -20, 50, 40},
     {525, 960},
     {575, 1000}},
    {"stretched with inset",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -40},
     {-190, -130, 380, 260},
     {350, 830},
     {730, 1090}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {0, -20, 50, 20}, {350, 1080}, {400, 1100}},
    {"stretched across, pivot bottom-right",
     {0, 0.5f},
     {1, 0.5f},
     {1, 0},
     {-5, 0},
     {-10, 30},
     {-390, 0, 390, 30},
     {345, 960},
     {735, 990}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {0.5f, 0.5f},
     {-30, 30},
     {60, 60},
     {-30, -30, 60, 60},
     {680, 810},
     {740, 870}},
};

class RectTransformTest : public UITest {
protected:
    void SetUp() override {
        // Must come first, because the line after it needs root.
        UITest::SetUp();
        // In the world the parent spans x from 340 to 740 and y from 810 to 1110; the expected
        // corners below are counted from these edges.
        parent = Box("Parent", root, {0, 0}, {400, 300});
    }
    // Each call adds one more child and leaves the earlier ones in place.
    RectTransform* Child(const AnchorCase& c) {
        RectTransform* rt = RectTransform::Create(c.name, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.position);
        return rt;
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndWorldCorners) {
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child(c);
        EXPECT_EQ(rt->rect(), c.rect);
        // Filled clockwise from the bottom left, so entries 0 and 2 are opposite corners; other
        // tests here read just those two.
        Vec3 corners[4];
        rt->GetWorldCorners(corners);
        ExpectVec(corners[0], c.worldMin.x, c.worldMin.y, "bottom-left");
        ExpectVec(corners[1], c.worldMin.x, c.worldMax.y, "top-left");
        ExpectVec(corners[2], c.worldMax.x, c.worldMax.y, "top-right");
        ExpectVec(corners[3], c.worldMax.x, c.worldMin.y, "bottom-right");
    }
}

TEST_F(RectTransformTest, ResizingTheParentStretchesAndMovesChildrenByTheirAnchors) {
    RectTransform* stretched = Child(kAnchorCases[1]);
    RectTransform* corner = Child(kAnchorCases[2]);
    RectTransform* grandchild = RectTransform::Create("Grandchild", stretched);
    grandchild->SetAnchors({1, 1}, {1, 1});

    parent->SetSizeDelta({600, 300});

    // The inset of -20 and -40 is kept while the parent grows: 600 - 20 = 580 and 300 - 40 = 260.
    EXPECT_EQ(stretched->rect().size(), Vec2(580, 260));
    EXPECT_EQ(corner->anchoredPosition(), Vec2(10, -10));  // kept: the offset from its corner
    Vec3 c[4];
    corner->GetWorldCorners(c);
    // The parent's left edge is now at 540 - 300 = 240, and the child keeps its offset of 10 from
    // it.
    ExpectVec(c[0], 250, 1080, "corner child follows the parent's left edge");
    EXPECT_NEAR(grandchild->position().x, 540 + 290, 1e-3) << "a grandchild follows its stretched parent";
}

// A rect's size worked out afresh from its settings and its parents'.
Vec2 FreshSize(const RectTransform* rt) {
    // Recurses up to the topmost rect, whose size is just its sizeDelta. Where the two anchors
    // coincide the span is zero and the parent's size drops out. Nothing is remembered here, which
    // makes it a check on rect().
    const RectTransform* p = rt->parentRect();
    return (p ? FreshSize(p) : Vec2(0)) * (rt->anchorMax() - rt->anchorMin()) + rt->sizeDelta();
}

// Rects are remembered between calls: each change that can alter a size,
// made after the rects were read, shows at once in every rect under it.
TEST_F(RectTransformTest, RectsReadEarlierFollowEveryChangeThatCanResizeThem) {
    RectTransform* stretched = Child(kAnchorCases[1]);
    RectTransform* inner = RectTransform::Create("Inner", stretched);
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetSizeDelta({0, 0});
    RectTransform* other = Box("Other", root, {0, 0}, {100, 50});
    // The changes add up: each starts from what the one before left, so their order matters.
    // Resizing the other box, for example, counts only once the middle rect hangs under it. After
    // the third change the inner rect is 500 * 0.5 = 250 wide and 300 high.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"the parent's size",
         [&] {
             parent->SetSizeDelta({500, 300});
         }},
        {"the middle's anchors",
         [&] {
             stretched->SetAnchors({0, 0}, {0.5f, 1});
         }},
        {"the middle's size",
         [&] {
             stretched->SetSizeDelta({0, 0});
         }},
        {"a new parent", [&] { stretched->SetParent(other, false); }},
        {"the new parent's size",
         [&] {
             other->SetSizeDelta({300, 120});
         }},
        {"back, keeping the world place", [&] { stretched->SetParent(parent, true); }},
        {"an edge inset", [&] { stretched->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 70); }},
    };
    for (const auto& c : cases) {
        const Vec2 before = inner->rect().size();
        // These reads are made for their side effect: they have the rects worked out and
        // remembered, so that a change which fails to drop them leaves an old size to be found.
        stretched->rect();
        parent->rect();
        c.apply();
        // Makes sure the change really alters the inner size; otherwise an outdated rect would
        // pass unnoticed.
        EXPECT_NE(FreshSize(inner), before) << c.change << " changes the size";
        EXPECT_EQ(inner->rect().size(), FreshSize(inner)) << c.change;
        EXPECT_EQ(stretched->rect().size(), FreshSize(stretched)) << c.change;
    }
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform* rt = Child(kAnchorCases[4]);  // anchor reference (200, -150) in the parent
    rt->SetLocalPosition({0, 0, 5});
    // Moving the pivot to the parent's centre makes the offset from the anchor point 0 - 200 and 0
    // + 150. Depth has no anchor and passes straight through.
    EXPECT_EQ(rt->anchoredPosition(), Vec2(-200, 150));
    EXPECT_EQ(rt->anchoredPosition3D().z, 5);
    rt->SetAnchoredPosition({-10, 10});
    // 200 - 10 and -150 + 10; setting the two-dimensional position leaves the depth of 5 alone.
    EXPECT_EQ(rt->localPosition(), Vec3(190, -140, 5));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionOrWorldPosition) {
    RectTransform* other = Box("Other", root, {300, 0}, {200, 200});
    RectTransform* a = Child(kAnchorCases[0]);
    RectTransform* b = Child(kAnchorCases[0]);
    const Vec3 worldB = b->position();

    a->SetParent(other, false);
    EXPECT_EQ(a->anchoredPosition(), Vec2(10, 20));
    // The offset of 10 now counts from the centre of the new parent, which is 300 to the right of
    // the canvas centre.
    EXPECT_NEAR(a->position().x, 540 + 300 + 10, 1e-3);

    b->SetParent(other, true);
    EXPECT_NEAR(glm::length(b->position() - worldB), 0, 1e-3);
    // The box stays at x = 550 in the world while its new parent is centred on 840, so its offset
    // becomes 550 - 840 = -290.
    EXPECT_EQ(b->anchoredPosition(), Vec2(-290, 20));
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsMoveSingleEdges) {
    RectTransform* rt = Child(kAnchorCases[1]);
    // Offsets run from each anchor corner to the matching corner of the rect. A size delta of -20
    // x -40 around a central pivot puts half on each side.
    EXPECT_EQ(rt->offsetMin(), Vec2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vec2(-10, -20));
    rt->SetOffsetMin({0, 0});
    Vec3 c[4];
    rt->GetWorldCorners(c);
    ExpectVec(c[0], 340, 810, "left and bottom edges on the parent's");
    ExpectVec(c[2], 730, 1090, "right and top edges unchanged");

    // The right edge lies 10 inside the parent's, at 740 - 10 = 730, and the width of 80 puts the
    // left edge at 650.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 80);
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[2].x, 730, 1e-3);
    EXPECT_NEAR(c[0].x, 650, 1e-3);

    // Asks for the final height, whatever the anchors are. The rect still stretches over the
    // parent's 300, so its size delta has to become -200.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_NEAR(rt->rect().height, 100, 1e-4);
}

TEST_F(RectTransformTest, ReplacingAPlainTransformKeepsItsPlacement) {
    GameObject* go = GameObject::Create("Plain", parent);
    go->transform()->SetLocalPosition({30, 40, 0});
    auto* rt = go->AddComponent<RectTransform>();
    // The new component takes the place of the old transform, so a pointer to the old one must not
    // be used after this.
    EXPECT_EQ(go->transform(), rt);
    EXPECT_NEAR(rt->position().x, 570, 1e-3);
    EXPECT_EQ(rt->anchoredPosition(), Vec2(30, 40));
}

// With match 0 the scale is the screen width over 1080, with match 1 the height over 1920. Between
// them the two ratios are blended by powers: 2160 x 1920 at 0.5 gives the square root of 2 times
// 1. The canvas size is the screen size divided by the scale.
struct ScalerCase {
    Vec2 screen;
    float match;
    float scale;
    Vec2 canvasSize;
};

TEST_F(UITest, CanvasScalesFromThePortraitReferenceToTheScreen) {
    const ScalerCase cases[] = {
        {{1080, 1920}, 0, 1, {1080, 1920}},
        {{540, 960}, 0, 0.5f, {1080, 1920}},
        {{1080, 1080}, 0, 1, {1080, 1080}},
        {{1080, 1080}, 1, 0.5625f, {1920, 1920}},
        {{2160, 1920}, 0.5f, 1.41421356f, {2160 / 1.41421356f, 1920 / 1.41421356f}},
    };
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    RectTransform* box = Box("Box", root, {100, 0}, {100, 100});
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        Screen::SetSize(int(c.screen.x), int(c.screen.y));
        scaler->matchWidthOrHeight = c.match;
        // The new screen size and match are read back after a frame, which lets the scaler apply
        // them.
        runner->Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(root->rect().width, c.canvasSize.x, 1e-2);
        EXPECT_NEAR(root->rect().height, c.canvasSize.y, 1e-2);
        // A child 100 units right of the centre lands 100 x scale pixels right of the screen centre.
        EXPECT_NEAR(box->position().x, c.screen.x / 2 + 100 * c.scale, 1e-2);
    }
}

}  // namespace
