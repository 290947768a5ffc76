/*
 * Init stores the callback and the text and then activates the card, and OnEnable slides it in;
 * OnConfirm runs the callback, slides the card out and switches it off at the end. Each slide
 * first kills the tweens on the card's rectangle, so the two never pull against each other.
 */
#include "ui/screens/UITutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/screens/HintInfo.h"

namespace tween = engine::tween;

engine::RectTransform* UITutorial::Rect() {
    // Looked up on first use and kept; null when the transform is no RectTransform, and the card
    // then opens and closes without a slide.
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(transform());
    return rect.get();
}

void UITutorial::Awake() {
    if (!Rect()) engine::Log::Warning("ui", engine::Str("The tutorial card \"", name(), "\" is no interface element"));
}

void UITutorial::Init(HintMode mode, std::function<void()> confirm) {
    onConfirm = std::move(confirm);
    if (const WordsData::HintData* entry = HintInfo::Find(mode))
        if (explain) explain->SetText(entry->tutorial);
    gameObject()->SetActive(true);
}

void UITutorial::OnEnable() {
    engine::RectTransform* r = Rect();
    if (!r) return;
    tween::Kill(r);
    const float height = r->rect().height;
    r->SetAnchoredPosition({0, -height});
    tween::AnchorPosY(r, 0, 0.25f).SetEase(engine::Ease::OutBack);
    tween::Scale(r, 1.f, 0.25f).SetEase(engine::Ease::OutBack).SetDelay(0.15f);
}

void UITutorial::OnConfirm() {
    if (onConfirm) {
        // The copy keeps the running function alive if it calls Init and so replaces onConfirm.
        const std::function<void()> confirm = onConfirm;
        confirm();
    }
    engine::RectTransform* r = Rect();
    if (!r) {
        gameObject()->SetActive(false);
        return;
    }
    tween::Kill(r);
    engine::Ref<engine::GameObject> card = gameObject();
    tween::AnchorPosY(r, -r->rect().height, 0.25f).SetEase(engine::Ease::InBack).OnComplete([card] {
        if (card) card->SetActive(false);
    });
}
