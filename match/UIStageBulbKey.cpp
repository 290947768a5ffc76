/*
 * Picks a small or large key look, and on lighting hides that look and hands the key over through
 * GameEvents::onKeyReceived. PickLook must come before lighting, since the look it chooses serves
 * as the cover.
 */
#include "match/UIStageBulbKey.h"

#include "core/GameEvents.h"
#include "core/GameTunables.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

bool UIStageBulbKey::UseSmallKey() { return GameTunables::Get().win_requirement > 6; }

void UIStageBulbKey::Awake() { PickLook(); }

void UIStageBulbKey::PickLook() {
    // Awake and SetActive both call this, in either order; the first pick stands.
    if (shownKey) return;
    if (small) small->gameObject()->SetActive(false);
    if (large) large->gameObject()->SetActive(false);
    shownKey = UseSmallKey() ? small : large;
    if (shownKey) shownKey->gameObject()->SetActive(true);
}

void UIStageBulbKey::SetActive(bool on) {
    PickLook();
    if (!lit && on) ActivateInactive(shownKey ? shownKey->gameObject() : nullptr);
    lit = on;
}

void UIStageBulbKey::ActivateInactive(engine::GameObject* cover) {
    if (UseSmallKey()) {
        if (cover) {
            engine::Ref<engine::GameObject> shrinking = cover;
            engine::tween::NewSequence()
                .Append(engine::tween::Scale(cover->transform(), 0.7f, 0.1f))
                .AppendCallback([shrinking] {
                    if (shrinking) shrinking->SetActive(false);
                });
        }
    } else {
        UIStageBulb::ActivateInactive(cover);
    }
    // Raised while the key is still active; listeners get a null rectangle when none is set.
    GameEvents::onKeyReceived.Invoke(key.get());
    if (key) key->gameObject()->SetActive(false);
}
