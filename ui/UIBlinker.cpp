/*
 * Hangs the whole effect on one endless tween: its step callback plays the beep and its kill
 * callback restores the colour, so stopping a blink is just killing the tween.
 */
#include "ui/UIBlinker.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/UISound.h"
#include "engine/ui/UITweens.h"

engine::Image* UIBlinker::Img() {
    if (!image_) {
        image_ = GetComponent<engine::Image>();
        // Saved only when the image is first found, before a blink can tint it, so a blink colour
        // is not recorded as the image's own.
        if (engine::Image* img = image_.get()) savedColor = img->color();
    }
    return image_.get();
}

void UIBlinker::Blink() {
    engine::Image* img = Img();
    if (!img) {
        engine::Log::Warning("ui", engine::Str("UIBlinker on \"", name(), "\" needs an image on its object"));
        return;
    }
    engine::tween::Kill(img);
    // At the default time of 0.5 a full there-and-back cycle takes one second and beeps twice.
    engine::tween::ToColor(img, to, time)
        .From(initial, true)
        .SetEase(easing)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnKill([this] { RestoreColor(); })
        .OnStepComplete([] { ui_sound::Play(&Sounds::timerBeep); })
        .SetLink(this);
}

void UIBlinker::Stop() {
    if (engine::Image* img = Img()) engine::tween::Kill(img);
}

bool UIBlinker::IsActive() {
    engine::Image* img = Img();
    return img && engine::tween::IsTweening(img);
}

void UIBlinker::RestoreColor() {
    if (engine::Image* img = image_.get()) img->SetColor(savedColor);
}
