/*
 * Flies a reward as a swarm of coins into an interface rectangle and pays it out as they land. The
 * two Fly functions fill a shared FlightPlan, Schedule splits the amount and sets one delayed
 * Spawn per coin, and each coin then runs by itself: it pops in, Update moves it through
 * FlightStep, and OnReachedUI reports its share and destroys it. The plan lives as long as the
 * delayed calls hold it; the list of coins it shares lets a landing coin tell whether it is the
 * last.
 */
#include "meta/FlyingCurrency.h"

#include <algorithm>
#include <utility>

#include "audio/SoundEffect.h"
#include "core/GameRefs.h"
#include "core/MathUtils.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec3;

// What the coins of one call share while they are scheduled.
struct FlightPlan {
    engine::Template templ;
    engine::Ref<engine::RectTransform> from;  // empty for a flight from a point
    Vec3 pointFrom{0};
    engine::Ref<engine::RectTransform> to;
    float moveInZ = 0;
    FlyingCurrency::ReachCallback onReach;
    FlyingCurrency::CompleteCallback onComplete;
    // Each coin holds this list too, so it outlives the plan.
    std::shared_ptr<FlyingCurrency::Flight> spawned = std::make_shared<FlyingCurrency::Flight>();
    int rewardAmountPerCoin = 1;
    int rewardLeft = 0;
    int visualCoins = 0;
    bool fromRect = true;
};

void Spawn(const std::shared_ptr<FlightPlan>& plan, int index) {
    // The share is taken even when the coin can't appear, so the last one still carries the rest.
    int share = plan->rewardAmountPerCoin;
    plan->rewardLeft -= share;
    // Calls come in index order, since the delays grow with the index. For 250 over 100 coins each
    // takes 2; after the last one 50 is left, so it carries 52.
    if (index == plan->visualCoins - 1) share += plan->rewardLeft;

    if (!plan->to || (plan->fromRect && !plan->from)) {
        engine::Log::Warning("meta", "A flying reward's rectangle is gone; its coin is not shown");
        return;
    }
    Vec3 start = plan->fromRect ? FlyingCurrency::GetPosition(plan->from.get()) : plan->pointFrom;
    start.z += plan->moveInZ;
    Vec3 end = FlyingCurrency::GetPosition(plan->to.get());
    end.z += plan->moveInZ;

    // Coins are interface elements: they live under the UI trash bin, on the canvas.
    if (!GameRefs::uiTrashBin)
        engine::Log::Warning("meta", "No UI trash bin for flying rewards; the coin is made off the canvas");
    engine::GameObject* coin = engine::Templates::Instantiate(plan->templ, GameRefs::uiTrashBin.get());
    if (!coin) {
        engine::Log::Error("meta", engine::Str("Flying reward template \"", plan->templ.name, "\" can't be made"));
        return;
    }
    coin->transform()->SetPosition(start);
    TransformExtensions::SetLayerRecursively(coin, engine::Layers::NameToLayer("TopUI"));
    auto* c = coin->GetComponent<FlyingCurrency>();
    if (!c) {
        engine::Log::Error("meta",
                           engine::Str("Flying reward template \"", plan->templ.name, "\" has no FlyingCurrency"));
        // A coin without the component would have nothing to move or land it, so it is removed at
        // once.
        engine::GameObject::Destroy(coin);
        return;
    }
    plan->spawned->push_back(c);
    c->target = end;
    c->flight = plan->spawned;
    c->AnimateSpawnUIInRect(1.5f);
    c->rewardAmount = share;
    c->OnReachUI = plan->onReach;
    c->OnComplete = plan->onComplete;
}

