// LoadingController: the start-up scene's one component. It shows the loading
// bar, loads the game scene in the background and switches over once the scene
// is far enough and a minimum time has passed, the publisher SDK is ready (or
// was waited for long enough), and the SDK's consent popup is not showing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/UISlicedProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class LoadingController : public engine::Component {
public:
    engine::Ref<UISlicedProgress> fill_image;
    std::string sceneName = "Gameplay";
    float min_loading = 2;
    float plovikkitMaxLoadTime = 5;
    engine::Ref<engine::GameObject> plovikkit_gdpr_ui;
    float progressPlovikKit = 0;
    float progressScene = 0;
    bool sceneLoaded = false;
    bool plovikkitDone = false;

    // Where the SDK's state is read (the SDK facade unless a test replaces them).
    std::function<float()> sdkProgress;
    std::function<bool()> sdkInitialized;
    // How long the SDK is waited for at least (its configuration download's
    // time-out with a margin, so a longer --config-timeout-ms really waits
    // longer), and what is told when start-up goes on without it.
    std::function<float()> sdkWaitSeconds;
    std::function<void()> sdkGivenUp;

    void Awake() override;
    void Update() override { Step(); }
    void Step();
    void OnSceneLoaded(engine::AsyncOperation& load);

    bool loading() const { return loading_; }

private:
    bool loading_ = false;
    std::shared_ptr<engine::AsyncOperation> loadOperation_;
    float sdkWait_ = 0;
    bool givenUp_ = false;
    float elapsed_ = 0;
};
