/*
 * Takes one suitcase from its pop-in to the reward it shows. Init arms it with its owner's
 * callbacks; a tap then either shakes it or disarms it and calls onOpen. Open is a separate call
 * that stores the reward and starts the motion, whose event comes back through OnAnimationEvent to
 * ShowReward. The flags clickable and opened keep a second tap or event from repeating a step.
 */
#include "meta/UISuitcase.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/FlyingCurrency.h"
#include "meta/RewardSound.h"
#include "meta/UIChestRewardView.h"
#include "meta/UICurrencies.h"

void UISuitcase::Init(std::function<bool()> canOpenPredicate, std::function<void()> onOpenAction) {
    canOpen = std::move(canOpenPredicate);
    onOpen = std::move(onOpenAction);
    clickable = true;
    opened = false;
    Animate();
}

void UISuitcase::Animate() {
    if (!body) return;
    // The scale drops to zero at once so that the suitcase stays unseen while its delay runs. The
    // delay grows with its place among the siblings: index 4 waits 4 * 0.05 = 0.2 seconds.
    body->SetLocalScale(engine::Vec3{0});
    engine::tween::Scale(body.get(), 1.f, 0.25f).SetDelay(kPopInStagger * transform()->GetSiblingIndex());
}

void UISuitcase::OnClick() {
    if (!clickable) return;
    if (canOpen && !canOpen()) {
        Shake();
        return;
    }
    // Cleared before the callback, so a further tap does nothing until Init arms the suitcase
    // again. A refused tap returns earlier and leaves it clickable.
    clickable = false;
    if (onOpen) onOpen();
}

void UISuitcase::Shake() {
    if (engine::Transform* part = shakePart.get()) {
        // Stopping a running shake may leave the part off centre; the reset keeps repeated taps
        // from adding up. The part must therefore rest at local zero.
        engine::tween::Kill(part);
        part->SetLocalPosition(engine::Vec3{0});
        engine::tween::NewSequence()
            .Append(engine::tween::PunchPosition(part, {10, 0, 0}, 0.075f, 10, 1))
            .Append(engine::tween::PunchPosition(part, {-10, 0, 0}, 0.075f, 10, 1))
            .SetLoops(2)
            .SetTarget(part);
    }
    meta::PlaySound(&Sounds::chestShake);
}

void UISuitcase::Open(const ChestReward& content, std::function<void(engine::GameObject*)> onShown) {
    // Both are stored before the motion starts, because without an animator ShowReward reads them
    // within this very call.
    reward = content;
    onRewardShown = std::move(onShown);
    if (animator)
        animator->SetTrigger("Open");
    else
        ShowReward();  // a suitcase without its motion still shows what it held
    meta::PlaySound(&Sounds::chestOpen);
}

bool UISuitcase::OnAnimationEvent(const std::string& method, std::optional<int> arg) {
    static const engine::AnimationMethods<UISuitcase> table{{"ShowReward", &UISuitcase::ShowReward}};
    return table.Call(*this, method, arg);
}

void UISuitcase::ShowReward() {
    if (opened) return;  // the motion shows its content once
    opened = true;
    engine::GameObject* shown = engine::Templates::Instantiate(reward.template_, rewardSpot.get());
    if (!shown) {
        engine::Log::Error("meta",
                           engine::Str("The suitcase's reward template '", reward.template_.name, "' makes nothing"));
        return;
    }
    const auto* view = shown->GetComponent<UIChestRewardView>();
    // A reward other than cash reaches onRewardShown only when its view has a picture to hand
    // over.
    if (reward.kind != RewardKind::Cash) {
        engine::Image* dress = view ? view->picture.get() : nullptr;
        if (dress) dress->SetSprite(reward.sprite);
        if (dress && onRewardShown) onRewardShown(dress->gameObject());
        engine::tween::Scale(shown->transform(), 0.f, 0.25f).SetDelay(2.5f);
        meta::PlaySound(&Sounds::chestBestPrize);
        return;
    }
    if (engine::Text* text = view ? view->amount.get() : nullptr) text->SetText(engine::Str("+", reward.amount));
    engine::tween::Scale(shown->transform(), 0.f, 0.25f).SetDelay(2.f);
    UICurrency* cash = GameRefs::currencies ? GameRefs::currencies->GetCurrency(CurrencyType::Cash) : nullptr;
    GameResources* resources = GameRefs::resources.get();
    if (!cash || !resources) return;  // the saved game has the cash already; only the display waits
    // The coins land later, when the counter may be gone, so the callback keeps a Ref and checks
    // it at each landing.
    engine::Ref<UICurrency> counter = cash;
    FlyingCurrency::FlyRectToRect(
        resources->cashTemplate, reward.amount, flyOutPoint.get(), cash->Icon(),
        [counter](int n) {
            if (UICurrency* c = counter.get()) c->Add(n);
        },
        {}, 0.3f, reward.amount / 4, 0);
}
