/*
 * Composes three full-screen reward panels under the UI canvas: a chest room, a slot machine and a
 * gift box. The entry point registers the templates, builds the chest room with a preview rig of
 * its own, then makes one more rig and person that the other two share. Each builder creates its
 * nodes, stores them in the fields of the panel component that will drive them, binds the buttons
 * and leaves its root inactive. Links to the stage and to button targets go through Refs, so a
 * callback that outlives its target does nothing. Creation order matters throughout, since later
 * siblings draw over earlier ones and get taps first.
 */
#include "scenes/RewardScreens.h"
#include "scenes/PreviewRig.h"

#include <memory>
#include <string>

#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/io/AssetFolder.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "meta/UIAccessoryUnlock.h"
#include "meta/UIChestRoom.h"
#include "meta/UIChestRoomReplacer.h"
#include "meta/UIChestRewardView.h"
#include "meta/UISlotMachine.h"
#include "meta/UISlotMachineCell.h"
#include "meta/UISuitcase.h"
#include "people/Character.h"
#include "people/PeopleLibrary.h"
#include "scenes/GameplayScreens.h"
#include "scenes/GameplayUI.h"
#include "scenes/RewardArt.h"
#include "scenes/SceneKit.h"
#include "ui/Billboard.h"
#include "ui/ButtonScale.h"
#include "ui/Look.h"
#include "ui/UILayer.h"
#include "ui/YoYoButton.h"
#include "ui/screens/BackButton.h"
#include "ui/screens/WatchAdButton.h"

namespace scenes {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Where the reward screens' people stand, far from the studio and from the dress-up rig.
constexpr Vec3 kChestRoomRig{-60, 0, 0};
// Both rigs use the same layer, so distance alone keeps one camera from drawing the other's
// people. Seen from the chest room's camera this spot lies about 42 degrees off its axis, far
// outside the 15 degrees its view takes in on each side; this rig's camera has the chest room
// behind it.
constexpr Vec3 kGiftRig{0, 0, 60};

RectTransform* Centred(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    return kit::Box(name, parent, position, size);
}

// Takes no taps unless asked to, so a decorative fill never blocks a button beneath it.
engine::Image* Fill(RectTransform* rect, Color color, bool catchesTaps = false) {
    return kit::Paint(rect, color, catchesTaps, Rounded());
}

engine::Text* Write(Transform* parent, const std::string& text, int size, Vec2 position, Vec2 box,
                    Color color = look::kWhite) {
    return kit::Fitting(kit::Label("Label", parent, text, size, position, box, color), size / 2);
}

// A call on a scene component, skipped once the component is gone.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    engine::Ref<T> ref = target;
    return [ref, method] {
        if (T* t = ref.get()) (t->*method)();
    };
}

// T is deduced from both `target` and `method`, and the two must agree. For a method declared in a
// base class the target therefore has to be cast to that base, as the slot machine does for
// UIPanel::Hide.
template <class T>
engine::Button* LabelledButton(const std::string& name, Transform* parent, Vec2 position, Vec2 size,
                               const std::string& text, Color color, T* target, void (T::*method)()) {
    kit::ButtonLook style{color};
    // Gold faces get dark ink; other colours keep the ink ButtonLook starts with.
    if (color == look::kGold) style.ink = look::kInk;
    return kit::MakeButton(name, parent, text, position, style, Call(target, method), size);
}

engine::AnimatorControllerPtr Controller(const char* file) {
    return engine::AnimatorController::Load(engine::AssetFolder::PathOf(file));
}

// The gift box's texture: four colour columns; the offset picks one.
engine::TexturePtr GiftTexture() {
    // Built by the lambda on the first call and then shared by every caller, so painting on it
    // would show on all boxes.
    static engine::TexturePtr texture = [] {
        auto t = std::make_shared<engine::Texture>("Gift Box Colours", 64, 16);
        const Color columns[4] = {{0.92f, 0.25f, 0.35f, 1},
                                  {0.25f, 0.55f, 0.95f, 1},
                                  {0.3f, 0.8f, 0.4f, 1},
                                  {0.95f, 0.72f, 0.2f, 1}};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x) {
                // Columns are 16 pixels wide, so x 40 falls in column 2, the green one, and the
                // last pixel, 63, in column 3. The white ribbon takes pixels 6 to 9 of each
                // column.
                Color c = columns[x / 16];
                if (x % 16 >= 6 && x % 16 < 10) c = look::kWhite;  // the ribbon
                t->SetPixel(x, y, c);
            }
        return t;
    }();
    return texture;
}

engine::MeshRenderer* Block(const char* name, Transform* parent, engine::PrimitiveType type, Vec3 position, Vec3 scale,
                            const engine::MaterialPtr& material) {
    engine::GameObject* go = engine::Primitives::CreateObject(type, parent);
    go->SetName(name);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->GetComponent<engine::MeshRenderer>();
    // The material is shared, not copied: a later change to it shows on each block that was given
    // the same one.
    r->SetSharedMaterial(material);
    return r;
}

