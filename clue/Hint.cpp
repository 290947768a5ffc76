/*
 * Supplies the default ending of a clue, its creation from the word data and the rule for when it
 * steps. Create clears the spot before it looks up the template, so a failed lookup leaves the
 * spot empty, and it returns a clue only after ConfigureHint has run.
 */
#include "clue/Hint.h"

#include "audio/Sounds.h"
#include "core/GameTunables.h"
#include "core/TransformExtensions.h"
#include "core/WordsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

using namespace engine;

Routine Hint::FinalReveal() {
    // A virtual call, so a kind that overrides only QuickReveal gets a matching final reveal.
    QuickReveal();
    co_await NextFrame{};
}

Routine Hint::Hide() {
    // The routine belongs to the stage: the clue may be gone when it resumes.
    Ref<Hint> self(this);
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect) {
        const float height = rect->rect().height;
        // The target is an absolute anchored position: a clue 200 units high ends at y = 220.
        Tween slide = tween::AnchorPosY(rect, 1.1f * height, 0.25f);
        co_await slide.WaitForCompletion();
    }
    if (!self) co_return;
    ui_sound::Play(&Sounds::whooshOut);
}

Hint* Hint::Create(const WordsData& words, HintMode kind, Transform* hintSpot, const Answer& answer) {
    if (hintSpot) TransformExtensions::DestroyChildren(hintSpot);
    auto entry = words.hintMap.find(kind);
    if (entry == words.hintMap.end() || !entry->second.clueTemplate) {
        Log::Error("clue", Str("Missing game mode from data!!! ", ToText(kind)));
        return nullptr;
    }
    GameObject* made = Templates::Instantiate(entry->second.clueTemplate, hintSpot, false);
    if (!made) return nullptr;  // the template registry has said why
    Hint* hint = made->GetComponent<Hint>();
    if (!hint) {
        // Without this the object just built would stay at the spot with no clue to drive it.
        GameObject::Destroy(made);
        Log::Error("clue", Str("The clue template \"", entry->second.clueTemplate.name, "\" of ", ToText(kind),
                               " holds no clue"));
        return nullptr;
    }
    hint->ConfigureHint(answer);
    return hint;
}

bool Hint::IsStepDue(int turnChanges) { return IsStepDue(turnChanges, GameTunables::Get().hint_after_turns); }

bool Hint::IsStepDue(int turnChanges, int hintAfterTurns) {
    // Also keeps the remainder below from dividing by zero. With a setting of 3, changes 3, 6 and
    // 9 step the clue.
    if (hintAfterTurns == 0) return false;
    return turnChanges % hintAfterTurns == 0;
}