// An amount of 250 with at most 100 coins gives 100 coins of 2, spawned 0.015 s apart; an amount
// of 3 gives 3 coins of 1, 0.05 s apart. A zero or negative amount makes no coin, so neither
// callback runs.
void Schedule(const std::shared_ptr<FlightPlan>& plan, int amount, int maxCoins, float delay, float timeScale) {
    plan->visualCoins = std::min(amount, maxCoins);
    plan->rewardAmountPerCoin = 1;
    plan->rewardLeft = amount;
    if (plan->visualCoins < amount && plan->visualCoins > 0) plan->rewardAmountPerCoin = amount / plan->visualCoins;
    if (plan->visualCoins <= 0) return;
    // A large flight spawns faster, so spawning never takes longer than 1.5 s.
    const float interval = plan->visualCoins <= 30 ? 0.05f : 0.05f * 30.f / static_cast<float>(plan->visualCoins);
    for (int index = 0; index < plan->visualCoins; ++index) {
        // Runs in real time, like the unscaled step in Update, so a paused or slowed game doesn't
        // hold the coins.
        engine::tween::DelayedCall(
            delay + static_cast<float>(index) * interval, [plan, index] { Spawn(plan, index); }, engine::TimeMode::Real)
            .SetTimeScale(timeScale);
    }
}

}  // namespace

void FlyingCurrency::FlyRectToRect(const engine::Template& templ, int amount, engine::RectTransform* from,
                                   engine::RectTransform* to, ReachCallback onReach, CompleteCallback onComplete,
                                   float delay, int maxCoins, float moveInZ) {
    auto plan = std::make_shared<FlightPlan>();
    plan->templ = templ;
    plan->from = from;
    plan->to = to;
    plan->moveInZ = moveInZ;
    plan->onReach = std::move(onReach);
    plan->onComplete = std::move(onComplete);
    Schedule(plan, amount, maxCoins, delay, 1);
}

void FlyingCurrency::FlyPointToRect(const engine::Template& templ, int amount, engine::Vec2 viewportFrom,
                                    engine::RectTransform* to, ReachCallback onReach, CompleteCallback onComplete,
                                    float delay, int maxCoins, float timeScale, float moveInZ) {
    engine::Camera* camera = GameRefs::uiCamera.get();
    if (!camera || !to) {
        engine::Log::Warning("meta", "A flying reward from a screen point needs the UI camera and a target");
        return;
    }
    auto plan = std::make_shared<FlightPlan>();
    plan->templ = templ;
    // Spawn reads this flag: left true, the empty from would count as a lost rectangle and no coin
    // would appear.
    plan->fromRect = false;
    // The start stands at the target's depth, so the coin flies in the interface's plane.
    const float depth = camera->WorldToViewportPoint(TransformExtensions::RectWorldCenter(*to)).z;
    plan->pointFrom = camera->ViewportToWorldPoint({viewportFrom.x, viewportFrom.y, depth});
    plan->to = to;
    plan->moveInZ = moveInZ;
    plan->onReach = std::move(onReach);
    plan->onComplete = std::move(onComplete);
    Schedule(plan, amount, maxCoins, delay, timeScale);
}

// Picks a random point inside the rectangle's bounds so that coins spread out; depth is the mean
// of the four corners. Corners from (0, 0) to (4, 2) give x between 0 and 4 and y between 0 and 2.
// The rectangle must not be null.
Vec3 FlyingCurrency::GetPosition(const engine::RectTransform* rect) {
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    Vec3 lo = corners[0], hi = corners[0], centre{0};
    for (const Vec3& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
        centre += c * 0.25f;
    }
    return {engine::Random::Range(lo.x, hi.x), engine::Random::Range(lo.y, hi.y), centre.z};
}

void FlyingCurrency::Awake() {
    // Falls back to the coin's own transform; the lines below and Update use visual unchecked.
    if (!visual) visual = transform();
    baseScale = visual->localScale();
    baseAngleX_ = visual->localEulerAngles().x;
    drift = {engine::Random::Range(-2.5f, 2.5f), engine::Random::Range(-2.5f, 2.5f)};
    spinDirection = engine::Random::Range(0, 2) == 0 ? 1.f : -1.f;
}

