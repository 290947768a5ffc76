// Layouts are rebuilt only where something changed: these tests change one
// thing at a time and check that the frame's layout equals a full rebuild of
// the whole canvas (a missed change would leave the two apart), and that an
// unchanged interface is not laid out at all.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

// The values a layout can write to a rect. The defaulted comparison is exact, with no tolerance
// for rounding. Rotation and scale are left out, so a change to either is noticed only through
// what it does to positions and sizes.
struct Placement {
    std::string name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Vec3 local;
    bool operator==(const Placement&) const = default;
};

// gtest prints a failed comparison with this. Anchors, pivot and local position are compared but
// not printed, so two entries that read the same can still be unequal.
std::ostream& operator<<(std::ostream& os, const Placement& p) {
    return os << p.name << " at (" << p.position.x << ", " << p.position.y << ") size (" << p.size.x << ", " << p.size.y
              << ")";
}

class LayoutRebuildTest : public UITest {
public:
    // The cases below reach the fixture through a reference.
    using UITest::Box;
    using UITest::root;
    // Frame: a column that keeps its children's sizes, holding
    //   Row: a row that sizes its children (a label, two boxes of preferred
    //        widths 50 and 70, and a hidden one of 90), and
    //   Fitted: a text sized to itself.
    void Build() {
        frame = Box("Frame", root, {0, 0}, {800, 900});
        column = frame->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(10);
        // The order is left, right, top, bottom. Row is centred in the 760 units between the side
        // paddings, so its left edge lies at 20 + (760 - 600) / 2 = 100 and its top at 30. Fitted
        // starts at 30 + 100 + 10 = 140.
        column->SetPadding({20, 20, 30, 30});
        column->SetChildAlignment(TextAnchor::UpperCenter);
        column->SetChildControlWidth(false);
        column->SetChildControlHeight(false);
        column->SetChildForceExpandWidth(false);
        column->SetChildForceExpandHeight(false);

        row = Box("Row", frame, {0, 0}, {600, 100});
        group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(5);
        // Spare width is not handed out to the children, so a new preferred width shows directly
        // as the width of that one child.
        group->SetChildForceExpandWidth(false);
        label = Box("Label", row)->gameObject()->AddComponent<Text>();
        label->SetText("Score");
        label->SetFontSize(30);
        a = Box("A", row);
        aElement = a->gameObject()->AddComponent<LayoutElement>();
        aElement->SetPreferredWidth(50);
        b = Box("B", row);
        b->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(70);
        hidden = Box("Hidden", row);
        hidden->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(90);
        hidden->gameObject()->SetActive(false);

        fitted = Box("Fitted", frame);
        auto* text = fitted->gameObject()->AddComponent<Text>();
        text->SetText("Fits");
        text->SetFontSize(40);
        fitter = fitted->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);

        // No layout group stands above this box, so its preferred width of 110 does nothing while
        // it is under root. It starts to count when a case moves the box into Row.
        outside = Box("Outside", root, {300, 700}, {80, 80});
        outside->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(110);
        Settle();
    }

    // Runs three frames so that a test starts with no layout pending. The change under test then
    // gets a single Step.
    void Settle() {
        for (int i = 0; i < 3; ++i) runner->Step();
    }

    // The true argument takes in inactive objects, so a hidden child stays in the list. An added
    // or removed rect makes two lists unequal by their length alone.
    std::vector<Placement> Snapshot() const {
        std::vector<Placement> out;
        for (RectTransform* rt : canvas->gameObject()->GetComponentsInChildren<RectTransform>(true))
            out.push_back({rt->gameObject()->name(), rt->anchorMin(), rt->anchorMax(), rt->pivot(),
                           rt->anchoredPosition(), rt->sizeDelta(), rt->localPosition()});
        return out;
    }

    // What a full rebuild of the canvas makes of the state as it is.
    std::vector<Placement> FullRebuild() {
        LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        return Snapshot();
    }

    // Build sets these afresh; the objects belong to the canvas tree, not to the fixture. Some
    // cases destroy A or its layout element, and then a or aElement must not be used until the
    // next Build.
    RectTransform *frame = nullptr, *row = nullptr, *a = nullptr, *b = nullptr, *hidden = nullptr, *fitted = nullptr,
                  *outside = nullptr;
    VerticalLayoutGroup* column = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    LayoutElement* aElement = nullptr;
    Text* label = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

