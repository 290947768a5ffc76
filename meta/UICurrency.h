// UICurrency: one amount display of the counters row. It shows the saved
// amount of its currency at once whenever it is shown, counts smoothly to a
// new saved amount (UpdateCurrency), and steps up coin by coin while flying
// currency lands on its icon (Add is the flight's per-coin callback).
// The counter never writes the saved game.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "meta/CurrencyType.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class UICurrency : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Text> value;
    // The landing area of flying currency; its image is tinted while the label is hidden.
    engine::Ref<engine::RectTransform> icon;
    // Optional: where the counter stands for callers.
    engine::Ref<engine::RectTransform> reference;
    CurrencyType type = CurrencyType::Cash;

    // The amount the counter stands for: the saved amount at the last read, plus what Add brought.
    std::int32_t shownValue = 0;
    engine::Tween countTween;

    void Activate(bool on);
    engine::RectTransform* Icon() const { return icon.get(); }
    // The world position of `reference` when set, else of the label.
    engine::Vec3 GetReferencePos() const;
    // Re-reads the saved amount and counts to it over `duration` seconds of
    // game time after `delay`; a duration of 0 or less shows it at once.
    void UpdateCurrency(float duration, float delay);
    void UpdateValueTo(int amount);
    void Add(int amount);

    void OnEnable() override;

private:
    // The saved amount of this counter's kind, also stored as shownValue.
    int ReadSaved();
};
