/*
 * Runs an endless scale tween around initialScale, with playing guarding against a second start.
 */
#include "ui/YoYoButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void YoYoButton::Awake() {
    if (ease == engine::Ease::Unset) ease = engine::tween::DefaultEase();
    initialScale = transform()->localScale();
}

void YoYoButton::OnEnable() {
    // Read again at each enable; OnDisable has put the rest scale back by then, so a half-grown
    // size is not taken for it.
    initialScale = transform()->localScale();
    if (playOnEnable) Play();
}

void YoYoButton::OnDisable() { Stop(); }

void YoYoButton::Play() {
    if (playing || !gameObject()->activeInHierarchy()) return;
    // Clears other tweens of the transform so the pulse starts from rest. It also resets playing,
    // which therefore has to be set afterwards.
    Stop();
    playing = true;
    engine::tween::Scale(transform(), engine::Vec3(amount), time)
        .SetRelative(relative)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(delay)
        .SetEase(ease)
        .SetTimeMode(timeIndependant ? engine::TimeMode::Real : engine::TimeMode::Game);
}

void YoYoButton::Stop() {
    playing = false;
    engine::tween::Kill(transform(), true);
    transform()->SetLocalScale(initialScale);
}

void YoYoButton::SetInitialScaleAndPlay(const engine::Vec3& scale) {
    initialScale = scale;
    Play();
}