// A 3D box with a lid on `root` and an animator whose "Open" lifts the lid.
void LiddedBox(engine::GameObject& root, const engine::MaterialPtr& body, const engine::MaterialPtr& lid) {
    Block("Box", root.transform(), engine::PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, body);
    auto* top = engine::GameObject::Create("Lid", root.transform());
    // The cube's top is at 0.5 and the cover, 0.22 high round 0.55, spans 0.44 to 0.66, so it
    // overlaps the rim and leaves no gap. The flat scale sits on the cover and not on this node,
    // so the lid can be moved or turned without distortion.
    top->transform()->SetLocalPosition({0, 0.55f, 0});
    Block("Cover", top->transform(), engine::PrimitiveType::Cube, {0, 0, 0}, {1.1f, 0.22f, 1.1f}, lid);
    root.AddComponent<engine::Animator>()->SetController(Controller("data/props/gift_box.json"));
}

// A preview rig, switched off until its screen shows it.
engine::GameObject* PreviewRig(const char* name, Vec3 spot, const engine::RenderTexturePtr& target) {
    auto* rig = BuildPreviewRig(name, spot, target);
    // Off before any people are added, so the components put on them are first enabled when a
    // screen switches the rig on.
    rig->SetActive(false);
    return rig;
}

// The chest room's host wears the host's current look, and the new one once
// the room dresses him, as the match's host does.
class WearsHostLook : public engine::Component {
public:
    void OnEnable() override {
        // Reads the look afresh on each enabling, because outfit changes made while the rig was
        // off were not heard: the listener exists only between OnEnable and OnDisable.
        Reload();
        GameEvents::onPresenterOutfitChanged.Add(this, &WearsHostLook::Reload);
    }
    // Must mirror the Add above, or the event would go on calling a hidden figure, or one already
    // destroyed.
    void OnDisable() override { GameEvents::onPresenterOutfitChanged.Remove(this, &WearsHostLook::Reload); }

private:
    // Does nothing when the figure or the resources are absent, leaving whatever model is worn.
    void Reload() {
        auto* figure = gameObject()->GetComponent<::Character>();
        if (figure && GameRefs::resources) figure->LoadModel(GameRefs::resources->GetPresenterModel());
    }
};

// Puts the person at the origin of a "Spot" node that carries the position. The chest room relies
// on this extra level: it takes the person's parent as the thing to show or hide for each kind of
// room. The controller path selects the animations.
Character* Person(const char* name, Transform* parent, Vec3 position, const char* controller) {
    auto* spot = engine::GameObject::Create(engine::Str(name, " Spot"), parent);
    spot->transform()->SetLocalPosition(position);
    auto* go = engine::GameObject::Create(name, spot->transform());
    PeopleLibrary::Get().BuildPerson(*go, controller);
    // Comes after BuildPerson, so that the parts it made are reached too; a part left on another
    // layer would be missing from the preview camera's picture.
    TransformExtensions::SetLayerRecursively(spot, engine::Layers::kCharacter);
    return go->GetComponent<::Character>();
}

engine::Image* PreviewImage(const char* name, Transform* parent, Vec2 position, Vec2 size,
                            const engine::RenderTexturePtr& target) {
    auto* image = Centred(name, parent, position, size)->gameObject()->AddComponent<engine::Image>();
    // The sprite lies directly over the render texture, so the image shows whatever the rig's
    // camera last drew, with no copying.
    image->SetSprite(engine::Sprite::Create(name, target));
    image->SetRaycastTarget(false);
    return image;
}

// The host's figure at the time it is asked for.
std::function<Character*()> HostOf(Stage* stage) {
    // The presenter is looked up at each call, not when the screen is built, so a host who arrives
    // or is replaced later is found. The result is null while there is no stage or no presenter,
    // and callers have to allow for that.
    engine::Ref<Stage> studio = stage;
    return [studio]() -> Character* {
        Presenter* presenter = studio ? studio->presenter.get() : nullptr;
        return presenter ? presenter->Character() : nullptr;
    };
}

// ---- templates ----

void SuitcaseTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({280, 250});
    auto* hit = root.AddComponent<engine::Image>();
    hit->SetColor({1, 1, 1, 0});  // takes the taps of the whole cell
    // Body and Shake are nested nodes of one size, so one can be moved or scaled while the other
    // shakes without the two overwriting each other. The tap area stays on the root and does not
    // move with either.
    auto* body = Centred("Body", rect, {0, 0}, {280, 250});
    auto* shake = Centred("Shake", body, {0, 0}, {280, 250});
    art::Picture("Case", shake, art::Suitcase(), {0, -10}, {240, 240});
    auto* lid = Fill(Centred("Lid", shake, {0, 62}, {200, 34}), {0.5f, 0.27f, 0.12f, 1});
    lid->SetRaycastTarget(false);
    auto* suitcase = root.AddComponent<UISuitcase>();
    suitcase->body = body;
    suitcase->shakePart = shake;
    // Inside the shaking part, so a reward placed here moves along with the case.
    suitcase->rewardSpot = Centred("Reward Spot", shake, {0, 10}, {220, 150});
    suitcase->flyOutPoint = Centred("Fly Out", shake, {0, 0}, {140, 100});
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    // The listener is stored in the button, so it holds a Ref and checks it before each call.
    engine::Ref<UISuitcase> ref = suitcase;
    button->onClick.AddPersistentListener([ref] {
        if (UISuitcase* s = ref.get()) s->OnClick();
    });
    root.AddComponent<engine::Animator>()->SetController(Controller("data/props/suitcase.json"));
    suitcase->animator = root.GetComponent<engine::Animator>();
}

