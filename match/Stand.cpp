/*
 * Init finds the contestant under characterSpot and keeps it with the side and its colour; Toggle
 * and IndicateTurn then work from what it stored, so Init has to come first. While the component
 * is enabled, a change of contestants makes the stand initialise its contestant again.
 */
#include "match/Stand.h"

#include "core/GameEvents.h"
#include "engine/tween/Tweens.h"
#include "match/Contester.h"

void Stand::Awake() { propertyBlock_ = engine::MaterialPropertyBlock(); }

void Stand::Init(bool isPlayer, const engine::Color& color) {
    isPlayer_ = isPlayer;
    if (score) score->SetColor(color);
    sideColor_ = color;
    // The leading :: is needed because inside Stand the plain name Contester means the getter.
    contester_ = characterSpot ? characterSpot->gameObject()->GetComponentInChildren<::Contester>(true) : nullptr;
    contesterRenderers_.clear();
    if (contester_)
        for (engine::Renderer* r : contester_->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            contesterRenderers_.emplace_back(r);
    if (contester_) contester_->Init(isPlayer);
}

void Stand::SetScore(int value, bool leading) {
    if (score) score->SetText(std::to_string(value));
    if (!crown) return;
    // A crown tween still running from the last score is ended first, or two tweens would pull the
    // scale to different ends.
    engine::tween::Kill(crown->transform());
    engine::tween::Scale(crown->transform(), leading ? 1.f : 0.f, kCrownTime)
        .SetEase(leading ? engine::Ease::OutBack : engine::Ease::InBack);
}

void Stand::Toggle(bool onTurn) {
    const engine::Color c = onTurn ? engine::Color(1, 1, 1, 1) : engine::Color(kDimmed, kDimmed, kDimmed, kDimmed);
    SetTint(stand.get(), c);
    // The dress is built anew whenever the contestant changes: its renderers
    // are taken as they stand now, so a new hat dims with the rest.
    if (contester_) {
        contesterRenderers_.clear();
        for (engine::Renderer* r : contester_->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            if (!engine::IsNone(r->gameObject())) contesterRenderers_.emplace_back(r);
    }
    for (const auto& r : contesterRenderers_) SetTint(r.get(), c);
    if (score) {
        const engine::Color& s = sideColor_;
        // Half is taken from the stored side colour, not the text's present one, so dimming twice
        // gives the same result: red 0.8 becomes 0.4 each time.
        score->SetColor(onTurn ? s : engine::Color(s.r / 2, s.g / 2, s.b / 2, s.a / 2));
    }
}

void Stand::SetTint(engine::Renderer* renderer, const engine::Color& c) {
    if (!renderer) return;
    // The tint travels in a property block, which leaves the renderer's material unwritten.
    propertyBlock_.SetColor(kTint, c);
    renderer->SetPropertyBlock(propertyBlock_);
}

void Stand::IndicateTurn(bool on) {
    if (contester_) contester_->IndicateTurn(on);
}

void Stand::ReloadContester() {
    if (contester_) contester_->Init(isPlayer_);
}

// Paired with the Remove in OnDisable, so a disabled stand is not called.
void Stand::OnEnable() { GameEvents::onContestantsChanged.Add(this, &Stand::ReloadContester); }

void Stand::OnDisable() { GameEvents::onContestantsChanged.Remove(this, &Stand::ReloadContester); }
