/*
 * Builds the dress-up screen as a tree of rects, images and buttons, and draws its cell faces,
 * curtains and discs pixel by pixel. The panel is handed the stand, the grid, the template names
 * and the preview people; the replacer gets one look per target plus the tabs. The preview travels
 * through a shared render texture that the rig's camera fills and an image on the stand shows.
 * Taps run from a button through a Ref to a handler on the panel. The map of looks is filled
 * first, because later steps add objects to its entries. Screen, rig and people are handed over
 * inactive.
 */
#include "scenes/CustomizeScreen.h"
#include "scenes/PreviewRig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/Accessory.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/io/AssetFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "meta/UICustomize.h"
#include "meta/UICustomizeCell.h"
#include "meta/UICustomizeCellAcc.h"
#include "meta/UICustomizeCellMask.h"
#include "meta/UICustomizeReplacer.h"
#include "people/Character.h"
#include "people/PeopleLibrary.h"
#include "ui/ButtonScale.h"
#include "ui/Look.h"
#include "ui/UILayer.h"
#include "ui/screens/BackButton.h"

namespace scenes {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// Side of a square grid cell in canvas units; the icon sizes and the grid's own size are worked
// out from it.
constexpr float kCell = 250;
constexpr Vec2 kPreviewSize{820, 820};
// The preview people stand here, far from the studio; only the preview camera draws their layer.
constexpr engine::Vec3 kPreviewSpot{60, 0, 0};

// ---- pictures ----

float Coverage(float outside) { return std::clamp(0.5f - outside, 0.f, 1.f); }

// Distance outside a rounded rectangle centred at (cx, cy) with half-size (hx, hy).
float OutsideRounded(float x, float y, float cx, float cy, float hx, float hy, float r) {
    // The box is shrunk by r and the distance to that core is measured, which rounds the corners.
    // With half-size 62, r 20 and centre 64, the point (127.5, 64) gives dx = 63.5 - 42 = 21.5, so
    // 1.5 outside. Anywhere in the core the result is -r, not the true depth, so a threshold below
    // -r would never be met.
    const float dx = std::max(std::abs(x - cx) - (hx - r), 0.f);
    const float dy = std::max(std::abs(y - cy) - (hy - r), 0.f);
    return std::sqrt(dx * dx + dy * dy) - r;
}

// A cell's background: a rounded face of `fill`, with a rim of `rim` and,
// for a locked item, a padlock in the middle.
engine::SpritePtr CellSprite(const std::string& name, Color fill, Color rim, bool padlock) {
    // The centre (64) and half-size (62) below are written for this size and leave a margin of two
    // pixels for the soft edge; change them together.
    constexpr int kSize = 128;
    auto texture = std::make_shared<engine::Texture>(name, kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampled at pixel centres, so the picture comes out symmetrical about 64.
            const float px = x + 0.5f, py = y + 0.5f;
            const float outer = OutsideRounded(px, py, 64, 64, 62, 62, 20);
            Color c = rim;
            if (outer < -7)
                c = fill;
            else if (outer < -5)
                c = engine::Color::Lerp(fill, rim, Coverage(outer + 7));
            // Fades the outer edge over one pixel: full at half a pixel inside, half on the line,
            // nothing at half a pixel outside. It comes before the padlock, which works from the
            // finished alpha.
            c.a *= Coverage(outer);
            if (padlock) {
                // Body, and the shackle as a ring above it.
                // Texture rows run from the top down.
                const float body = OutsideRounded(px, py, 64, 72, 22, 17, 5);
                // A band 8 pixels thick around a circle of radius 13: on the circle the value is
                // -4, at 9 or 17 from its centre it is 0.
                const float ring = std::abs(std::hypot(px - 64, py - 52) - 13) - 4;
                // Keeps the upper part of the ring as the shackle. The body starts at 72 - 17 =
                // 55, so cutting at 58 lets the two overlap and leaves no gap; the huge value
                // stands for "far outside".
                const float shackle = py < 58 ? ring : 1e9f;
                // The smaller of two distances is the distance to both shapes joined, so body and
                // shackle blend as one piece.
                const float lock = std::min(body, shackle);
                const Color ink{1, 1, 1, 0.85f};
                // Taking the larger alpha keeps an opaque face opaque: over alpha 1 the padlock is
                // written with 1, not 0.85, so no see-through hole appears in the cell.
                c = engine::Color::Lerp(c, {ink.r, ink.g, ink.b, std::max(c.a, ink.a)}, Coverage(lock));
            }
            texture->SetPixel(x, y, c);
        }
    return engine::Sprite::Create(name, texture);
}

// A curtain drawn over the screen's sides and top, folds shaded in `color`;
// the middle stays clear.
engine::SpritePtr DrawCurtains(const std::string& name, Color color) {
    // A quarter of the 1080 x 1920 canvas each way, with the same proportions, so stretching it
    // over the screen keeps the folds in shape.
    constexpr int kW = 270, kH = 480;
    auto texture = std::make_shared<engine::Texture>(name, kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float v = 1 - (y + 0.5f) / kH;  // 0 at the bottom (rows run from the top down)
            // Side drapes narrow towards the middle of the screen's height.
            const float side = 0.1f + 0.06f * std::abs(v - 0.55f) * 2;
            // Position across the picture from 0 to 1. The distance to the nearer edge makes the
            // left and right drapes mirror each other. A drape is 0.1 of the width (27 pixels) at
            // v = 0.55 and about 0.166 (45 pixels) at the bottom.
            const float u = (x + 0.5f) / kW;
            const float fromEdge = std::min(u, 1 - u);
            // The sine gives the valance a wavy hem, which swings between v = 0.918 and 0.942.
            const bool valance = v > 0.93f + 0.012f * std::sin(u * 40);
            float alpha = fromEdge < side || valance ? 1.f : 0.f;
            // Brightness swings between 0.44 and 1. The drapes count folds from their own edge,
            // the valance across the whole width.
            const float fold = 0.72f + 0.28f * std::sin((valance ? u * 60 : fromEdge * 90));
            Color c{color.r * fold, color.g * fold, color.b * fold, alpha};
            // The trim fills the strip from the wavy hem up to 0.945, so it is between 0.003 and
            // 0.027 of the height thick. It replaces the folded colour, and must come after it.
            if (valance && v < 0.945f) c = look::kGold;  // the valance's gold trim
            texture->SetPixel(x, y, c);
        }
    return engine::Sprite::Create(name, texture);
}

// Drawn once per run: every level load builds the screen again, and the
// pixels never change.
engine::SpritePtr CurtainSprite(const std::string& name, Color color) {
    // Keyed by name alone: a second call with a known name returns the first picture whatever
    // colour it passes, so each colour needs a name of its own.
    static std::map<std::string, engine::SpritePtr> drawn;
    // A new name gets an empty entry here, which the next line fills through the reference.
    engine::SpritePtr& sprite = drawn[name];
    if (!sprite) sprite = DrawCurtains(name, color);
    return sprite;
}

// Loads a picture given by its path in the asset folder. Nothing is kept here, so a caller that
// runs often holds the result itself, as NoneMark does.
engine::SpritePtr Picture(const std::string& path) {
    return engine::Sprite::LoadPNG(engine::AssetFolder::PathOf(path));
}

// A white disc that takes its colour from the Image showing it, which lets one drawing serve as
// spotlight and as marker. Radius 31 in a 64-pixel square keeps the soft edge inside the texture.
// Each call draws a new one, so the callers keep theirs in statics.
engine::SpritePtr Disc() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>("Disc", kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(x, y, {1, 1, 1, Coverage(std::hypot(x + 0.5f - 32, y + 0.5f - 32) - 31)});
    return engine::Sprite::Create("Disc", texture);
}

// ---- building blocks ----

// A rect anchored at the bottom centre of its parent (y counts up from the bottom).
RectTransform* FromBottom(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Sets no anchors, so the rect keeps those that Create gives it. Callers count positions from the
// parent's middle: the pedestal's -820 / 2 + 60 = -350 puts it 60 above the stand's lower edge.
RectTransform* Centred(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Anchored to the parent's opposite corners with no extra size, so it takes on the parent's size
// and follows it.
RectTransform* Stretched(const std::string& name, Transform* parent) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// Puts a picture on an existing rect. Taps pass through unless asked for, so an icon or marker
// lying on a button does not take the button's taps. The sprite may be null, as for a cell icon
// that is filled in later.
engine::Image* Show(RectTransform* rect, const engine::SpritePtr& sprite, Color color = look::kWhite,
                    bool catchesTaps = false) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(catchesTaps);
    return image;
}

// Text that shrinks to fit its box, from `size` down to half of it: a label of size 40 may go down
// to 20. The half is an integer division. It takes no taps, which leaves them to the face
// underneath.
engine::Text* Label(Transform* parent, const std::string& text, int size, Vec2 box, Color color = look::kWhite) {
    auto* label = Centred("Label", parent, {0, 0}, box)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(size / 2);
    label->SetResizeTextMaxSize(size);
    return label;
}

// Makes a rect a button that calls a member function of `target`. The type is worked out from the
// arguments, so the handler has to be a method without parameters and without a result.
template <class T>
engine::Button* Pressable(RectTransform* rect, T* target, void (T::*method)()) {
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<ButtonScale>();
    // The listener holds a Ref instead of the bare pointer and asks it on each press, so a press
    // after the target is gone does nothing.
    engine::Ref<T> ref = target;
    button->onClick.AddPersistentListener([ref, method] {
        if (T* t = ref.get()) (t->*method)();
    });
    return button;
}

// ---- the cells ----

struct CellLooks {
    // Shared by the three kinds of cell; a cell receives all four and swaps between them as its
    // item's state changes.
    engine::SpritePtr locked, presenterLocked, unlocked, selected;
};

const CellLooks& Looks() {
    // Drawn on the first call and then kept, so filling the grid again does not paint 128 x 128
    // pixels for each cell.
    static const CellLooks looks{
        CellSprite("Cell Locked", {0.2f, 0.12f, 0.36f, 1}, {0.32f, 0.22f, 0.5f, 1}, true),
        CellSprite("Cell Host Locked", {0.3f, 0.08f, 0.2f, 1}, {0.45f, 0.18f, 0.32f, 1}, true),
        CellSprite("Cell Unlocked", {0.42f, 0.3f, 0.72f, 1}, {0.55f, 0.44f, 0.85f, 1}, false),
        CellSprite("Cell Worn", {0.5f, 0.36f, 0.82f, 1}, look::kGold, false),
    };
    return looks;
}

// Builds what the three kinds of cell share and returns the component for the caller to complete.
// C needs the four sprite fields, `image` and an OnSelect method; a new kind of cell that has them
// can use this unchanged.
template <class C>
C* CellBase(engine::GameObject& root) {
    // The root's rect comes first, because the background and the parts added by the callers are
    // parented to it.
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({kCell, kCell});
    auto* background = Stretched("Image", rect);
    auto* image = background->gameObject()->AddComponent<engine::Image>();
    const CellLooks& looks = Looks();
    image->SetSprite(looks.unlocked);
    auto* cell = root.AddComponent<C>();
    cell->locked = looks.locked;
    cell->presenterLocked = looks.presenterLocked;
    cell->unlocked = looks.unlocked;
    cell->selected = looks.selected;
    cell->image = image;
    auto* button = root.AddComponent<engine::Button>();
    // The picture sits on a child and the root has no Image, so the button has to be told which
    // graphic is its own.
    button->SetTargetGraphic(image);
    root.AddComponent<ButtonScale>();
    engine::Ref<C> ref = cell;
    button->onClick.AddPersistentListener([ref] {
        if (C* c = ref.get()) c->OnSelect();
    });
    return cell;
}

// Leaves the sprite empty, since the template does not know its item. The size is 0.74 of the
// cell, 185 units.
engine::Image* CellIcon(Transform* cell) {
    return Show(Centred("Icon", cell, {0, 0}, {kCell * 0.74f, kCell * 0.74f}), nullptr);
}

// The sign for "wear nothing", loaded once and shared by the cells. It starts hidden, so the cell
// that stands for no item has to switch it on.
engine::GameObject* NoneMark(Transform* cell) {
    static const engine::SpritePtr none = Picture("pictures/accessories/none.png");
    auto* mark = Show(Centred("None", cell, {0, 0}, {kCell * 0.6f, kCell * 0.6f}), none)->gameObject();
    mark->SetActive(false);
    return mark;
}

}  // namespace

// The builders capture nothing, so they can be kept and run long after this returns. The plain
// cell has an icon, the accessory cell a spot for a 3D copy, the mask cell an icon; the last two
// also carry the "none" mark.
void RegisterCustomizeTemplates() {
    engine::Templates::Register("Customize_Cell", [](engine::GameObject& root) {
        auto* cell = CellBase<UICustomizeCell>(root);
        cell->icon = CellIcon(root.transform());
    });
    engine::Templates::Register("Customize_CellAcc", [](engine::GameObject& root) {
        auto* cell = CellBase<UICustomizeCellAcc>(root);
        // The item's 3D copy stands a little below the centre: hats sit on nothing.
        cell->spot = Centred("Spot", root.transform(), {0, -8}, {0, 0});
        cell->noAccessory = NoneMark(root.transform());
    });
    engine::Templates::Register("Customize_CellMask", [](engine::GameObject& root) {
        auto* cell = CellBase<UICustomizeCellMask>(root);
        cell->icon = CellIcon(root.transform());
        cell->noAccessory = NoneMark(root.transform());
    });
}

namespace {

// The preview rig: a camera drawing only the Character layer into a render
// texture, its own light, and the two preview people.
engine::GameObject* BuildDressUpRig(UICustomize* panel, const engine::RenderTexturePtr& target) {
    // The rig is the parent of both people, so switching it off hides them together with the
    // camera and light.
    auto* rig = BuildPreviewRig("Dress-up Preview", kPreviewSpot, target);

    // The layer is set after BuildPerson, because it is passed down the tree: set earlier, it
    // would miss the bones and renderers that BuildPerson creates, and the preview camera would
    // not draw them.
    auto person = [&](const char* name, const char* controller) {
        auto* go = engine::GameObject::Create(name, rig->transform());
        PeopleLibrary::Get().BuildPerson(*go, controller);
        TransformExtensions::SetLayerRecursively(go, engine::Layers::kCharacter);
        go->SetActive(false);
        return go->GetComponent<Character>();
    };
    // One player object serves both the male and the female target; the host has his own. Rig and
    // people are all inactive here, so showing a preview takes two steps: activate the rig and
    // activate a person.
    panel->player = person("Player Preview", "data/people/contestant_player.json");
    panel->presenter = person("Host Preview", "data/people/host.json");
    rig->SetActive(false);
    return rig;
}

// Fills in the colours, curtains and tab flag of a target's look. Its background, button and
// gender marker stay unset until the screen builder creates those objects.
UICustomizeReplacer::Replacement Look(Color curtains, const char* curtainName, Color curtainColor, Color grid,
                                      bool hasTabs) {
    UICustomizeReplacer::Replacement r;
    r.curtainsColor = curtains;
    r.curtains = CurtainSprite(curtainName, curtainColor);
    r.gridColor = grid;
    r.hasTabs = hasTabs;
    return r;
}

}  // namespace

UICustomize* BuildCustomizeScreen(engine::Transform* uiCanvas) {
    // Done on each build, before the panel is given the templates by name further down.
    RegisterCustomizeTemplates();
    auto* root = Stretched("Customize", uiCanvas);
    UILayer::Set(root->gameObject(), UILayer::Order::Panel);
    // The backdrop takes every tap meant for the game under the screen.
    auto* curtainsBg = root->gameObject()->AddComponent<engine::Image>();
    curtainsBg->SetColor(look::kStudio);
    auto* panel = root->gameObject()->AddComponent<UICustomize>();
    panel->type = PanelType::Customize;
    auto* replacer = root->gameObject()->AddComponent<UICustomizeReplacer>();
    replacer->curtainsBg = curtainsBg;
    replacer->TabSelected = look::kGold;
    replacer->TabUnselected = look::kRow;
    replacer->TabIconSelected = look::kWhite;
    replacer->TabIconNotSelected = {0.75f, 0.7f, 0.85f, 1};

    // These assignments replace whole map entries, so they have to come before the loops that
    // store each target's background, button and marker; run later, they would wipe them.
    replacer->map[CustomizeTarget::MalePlayer] =
        Look({0.1f, 0.12f, 0.32f, 1}, "Curtains Blue", {0.2f, 0.3f, 0.75f, 1}, {0.16f, 0.18f, 0.42f, 0.92f}, true);
    replacer->map[CustomizeTarget::FemalePlayer] =
        Look({0.3f, 0.08f, 0.26f, 1}, "Curtains Rose", {0.8f, 0.25f, 0.5f, 1}, {0.4f, 0.12f, 0.34f, 0.92f}, true);
    // The last argument is false: the host's look goes without category tabs.
    replacer->map[CustomizeTarget::Presenter] =
        Look({0.26f, 0.06f, 0.08f, 1}, "Curtains Red", {0.78f, 0.14f, 0.16f, 1}, {0.38f, 0.1f, 0.14f, 0.92f}, false);

    // Each target's spotlight behind the stand.
    static const engine::SpritePtr disc = Disc();
    // Read side by side with `order`: glow[i] belongs to order[i], so a new target needs an entry
    // in both and a higher loop limit.
    const Color glow[] = {{0.35f, 0.5f, 1, 0.35f}, {1, 0.45f, 0.75f, 0.35f}, {1, 0.7f, 0.3f, 0.35f}};
    const CustomizeTarget order[] = {CustomizeTarget::MalePlayer, CustomizeTarget::FemalePlayer,
                                     CustomizeTarget::Presenter};
    for (int i = 0; i < 3; ++i) {
        // The three discs lie on the same spot, and each is stored with its own target so that
        // they can be switched separately.
        auto* light = FromBottom("Spotlight", root, {0, 1480}, {900, 900});
        Show(light, disc, glow[i]);
        replacer->map[order[i]].background = light->gameObject();
    }

    // The stand with the live preview; it rises into view when the screen opens.
    auto* stand = FromBottom("Stand", root, {0, UICustomize::kStandHidden}, kPreviewSize);
    auto* pedestal = Centred("Pedestal", stand, {0, -kPreviewSize.y / 2 + 60}, {560, 90});
    look::PaintFace(pedestal, look::kGold, false);
    Centred("Top", pedestal, {0, 20}, {520, 40})
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor({1, 0.9f, 0.55f, 1});
    // The link between the 3D preview and the screen: the rig's camera draws into this texture and
    // the sprite below shows the same one.
    auto target = engine::RenderTexture::Create("Dress-up Preview", 512, 512);
    auto* preview =
        Show(Centred("Preview", stand, {0, -110}, kPreviewSize), engine::Sprite::Create("Dress-up Preview", target));
    // Undoes what Show set. Texture (512 x 512) and rect (820 x 820) are both square, so filling
    // the rect does not distort the people; changing the proportions of one alone would.
    preview->SetPreserveAspect(false);
    panel->stand = stand;
    // This call also sets the panel's player and presenter.
    panel->previewRig = BuildDressUpRig(panel, target);

    // The curtains frame everything above.
    auto* curtainsFg = Stretched("Curtains", root)->gameObject()->AddComponent<engine::Image>();
    // The curtains cover the whole screen, so they must not take taps meant for what lies under
    // them. Their sprite comes from the target's look and is not set here.
    curtainsFg->SetRaycastTarget(false);
    replacer->curtainsFg = curtainsFg;

    // Whom to dress; the contestants' buttons carry the saved gender's marker.
    static const engine::SpritePtr markerDot = Disc();
    // One row per button; the handler is a pointer to a method of the panel, so the loop can wire
    // all three alike.
    struct TargetButton {
        const char* name;
        const char* label;
        CustomizeTarget target;
        void (UICustomize::*handler)();
    };
    const TargetButton targets[] = {{"Male", "MALE", CustomizeTarget::MalePlayer, &UICustomize::OnMaleSelection},
                                    {"Female", "FEMALE", CustomizeTarget::FemalePlayer,
                                     &UICustomize::OnFemaleSelection},
                                    {"Host", "HOST", CustomizeTarget::Presenter, &UICustomize::OnPresenterSelection}};
    for (int i = 0; i < 3; ++i) {
        // Centres at -330, 0 and 330 with a width of 310 leave gaps of 20.
        auto* rect = FromBottom(targets[i].name, root, {(i - 1) * 330.f, 1075}, {310, 120});
        look::PaintFace(rect, look::kViolet);
        engine::Button* button = Pressable(rect, panel, targets[i].handler);
        Label(rect, targets[i].label, look::type::kBody, {220, 100});
        // A reference into the entry made above, so the button joins that look instead of a copy.
        UICustomizeReplacer::Replacement& r = replacer->map[targets[i].target];
        r.button = button;
        // The host has no gender to mark, so his entry's selectedGender stays empty and readers
        // must allow for that.
        if (targets[i].target != CustomizeTarget::Presenter) {
            auto* marker = Show(Centred("Chosen", rect, {140, 45}, {36, 36}), markerDot, look::kGreen);
            r.selectedGender = marker->gameObject();
        }
    }

    // The category tabs, each with its item picture as the icon.
    struct Tab {
        const char* name;
        const char* icon;
        void (UICustomize::*handler)();
        // Pointers to the replacer's own fields: each row names the field that its tab's face and
        // icon are stored in, which spares four nearly equal blocks.
        engine::Ref<engine::Image> UICustomizeReplacer::*tab;
        engine::Ref<engine::Image> UICustomizeReplacer::*tabIcon;
    };
    const Tab tabs[] = {
        {"Cloths Tab", "pictures/outfits/t_shirt.png", &UICustomize::OnClothsTab, &UICustomizeReplacer::clothTab,
         &UICustomizeReplacer::clothIcon},
        {"Hats Tab", "pictures/accessories/top_hat.png", &UICustomize::OnAccessoriesTab, &UICustomizeReplacer::accTab,
         &UICustomizeReplacer::accIcon},
        {"Glasses Tab", "pictures/accessories/glasses.png", &UICustomize::OnGlassesTab,
         &UICustomizeReplacer::glassesTab, &UICustomizeReplacer::glassesIcon},
        {"Masks Tab", "pictures/masks/theatre.png", &UICustomize::OnMasksTab, &UICustomizeReplacer::masksTab,
         &UICustomizeReplacer::masksIcon},
    };
    for (int i = 0; i < 4; ++i) {
        // Four tabs around the middle: i - 1.5 gives -1.5 to 1.5, so the centres are -367.5,
        // -122.5, 122.5 and 367.5, again with gaps of 20.
        auto* rect = FromBottom(tabs[i].name, root, {(i - 1.5f) * 245.f, 935}, {225, 125});
        replacer->*tabs[i].tab = look::PaintFace(rect, look::kRow);
        // The tabs' colours say which is chosen; no greying on top of them.
        Pressable(rect, panel, tabs[i].handler)->transition = engine::Selectable::Transition::None;
        replacer->*tabs[i].tabIcon = Show(Centred("Icon", rect, {0, 0}, {90, 90}), Picture(tabs[i].icon));
    }

    // The grid of items on its coloured board, and where locked ones are earned.
    auto* board = FromBottom("Grid Board", root, {0, 490}, {1000, 790});
    // Painted white, which leaves the colour to the gridColor of the target's look.
    replacer->gridBg = look::PaintFace(board, {1, 1, 1, 1}, false);
    // Exactly three by three cells with their gaps: 750 + 60 = 810 wide, 750 + 50 = 800 high. The
    // 30 and 25 repeat the spacing set below and must change with it.
    auto* gridRect = Centred("Grid", board, {0, 0}, {3 * kCell + 2 * 30, 3 * kCell + 2 * 25});
    auto* layout = gridRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({kCell, kCell});
    layout->SetSpacing({30, 25});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    panel->grid = gridRect;
    // Templates are referred to by name, so these strings must match those in
    // RegisterCustomizeTemplates letter for letter.
    panel->cellTemplate = engine::Template{"Customize_Cell"};
    panel->cellAccTemplate = engine::Template{"Customize_CellAcc"};
    panel->cellMaskTemplate = engine::Template{"Customize_CellMask"};
    auto* disclaimerRect = FromBottom("Disclaimer", root, {0, 45}, {1000, 70});
    panel->disclaimer =
        Label(disclaimerRect, "UNLOCK ITEMS IN LUCKY DRAW!", look::type::kSmall, {1000, 70}, look::kGold);

    // Done, top right; the back key presses it.
    auto* done = RectTransform::Create("Done", root);
    // Anchored to the top right corner, so the negative offsets lead left and down into the
    // screen.
    done->SetAnchors({1, 1}, {1, 1});
    done->SetAnchoredPosition({-170, -95});
    done->SetSizeDelta({280, 120});
    look::PaintFace(done, look::kGold);
    engine::Button* doneButton = Pressable(done, panel, &UICustomize::Hide);
    Label(done, "DONE", look::type::kBody, {250, 100}, look::kInk);
    done->gameObject()->AddComponent<BackButton>()->buttonToCall = doneButton;

    // Switched off last, when all the parts are built and wired; the caller gets a closed screen.
    root->gameObject()->SetActive(false);
    return panel;
}

}  // namespace scenes
