/*
 * Shows the match score as a bulb row and a widening mask per side, and sends earned keys into the
 * key row. Init reads the save, sizes one bulb unit, rebuilds both rows and places the masks; it
 * must run before UpdateScore, which needs that unit and those bulbs. Lighting a key bulb raises
 * GameEvents::onKeyReceived, which comes back here through the listener held while the component
 * is enabled and starts a FlyingCurrency flight. The returned tweens let the caller wait for each
 * step.
 */
#include "match/UIProgress.h"

#include <algorithm>

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/core/Saturating.h"
#include "core/GameTunables.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "match/UIStageBulb.h"
#include "meta/FlyingCurrency.h"
#include "ui/UIMoveAnim.h"

namespace {

// The canvas units of the display's layout: the mask starts 20 units into
// the row, so its edge stands on the centre of the last won bulb, and a full
// row is 650 wide.
constexpr float kMaskInset = 85;
constexpr float kMaskHeight = 100;
constexpr float kMaskFull = 650;

// Takes a pointer to the registry's member, so the registry is looked up at play time; a missing
// registry or effect just stays silent.
void PlaySound(std::shared_ptr<SoundEffect> Sounds::*slot) {
    if (GameRefs::sounds)
        if (const auto& effect = GameRefs::sounds->*slot) effect->Play(1);
}

UIStageBulb* MakeBulb(const engine::Template& templ, engine::RectTransform* holder) {
    engine::GameObject* go = engine::Templates::Instantiate(templ, holder);
    UIStageBulb* bulb = go ? go->GetComponent<UIStageBulb>() : nullptr;
    if (!bulb) engine::Log::Error("match", engine::Str("Stage bulb template \"", templ.name, "\" gives no bulb"));
    return bulb;
}

}  // namespace

void UIProgress::OnEnable() {
    if (keys) keys->gameObject()->SetActive(false);
    keyListener_ = GameEvents::onKeyReceived.Add([this](engine::RectTransform* from) { OnReceiveKey(from); });
}

void UIProgress::OnDisable() {
    GameEvents::onKeyReceived.Remove(keyListener_);
    keyListener_ = 0;
}

void UIProgress::Init() {
    if (!GameCore::save) {
        engine::Log::Error("match", "The progress display needs the loaded game");
        return;
    }
    SaveData& save = *GameCore::save;
    int required = GameTunables::Get().win_requirement;
    if (required < 1) {
        engine::Log::Warning("match", engine::Str("Remote win_requirement ", required,
                                                  " is no stage count; the rows get one bulb"));
        // At least one bulb keeps the division for bulbWidth below from dividing by zero.
        required = 1;
    }
    keysAtInit_ = save.keys;
    if (levelText) levelText->SetText(engine::Str("LEVEL ", save.level));
    if (playerStageBulbHolder) bulbWidth = playerStageBulbHolder->rect().width / static_cast<float>(required);
    if (opponentName) opponentName->SetText(save.OpponentName());
    if (suitcaseIcon)
        suitcaseIcon->SetActive(save.cooldowns.slot_machine_cooldown == 1 && !save.progress.AllMasksUnlocked());

    TransformExtensions::DestroyChildren(playerStageBulbHolder.get());
    TransformExtensions::DestroyChildren(opponentStageBulbHolder.get());
    playerBulbs.clear();
    opponentBulbs.clear();
    BuildBulbs();

    // Zero duration puts the masks at the saved scores. No key flies here: BuildBulbs gives keys
    // only to bulbs at or past the player's score, and this lights those before it.
    UpdateScore(save.scores.player_score, true, 0);
    UpdateScore(save.scores.opponent_score, false, 0);
}

void UIProgress::BuildBulbs() {
    if (!playerStageBulbHolder || !opponentStageBulbHolder) {
        engine::Log::Error("match", "The progress display has no bulb rows");
        return;
    }
    const SaveData& save = *GameCore::save;
    const int required = std::max(GameTunables::Get().win_requirement, 1);
    const int s = save.scores.player_score;
    // Walks the saved key countdown ahead over the stage wins still to come,
    // as the stage's end counts it, so the bulbs that will earn a key carry one.
    int n = save.cooldowns.keys_cooldown;
    int k = 0;
    // With the chest room enabled, five bulbs, a score of 1, no keys held, a countdown of 2 and a
    // next entry of 3: bulb 0 is already won and stays plain, bulb 1 brings n to 1, bulb 2 brings
    // it to 0 and carries the key, then n restarts at 3 and bulbs 3 and 4 (n at 2 and 1) are
    // plain.
    for (int i = 0; i < required; ++i) {
        bool keyBulb = false;
        if (i >= s && GameCore::IsChestRoomEnabled()) {
            --n;
            if (n > 0) {
                keyBulb = false;
            } else if (i == s && save.keys > 2) {
                // n is not reset here, so it is still at or below zero at the next bulb, which
                // then carries the key.
                keyBulb = false;  // a full key row takes no key from the next win
            } else {
                keyBulb = true;
                // An unreadable remote list is answered with the built-in one (logged).
                n = GameTunables::EntryAt(GameTunables::Get().chestroom_keys_cooldown,
                                          engine::SaturatingAdd(save.cooldowns.keys_index, k));
                // k counts the keys given out in this walk, so each one reads the next index; the
                // saved index itself is untouched.
                ++k;
            }
        }
        if (UIStageBulb* bulb =
                MakeBulb(keyBulb ? stageBulbKeyTemplate : stageBulbTemplate, playerStageBulbHolder.get()))
            playerBulbs.emplace_back(bulb);
        if (UIStageBulb* bulb = MakeBulb(stageBulbTemplate, opponentStageBulbHolder.get()))
            opponentBulbs.emplace_back(bulb);
    }
}

