/*
 * Makes the crowd figures bob and applaud on game events and colours their two rows from the
 * level's background theme. OnEnable ties three events to Cheer and StopCheering: a stage's end
 * starts a cheer that stops itself, a level's end one that runs until the next mode start, and
 * OnDisable ends both. The bobbing tweens are found again by the figure's rectangle, so no handles
 * are stored.
 */
#include "match/UISpectators.h"

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/BackgroundData.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void UISpectators::Start() { ApplyColors(); }

void UISpectators::OnEnable() {
    modeStarted_ = GameEvents::onModeStarted.Add([this](HintMode) { StopCheering(false); });
    stageCompleted_ = GameEvents::onStageCompleted.Add([this](bool) { Cheer(true); });
    levelCompleted_ = GameEvents::onLevelCompleted.Add([this] { Cheer(false); });
}

void UISpectators::OnDisable() {
    GameEvents::onModeStarted.Remove(modeStarted_);
    GameEvents::onStageCompleted.Remove(stageCompleted_);
    GameEvents::onLevelCompleted.Remove(levelCompleted_);
    StopCheering(true);
}

void UISpectators::ApplyColors() {
    const GameResources* resources = GameRefs::resources.get();
    if (!resources || !resources->backgrounds) return;
    const int level = GameCore::save ? GameCore::save->level : 1;
    const int offset = GameCore::save ? GameCore::save->debug.bgOffset : 0;
    // Level 1 with no offset asks for index 0, level 3 with an offset of 2 for index 4.
    const BackgroundData::Gradient& theme = resources->backgrounds->GetBackground(level + offset - 1);
    const engine::Color front = BackgroundData::ToColor(theme.frontRow);
    const engine::Color back = BackgroundData::ToColor(theme.backRow);
    for (const auto& image : frontRow)
        if (engine::Image* i = image.get()) i->SetColor(front);
    for (const auto& image : backRow)
        if (engine::Image* i = image.get()) i->SetColor(back);
}

void UISpectators::Cheer(bool autoStop) {
    if (GameRefs::sounds && GameRefs::sounds->spectatorsApplaude) GameRefs::sounds->spectatorsApplaude->Play(1);
    for (const auto& ref : spectators) {
        engine::RectTransform* rect = ref.get();
        if (!rect) continue;
        const engine::Vec2 at = rect->anchoredPosition();
        // Each figure its own lift and pace, drawn in that order.
        const float lift = engine::Random::Range(5.5f, 7.5f);
        const float pace = engine::Random::Range(0.15f, 0.2f);
        // A figure resting at y 100 with a lift of 6 swings between 100 and 106; the -1 means
        // endless loops, so it goes on until StopCheering kills it.
        engine::tween::AnchorPos(rect, {at.x, at.y + lift}, pace)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Not cancelled by a calm-down or a new cheer; it dies with the crowd.
    if (autoStop)
        engine::tween::DelayedCall(
            kAutoStopSeconds, [this] { StopCheering(false); }, engine::TimeMode::Real)
            .SetTarget(this);
}

// Abort skips Complete and kills the tweens where they stand. Tweens are picked by rectangle
// alone, so another animation put on a figure would end here too.
void UISpectators::StopCheering(bool abort) {
    for (const auto& ref : spectators) {
        engine::RectTransform* rect = ref.get();
        if (!rect) continue;
        if (!abort) engine::tween::Complete(rect);
        engine::tween::Kill(rect);
    }
}
