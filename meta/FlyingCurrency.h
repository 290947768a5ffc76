// FlyingCurrency: the reward animation. For one grant a number of coin (or
// key) objects pop up one after another at random points of a source
// rectangle, spin, and fly with growing speed to random points of a target
// rectangle, usually a counter's icon. Each coin carries a share of the
// amount and reports it on landing, so a counter steps up coin by coin; the
// shares always add up to the amount. Everything runs on unscaled time, so a
// flight goes on while the game is paused.
//
//   UICurrency* cash = GameRefs::currencies->GetCurrency(CurrencyType::Cash);
//   engine::Ref<UICurrency> counter = cash;
//   FlyingCurrency::FlyRectToRect(resources->cashTemplate, 40, button, cash->Icon(),
//                                 [counter](int n) { if (counter) counter->Add(n); }, {}, 0.3f, 40 / 4, 0);
//
// The coin template carries this component; coins are interface elements,
// made under the UI trash bin and drawn on the "TopUI" layer, above the rest
// of the interface. Nothing is pooled: each coin destroys itself on landing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {
class RectTransform;
}
class SoundEffect;

class FlyingCurrency : public engine::Component {
public:
    using ReachCallback = std::function<void(int)>;
    using CompleteCallback = std::function<void()>;
    using Flight = std::vector<engine::Ref<FlyingCurrency>>;

    // Set on the template.
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::Transform> visual;  // the part that pops and spins; the object itself when unset
    std::shared_ptr<SoundEffect> spawnSfx;
    std::shared_ptr<SoundEffect> countSfx;
    float flyAcceleration = 10;  // world units per second squared; also scales the drift
    float resizingStart = 0.3f;  // squared distance to the target below which the coin shrinks
    engine::Vec2 maxMinScale{1, 0};

    // Run-time state of one coin.
    bool flying = false;
    std::int32_t rewardAmount = 1;
    ReachCallback OnReachUI;
    CompleteCallback OnComplete;
    float speed = 0;
    engine::Vec3 target{0};
    engine::Vec3 baseScale{1};
    std::shared_ptr<Flight> flight;  // the coins of this coin's flight still on screen
    float spinDirection = 1;
    float spinSpeedY = 270;  // degrees per second
    float spinSpeedZ = 30;
    float angleY = 0, angleZ = 0;
    engine::Vec2 drift{0};
    float timeLeft = 5;  // seconds of flight after which the coin lands where it is

    // Flies min(amount, maxCoins) coins from `from` to `to`, the first after
    // `delay` seconds, then one every 0.05 s (faster beyond 30 coins).
    // `onReach` gets each coin's share as it lands; `onComplete` runs when
    // the last coin lands. No coin (and no callback) when that count is 0 or less.
    static void FlyRectToRect(const engine::Template& templ, int amount, engine::RectTransform* from,
                              engine::RectTransform* to, ReachCallback onReach, CompleteCallback onComplete,
                              float delay, int maxCoins, float moveInZ);
    // The same from one point in the UI camera's viewport (0 to 1 across the
    // screen); `timeScale` speeds up the spawn schedule.
    static void FlyPointToRect(const engine::Template& templ, int amount, engine::Vec2 viewportFrom,
                               engine::RectTransform* to, ReachCallback onReach, CompleteCallback onComplete,
                               float delay, int maxCoins, float timeScale, float moveInZ);
    // A random world point inside the rectangle, at the depth of its centre.
    static engine::Vec3 GetPosition(const engine::RectTransform* rect);

    // The pop-in; the coin starts flying when it ends.
    void AnimateSpawnUIInRect(float multiplier);
    // The landing: callbacks, then the coin goes.
    void OnReachedUI();
    bool landed() const { return landed_; }

    void Awake() override;
    void Update() override;

private:
    void FlightStep(float dt);
    float baseAngleX_ = 0;
    bool landed_ = false;
};