TEST_F(LayoutRebuildTest, EveryChangeThatMovesALayoutIsLaidOutInTheNextFrame) {
    struct Case {
        const char* what;
        // The table is made before the first Build, so a change takes the fixture and reads its
        // pointers when it runs. Pointers copied into the table would still be null.
        std::function<void(LayoutRebuildTest&)> change;
        bool moves = true;  // the layout looks different after it
    };
    const Case cases[] = {
        {"a text in the row grows", [](LayoutRebuildTest& t) { t.label->SetText("A much longer score"); }},
        {"a text's font grows", [](LayoutRebuildTest& t) { t.label->SetFontSize(44); }},
        {"a layout element's width", [](LayoutRebuildTest& t) { t.aElement->SetPreferredWidth(120); }},
        {"a hidden child is shown", [](LayoutRebuildTest& t) { t.hidden->gameObject()->SetActive(true); }},
        {"a child is hidden", [](LayoutRebuildTest& t) { t.a->gameObject()->SetActive(false); }},
        {"a child is added",
         [](LayoutRebuildTest& t) {
             t.Box("C", t.row)->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(40);
         }},
        {"a child is destroyed", [](LayoutRebuildTest& t) { GameObject::Destroy(t.a->gameObject()); }},
        {"a child is destroyed at once", [](LayoutRebuildTest& t) { GameObject::DestroyImmediate(t.a->gameObject()); }},
        {"children are reordered", [](LayoutRebuildTest& t) { t.b->SetAsFirstSibling(); }},
        {"a child leaves the layout", [](LayoutRebuildTest& t) { t.aElement->SetIgnoreLayout(true); }},
        {"a layout element is disabled", [](LayoutRebuildTest& t) { t.aElement->SetEnabled(false); }},
        {"a layout element is destroyed", [](LayoutRebuildTest& t) { GameObject::DestroyImmediate(t.aElement); }},
        {"a layout element is added",
         [](LayoutRebuildTest& t) { t.fitted->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(300); }},
        {"a group setting", [](LayoutRebuildTest& t) { t.group->SetSpacing(30); }},
        {"a padding",
         [](LayoutRebuildTest& t) {
             // The top padding goes from 30 to 80, so Row and Fitted both move down by 50. The
             // side paddings shrink equally, which leaves the centred children where they were
             // across the column.
             t.column->SetPadding({0, 0, 80, 0});
         }},
        {"the row's group is disabled and the row resized",
         [](LayoutRebuildTest& t) {
             t.group->SetEnabled(false);
             // The column still places Row although Row no longer places its own children. At 500
             // wide its left edge goes from 100 to 150, and at 140 high it pushes Fitted from 140
             // down to 180.
             t.row->SetSizeDelta({500, 140});
         }},
        {"an object moves into the row", [](LayoutRebuildTest& t) { t.outside->SetParent(t.row, false); }},
        {"a child moves out of the row", [](LayoutRebuildTest& t) { t.a->SetParent(t.root, false); }},
        {"the column is resized",
         [](LayoutRebuildTest& t) {
             // Row keeps its 600 units and is centred again: its left edge goes from 100 to 20 +
             // (960 - 600) / 2 = 200.
             t.frame->SetSizeDelta({1000, 900});
         }},
        {"a child's scale counts",
         [](LayoutRebuildTest& t) {
             t.group->SetChildScaleWidth(true);
             // Scale is not part of a Placement, so this case passes its check for movement only
             // if the row uses the scale when it places or sizes its children.
             t.a->SetLocalScale({2, 1, 1});
         }},
        {"a fitter's mode",
         [](LayoutRebuildTest& t) { t.fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize); }},
        {"a fitted text grows",
         [](LayoutRebuildTest& t) { t.fitted->GetComponent<Text>()->SetText("Fits a lot more now"); }},
        // The layout drives its children's placement: a push is undone.
        {"a child is pushed",
         [](LayoutRebuildTest& t) {
             t.a->SetAnchoredPosition({999, 999});
         },
         false},
        {"a child is moved by its local position",
         [](LayoutRebuildTest& t) {
             t.b->SetLocalPosition({-300, 40, 0});
         },
         false},
        {"a child is resized",
         [](LayoutRebuildTest& t) {
             // The row controls its children's sizes, so the frame has to bring B back to its
             // preferred width of 70.
             t.b->SetSizeDelta({1, 1});
         },
         false},
    };
    // Each case gets its own tree: the loop ends by destroying all that hangs under root. That
    // needs DestroyImmediate, because the loop waits for the child count to fall and a destruction
    // put off to the end of the frame would never let it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        const std::vector<Placement> before = Snapshot();
        c.change(*this);
        // One frame is all a change gets; a layout that needed a second one to settle would fail
        // here.
        runner->Step();
        // Saved before FullRebuild runs, because that call writes to the same live rects.
        const std::vector<Placement> laidOut = Snapshot();
        EXPECT_EQ(laidOut, FullRebuild()) << "a full rebuild moves what the frame left";
        // Guards the table itself: a change with no visible effect would match the full rebuild
        // even if the frame had missed it.
        if (c.moves)
            EXPECT_NE(laidOut, before) << "the case changes nothing: it tests nothing";
        else
            EXPECT_EQ(laidOut, before);
        while (root->childCount() > 0) GameObject::DestroyImmediate(root->GetChild(0)->gameObject());
    }
}

