/*
 * Composes the score card from plain UI nodes and hands the parts that change later to the
 * UIProgress component, as pointers or template names. Builders for a bulb, a key bulb and a
 * sparkle burst are registered first; UIProgress then refers to them by the same strings, so a
 * name changed in one place must be changed in the other. The code holds no score logic and only
 * sets the starting state: wires unlit, crown off and the whole card inactive.
 */
#include "scenes/ProgressDisplay.h"

#include <cmath>
#include <string>

#include "clue/OcclusionCover.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "match/UIProgress.h"
#include "match/UIStageBulb.h"
#include "match/UIStageBulbKey.h"
#include "scenes/GameplayUI.h"
#include "scenes/RewardArt.h"
#include "scenes/SceneKit.h"
#include "ui/UIFadeAnim.h"
#include "ui/UIMoveAnim.h"

namespace scenes {
namespace {

using art::Picture;
using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using kit::Box;
using kit::Fitting;
using kit::Label;

namespace palette {
constexpr Color kCard{0.2f, 0.09f, 0.42f, 0.96f};
constexpr Color kRim{1.f, 0.78f, 0.2f, 1};
constexpr Color kGold{1.f, 0.8f, 0.25f, 1};
constexpr Color kLit{1.f, 0.88f, 0.35f, 1};
constexpr Color kUnlit{0.33f, 0.25f, 0.52f, 1};
constexpr Color kUnlitCore{0.22f, 0.15f, 0.38f, 1};
constexpr Color kWire{0.12f, 0.05f, 0.26f, 1};
constexpr Color kPlayerGlow{1.f, 0.75f, 0.2f, 1};
constexpr Color kOpponentGlow{0.95f, 0.35f, 0.45f, 1};
constexpr Color kSlot{0.33f, 0.22f, 0.6f, 0.95f};
}  // namespace palette

constexpr float kRowWidth = 650;  // the bulb rows; UIProgress's mask sizes assume it
constexpr float kBulb = 92;

// An unlit bulb: a violet disc with a darker core, `size` across.
engine::GameObject* UnlitCover(const std::string& name, Transform* parent, float size) {
    engine::Image* cover = Picture(name, parent, Round(), {0, 0}, {size, size}, palette::kUnlit);
    Picture("Core", cover->transform(), Round(), {0, 0}, {size * 0.66f, size * 0.66f}, palette::kUnlitCore);
    return cover->gameObject();
}

// The lit look, under the cover: a warm disc with a highlight.
engine::GameObject* LitLook(Transform* parent) {
    engine::Image* lit = Picture("Active", parent, Round(), {0, 0}, {kBulb, kBulb}, palette::kLit);
    Picture("Shine", lit->transform(), Round(), {-18, 18}, {30, 30}, {1, 1, 1, 0.75f});
    return lit->gameObject();
}

// Sparkles that burst out of a key slot and fade, then remove themselves.
class KeySparkle : public engine::Component {
public:
    void Start() override {
        const auto& children = gameObject()->children();
        // Spreads the children evenly round a circle of radius 95: with six, the second flies at
        // 60 degrees to about (47.5, 82.3). With no children the loop is skipped, so the division
        // by their number never meets zero.
        for (std::size_t i = 0; i < children.size(); ++i) {
            Transform* t = children[i]->transform();
            const float angle = static_cast<float>(i) / static_cast<float>(children.size()) * 6.2832f;
            t->SetLocalScale(engine::Vec3(0.4f));
            engine::tween::LocalMove(t, {std::cos(angle) * 95, std::sin(angle) * 95, 0}, 0.5f)
                .SetEase(engine::Ease::OutCubic);
            engine::tween::Scale(t, 1.1f, 0.3f).SetEase(engine::Ease::OutBack);
            // The fade starts at 0.25 and ends at 0.6 seconds, and the move ends at 0.5, so
            // everything is over before the removal at 0.7.
            if (auto* image = t->gameObject()->GetComponent<engine::Image>())
                engine::tween::Fade(image, 0, 0.35f).SetDelay(0.25f);
        }
        // The call fires after this method has returned, perhaps after the object has gone with
        // its parent, so it holds a Ref instead of the raw pointer.
        engine::Ref<engine::GameObject> self = gameObject();
        engine::tween::DelayedCall(
            0.7f, [self] { engine::GameObject::Destroy(self.get()); }, engine::TimeMode::Game);
    }
};

// One side's row: a name, a dim wire, the lit wire under its mask and the bulb holder.
struct Row {
    // Handed to UIProgress for the opponent alone, whose caption starts empty; the player's stays
    // "YOU".
    engine::Text* name;
    RectTransform* mask;
    RectTransform* holder;
};

// Lays out one row at height `y` of the card. The name spans x -480 to -260 and the track -225 to
// 425, so both stay inside the 1000-wide card. The order of creation is the drawing order: dim
// wire, masked lit wire, then the bulbs on top.
Row BuildRow(const std::string& name, Transform* card, float y, const std::string& label, Color glow) {
    Row row;
    row.name = Fitting(Label(name + "Name", card, label, 50, {-370, y}, {220, 90}, {1, 1, 1, 1}), 28);
    RectTransform* track = Box(name + "Row", card, {100, y}, {kRowWidth, 110});
    Picture("Wire", track, Rounded(), {0, 0}, {kRowWidth, 26}, palette::kWire)->SetType(engine::Image::Type::Sliced);
    // The mask grows from 20 units into the row, so its edge stands on the last won bulb's centre.
    row.mask = RectTransform::Create("Mask", track);
    // Both anchors sit on one point, so the size delta is the real width. It starts below zero, at
    // -85, so no lit wire shows until the mask is widened; the left pivot makes it grow to the
    // right only.
    row.mask->SetAnchors({0, 0.5f}, {0, 0.5f});
    row.mask->SetPivot({0, 0.5f});
    row.mask->SetAnchoredPosition({20, 0});
    row.mask->SetSizeDelta({-85, 100});
    row.mask->gameObject()->AddComponent<engine::RectMask2D>();
    auto* lit = Picture("Glow", row.mask, Rounded(), {0, 0}, {kRowWidth, 26}, glow);
    lit->SetType(engine::Image::Type::Sliced);
    auto* litRect = static_cast<RectTransform*>(lit->transform());
    // Fixed to the mask's left edge, the lit wire stays put while the mask widens. The -20 cancels
    // the mask's own 20, so it lies exactly over the dim wire; a centred anchor would make it
    // slide with each change of width.
    litRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    litRect->SetPivot({0, 0.5f});
    litRect->SetAnchoredPosition({-20, 0});
    row.holder = RectTransform::Create("Bulbs", track);
    row.holder->SetAnchors({0, 0}, {1, 1});
    row.holder->SetSizeDelta({0, 0});
    auto* layout = row.holder->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    return row;
}

}  // namespace

void RegisterProgressTemplates() {
    engine::Templates::Register("Stage_Bulb", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({kBulb, kBulb});
        auto* bulb = root.AddComponent<UIStageBulb>();
        // Made before the cover, so that it lies underneath and appears once the cover goes.
        bulb->active = LitLook(rect);
        bulb->inactive = UnlitCover("Inactive", rect, kBulb);
    });
    engine::Templates::Register("Stage_Bulb_Key", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({kBulb, kBulb});
        auto* bulb = root.AddComponent<UIStageBulbKey>();
        bulb->active = LitLook(rect);
        // Both looks are unlit bulbs showing the key they hold; the bulb picks one when made.
        engine::GameObject* large = UnlitCover("Large", rect, kBulb);
        Picture("KeyIcon", large->transform(), art::Key(), {0, 0}, {76, 76}, palette::kGold);
        engine::GameObject* small = UnlitCover("Small", rect, kBulb);
        Picture("KeyIcon", small->transform(), art::Key(), {0, 0}, {50, 50}, palette::kGold);
        bulb->large = static_cast<RectTransform*>(large->transform());
        bulb->small = static_cast<RectTransform*>(small->transform());
        // A bare rect with no picture: the visible keys belong to the two covers.
        bulb->key = Box("Key", rect, {0, 0}, {70, 70});
    });
    engine::Templates::Register("Key_Sparkle", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({0, 0});
        for (int i = 0; i < 6; ++i) Picture("Sparkle", rect, art::Sparkle(), {0, 0}, {56, 56}, {1, 0.95f, 0.6f, 1});
        // Added after the six pictures, because its Start counts and places the children it finds.
        root.AddComponent<KeySparkle>();
    });
}

