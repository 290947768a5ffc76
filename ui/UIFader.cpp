/*
 * Update acts on three shared values: start, fadingIn and alpha. Begin lets alpha climb until the
 * level restarts; start stays set meanwhile, so the scene-change listener knows a fade is running
 * and sets fadingIn, and the next Update clears the overlay and stops.
 */
#include "ui/UIFader.h"

#include <algorithm>

#include "core/GameCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "ui/SingleInstance.h"

engine::Ref<UIFader> UIFader::Instance;

void UIFader::Awake() {
    if (!KeepFirstInstance(Instance, this)) return;
}

void UIFader::OnEnable() {
    sceneListener_ = engine::SceneManager::activeSceneChanged().Add([this](engine::Scene&, engine::Scene&) {
        if (start) fadingIn = true;
    });
}

void UIFader::OnDisable() {
    engine::SceneManager::activeSceneChanged().Remove(sceneListener_);
    sceneListener_ = 0;
}

void UIFader::Begin() {
    alpha = 0;
    fadingIn = false;
    start = true;
}

void UIFader::FadeIn() {
    alpha = 1;
    fadingIn = true;
    start = true;
}

void UIFader::SetImageColor(const engine::Color& color) {
    if (engine::Image* image = img.get()) image->SetColor(color);
}

void UIFader::Update() {
    if (!start) return;
    if (fadingIn) {
        alpha = 0;
    } else {
        // Aiming past 1 makes the overlay reach opaque in a finite time.
        const float k = std::clamp(fadeDamp * engine::Time::unscaledDeltaTime(), 0.f, 1.f);
        // With fadeDamp 1 and frames of 0.1 s, alpha goes from 0 to 0.11 and then 0.209. Limiting
        // k to 1 keeps a long frame from passing 1.1.
        alpha += (1.1f - alpha) * k;
    }
    engine::Color c = fadeColor;
    c.a = std::clamp(alpha, 0.f, 1.f);
    SetImageColor(c);
    if (alpha >= 1 && !fadingIn)
        GameCore::RestartLevel();
    else if (alpha <= 0 && fadingIn)
        start = false;
}
