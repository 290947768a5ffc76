/*
 * Starts the scene load with activation held back, then polls it each frame beside the SDK until
 * both may proceed. Awake must come first, since it creates the load and raises loading_; Step
 * lowers that flag when it releases the scene and does nothing afterwards.
 */
#include "core/LoadingController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "sdk/PlovikKit.h"

void LoadingController::Awake() {
    if (!sdkProgress) sdkProgress = [] { return PlovikKit::initializedProgress(); };
    if (!sdkInitialized) sdkInitialized = [] { return PlovikKit::isInitialized(); };
    if (!sdkWaitSeconds) sdkWaitSeconds = [] { return PlovikKit::startupWaitSeconds(); };
    if (!sdkGivenUp) sdkGivenUp = [] { PlovikKit::goOnWithoutWaiting(); };
    elapsed_ = 0;
    engine::FrameRate::SetTarget(60);
    loadOperation_ = engine::SceneManager::LoadSceneAsync(sceneName);
    loadOperation_->allowSceneActivation = false;
    // The load completes as this scene is replaced: by then this component may be gone.
    engine::Ref<LoadingController> self(this);
    loadOperation_->completed.Add([self](engine::AsyncOperation& load) {
        if (self) self->OnSceneLoaded(load);
    });
    loading_ = true;
}

void LoadingController::OnSceneLoaded(engine::AsyncOperation&) { sceneLoaded = true; }

void LoadingController::Step() {
    if (!loadOperation_ || !loading_) return;
    progressPlovikKit = sdkProgress();
    plovikkitDone = sdkInitialized();
    progressScene = loadOperation_->progress();
    // Elapsed seconds count in full, so the bar is full well before the switch.
    if (fill_image)
        fill_image->SetFill(std::clamp(progressScene * 0.33f + progressPlovikKit * 0.34f + elapsed_ * 0.33f, 0.f, 1.f));
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    // With activation held back, the completion event is not waited for: progress past 0.89 plus
    // the minimum time count as loaded.
    if (progressScene > 0.89f && !sceneLoaded && elapsed_ >= min_loading) sceneLoaded = true;
    // plovikkitDone is read anew each frame, so after giving up this branch may be entered again;
    // sdkWait_ then lets it pass, and givenUp_ keeps the notice to one.
    if (!plovikkitDone) {
        sdkWait_ += dt;
        if (sdkWait_ > std::max(plovikkitMaxLoadTime, sdkWaitSeconds())) {
            plovikkitDone = true;
            if (!givenUp_) sdkGivenUp();
            givenUp_ = true;
        } else {
            return;
        }
    }
    // The popup has no time limit: it is checked again each frame until it closes.
    if (sceneLoaded && !(plovikkit_gdpr_ui && plovikkit_gdpr_ui->activeInHierarchy())) {
        loadOperation_->allowSceneActivation = true;
        loading_ = false;
    }
}
