// UITutorialControl: shows a clue kind's overlay card on request and hides it
// again, fading it out when it carries a canvas group. One card exists, the
// breaker clue's, shown until the player first drags the breaker cube. Every
// stage end hides the card too. Reached through GameRefs::tutorialControl.
#pragma once
#include "core/HintMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UITutorialControl : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.35f;

    engine::Ref<engine::GameObject> breakerTutorial;
    engine::Ref<engine::GameObject> shownTutorial;

    void ShowTutorial(HintMode mode);
    void HideTutorial();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId stageEnded_ = 0;
};
