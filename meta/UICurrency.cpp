/*
 * Keeps two numbers apart: shownValue jumps to the saved amount as soon as it is read, while the
 * label may still be counting towards it. Both the count and Add draw through UpdateValueTo.
 */
#include "meta/UICurrency.h"

#include <cmath>

#include "core/GameCore.h"
#include "core/MathUtils.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UICurrency::Activate(bool on) { gameObject()->SetActive(on); }

engine::Vec3 UICurrency::GetReferencePos() const {
    if (reference) return reference->position();
    if (value) return value->transform()->position();
    return transform()->position();
}

// Only cash has a saved source here; another kind, or a missing save, reads as 0.
int UICurrency::ReadSaved() {
    shownValue = 0;
    if (type == CurrencyType::Cash && GameCore::save) shownValue = GameCore::save->cash;
    return shownValue;
}

void UICurrency::UpdateCurrency(float duration, float delay) {
    if (duration <= 0) {
        UpdateValueTo(ReadSaved());
        return;
    }
    countTween.Kill();
    // A count that interrupts another starts from the number on screen.
    const int start = value ? MathUtils::ParseInt(value->text()).value_or(0) : 0;
    // The end is the saved amount, so the save must be changed before the call. With 120 on screen
    // and 200 saved it counts 120 to 200, each step rounded down to a whole number.
    const int end = ReadSaved();
    countTween = engine::tween::Float(static_cast<float>(start), static_cast<float>(end), duration,
                                      [this](float v) { UpdateValueTo(static_cast<int>(std::floor(v))); })
                     .SetDelay(delay)
                     .SetTarget(this)
                     .SetLink(this);
}

void UICurrency::UpdateValueTo(int amount) {
    if (value && value->gameObject()->activeSelf()) {
        value->SetText(engine::Str(amount));
        return;
    }
    // Icon only: a black icon says there is none of it.
    if (icon)
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
            image->SetColor(amount < 1 ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}

// Adds to shownValue, not to the label's text.
void UICurrency::Add(int amount) {
    shownValue += amount;
    UpdateValueTo(shownValue);
}

void UICurrency::OnEnable() { UpdateCurrency(0, 0.2f); }
