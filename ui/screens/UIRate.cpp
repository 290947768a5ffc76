/*
 * Opens the store page and closes the prompt. Rate takes its address from StoreUrl, which falls
 * back on DefaultStoreUrl, built from the application's identifier, when the setting is no web
 * address. The prompt is hidden whether or not the page opened.
 */
#include "ui/screens/UIRate.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/LinkOpener.h"
#include "engine/tween/Tweens.h"

std::string UIRate::DefaultStoreUrl() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::identifier();
}

std::string UIRate::StoreUrl() {
    const std::string url = engine::Settings::Get(kStoreUrlSetting, DefaultStoreUrl());
    if (engine::LinkOpener::IsWebAddress(url)) return url;
    // Only a web page is ever opened for the player.
    engine::Log::Warning("ui", engine::Str("The setting ", kStoreUrlSetting,
                                           " is no http or https address; the game's own store page opens instead"));
    return DefaultStoreUrl();
}

void UIRate::Awake() { AnimateHeart(); }

void UIRate::AnimateHeart() {
    if (!heart) return;
    // A loop count of -1 repeats without end and Yoyo plays every second run backwards, so the
    // heart grows by 0.1 and comes back.
    engine::tween::BlendableScaleBy(heart.get(), engine::Vec3(0.1f), 1)
        .SetEase(engine::Ease::OutElastic, 1.2f, 0.25f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIRate::Rate() {
    // The opener takes web addresses only; whatever it refuses, the level flow goes on.
    if (!engine::LinkOpener::Open(StoreUrl()))
        engine::Log::Warning("ui",
                             engine::Str("The store page could not be opened; check the setting ", kStoreUrlSetting));
    Hide();
}
