/*
 * Checks what a canvas hands to the renderer and to hit testing: the order, alpha, clipping and
 * depth of draw items, and the meshes, materials and gradients behind single images. Most tests
 * build a small hierarchy under root, ask for a list or a mesh, and compare it with numbers worked
 * out from the sizes given. Area and Centroid reduce a mesh to its size and rough position, so
 * fill shapes can be checked without fixing their triangles. List order and depth matter to both
 * sides, since the pointer should hit what is drawn on top.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

// Sums half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, and triangles that overlap are counted twice.
float Area(const UIMesh& m) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                   r = m.vertices[m.indices[i + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// The plain mean of the vertices, not weighted by area, so it is good for telling a side rather
// than an exact centre of mass. The mesh must have at least one vertex, as the sum is divided by
// their number.
Vec2 Centroid(const UIMesh& m) {
    Vec2 c(0);
    for (const UIVertex& v : m.vertices) c += Vec2(v.position);
    return c / float(m.vertices.size());
}

TEST_F(UITest, DrawListFollowsHierarchyWithGroupAlphaAndClipping) {
    RectTransform* panel = Box("Panel", root, {0, 0}, {400, 400});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    panel->gameObject()->AddComponent<RectMask2D>();
    Image* frame = panel->gameObject()->AddComponent<Image>();
    Image* back = ImageBox("Back", panel, {0, 0}, {400, 400});
    back->SetColor(Color(1, 0, 0, 0.8f));
    RectTransform* inner = Box("Inner", panel, {0, 0}, {10, 10});
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* front = ImageBox("Front", inner, {50, 0}, {100, 100});
    // Spans 550 to 650 across, while the panel's mask ends at 200.
    Image* away = ImageBox("Away", inner, {600, 0}, {100, 100});
    auto* own = Box("Own", root, {0, 0}, {10, 10})->gameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    Image* top = ImageBox("Top", own->transform(), {0, 0}, {10, 10});

    const std::vector<UIDrawItem> items = canvas->BuildDrawList();
    // Inner and Own carry no graphic and yield no item of their own; they act only through their
    // groups.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].graphic, frame);
    EXPECT_EQ(items[1].graphic, back);
    EXPECT_EQ(items[2].graphic, front);
    EXPECT_EQ(items[3].graphic, away);
    EXPECT_EQ(items[4].graphic, top);
    EXPECT_EQ(items[2].depth, 2);
    // The image's own alpha 0.8 times the panel's 0.5.
    EXPECT_NEAR(items[1].color.a, 0.4f, 1e-6);
    EXPECT_NEAR(items[2].groupAlpha, 0.25f, 1e-6) << "groups multiply through nesting";
    EXPECT_FALSE(items[0].clipped) << "a mask clips its children, not itself";
    EXPECT_TRUE(items[2].clipped);
    // The clip rect is measured from the canvas centre, whereas the world corners checked below
    // are in screen pixels, with the centre at x = 540.
    EXPECT_EQ(items[2].clipRect, Rect(-200, -200, 400, 400));
    EXPECT_FALSE(items[2].culled);
    EXPECT_TRUE(items[3].culled) << "wholly outside the mask";
    EXPECT_EQ(items[4].groupAlpha, 1.f);
    EXPECT_NEAR(items[2].worldCorners[0].x, 540 + 50 - 50, 1e-3);
}

// One image goes through its drawing types while the same mesh object is refilled. The vertex
// counts and the later empty result hold only because PopulateMesh replaces the old contents
// instead of adding to them.
TEST_F(UITest, ImageMeshesForSimpleSlicedAndFilledTypes) {
    std::vector<std::uint8_t> px(40 * 40 * 4, 255);
    SpriteDef def;
    def.border = {10, 10, 10, 10};
    def.meshType = SpriteMeshType::FullRect;
    SpritePtr sprite = Sprite::Create("frame", Texture::FromPixels("frame", 40, 40, px.data(), px.size()), def);
    Image* img = ImageBox("Image", root, {0, 0}, {200, 100});
    img->SetSprite(sprite);
    UIMesh mesh;

    img->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(Area(mesh), 200 * 100, 1e-2);

    img->SetType(Image::Type::Sliced);
    img->PopulateMesh(mesh);
    // Nine cells with four vertices each: cells share none, since neighbours may need separate
    // data at the same point. Index 4 is therefore the bottom left of the second cell and index 6
    // its top right.
    EXPECT_EQ(mesh.vertices.size(), 9u * 4u);
    // The second cell is the left edge: from the bottom border up to the top one.
    EXPECT_EQ(mesh.vertices[4].position, Vec3(-100, -40, 0));
    EXPECT_EQ(mesh.vertices[6].position, Vec3(-90, 40, 0)) << "corner cells keep the border size";
    // The border is 10 of the sprite's 40 pixels, hence 0.25, however large the image is drawn.
    EXPECT_NEAR(mesh.vertices[4].uv.y, 0.25f, 1e-6);
    img->SetFillCenter(false);
    img->PopulateMesh(mesh);
    // Without its centre the image keeps a frame 10 wide: 20000 - 14400 = 5600.
    EXPECT_NEAR(Area(mesh), 200 * 100 - 180 * 80, 1e-2);

    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(int(Image::OriginHorizontal::Right));
    img->SetFillAmount(0.25f);
    img->PopulateMesh(mesh);
    // A quarter of 200 leaves a strip 50 wide at the right, from x = 50 to 100. Its middle is 75,
    // and its texture starts at 0.75, so the picture is cut and not squeezed.
    EXPECT_NEAR(Area(mesh), 50 * 100, 1e-2);
    EXPECT_NEAR(Centroid(mesh).x, 75, 1e-3);
    EXPECT_NEAR(mesh.vertices[0].uv.x, 0.75f, 1e-6);

    // One radial fill and what it should cover. centroidSign gives the side of the centre on which
    // the vertices must lie on average; a 0 leaves that axis unchecked.
    struct Radial {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount, area;
        Vec2 centroidSign;
    };
    // The full image covers 20000. A quarter turn clockwise from the bottom covers the lower left
    // quarter, 5000. The last row shows that the sweep uses true angles: half of 90 degrees from
    // the lower left corner is a 45 degree line, which meets the top edge after 100 units and
    // leaves a triangle of 100 * 100 / 2 = 5000. A cut along the image's diagonal would give
    // 10000.
    const Radial radial[] = {
        {Image::FillMethod::Radial360, int(Image::Origin360::Bottom), true, 0.25f, 5000, {-1, -1}},
        {Image::FillMethod::Radial360, int(Image::Origin360::Bottom), false, 0.25f, 5000, {1, -1}},
        {Image::FillMethod::Radial360, int(Image::Origin360::Top), true, 0.5f, 10000, {1, 0}},
        {Image::FillMethod::Radial360, int(Image::Origin360::Left), true, 1.f, 20000, {0, 0}},
        {Image::FillMethod::Radial180, int(Image::Origin180::Bottom), true, 0.5f, 10000, {-1, 0}},
        {Image::FillMethod::Radial90, int(Image::Origin90::BottomLeft), true, 0.5f, 5000, {0, 1}},
    };
    // An amount of 0 gives no vertices at all. It is tested apart from the table because Centroid
    // cannot take an empty mesh.
    img->SetFillAmount(0);
    img->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    for (const Radial& r : radial) {
        SCOPED_TRACE(testing::Message() << int(r.method) << " origin " << r.origin << " amount " << r.amount);
        img->SetFillMethod(r.method);
        img->SetFillOrigin(r.origin);
        img->SetFillClockwise(r.clockwise);
        img->SetFillAmount(r.amount);
        img->PopulateMesh(mesh);
        EXPECT_NEAR(Area(mesh), r.area, 1.f);
        const Vec2 c = Centroid(mesh);
        if (r.centroidSign.x != 0) {
            EXPECT_GT(c.x * r.centroidSign.x, 0);
        }
        if (r.centroidSign.y != 0) {
            EXPECT_GT(c.y * r.centroidSign.y, 0);
        }
    }
}

TEST_F(UITest, PreserveAspectAndAlphaHitTest) {
    // Left half opaque, right half clear.
    std::vector<std::uint8_t> px(20 * 10 * 4, 0);
    // Four bytes per pixel with alpha last, hence the + 3. Column 3 of row 2 is byte (2 * 20 + 3)
    // * 4 + 3 = 175.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) px[std::size_t((y * 20 + x) * 4 + 3)] = 255;
    SpritePtr sprite = Sprite::Create("half", Texture::FromPixels("half", 20, 10, px.data(), px.size()));
    Image* img = ImageBox("Image", root, {0, 0}, {400, 400});
    img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    // The sprite is twice as wide as high, so in a 400 by 400 box it fills the width and is drawn
    // 200 high, centred.
    EXPECT_EQ(img->DrawingRect(), Rect(-200, -100, 400, 200));
    img->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(img->IsRaycastLocationValid({-100, 0}));
    EXPECT_FALSE(img->IsRaycastLocationValid({100, 0}));
    EXPECT_FALSE(img->IsRaycastLocationValid({-100, 150})) << "outside the drawn picture";
    // The raycaster must honour the same alpha test: both points lie inside the image's box, but
    // only the left one falls on opaque pixels.
    EXPECT_TRUE(UIRaycaster::Raycast(Screen({-100, 0})).isValid());
    EXPECT_FALSE(UIRaycaster::Raycast(Screen({100, 0})).isValid());
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().size(), Vec2(20, 10));
}

// Two images start out sharing one material. After CopyMaterial, a change through the copy must
// show on the first image and leave the second, which still uses the shared one, at 0.
TEST_F(UITest, MaterialCopyBelongsToOneImage) {
    auto shared = std::make_shared<UIMaterial>("Option");
    shared->SetFloat("_EffectAmount", 0);
    Image* a = ImageBox("A", root);
    Image* b = ImageBox("B", root);
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    const UIMaterialPtr& own = a->CopyMaterial();
    own->SetFloat("_EffectAmount", 1);
    EXPECT_NE(a->material(), b->material());
    EXPECT_EQ(b->material()->GetFloat("_EffectAmount"), 0.f);
    EXPECT_EQ(a->material()->GetFloat("_EffectAmount"), 1.f);
    EXPECT_EQ(a->material()->name(), "Option (Instance)");
    // A property that was never set returns the fallback passed in.
    EXPECT_EQ(a->material()->GetFloat("_Missing", 7.f), 7.f);
}

// Vertex colours blend linearly between corners, so a key in the middle needs vertices of its own.
// The quad is cut at time 0.5 into two bands of four vertices, running upwards: vertex 1 is the
// cut at y = 0, vertex 5 the top.
TEST_F(UITest, GradientEffectCutsAQuadAtItsKeys) {
    Image* img = ImageBox("Background", root, {0, 0}, {100, 100});
    auto* g = img->gameObject()->AddComponent<UIGradient>();
    g->SetGradient(Gradient({{Color(1, 0, 0), 0}, {Color(0, 1, 0), 0.5f}, {Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}}));
    UIMesh mesh;
    img->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 8u) << "two bands";
    EXPECT_EQ(mesh.vertices[0].color, Color(1, 0, 0));
    EXPECT_EQ(mesh.vertices[1].color, Color(0, 1, 0));
    EXPECT_EQ(mesh.vertices[5].color, Color(0, 0, 1));
    EXPECT_EQ(mesh.vertices[1].position.y, 0.f);
}

TEST(GradientTest, EvaluatesKeysByTimeWhateverTheirOrder) {
    // Each key is a value followed by its time. Colour and alpha keys have separate times: the
    // colour runs from red at 0 to blue at 1, while alpha falls from 1 at time 0 to 0 at 0.5 and
    // stays there.
    Gradient g({{Color(0, 0, 1), 1}, {Color(1, 0, 0), 0}}, {{0, 0.5f}, {1, 0}});
    EXPECT_EQ(g.colorKeys()[0].time, 1.f) << "keys keep the order given";
    EXPECT_EQ(g.Evaluate(0), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(g.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0)) << "clamped, and the last alpha key holds";
    g.mode = Gradient::Mode::Fixed;
    // Fixed mode does not blend but takes the next key at or after the time: for 0.25 that is blue
    // at 1 and alpha 0 at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0));
    // With no keys at all the result is opaque white.
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), Color::White());
}

}  // namespace

namespace {

TEST_F(UITest, MaskShrunkPastZeroHidesEverythingUnderIt) {
    // A score mask: its width uncovers the bulbs; a negative width uncovers none.
    RectTransform* mask = Box("Mask", root, {0, 0}, {300, 100});
    // With the pivot on its left edge the mask starts at the canvas centre and grows to the right,
    // from 0 to 300.
    mask->SetPivot({0, 0.5f});
    mask->gameObject()->AddComponent<RectMask2D>();
    Image* bulb = ImageBox("Bulb", mask, {50, 0}, {80, 80});
    Image* before = ImageBox("Before", mask, {-40, 0}, {80, 80});  // left of the mask's edge
    // Anchoring both images to the mask's left edge keeps them in place while its width changes.
    // Bulb spans 10 to 90 and Before -80 to 0, so Before touches the edge without reaching inside.
    bulb->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    before->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    std::vector<UIDrawItem> items = canvas->BuildDrawList();
    EXPECT_FALSE(items[0].culled);
    EXPECT_TRUE(items[1].culled);
    EXPECT_TRUE(UIRaycaster::Raycast(Screen({50, 0})).isValid());
    // A width of -85 taken as positive would open a window from -85 to 0, exactly where Before
    // lies. That is why Before has to stay culled as well.
    mask->SetSizeDelta({-85, 100});
    items = canvas->BuildDrawList();
    EXPECT_TRUE(items[0].culled);
    EXPECT_TRUE(items[1].culled) << "not mirrored into a window left of the edge";
    EXPECT_FALSE(UIRaycaster::Raycast(Screen({50, 0})).isValid());
    EXPECT_FALSE(UIRaycaster::Raycast(Screen({-40, 0})).isValid());
}

}  // namespace

namespace {

// Coin comes before Card in the hierarchy, but its layer moves it behind all the others in the
// list. Depth is numbered after that move, so it matches the final position.
TEST_F(UITest, ElementsOnTheTopLayerDrawOverTheRestOfTheirCanvas) {
    Image* low = ImageBox("Low", root, {0, 0}, {10, 10});
    RectTransform* bin = Box("Bin", root, {0, 0}, {10, 10});
    Image* coin = ImageBox("Coin", bin, {0, 0}, {10, 10});
    coin->gameObject()->SetLayer(Layers::kTopUI);
    Image* card = ImageBox("Card", root, {0, 0}, {100, 100});

    const std::vector<UIDrawItem> items = canvas->BuildDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, low);
    EXPECT_EQ(items[1].graphic, card);
    EXPECT_EQ(items[2].graphic, coin);
    EXPECT_EQ(items[2].depth, 2) << "hit tests take the coin first, as they see it on top";
}

}  // namespace

namespace {

// The raycast list is the drawing list without what a pointer cannot hit,
// item for item: same order, depths (TopUI items included), rects,
// matrices, clips and stencils.
TEST_F(UITest, TheRaycastListIsTheDrawListWithoutWhatPointersCannotHit) {
    Image* low = ImageBox("Low", root, {0, 0}, {10, 10});
    Image* deaf = ImageBox("Deaf", root, {0, 0}, {10, 10});
    // Deaf is refused by its own flag, while Through, below, keeps its flag and is refused by the
    // group above it. The two conditions of the filter are thus each needed once.
    deaf->SetRaycastTarget(false);
    RectTransform* pass = Box("Pass", root, {0, 0}, {50, 50});
    pass->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    ImageBox("Through", pass, {0, 0}, {10, 10});
    RectTransform* bin = Box("Bin", root, {0, 0}, {10, 10});
    Image* coin = ImageBox("Coin", bin, {0, 0}, {10, 10});
    coin->gameObject()->SetLayer(Layers::kTopUI);
    Image* masked = ImageBox("Masked", root, {30, 0}, {100, 100});
    masked->gameObject()->AddComponent<Mask>();
    RectTransform* clip = Box("Clip", masked->rectTransform(), {0, 0}, {40, 40});
    clip->gameObject()->AddComponent<RectMask2D>();
    Image* inner = ImageBox("Inner", clip, {5, 0}, {20, 20});
    Image* card = ImageBox("Card", root, {0, 0}, {100, 100});

    std::vector<UIDrawItem> expected;
    for (const UIDrawItem& item : canvas->BuildDrawList())
        if (item.blocksRaycasts && item.graphic->raycastTarget()) expected.push_back(item);
    const std::vector<UIDrawItem> got = canvas->BuildRaycastList();
    ASSERT_EQ(got.size(), expected.size());
    // Seven graphics are drawn; Deaf and Through drop out. Checking the size first also keeps the
    // indexing below within bounds.
    ASSERT_EQ(got.size(), 5u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].graphic, expected[i].graphic);
        EXPECT_EQ(got[i].depth, expected[i].depth);
        EXPECT_EQ(got[i].rect, expected[i].rect);
        EXPECT_EQ(got[i].localToWorld, expected[i].localToWorld);
        EXPECT_EQ(got[i].clipped, expected[i].clipped);
        EXPECT_EQ(got[i].clipRect, expected[i].clipRect);
        EXPECT_EQ(got[i].stencils, expected[i].stencils);
        EXPECT_EQ(got[i].interactable, expected[i].interactable);
    }
    EXPECT_EQ(got.front().graphic, low);
    EXPECT_EQ(got[2].graphic, inner);
    EXPECT_EQ(got[3].graphic, card);
    // Coin was created before Masked and Card, yet the top layer puts it last here too.
    EXPECT_EQ(got.back().graphic, coin);
}

}  // namespace