// A 650-wide row of five bulbs has a unit of 130, so a score of 3 gives a mask of 390 - 85 = 305.
// The bulbs change on completion, so the mask arrives before they light.
engine::Sequence UIProgress::UpdateScore(int score, bool isPlayer, float duration) {
    engine::RectTransform* mask = (isPlayer ? playerMask : opponentMask).get();
    engine::Sequence sequence = engine::tween::NewSequence().SetLink(gameObject());
    if (mask)
        sequence.Append(
            engine::tween::SizeDelta(mask, {bulbWidth * static_cast<float>(score) - kMaskInset, kMaskHeight}, duration)
                .SetEase(engine::Ease::Linear));
    engine::Ref<UIProgress> self = this;
    sequence.OnComplete([self, score, isPlayer] {
        if (!self) return;
        // Copied: lighting a key bulb raises an event whose handlers may touch the display.
        const std::vector<engine::Ref<UIStageBulb>> bulbs = isPlayer ? self->playerBulbs : self->opponentBulbs;
        // Bulb i stands for win i + 1, so a score of 2 lights bulbs 0 and 1. Bulbs already lit get
        // the call again, and their own flag keeps them from popping twice.
        for (std::size_t i = 0; i < bulbs.size(); ++i)
            if (bulbs[i]) bulbs[i]->SetActive(static_cast<int>(i) < score);
        for (std::size_t i = 0; i < bulbs.size(); ++i) PlaySound(&Sounds::smallBulbClick);
    });
    return sequence;
}

// The steps run in order: the mask opens over one second, LightCrown turns the crown on, then the
// crown pops up from zero scale. The crown must be active before its pop, or the pop would go
// unseen.
engine::Sequence UIProgress::TweenToCrown(bool isPlayer) {
    engine::RectTransform* mask = (isPlayer ? playerMask : opponentMask).get();
    engine::Ref<UIProgress> self = this;
    engine::Sequence sequence = engine::tween::NewSequence().SetEase(engine::Ease::Linear).SetLink(gameObject());
    if (mask) sequence.Append(engine::tween::SizeDelta(mask, {kMaskFull, kMaskHeight}, 1.f));
    sequence.AppendCallback([self] {
        if (self) self->LightCrown();
    });
    if (activeCrown)
        sequence.Append(engine::tween::Scale(activeCrown->transform(), 1.f, 0.35f)
                            .From(engine::Vec3(0), true)
                            .SetEase(engine::Ease::OutBack));
    return sequence;
}

void UIProgress::LightCrown() {
    if (activeCrown) activeCrown->SetActive(true);
    PlaySound(&Sounds::crownActivate);
}

// The end position comes from the move-in component, so the display leaves to where it came from.
// Without one the returned tween is empty and the display is already hidden.
engine::Tween UIProgress::Hide() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    const UIMoveAnim* move = gameObject()->GetComponent<UIMoveAnim>();
    if (!rect || !move) {
        engine::Log::Warning("match", "The progress display has no move-in to slide out by; it hides at once");
        gameObject()->SetActive(false);
        return {};
    }
    engine::Ref<engine::GameObject> self = gameObject();
    return engine::tween::AnchorPosY(rect, move->moveFrom.y, 0.35f).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void UIProgress::OnReceiveKey(engine::RectTransform* from) {
    if (!from || !keys || !GameCore::save) {
        engine::Log::Warning("match", "A key can't fly: its bulb, the key row or the saved game is missing");
        return;
    }
    // The slot the key lands in: the keys held when the stage began, since the
    // key it flies for was saved with the stage's score.
    const int c = keysAtInit_;
    // The row itself is the fallback target when no slot matches, for example with three slots and
    // three keys held; landing is then empty and no icon lights.
    engine::RectTransform* target = keys.get();
    engine::Ref<engine::GameObject> landing;
    for (std::size_t i = 0; i < keySlots.size(); ++i) {
        // With one key held, icon 0 is on, later icons are off and slot 1 becomes the target; its
        // icon stays off until the key lands.
        if (engine::GameObject* icon = keySlots[i].icon.get()) icon->SetActive(static_cast<int>(i) < c);
        if (static_cast<int>(i) == c && keySlots[i].slot) {
            target = keySlots[i].slot.get();
            landing = keySlots[i].icon;
        }
    }

    const GameResources* resources = GameRefs::resources.get();
    if (!resources) {
        engine::Log::Warning("match", "A key can't fly without the resources registry");
        return;
    }
    engine::Ref<UIProgress> self = this;
    engine::Ref<engine::RectTransform> slot = target;
    FlyingCurrency::FlyRectToRect(
        resources->keyTemplate, 1, from, target,
        [self, slot, landing](int) {
            if (!self || !slot) return;
            if (landing) landing->SetActive(true);
            if (auto* group = self->keys ? self->keys->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr)
                engine::tween::Fade(group, 0, 0.25f).SetEase(engine::Ease::InBack).SetDelay(1.f);
            if (self->effectOnKeys) engine::Templates::Instantiate(self->effectOnKeys, slot.get());
        },
        {}, 0, 100, -0.1f);
    keys->gameObject()->SetActive(true);
}
