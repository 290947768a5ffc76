/*
 * Builds small layouts with known sizes and compares the placed children with positions worked out
 * by hand. Row, column, grid and fitter each get a test, which sets up a container under root,
 * lets a frame or a forced rebuild lay it out, and reads the rects back. Positions are mostly read
 * as distances from the parent's top-left corner, with y growing downwards, so the expected
 * numbers follow reading order.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

class LayoutTest : public UITest {
protected:
    // Children of the container with preferred widths and heights.
    std::vector<RectTransform*> Children(RectTransform* parent, const std::vector<Vec2>& preferred) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < preferred.size(); ++i) {
            // The starting size of 10 x 10 differs from the preferred sizes used, so a child that
            // the layout failed to size is noticed.
            RectTransform* rt = Box(Str("Item", i), parent, {0, 0}, {10, 10});
            auto* le = rt->gameObject()->AddComponent<LayoutElement>();
            le->SetPreferredWidth(preferred[i].x);
            le->SetPreferredHeight(preferred[i].y);
            out.push_back(rt);
        }
        return out;
    }
    // Left and top of a child measured from its parent's top-left corner.
    static Vec2 TopLeft(const RectTransform* child) {
        const Rect pr = child->parentRect()->rect();
        const Rect r = child->rect();
        const Vec3 lp = child->localPosition();
        // A local position is that of the child's pivot, and each rect is measured from its own
        // pivot. Adding the child's edge and taking off the parent's gives the distance between
        // edges. A box 100 wide centred in a parent 300 wide gives 0 - 50 + 150 = 100. Scale and
        // rotation are not taken into account, and the child must have a parent rect.
        return {lp.x + r.xMin() - pr.xMin(), pr.yMax() - (lp.y + r.yMax())};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithSpacingPaddingAndAlignment) {
    RectTransform* row = Box("Row", root, {0, 0}, {600, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    h->SetPadding({5, 5, 8, 8});
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    auto items = Children(row, {{100, 40}, {200, 50}, {100, 60}});

    struct Case {
        TextAnchor align;
        bool expand;
        // One entry per child, in the order of items; y0 below is the top of the first child
        // alone.
        std::vector<float> x, widths;
        float y0;
    };
    // The children and gaps take 400 + 20 = 420 of the 590 units inside the padding. At the left
    // the boxes start at 5, 5 + 100 + 10 = 115 and 115 + 200 + 10 = 325. Centred, half of the
    // spare 170 is added, so the first starts at 90, and its top is 8 + (84 - 40) / 2 = 30.
    // Expanding adds 170 / 3 to each width.
    const Case cases[] = {
        {TextAnchor::UpperLeft, false, {5, 115, 325}, {100, 200, 100}, 8},
        {TextAnchor::MiddleCenter, false, {90, 200, 410}, {100, 200, 100}, 30},
        // 170 spare units shared out equally.
        {TextAnchor::UpperLeft,
         true,
         {5, 171.f + 2 / 3.f, 438.f + 1 / 3.f},
         {156.f + 2 / 3.f, 256.f + 2 / 3.f, 156.f + 2 / 3.f},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << int(c.align) << (c.expand ? " expanding" : ""));
        h->SetChildAlignment(c.align);
        h->SetChildForceExpandWidth(c.expand);
        // The same children serve all cases, so each rebuild must fully replace the placement left
        // by the one before.
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_NEAR(TopLeft(items[i]).x, c.x[i], 1e-3) << i;
            EXPECT_NEAR(items[i]->rect().width, c.widths[i], 1e-3) << i;
        }
        EXPECT_NEAR(TopLeft(items[0]).y, c.y0, 1e-3);
        EXPECT_NEAR(items[0]->rect().height, 40, 1e-3) << "controlled height without expansion is the preferred one";
    }
    // Expansion is still on from the last case: sharing out spare room does not change what the
    // group asks for.
    EXPECT_NEAR(h->preferredWidth(), 5 + 100 + 10 + 200 + 10 + 100 + 5, 1e-3);
}

TEST_F(LayoutTest, VerticalGroupWithoutSizeControlKeepsChildSizes) {
    RectTransform* column = Box("Column", root, {0, 0}, {300, 500});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildControlWidth(false);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandWidth(false);
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(20);
    v->SetChildAlignment(TextAnchor::UpperCenter);
    RectTransform* a = Box("A", column, {0, 0}, {100, 50});
    RectTransform* hidden = Box("Hidden", column, {0, 0}, {100, 50});
    RectTransform* b = Box("B", column, {0, 0}, {200, 80});
    RectTransform* free = Box("Free", column, {33, 44}, {10, 10});
    free->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    hidden->gameObject()->SetActive(false);
    runner->Step();
    EXPECT_EQ(a->rect().size(), Vec2(100, 50));
    EXPECT_EQ(TopLeft(a), Vec2(100, 0));
    // Centred in 300, B starts at (300 - 200) / 2 = 50. Its top is A's height plus one gap, 50 +
    // 20 = 70; counting the hidden box would make it 140.
    EXPECT_EQ(TopLeft(b), Vec2(50, 70)) << "inactive children take no room";
    EXPECT_EQ(free->anchoredPosition(), Vec2(33, 44)) << "ignored by the layout";
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform* grid = Box("Grid", root, {0, 0}, {400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(Str("Cell", i), grid));
    runner->Step();
    // Cells repeat every 110 units across and 55 down. Two columns and three rows ask for 2 * 100
    // + 10 = 210 by 3 * 50 + 2 * 5 = 160.
    const Vec2 expected[5] = {{0, 0}, {110, 0}, {0, 55}, {110, 55}, {0, 110}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TopLeft(cells[size_t(i)]), expected[i]) << i;
        EXPECT_EQ(cells[size_t(i)]->rect().size(), Vec2(100, 50));
    }
    EXPECT_NEAR(g->preferredWidth(), 210, 1e-3);
    EXPECT_NEAR(g->preferredHeight(), 160, 1e-3);

    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);  // 400 wide: three columns
    // The start corner decides where the first cell sits within the block of cells, the alignment
    // where the block sits in the grid. Three columns are 320 wide, so the block starts at 400 -
    // 320 = 80, with cell 2 at its left end and cell 0 at 80 + 220 = 300.
    g->SetChildAlignment(TextAnchor::UpperRight);
    runner->Step();
    EXPECT_EQ(TopLeft(cells[0]), Vec2(300, 0));
    EXPECT_EQ(TopLeft(cells[2]), Vec2(80, 0));
    EXPECT_EQ(TopLeft(cells[3]), Vec2(300, 55));
}

TEST_F(LayoutTest, FitterGrowsAContainerToItsContent) {
    RectTransform* content = Box("Content", root, {0, 0}, {0, 0});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The pivot on the left edge holds that edge still, so the container grows to the right as
    // pages are added.
    content->SetPivot({0, 0.5f});
    auto* h = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetSpacing(25);
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Box(Str("Page", i), content, {0, 0}, {300, 500});
    runner->Step();
    EXPECT_EQ(content->rect().size(), Vec2(3 * 300 + 2 * 25, 500));
    Box("Page3", content, {0, 0}, {300, 500});
    runner->Step();
    EXPECT_EQ(content->rect().width, 4 * 300 + 3 * 25);
}

}  // namespace
