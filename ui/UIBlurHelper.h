// UIBlurHelper: blurs what lies behind a panel. When the panel opens the
// blur source is switched on and the strength eases up from 0 on real time
// (so it also eases while the game is paused); when it closes the source is
// switched off. A second blurred panel opening during the ease restarts it.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/BlurImage.h"

class UIBlurHelper : public engine::Component {
public:
    float blurAmount = 15;
    float blurTime = 0.25f;
    engine::Ref<BlurImage> blurImage;
    std::shared_ptr<BlurConfig> blurConfig;

    void SetBlurStrength(float strength);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