TEST_F(LayoutRebuildTest, NothingIsLaidOutWhileNothingChanges) {
    Build();
    // A grid moves its cells in each of its passes and ends where it began.
    auto* grid = Box("Grid", root, {0, -600}, {400, 300})->gameObject()->AddComponent<GridLayoutGroup>();
    for (int i = 0; i < 5; ++i) Box(Str("Cell", i), grid->transform());
    Settle();
    // The count is compared with this base rather than with zero, since building the tree has
    // already caused rebuilds.
    const std::uint64_t settled = LayoutRebuilder::rebuildCount();
    for (int i = 0; i < 10; ++i) runner->Step();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);

    // Outside any layout: moving, resizing or retexting does not lay anything out.
    outside->SetAnchoredPosition({100, 100});
    outside->SetSizeDelta({90, 90});
    ImageBox("Free", root)->SetColor(Color(1, 0, 0));
    // The frame is moved but not resized. Its children are placed relative to it, so nothing
    // inside has to be worked out again.
    frame->SetAnchoredPosition({10, 0});
    label->SetColor(Color(1, 0, 0));
    // Colour and the number of visible characters change how the text is drawn, not the size it
    // asks for.
    label->SetMaxVisibleCharacters(2);
    runner->Step();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);

    // One change inside: its layout (and only that) is rebuilt, then checked once more.
    aElement->SetPreferredWidth(60);
    runner->Step();
    const std::uint64_t after = LayoutRebuilder::rebuildCount();
    EXPECT_GT(after, settled);
    // Two allows for the rebuild and its one check. Rebuilding unrelated layouts such as the grid
    // as well would go over this limit.
    EXPECT_LE(after, settled + 2);
    // Catches a layout that marks itself as changed by its own writes and so would be rebuilt
    // frame after frame.
    for (int i = 0; i < 5; ++i) runner->Step();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), after);
}

TEST_F(LayoutRebuildTest, AHiddenLayoutCatchesUpWhenShown) {
    Build();
    frame->gameObject()->SetActive(false);
    runner->Step();
    aElement->SetPreferredWidth(200);
    Box("C", row)->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(40);
    label->SetFontSize(20);
    // Taken after the three changes, so the new box C is already listed and the next comparison
    // shows just what the frame itself does.
    const std::vector<Placement> hiddenState = Snapshot();
    runner->Step();
    EXPECT_EQ(Snapshot(), hiddenState) << "a hidden tree is not laid out";

    frame->gameObject()->SetActive(true);
    // Nothing is changed after the frame is shown: the changes made while it was hidden must be
    // remembered and laid out in this one step.
    runner->Step();
    EXPECT_EQ(Snapshot(), FullRebuild());
    EXPECT_NEAR(a->rect().width, 200, 1e-3);
}

TEST_F(LayoutRebuildTest, ALayoutOnADisabledCanvasWaitsForIt) {
    Build();
    canvas->SetEnabled(false);
    aElement->SetPreferredWidth(200);
    runner->Step();
    // 50 is the width from Build; the 200 asked for above is still waiting.
    EXPECT_NEAR(a->rect().width, 50, 1e-3) << "a disabled canvas is not laid out";

    canvas->SetEnabled(true);
    runner->Step();
    // Checked ahead of the full rebuild below, so the 200 can only come from the frame.
    EXPECT_NEAR(a->rect().width, 200, 1e-3);
    EXPECT_EQ(Snapshot(), FullRebuild());
}

// Panel sizes itself to a layout element; Strip stretches over it and shares
// its width between two boxes. The panel's new width reaches the boxes in the
// same canvas update.
TEST_F(LayoutRebuildTest, ALayoutResizedByAnOuterOneIsLaidOutInTheSameUpdate) {
    RectTransform* panel = Box("Panel", root, {0, 0}, {100, 100});
    auto* size = panel->gameObject()->AddComponent<LayoutElement>();
    size->SetPreferredWidth(400);
    // The fitter overwrites the panel's starting width of 100 with the preferred 400.
    panel->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* strip = Box("Strip", panel);
    strip->SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners and no size of its own, Strip is exactly as large as
    // Panel. Its two boxes ask for no width and share it equally: 400 / 2 = 200 each.
    strip->SetSizeDelta({0, 0});
    strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* left = Box("Left", strip);
    RectTransform* right = Box("Right", strip);
    Settle();
    EXPECT_NEAR(left->rect().width, 200, 1e-3);

    size->SetPreferredWidth(600);
    // A single update without a frame step. The outer width must be written before the strip
    // divides it, or the boxes would still be 200 wide here.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(panel->rect().width, 600, 1e-3);
    EXPECT_NEAR(left->rect().width, 300, 1e-3);
    EXPECT_NEAR(right->rect().width, 300, 1e-3);
    EXPECT_EQ(Snapshot(), FullRebuild());
}

}  // namespace
