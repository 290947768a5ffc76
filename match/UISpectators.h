// UISpectators: the studio crowd, flat figures in two rows behind the stage.
// The rows take the colours of the level's background theme; the crowd
// applauds and bobs for five seconds after a stage that leaves the level going
// on, keeps cheering after a won level until the next stage starts, and calms
// down at every new stage.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class UISpectators : public engine::Component {
public:
    static constexpr float kAutoStopSeconds = 5.f;

    std::vector<engine::Ref<engine::RectTransform>> spectators;  // the figures that bob
    std::vector<engine::Ref<engine::Image>> frontRow;
    std::vector<engine::Ref<engine::Image>> backRow;

    // The debug menu recolours the crowd after changing the background offset.
    void DebugAudienceColors() { ApplyColors(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyColors();
    void Cheer(bool autoStop);
    void StopCheering(bool abort);

    engine::ListenerId modeStarted_ = 0;
    engine::ListenerId stageCompleted_ = 0;
    engine::ListenerId levelCompleted_ = 0;
};
