/*
 * Supplies the flying coin and key as named templates and builds the cash counter at the top of
 * the canvas. Both flying rewards go through one helper, which differs only by sprite, size and
 * sound names. Building the row registers the templates first, then makes a bar holding two
 * siblings: the object with the row component, which is returned, and the counter, which starts
 * inactive.
 */
#include "scenes/RewardsUI.h"

#include <string>

#include "audio/SoundAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/FlyingCurrency.h"
#include "meta/UICurrencies.h"
#include "meta/UICurrency.h"
#include "scenes/GameplayUI.h"
#include "scenes/RewardArt.h"

namespace scenes {
namespace {

using art::Picture;
using engine::RectTransform;
using engine::Vec2;

// A flying reward: a root that flies and its picture, which pops and spins.
void FlyingReward(engine::GameObject& root, const engine::SpritePtr& sprite, float size, const char* spawn,
                  const char* count) {
    // The rect must exist before the picture, which is parented to it.
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({size, size});
    engine::Image* visual = Picture("visual", rect, sprite, {0, 0}, {size, size});
    auto* flying = root.AddComponent<FlyingCurrency>();
    // Points at the child's transform, not the root's, so the picture can be animated without
    // disturbing the flight.
    flying->visual = visual->transform();
    flying->spawnSfx = SoundAssets::Effect(spawn);
    flying->countSfx = SoundAssets::Effect(count);
}

}  // namespace

void RegisterRewardTemplates() {
    engine::Templates::Register("Flying_Cash", [](engine::GameObject& root) {
        FlyingReward(root, art::Coin(), 90, "coinSpawn", "coinCount");
    });
    engine::Templates::Register("Flying_Key", [](engine::GameObject& root) {
        FlyingReward(root, art::Key(), 110, "keySpawn", "keyCount");
    });
}

UICurrencies* BuildCurrencyRow(engine::Transform* uiCanvas) {
    RegisterRewardTemplates();
    auto* bar = RectTransform::Create("Currencies", uiCanvas);
    bar->SetAnchors({0.5f, 1}, {0.5f, 1});
    bar->SetAnchoredPosition({0, -95});
    bar->SetSizeDelta({360, 110});
    auto* row = RectTransform::Create("Row", bar)->gameObject()->AddComponent<UICurrencies>();

    // The cash counter: a dark pill with the coin on its left and the amount.
    auto* cash = RectTransform::Create("Cash", bar);
    // Fills the bar exactly, so the offsets below count from the pill's centre: with centred
    // pivots the icon spans -175 to -75 and the label -70 to 160, inside the pill's ±180.
    cash->SetSizeDelta({360, 110});
    auto* pill = cash->gameObject()->AddComponent<engine::Image>();
    pill->SetSprite(Rounded());
    pill->SetType(engine::Image::Type::Sliced);
    pill->SetColor({0.08f, 0.03f, 0.2f, 0.85f});
    // Neither the pill nor the text takes touches, so they don't block controls beneath them.
    pill->SetRaycastTarget(false);
    engine::Image* icon = Picture("Icon", cash, art::Coin(), {-125, 0}, {100, 100});
    auto* label = RectTransform::Create("Value", cash);
    label->SetAnchoredPosition({45, 0});
    label->SetSizeDelta({230, 100});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->SetText("0");
    text->SetFontSize(64);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({1, 0.85f, 0.3f, 1});
    text->SetRaycastTarget(false);
    auto* counter = cash->gameObject()->AddComponent<UICurrency>();
    counter->value = text;
    // The cast is unchecked: it relies on the picture being a canvas element with a RectTransform.
    counter->icon = static_cast<RectTransform*>(icon->transform());
    counter->type = CurrencyType::Cash;
    // Reward screens show it; closed, none of the counters is shown.
    cash->gameObject()->SetActive(false);
    // Still active, since only its sibling was switched off.
    return row;
}

}  // namespace scenes