UIProgress* BuildProgressDisplay(Transform* uiCanvas) {
    RegisterProgressTemplates();
    auto* root = RectTransform::Create("Progress", uiCanvas);
    root->SetAnchors({0.5f, 1}, {0.5f, 1});
    root->SetPivot({0.5f, 1});
    // Anchored and pivoted at the top centre, so y counts down from the canvas's top edge: the
    // card spans 190 to 750 below it.
    root->SetAnchoredPosition({0, -190});
    root->SetSizeDelta({1000, 560});
    auto* move = root->gameObject()->AddComponent<UIMoveAnim>();
    // High enough for the key row too: that row reaches 720 below the card's top, so at 800 its
    // lower edge is still 80 above the screen.
    move->moveFrom = {0, 800};  // above the screen
    // Has to match the resting position set above, or the card settles elsewhere after sliding in.
    move->moveTo = {0, -190};
    move->time = 0.45f;
    move->easing = engine::Ease::OutBack;

    Picture("Rim", root, Rounded(), {0, 0}, {1012, 572}, palette::kRim)->SetType(engine::Image::Type::Sliced);
    Picture("Card", root, Rounded(), {0, 0}, {1000, 560}, palette::kCard)->SetType(engine::Image::Type::Sliced);

    auto* progress = root->gameObject()->AddComponent<UIProgress>();
    root->gameObject()->AddComponent<OcclusionCover>();  // the clue's 3D lines and tiles hide under it
    progress->levelText = Fitting(Label("Level", root, "LEVEL 1", 84, {0, 190}, {640, 120}, palette::kGold), 28);
    engine::Image* suitcase = Picture("Suitcase", root, art::Suitcase(), {410, 190}, {110, 110});
    progress->suitcaseIcon = suitcase->gameObject();

    const Row player = BuildRow("Player", root, 30, "YOU", palette::kPlayerGlow);
    const Row opponent = BuildRow("Opponent", root, -150, "", palette::kOpponentGlow);
    progress->playerMask = player.mask;
    progress->playerStageBulbHolder = player.holder;
    progress->opponentMask = opponent.mask;
    progress->opponentStageBulbHolder = opponent.holder;
    progress->opponentName = opponent.name;

    engine::Image* crown = Picture("Crown", root, art::Crown(), {0, 320}, {180, 180});
    crown->gameObject()->SetActive(false);
    progress->activeCrown = crown->gameObject();

    // The key row under the card: three slots, each with its key icon.
    RectTransform* keys = Box("Keys", root, {0, -370}, {480, 140});
    keys->gameObject()->AddComponent<engine::CanvasGroup>();
    keys->gameObject()->AddComponent<UIFadeAnim>()->time = 0.25f;
    for (int i = 0; i < 3; ++i) {
        engine::Image* slot = Picture("Slot", keys, Rounded(), {(i - 1) * 150.f, 0}, {124, 124}, palette::kSlot);
        slot->SetType(engine::Image::Type::Sliced);
        engine::Image* icon = Picture("Key", slot->transform(), art::Key(), {0, 0}, {96, 96});
        // The icon is a child of its slot, so it can be hidden while the empty slot stays in view.
        progress->keySlots.push_back({slot->rectTransform(), icon->gameObject()});
    }
    progress->keys = keys;

    progress->stageBulbTemplate = engine::Template{"Stage_Bulb"};
    progress->stageBulbKeyTemplate = engine::Template{"Stage_Bulb_Key"};
    progress->effectOnKeys = engine::Template{"Key_Sparkle"};

    root->gameObject()->SetActive(false);
    return progress;
}

}  // namespace scenes
