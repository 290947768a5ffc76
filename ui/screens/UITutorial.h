// UITutorial: the explanation card shown the first time the player meets a
// clue kind that had to be unlocked. The letter-guessing stage fills it with
// the kind's tutorial text and waits for the player's confirmation; the card
// slides up from one card height below its place and back down when confirmed.
#pragma once
#include <functional>

#include "core/HintMode.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class UITutorial : public engine::Component {
public:
    engine::Ref<engine::Text> explain;
    std::function<void()> onConfirm;  // kept: a second confirmation runs it again
    engine::Ref<engine::RectTransform> rect;

    // Fills the card with the kind's tutorial and opens it.
    void Init(HintMode mode, std::function<void()> confirm);
    // The card's button: the player has read it.
    void OnConfirm();

    void Awake() override;
    void OnEnable() override;

private:
    engine::RectTransform* Rect();
};
