/*
 * Drives one blur source through the shared holder and one strength value in the blur config.
 * Awake has to find the config before OnEnable eases the strength; without a config the source is
 * still switched, but the strength calls change nothing.
 */
#include "ui/UIBlurHelper.h"

#include "core/GameRefs.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "ui/TranslucentSource.h"

namespace {
void SwitchSource(bool on) {
    if (TranslucentSource* holder = GameRefs::translucentSource.get())
        if (BlurSource* source = holder->Src()) source->SetEnabled(on);
}
}  // namespace

void UIBlurHelper::Awake() {
    blurImage = GetComponent<BlurImage>();
    if (BlurImage* image = blurImage.get(); image && image->source) blurConfig = image->source->config;
    if (!blurConfig) engine::Log::Warning("ui", engine::Str("UIBlurHelper on \"", name(), "\" has no blur source"));
}

void UIBlurHelper::OnEnable() {
    SwitchSource(true);
    // Closing leaves the last strength in the config, so it is zeroed here before the ease begins.
    SetBlurStrength(0);
    // Aimed at the shared holder, so the next blurred panel cuts this ease short.
    TranslucentSource* holder = GameRefs::translucentSource.get();
    if (holder) engine::tween::Kill(holder);
    // The setter captures this component, so SetLink ties the ease to its lifetime.
    engine::Tween ease = engine::tween::Float(0, blurAmount, blurTime, [this](float v) { SetBlurStrength(v); })
                             .SetTimeMode(engine::TimeMode::Real)
                             .SetLink(this);
    if (holder) ease.SetTarget(holder);
}

void UIBlurHelper::OnDisable() { SwitchSource(false); }

void UIBlurHelper::SetBlurStrength(float strength) {
    if (blurConfig) blurConfig->strength = strength;
}
