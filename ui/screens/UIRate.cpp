#include "ui/screens/UIRate.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/LinkOpener.h"
#include "engine/tween/Tweens.h"

std::string UIRate::DefaultStoreUrl() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::identifier();
}

std::string UIRate::StoreUrl() { return engine::Settings::Get(kStoreUrlSetting, DefaultStoreUrl()); }

void UIRate::Awake() { AnimateHeart(); }

void UIRate::AnimateHeart() {
    if (!heart) return;
    engine::tween::BlendableScaleBy(heart.get(), engine::Vec3(0.1f), 1)
        .SetEase(engine::Ease::OutElastic, 1.2f, 0.25f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIRate::Rate() {
    // The opener takes web addresses only; whatever it refuses, the level flow goes on.
    if (!engine::LinkOpener::Open(StoreUrl()))
        engine::Log::Warning("ui", engine::Str("The store page could not be opened; check the setting ",
                                               kStoreUrlSetting));
    Hide();
}
