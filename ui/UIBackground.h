// UIBackground: the studio backdrop. It shows the audience and the stage
// platform by two remote switches, and lights its flashes when a stage is won
// with the level still open or the level is won, dimming them when the next
// stage starts. A lost level leaves them dark.
#pragma once
#include "core/HintMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class UIBackground : public engine::Component {
public:
    static constexpr float kFlashTime = 0.15f;

    engine::Ref<engine::GameObject> platform;  // shown when fancy_stage_enabled is 1
    engine::Ref<engine::GameObject> audience;  // shown when background_audience_enabled is 1
    engine::Ref<engine::CanvasGroup> flashes;

    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeFlashes(float to);
    engine::ListenerId modeStarted_ = 0, stageCompleted_ = 0, levelCompleted_ = 0;
    bool subscribed_ = false;
};