// Grows from nothing to baseScale times the multiplier (1.5 from Spawn), settles back to
// baseScale, and only then sets flying, so the coin spins in place for half a second before
// FlightStep moves it.
void FlyingCurrency::AnimateSpawnUIInRect(float multiplier) {
    visual->SetLocalScale(Vec3(0));
    engine::Ref<FlyingCurrency> self = this;
    engine::tween::NewSequence()
        .Append(engine::tween::Scale(visual.get(), baseScale * multiplier, 0.2f).SetEase(engine::Ease::InQuart))
        .Append(engine::tween::Scale(visual.get(), baseScale, 0.3f).SetEase(engine::Ease::OutQuart))
        .SetTimeMode(engine::TimeMode::Real)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self) return;
            // The flight stays in the coin's own plane.
            self->target.z = self->transform()->position().z;
            self->flying = true;
        });
    if (spawnSfx) spawnSfx->Play(1);
}

void FlyingCurrency::Update() {
    if (landed_) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (flying) {
        FlightStep(dt);
        if (landed_) return;
        // Counts flight time only, so the pop doesn't use it up.
        timeLeft -= dt;
    }
    // The random term runs from minus to plus the speed, so the rate varies between zero and twice
    // spinSpeedY from frame to frame.
    angleY += (spinSpeedY + engine::Random::Range(-spinSpeedY, spinSpeedY)) * dt * spinDirection;
    angleZ += (spinSpeedZ + engine::Random::Range(-spinSpeedZ, spinSpeedZ)) * dt * spinDirection;
    visual->SetLocalEulerAngles({baseAngleX_, angleY, angleZ});
}

void FlyingCurrency::FlightStep(float dt) {
    speed += flyAcceleration * dt;
    const Vec3 p = engine::math::MoveTowards(transform()->position(), target, speed * dt);
    const Vec3 moved{p.x + drift.x * dt * flyAcceleration / 10.f, p.y + drift.y * dt * flyAcceleration / 10.f, p.z};
    transform()->SetPosition(moved);
    const Vec3 d = moved - target;
    const float d2 = glm::dot(d, d);
    // The distance is squared, so 0.05 means about 0.22 units. The time limit lands a coin that
    // drift keeps from getting that close.
    if (d2 <= 0.05f || timeLeft <= 0) {
        OnReachedUI();
        return;
    }
    // At a squared distance of resizingStart t equals maxMinScale.x, at zero maxMinScale.y, and
    // halfway their mean: an x of 1 and a y of 0.5 give 0.75.
    const float t = maxMinScale.x + (d2 - resizingStart) / (0 - resizingStart) * (maxMinScale.y - maxMinScale.x);
    visual->SetLocalScale(baseScale * MathUtils::ClampUnit(t));
}

void FlyingCurrency::OnReachedUI() {
    if (landed_) return;
    // Set before the callbacks so a landing can't be reported twice.
    landed_ = true;
    if (countSfx) countSfx->Play(1);
    int onScreen = 0;
    if (flight)
        for (const auto& coin : *flight)
            if (coin) ++onScreen;
    // This coin is still in the list, so a count of one means it is alone.
    const bool last = onScreen <= 1;
    if (OnReachUI) OnReachUI(rewardAmount);
    if (last && OnComplete) OnComplete();
    if (flight) std::erase_if(*flight, [this](const engine::Ref<FlyingCurrency>& c) { return !c || c.get() == this; });

    if (engine::GameObject* t = trail.get()) {
        // The trail fades out where the coin was, on the same canvas.
        t->transform()->SetParent(transform()->parent(), true);
        engine::tween::Scale(t->transform(), 0.f, 1.f);
        engine::Ref<engine::GameObject> trailRef = t;
        engine::tween::DelayedCall(1.f, [trailRef] { engine::GameObject::Destroy(trailRef.get()); });
    }
    engine::Ref<engine::GameObject> coin = gameObject();
    engine::tween::DelayedCall(0.01f, [coin] { engine::GameObject::Destroy(coin.get()); });
}