// Fills only the view's amount, while the dress reward fills only its picture; code that handles
// both kinds has to look at which one is set.
void CashRewardTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({240, 110});
    Fill(Centred("Plate", rect, {0, 0}, {240, 100}), {0.08f, 0.03f, 0.2f, 0.85f});
    art::Picture("Coin", rect, art::Coin(), {-75, 0}, {70, 70});
    root.AddComponent<UIChestRewardView>()->amount =
        Write(rect, "+0", look::type::kBody, {30, 0}, {150, 90}, look::kGold);
}

void DressRewardTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({220, 220});
    art::Picture("Sparkle", rect, art::Sparkle(), {0, 0}, {260, 260}, {1, 0.9f, 0.5f, 0.9f});
    // No sprite yet: the prize is known only once a copy is made. Keeping the aspect fits a
    // picture of any shape inside the 180 square without stretching it.
    auto* dress = art::Picture("Dress", rect, nullptr, {0, 0}, {180, 180});
    dress->SetPreserveAspect(true);
    root.AddComponent<UIChestRewardView>()->picture = dress;
}

void SlotCellTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({240, 240});
    rect->SetPivot({1, 0.5f});  // cells are placed from the strip's right edge
    // Anchor and pivot share the right middle, so an anchored x of 0 puts the cell flush with the
    // strip's right edge and -240 puts it one cell width further left.
    rect->SetAnchors({1, 0.5f}, {1, 0.5f});
    auto* cell = root.AddComponent<UISlotMachineCell>();
    // All the visible parts hang from this centred node. Scaling it makes the cell swell about its
    // middle, where scaling the root would swell it away from its right edge.
    auto* pulse = Centred("Pulse", rect, {0, 0}, {240, 240});
    cell->pulse = pulse;
    cell->inactive = Fill(kit::Stretched("Frame", pulse), {0.2f, 0.12f, 0.36f, 1});
    cell->active = Fill(kit::Stretched("Highlight", pulse), look::kGold);
    // Gold at alpha 0: lighting the cell means raising the alpha alone. It covers the frame, while
    // the thumbnail, made next, stays above both with a border of 25 units round it.
    cell->active->SetColor({look::kGold.r, look::kGold.g, look::kGold.b, 0});
    auto* thumb = art::Picture("Thumbnail", pulse, nullptr, {0, 0}, {190, 190});
    thumb->SetPreserveAspect(true);
    cell->thumbnail = thumb;
}

// A plain 3D object with no RectTransform, since it starts in the host's hand and not on the
// canvas. Each copy makes its own two materials, so recolouring one suitcase leaves others as they
// are.
void SlotSuitcaseTemplate(engine::GameObject& root) {
    auto brown = engine::Material::Create("Studio/Tinted", "Slot Suitcase");
    brown->SetColor({0.62f, 0.34f, 0.16f, 1});
    auto gold = engine::Material::Create("Studio/Tinted", "Slot Suitcase Lid");
    gold->SetColor(look::kGold);
    auto* model = engine::GameObject::Create("Model", root.transform());
    // The flat shape is set on the child, which leaves the root's scale free for the flight to the
    // machine.
    model->transform()->SetLocalScale({0.5f, 0.36f, 0.16f});
    LiddedBox(*model, brown, gold);
    root.AddComponent<Billboard>();  // faces the camera in the host's hand; the machine switches it off
}

void NotEnoughTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({800, 90});
    // The text sits on the root itself, so a copy can be moved or faded without looking for a
    // child.
    auto* text = root.AddComponent<engine::Text>();
    text->SetText("NOT ENOUGH CASH!");
    text->SetFontSize(look::type::kHeading);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(look::kRed);
    text->SetRaycastTarget(false);
}

}  // namespace

// These strings are repeated in the Template fields that BuildChestRoom and BuildSlotMachine fill,
// so both ends have to change together.
void RegisterRewardScreenTemplates() {
    engine::Templates::Register("ChestRoom_Suitcase", SuitcaseTemplate);
    engine::Templates::Register("ChestRoom_CashReward", CashRewardTemplate);
    engine::Templates::Register("ChestRoom_DressReward", DressRewardTemplate);
    engine::Templates::Register("SlotMachine_Cell", SlotCellTemplate);
    engine::Templates::Register("SlotMachine_Suitcase", SlotSuitcaseTemplate);
    engine::Templates::Register("SlotMachine_NotEnough", NotEnoughTemplate);
}

