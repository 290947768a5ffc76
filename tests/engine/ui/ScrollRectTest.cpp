/*
 * Drives a scroll view with simulated drags and taps and checks where its content ends up. The
 * fixture puts 1200 units of content, holding one button, in a view 400 high. The content hangs
 * from the view's top edge, so its anchored y is the distance scrolled: 0 at the start and 1200 -
 * 400 = 800 at the end.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

class ScrollRectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Image* view = ImageBox("View", root, {0, 0}, {400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = Box("Content", view->transform(), {0, 0}, {0, 1200});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        // The cell's centre is 100 below the view's top, which is (0, 100) from the view's centre:
        // the point the tests press.
        Image* cell = ImageBox("Cell", content, {0, -100}, {300, 100});
        cell->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
        button = cell->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingAButtonScrollsTheContentInsteadOfClicking) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // With no coasting, the position right after a drag is exact.
    scroll->inertia = false;
    runner->Drag(Screen({0, 100}), Screen({0, 400}), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 300.f / 800.f, 1e-4);

    // The finger moves 950 units on top of the 300 already scrolled, well past the limit of 800.
    runner->Drag(Screen({0, -150}), Screen({0, 800}), 6);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3) << "held at the end of the content";
    runner->Drag(Screen({0, 150}), Screen({0, -1500}), 6);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3) << "and at its start";

    // Back at the start the button is under this point again; the tap shows that it does react
    // when not dragged.
    runner->Tap(Screen({0, 100}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndInertiaCoasts) {
    // The default movement and inertia settings are in use here, unlike in the test above.
    runner->Drag(Screen({0, 100}), Screen({0, -100}), 4);
    EXPECT_LT(content->anchoredPosition().y, 0) << "pulled past the start";
    EXPECT_GT(content->anchoredPosition().y, -200) << "but less than the finger moved";
    runner->RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    runner->Drag(Screen({0, -100}), Screen({0, 100}), 4);
    const float released = content->anchoredPosition().y;
    runner->RunFrames(10);
    EXPECT_GT(content->anchoredPosition().y, released) << "keeps going after the release";
    runner->RunSeconds(5);
    // The velocity must reach exactly zero, not merely become small.
    EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
    EXPECT_LE(content->anchoredPosition().y, 800.5f);
}

}  // namespace
