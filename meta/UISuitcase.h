// UISuitcase: one closed suitcase of the chest room's grid. It pops in when
// the room opens, shakes when tapped while no key is left, opens with its
// "Open" motion when a key is spent, and at the moment the lid reveals the
// content (the motion's "ShowReward" event) shows what it held: an amount
// whose coins fly to the cash counter, or an outfit picture handed back to the
// room for its flight. The suitcase decides nothing: the room computes and
// credits the reward before the suitcase opens.
// The reward templates carry a UIChestRewardView naming the picture or the label.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationEventReceiver.h"
#include "meta/ChestReward.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class UISuitcase : public engine::Component, public engine::AnimationEventReceiver {
public:
    // Set on the template.
    engine::Ref<engine::Transform> body;       // pops in
    engine::Ref<engine::Transform> shakePart;  // shakes when tapped without a key
    engine::Ref<engine::RectTransform> rewardSpot;
    engine::Ref<engine::RectTransform> flyOutPoint;

    bool clickable = false;
    std::function<void()> onOpen;
    std::function<void(engine::GameObject*)> onRewardShown;
    std::function<bool()> canOpen;
    engine::Ref<engine::Animator> animator;
    ChestReward reward;
    bool opened = false;

    void Init(std::function<bool()> canOpenPredicate, std::function<void()> onOpenAction);
    void Animate();
    void OnClick();
    void Shake();
    void Open(const ChestReward& content, std::function<void(engine::GameObject*)> onShown);
    void ShowReward();

    bool OnAnimationEvent(const std::string& method, std::optional<int> arg) override;

    static constexpr float kPopInStagger = 0.05f;
};