namespace {

// ---- the chest room ----

UIChestRoom* BuildChestRoom(Transform* uiCanvas) {
    // The root carries two components that share its nodes: UIChestRoom gets the parts used in
    // play, and UIChestRoomReplacer the parts whose look depends on the kind of room. Changing a
    // node here may therefore affect both.
    auto* root = kit::Stretched("ChestRoom", uiCanvas);
    UILayer::Set(root->gameObject(), UILayer::Order::Panel);
    auto* background = root->gameObject()->AddComponent<engine::Image>();  // takes the game's taps
    background->SetColor(look::kStudio);
    auto* panel = root->gameObject()->AddComponent<UIChestRoom>();
    panel->type = PanelType::ChestRoom;
    auto* replacer = root->gameObject()->AddComponent<UIChestRoomReplacer>();
    replacer->background = background;
    panel->suitcase = engine::Template{"ChestRoom_Suitcase"};
    panel->cashRewardTemplate = engine::Template{"ChestRoom_CashReward"};
    panel->dressRewardTemplate = engine::Template{"ChestRoom_DressReward"};

    replacer->backgroundGlow = art::Picture("Glow", root, art::Sparkle(), {0, 420}, {1300, 1300}, {1, 1, 1, 0.25f});
    replacer->title = art::Picture("Title Plate", root, Rounded(), {0, 760}, {820, 120});
    replacer->title->SetType(engine::Image::Type::Sliced);
    replacer->text = Write(replacer->title->transform(), "", look::type::kTitle, {0, 0}, {780, 120}, look::kInk);

    // The prize card: the figure that wears it, and the prize on its hanger or the cash prize.
    auto* cardRect = Centred("Card", root, {0, 405}, {960, 570});
    replacer->card = Fill(cardRect, look::kCard);
    // Square, like the 550 x 550 image that shows it; another ratio would stretch the figures.
    auto target = engine::RenderTexture::Create("Chest Room Preview", 512, 512);
    PreviewImage("Stage", cardRect, {-180, -10}, {550, 550}, target);
    auto* rig = PreviewRig("Chest Room Preview", kChestRoomRig, target);
    panel->previewRig = rig;
    panel->player = Person("Player", rig->transform(), {-0.55f, 0, 0}, "data/people/contestant_player.json");
    panel->presenter = Person("Host", rig->transform(), {0.55f, 0, 0}, "data/people/host.json");
    panel->presenter->gameObject()->AddComponent<WearsHostLook>();
    // The spot, not the figure, is handed over, so a person can be hidden without touching the
    // component that runs the figure.
    replacer->playerSpot = panel->player->transform()->parent()->gameObject();
    replacer->presenterSpot = panel->presenter->transform()->parent()->gameObject();
    // The targets match where the figures appear. The image shows about 3 world units across 550,
    // so 0.55 to either side is about 100 units from its centre at -180: the player stands near
    // -280 and the host near -80. Moving the people, the image or the camera calls for new values
    // here.
    panel->flyToPlayer = Centred("To Player", cardRect, {-260, 0}, {10, 10});
    panel->flyToPresenter = Centred("To Host", cardRect, {-100, 0}, {10, 10});

    auto* dressRect = Centred("Dress Reward", cardRect, {270, 0}, {340, 520});
    replacer->dressReward = dressRect->gameObject();
    auto* hangerRect = Centred("Hanger", dressRect, {0, 0}, {340, 520});
    // The group covers the rail and the prize only; the "GRAND PRIZE" caption belongs to the outer
    // rect and stays when the hanger fades.
    panel->hanger = hangerRect->gameObject()->AddComponent<engine::CanvasGroup>();
    Fill(Centred("Rail", hangerRect, {0, 230}, {200, 18}), look::kGold);
    panel->rewardDress = art::Picture("Prize", hangerRect, nullptr, {0, -20}, {300, 420});
    panel->rewardDress->SetPreserveAspect(true);
    Write(dressRect, "GRAND PRIZE", look::type::kSmall, {0, -245}, {340, 50}, look::kGold);

    auto* cashRect = Centred("Cash Reward", cardRect, {0, 0}, {600, 400});
    replacer->cashReward = cashRect->gameObject();
    // Two faces of the same size lie on top of each other, one with the amount and one greyed and
    // marked as won. Just one should be active at a time, so the second is switched off below.
    auto* active = Centred("Active", cashRect, {0, 0}, {600, 400});
    art::Picture("Coins", active, art::Coin(), {0, 60}, {220, 220});
    panel->cashValue = Write(active, "x0", look::type::kDisplay, {0, -120}, {560, 140}, look::kGold);
    panel->activeCash = active->gameObject();
    auto* inactive = Centred("Taken", cashRect, {0, 0}, {600, 400});
    art::Picture("Coins", inactive, art::Coin(), {0, 60}, {220, 220}, {0.5f, 0.5f, 0.55f, 1});
    Write(inactive, "WON!", look::type::kDisplay, {0, -120}, {560, 140}, look::kGreen);
    panel->inactiveCash = inactive->gameObject();
    inactive->gameObject()->SetActive(false);

    // The grid of suitcases on its board.
    // The grid ends above the key bar and the offer of more keys, which share the bottom.
    auto* board = Centred("Grid Board", root, {0, -335}, {960, 800});
    replacer->gridBg = Fill(board, look::kRow);
    // Three cells and two gaps each way: 880 x 750, which leaves margins of 40 and 25 inside the
    // 960 x 800 board. With the column count fixed at 3, nine suitcases fill it; a tenth would
    // start a fourth row below the board.
    auto* gridRect = Centred("Grid", board, {0, 0}, {3 * 280 + 2 * 20, 3 * 240 + 2 * 15});
    auto* layout = gridRect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({280, 240});
    layout->SetSpacing({20, 15});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    panel->grid = gridRect;

    // The key bar: its background, then a row of three slots, each an empty place with its key icon.
    auto* bar = Centred("Key Bar", root, {0, -880}, {560, 130});
    // The group lets the whole bar fade as one. The bar, the offer of keys and the exit button
    // overlap at the bottom of the screen, so the latter two start inactive.
    panel->bottom = bar->gameObject()->AddComponent<engine::CanvasGroup>();
    replacer->keyBg = Fill(kit::Stretched("Key Bg", bar), {0.08f, 0.03f, 0.2f, 0.9f});
    auto* row = Centred("Row", bar, {0, 0}, {540, 120});
    auto* slots = Centred("Slots", row, {0, 0}, {540, 120});
    for (int i = 0; i < 3; ++i) {
        auto* slot = Centred(engine::Str("Slot ", i), slots, {(i - 1) * 160.f, 0}, {130, 110});
        // The frame is a dark outline of the key at 35 percent, and the bright key is its child.
        // Taking the key away leaves the outline as the mark of an empty place.
        auto* frame = art::Picture("Frame", slot, art::Key(), {0, 0}, {100, 100}, {0, 0, 0, 0.35f})->transform();
        panel->keys.emplace_back(art::Picture("Key", frame, art::Key(), {0, 0}, {100, 100})->transform());
    }

    // More keys for an advert, with a way out; and the all-done line with the exit.
    auto* ads = Centred("Ads", root, {0, -870}, {1000, 160});
    panel->ads = ads->gameObject();
    auto* adHolder = Centred("Advert", ads, {-150, -5}, {640, 170});
    // Scaled to 0.85 the 640-wide holder takes 544 units and ends at x 122, clear of the "LEAVE"
    // button, which starts at 200.
    adHolder->SetLocalScale(Vec3{0.85f});
    panel->adButton = BuildWatchAdButton("WatchAd", adHolder, {0, 0});
    Write(panel->adButton->transform(), "+3 KEYS", look::type::kSmall, {0, 100}, {400, 50}, look::kGold);
    LabelledButton("No Thanks", ads, {330, -5}, {260, 130}, "LEAVE", look::kViolet, panel, &UIChestRoom::Close);
    ads->gameObject()->SetActive(false);
    // Fits the strip between the board, whose lower edge is at -735, and the exit button, whose
    // top is at -810: the line spans -740 to -810.
    panel->allDoneText = Write(root, "", look::type::kHeading, {0, -775}, {900, 70}, look::kGold);
    panel->allDoneText->gameObject()->SetActive(false);
    engine::Button* exit =
        LabelledButton("Exit", root, {0, -880}, {420, 140}, "EXIT", look::kGold, panel, &UIChestRoom::Close);
    exit->gameObject()->AddComponent<BackButton>()->buttonToCall = exit;
    panel->exit = exit->gameObject();
    exit->gameObject()->SetActive(false);

    // The looks of the three kinds of room.
    const Color tones[3] = {{0.16f, 0.2f, 0.5f, 1}, {0.36f, 0.08f, 0.14f, 1}, {0.1f, 0.3f, 0.2f, 1}};
    const char* titles[3] = {"LUCKY DRAW", "HOST'S WARDROBE", "CASH ROOM"};
    // The arrays are indexed by the value of the kind, so their order has to follow the enum's,
    // and a new kind needs an entry in both.
    for (int k = 0; k < 3; ++k) {
        // Indexing creates the entry when it is absent, so this loop is what fills the map.
        UIChestRoomReplacer::Variant& v = replacer->map[static_cast<ChestRoomKind>(k)];
        v.background = tones[k];
        v.titleText = titles[k];
        v.gridBg = Rounded();
        v.keyBg = Rounded();
        v.card = Rounded();
        v.title = Rounded();
        v.backgroundGlow = art::Sparkle();
    }
    // Only these two kinds get a figure; another entry keeps the actor it was created with. The
    // spots come from the people built above, so this has to follow them.
    replacer->map[ChestRoomKind::Player].actor = replacer->playerSpot;
    replacer->map[ChestRoomKind::Presenter].actor = replacer->presenterSpot;
    replacer->cardMan = replacer->cardWoman = replacer->cardCash = Rounded();
    root->gameObject()->SetActive(false);
    return panel;
}

// ---- the slot machine ----

UISlotMachine* BuildSlotMachine(Transform* uiCanvas, Stage* stage, const engine::RenderTexturePtr& preview,
                                engine::GameObject* rig, Character* person) {
    // The preview, the rig and the person come from the caller and are also given to the gift box,
    // so this panel must not treat them as its own.
    auto* root = kit::Stretched("SlotMachine", uiCanvas);
    UILayer::Set(root->gameObject(), UILayer::Order::Panel);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(look::kDim);  // takes the game's taps
    auto* panel = root->gameObject()->AddComponent<UISlotMachine>();
    panel->type = PanelType::SlotMachine;
    panel->host = HostOf(stage);
    engine::Ref<Stage> studio = stage;
    // The callbacks are passed on by move to the host, who plays the reveal. With no stage or no
    // presenter neither is called, so whatever waits for them does not go on.
    panel->revealSuitcase = [studio](std::function<void()> revealed, std::function<void()> released) {
        if (Presenter* presenter = studio ? studio->presenter.get() : nullptr)
            presenter->RevealSuitcase(std::move(revealed), std::move(released));
    };
    panel->previewRig = rig;
    panel->character = person;
    panel->uiCharacterShader = engine::Shader::Find("Studio/Tinted");
    panel->suitcaseTemplate = engine::Template{"SlotMachine_Suitcase"};
    panel->cellTemplate = engine::Template{"SlotMachine_Cell"};
    panel->notEnoughTemplate = engine::Template{"SlotMachine_NotEnough"};
    // The host's suitcase comes to rest on the machine's top edge, clear of
    // the titles above it (the game's, the progress display's) and of the
    // machine's own below it.
    panel->suitcaseEndPos = {0, 545, -150};
    panel->suitcaseEndRot = {10, -20, 0};
    // The suitcase model is 0.5 x 0.36 before scaling, so it comes out about 160 x 115 canvas
    // units.
    panel->suitcaseEndScale = {320, 320, 320};

    auto* machine = Centred("Machine", root, {0, -120}, {1000, 1100});
    // The group is on the outer node and the rect handed over below is the inner one, so fading
    // and moving act on different nodes.
    panel->slotMachinePanel = machine->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* rect = Centred("Body", machine, {0, 0}, {1000, 1100});
    panel->slotMachineRect = rect;
    look::PaintFace(rect, look::kCard, false);
    Write(rect, "LUCKY SHOP", look::type::kTitle, {0, 450}, {800, 120}, look::kGold);
    auto* window = Centred("Window", rect, {0, 120}, {840, 300});
    Fill(window, look::kStudioDark);
    window->gameObject()->AddComponent<engine::RectMask2D>();  // three cells in view
    // The strip's origin, offset 0, is the window's right edge; its cells run
    // leftwards, and the machine moves it by its anchored x from there.
    auto* strip = RectTransform::Create("Spinner", window);
    // The strip's right edge is pinned to the window's, and the cells use the same anchor. Moving
    // the strip by +240 therefore brings whatever stood at -240 to the window's right edge, and
    // cells further left come into view.
    strip->SetAnchors({1, 0.5f}, {1, 0.5f});
    strip->SetPivot({1, 0.5f});
    strip->SetSizeDelta({840, 260});
    strip->SetAnchoredPosition({0, 0});
    panel->spinner = strip;
    // A sibling of the window, not a child, so the mask does not clip it. The arrow bars start at
    // 425 from the centre, just outside the window's half width of 420.
    auto* arrows = Centred("Arrows", rect, {0, 120}, {900, 320});
    Fill(Centred("Left", arrows, {-440, 0}, {30, 120}), look::kGold);
    Fill(Centred("Right", arrows, {440, 0}, {30, 120}), look::kGold);
    panel->arrows = arrows;
    // Made after the machine and on the root, so it draws over the machine when switched on.
    auto* beams = art::Picture("Beams", root, art::Sparkle(), {0, 0}, {340, 340}, {1, 0.9f, 0.4f, 0.8f});
    panel->colorBeams = beams->gameObject();
    beams->gameObject()->SetActive(false);

    auto* buttons = Centred("Buttons", rect, {0, -260}, {1000, 420});
    panel->buttonGroup = buttons->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* spinRect = Centred("Spin", buttons, {0, 80}, {560, 170});
    look::PaintFace(spinRect, look::kGold);
    panel->spinButton = spinRect->gameObject()->AddComponent<engine::Button>();
    spinRect->gameObject()->AddComponent<ButtonScale>();
    // Keeps the pulse from starting whenever the button is enabled; it has to be started by a
    // call.
    spinRect->gameObject()->AddComponent<YoYoButton>()->playOnEnable = false;
    Write(spinRect, "SPIN", look::type::kButton, {-120, 0}, {220, 140}, look::kInk);
    art::Picture("Coin", spinRect, art::Coin(), {40, 0}, {70, 70});
    panel->spinPriceText = Write(spinRect, "0", look::type::kButton, {170, 0}, {220, 140}, look::kInk);
    // The advert button pulses and shrinks away by its own scale: a smaller
    // button is a scaled holder around it, or the pulse would grow it back.
    auto* adHolder = Centred("Advert", buttons, {-170, -130}, {640, 170});
    adHolder->SetLocalScale(Vec3{0.7f});
    panel->watchAdButton = BuildWatchAdButton("WatchAd", adHolder, {0, 0});
    // On the button itself, so the amount goes when the button shrinks away or is put out.
    panel->adRewardValueText =
        Write(panel->watchAdButton->transform(), "+0", look::type::kBody, {0, 125}, {400, 70}, look::kGold);
    engine::Button* exit = LabelledButton("Exit", buttons, {260, -130}, {300, 120}, "EXIT", look::kViolet,
                                          static_cast<UIPanel*>(panel), &UIPanel::Hide);
    exit->gameObject()->AddComponent<BackButton>()->buttonToCall = exit;
    // Fetched from the children because LabelledButton returns only the button; the panel needs
    // the caption itself to reword it.
    panel->exitButtonText = exit->gameObject()->GetComponentInChildren<engine::Text>();
    panel->notEnoughText = Write(rect, "NOT ENOUGH CASH!", look::type::kHeading, {0, 275}, {800, 90}, look::kRed);
    panel->notEnoughText->gameObject()->SetActive(false);

    // The unlocked view: the contestant rises wearing the mask.
    auto* unlocked = kit::Stretched("Unlocked", root);
    // Local positions are measured from the parent's pivot, so with the pivot at the top the
    // holder's y below counts from the screen's top edge.
    unlocked->SetPivot({0.5f, 1});
    panel->unlockedPanel = unlocked->gameObject()->AddComponent<engine::CanvasGroup>();
    // Hidden three ways: no alpha, no interaction and, below, an inactive object. Showing the view
    // means undoing each of them, and the claim button has its own switch besides.
    panel->unlockedPanel->SetAlpha(0);
    panel->unlockedPanel->SetInteractable(false);
    // Below the suitcase the host brought, which stays in the panel.
    Write(unlocked, "NEW MASK!", look::type::kTitle, {0, 420}, {900, 120}, look::kGold);
    auto* holder = Centred("Character Holder", unlocked, {0, 0}, {900, 900});
    // On the 1920-high canvas the 900-high holder, centred 2600 below the top, has its upper edge
    // at 2150, so the figure waits under the screen's bottom before it rises.
    holder->SetLocalPosition({0, -2600, 0});
    PreviewImage("Preview", holder, {0, 0}, {900, 900}, preview);
    panel->characterHolder = holder;
    engine::Button* claim = LabelledButton("Claim", unlocked, {0, -760}, {460, 150}, "CLAIM", look::kGold,
                                           static_cast<UIPanel*>(panel), &UIPanel::Hide);
    panel->claimButton = claim->gameObject();
    claim->gameObject()->SetActive(false);
    unlocked->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return panel;
}

// ---- the accessory gift box ----

UIAccessoryUnlock* BuildAccessoryUnlock(Transform* uiCanvas, Stage* stage, const engine::RenderTexturePtr& preview,
                                        engine::GameObject* rig, Character* person) {
    // Unlike the other two panels, this root has no image of its own; the dim sheet inside the
    // group is what stops taps from reaching the game.
    auto* root = kit::Stretched("AccessoryUnlock", uiCanvas);
    UILayer::Set(root->gameObject(), UILayer::Order::Panel);
    auto* panel = root->gameObject()->AddComponent<UIAccessoryUnlock>();
    panel->type = PanelType::AccessoryUnlock;
    panel->host = HostOf(stage);
    panel->previewRig = rig;
    panel->characterObject = person->gameObject();
    panel->uiCharactershader = engine::Shader::Find("Studio/Tinted");
    panel->_characterPosition = {0, -2600, 0};
    // The same height, 260, as the beams picture, so the rays spread from behind the box. The box
    // model is one unit wide, so a scale of 260 makes it about 260 canvas units.
    panel->_boxPosition = {0, 260, -150};
    panel->_boxScale = Vec3{260};
    panel->accessoryHolder = Centred("Accessory Holder", root, {0, 0}, {10, 10});
    panel->accessoryHolder->gameObject()->SetActive(false);  // the worn copy on the preview shows it

    auto* group = kit::Stretched("Panel", root);
    // Everything from here on hangs in this group and fades with it; the accessory holder stays
    // outside.
    panel->panel = group->gameObject()->AddComponent<engine::CanvasGroup>();
    Fill(kit::Stretched("Dim", group), look::kDim, true);
    // Starts at alpha 0, so it is active from the start but unseen until it is faded in.
    auto* beams = art::Picture("Beams", group, art::Sparkle(), {0, 260}, {900, 900}, {1, 0.9f, 0.5f, 0});
    panel->boxBgBeams = beams;
    auto* ribbon = Centred("Title", group, {0, 720}, {860, 140});
    Fill(ribbon, look::kPink);
    Write(ribbon, "MYSTERY GIFT!", look::type::kTitle, {0, 0}, {820, 130});
    panel->titleRibbon = ribbon->gameObject();

    // The whole card is a button that asks for the advert; the box lands on its spot there.
    auto* pressRect = Centred("Press", group, {0, 0}, {1000, 1200});
    // A button needs a graphic to be hit, so the card gets an invisible one. It reaches down to y
    // -600 and so runs under the advert button at -560; that button is made later, so it lies
    // above and takes its own taps.
    auto* pressHit = pressRect->gameObject()->AddComponent<engine::Image>();
    pressHit->SetColor({1, 1, 1, 0});
    panel->boxSpot = Centred("Box Spot", pressRect, {0, 0}, {10, 10});
    panel->panelAsButton = pressRect->gameObject()->AddComponent<engine::Button>();
    panel->panelAsButton->onClick.AddPersistentListener(Call(panel, &UIAccessoryUnlock::OnPanelPress));

    // The preview rises to local y -1015 under this spot: the contestant then
    // stands between the opened box and the closing button, in full view.
    auto* spot = Centred("Character Spot", group, {0, 690}, {10, 10});
    // Starting at -2600 under the spot, the holder's centre is 1910 below the middle of the
    // screen, wholly out of sight. At -1015 it stands at -325, so its 900 units span 125 to -775,
    // just under the box, whose lower side is near 130.
    auto* holder = Centred("Character Holder", spot, {0, 0}, {900, 900});
    PreviewImage("Preview", holder, {0, 0}, {900, 900}, preview);
    panel->characterHolder = holder;

    // The 3D gift box, drawn by the interface camera in front of the canvas.
    auto* box = engine::GameObject::Create("Gift Box", group);
    auto boxMaterial = engine::Material::Create("Studio/Tinted", "Gift Box");
    boxMaterial->SetMainTexture(GiftTexture());
    // Shows a quarter of the texture's width, which is one column. An offset of 0 gives red, 0.25
    // blue, 0.5 green and 0.75 yellow; other values would show parts of two colours.
    boxMaterial->SetMainTextureScale({0.25f, 1});
    auto* model = engine::GameObject::Create("Model", box->transform());
    model->transform()->SetLocalEulerAngles({18, 35, 0});  // three faces in view
    // Box and lid share one material, so a single offset recolours both.
    LiddedBox(*model, boxMaterial, boxMaterial);
    TransformExtensions::SetLayerRecursively(box, engine::Layers::kUI);
    // Active but shrunk to nothing, so the box can grow to its full scale from zero. The tilt is
    // on the model, which leaves this node's own turn and scale free.
    box->transform()->SetLocalScale(Vec3{0});
    panel->box = box->transform();

    panel->adButton = BuildWatchAdButton("WatchAd", group, {0, -560});
    Write(panel->adButton->transform(), "UNLOCK FOR AN ADVERT", look::type::kSmall, {0, 120}, {640, 50}, look::kGold);
    engine::Button* no = LabelledButton("No Thanks", group, {0, -770}, {460, 110}, "NO, THANKS", look::kViolet, panel,
                                        &UIAccessoryUnlock::Hide);
    no->gameObject()->AddComponent<BackButton>()->buttonToCall = no;
    panel->noThanksButton = no->gameObject();
    engine::Button* ok =
        LabelledButton("OK", group, {0, -700}, {400, 150}, "GREAT!", look::kGold, panel, &UIAccessoryUnlock::Hide);
    panel->okButton = ok->gameObject();
    // The two closing buttons overlap, one spanning -715 to -825 and the other -625 to -775, so
    // both start off and only one should be shown at a time.
    no->gameObject()->SetActive(false);
    ok->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return panel;
}

}  // namespace

// Returns plain pointers to components that live on scene objects under `uiCanvas`. A null stage
// is allowed for: the host lookup then yields null and the suitcase reveal does nothing.
RewardScreens BuildRewardScreens(Transform* uiCanvas, Stage* stage) {
    // Comes first, so that the names stored in the panels are already registered when a panel
    // makes its first copy.
    RegisterRewardScreenTemplates();
    RewardScreens screens;
    screens.chestRoom = BuildChestRoom(uiCanvas);
    // The slot machine and the gift share one preview of the contestant; they never show together.
    auto preview = engine::RenderTexture::Create("Reward Preview", 512, 512);
    auto* rig = PreviewRig("Reward Preview", kGiftRig, preview);
    Character* person = Person("Player", rig->transform(), {0, 0, 0}, "data/people/contestant_player.json");
    // Both panels receive the very same rig and person, so a change one of them makes, such as to
    // what the contestant wears, is made on the figure the other will show.
    screens.slotMachine = BuildSlotMachine(uiCanvas, stage, preview, rig, person);
    screens.accessoryUnlock = BuildAccessoryUnlock(uiCanvas, stage, preview, rig, person);
    return screens;
}

}  // namespace scenes
