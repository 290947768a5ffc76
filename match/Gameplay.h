// Gameplay: the level driver, one per load of the game scene. At creation it
// readies time, the level's trash bin, the frame rate and the saved game; at
// start it covers the screen and runs the start-up (the gender choice on a
// first run, the game canvas, the in-level display). Then it answers the
// match events: it reports each stage to analytics, moves the saved level on
// or back, counts down the next clue kind's unlock, and sends each stage's
// outcome to the next stage (with an advert between stages), to the rate
// prompt and the level-completed panel, or to the level-failed panel. The
// stages themselves are the letter-guessing stage's.
#pragma once
#include <cstdint>

#include "core/HintMode.h"
#include "core/StageOutcome.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}
class UIGameplay;

class Gameplay : public engine::Component {
public:
    enum class StartupStep : std::int32_t { Preload = 0, Loading = 1, Setup = 2, Ready = 3 };
    static constexpr const char* kInterstitialPlacement = "ad_interstitial_next_stage";

    engine::Ref<UIGameplay> uiGameplay;
    engine::Ref<engine::Transform> trashBin;  // the level's trash bin, under the driver's object
    bool startupDone = false;
    std::int32_t startupStep = 0;  // a StartupStep, then 4 once the start-up has run

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    engine::Routine StartupSequence();
    engine::Routine WaitForCharacterSelection();
    engine::Routine WaitOneFrame();
    void EnterGame();

    void OnModeStarted(HintMode kind);
    void OnStageCompleted(bool playerWon);
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnStageOutcome(StageOutcome outcome);
    void ShowLevelCompleted();
    void ShowRateThenCompleted();

private:
    void Advance() { ++startupStep; }
    engine::ListenerId modeStarted_ = 0, stageCompleted_ = 0, levelCompleted_ = 0, levelFailed_ = 0, outcome_ = 0;
    bool subscribed_ = false;
};
