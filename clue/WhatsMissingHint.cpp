/*
 * Builds the scene from copies of the background element, one per part, and opens a mask over it
 * like a screen switching on. Parts and arrows are all made up front; the steps and the reveal
 * only animate them. The missing part is drawn through a material of its own, whose alpha and tint
 * carry the silhouette and the reveal. That part and its material stay null when the record names
 * no valid part, so later stages check both.
 */
#include "clue/WhatsMissingHint.h"

#include "clue/HintArrow.h"
#include "audio/Sounds.h"
#include "core/GameEvents.h"
#include "core/GameTunables.h"
#include "core/HintRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

using namespace engine;

namespace {
// Height of the thin line the screen opens from and closes to.
constexpr float kMaskLine = 4;
constexpr float kFlick = 0.15f;

// A copy of the background image's element under `parent`: its placement,
// size and look, without its picture.
Image* CloneBaseImage(const Image& base, Transform* parent, std::string name) {
    // Anchors are copied along with the size because a size delta is relative to them; the same
    // delta under other anchors would give another size.
    const auto* from = static_cast<const RectTransform*>(base.transform());
    auto* rect = RectTransform::Create(std::move(name), parent);
    rect->SetAnchors(from->anchorMin(), from->anchorMax());
    rect->SetPivot(from->pivot());
    rect->SetSizeDelta(from->sizeDelta());
    rect->SetAnchoredPosition(from->anchoredPosition());
    rect->SetLocalRotation(from->localRotation());
    rect->SetLocalScale(from->localScale());
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetPreserveAspect(base.preserveAspect());
    image->SetColor(base.color());
    image->SetRaycastTarget(false);
    return image;
}
}  // namespace

// Subscribed only while enabled; the removal must name the same object and method as this call.
void WhatsMissingHint::OnEnable() { GameEvents::onFirstGuess.Add(this, &WhatsMissingHint::OnFirstGuess); }
void WhatsMissingHint::OnDisable() { GameEvents::onFirstGuess.Remove(this, &WhatsMissingHint::OnFirstGuess); }

void WhatsMissingHint::ConfigureHint(const Answer& answer) {
    const auto* record = dynamic_cast<const WhatsMissingHintData*>(&answer);
    if (!record || !baseImage) {
        Log::Error("clue",
                   Str("The what's-missing clue has no picture or was given no scene for \"", answer.answer, "\""));
        return;
    }
    // Set before BuildPicture, which reads it to start the arrows at zero scale. A picture built
    // without it shows its arrows at once.
    playing_ = true;
    // Also set before the build, because each part copies this setting from the background.
    baseImage->SetPreserveAspect(true);
    BuildPicture(*record);
    SwitchOnScreen();
    ui_sound::Play(&Sounds::modeWhatsMissingAppear);
}

void WhatsMissingHint::ChangePicture(const Answer& answer) {
    if (const auto* record = dynamic_cast<const WhatsMissingHintData*>(&answer)) BuildPicture(*record);
}

void WhatsMissingHint::BuildPicture(const WhatsMissingHintData& record) {
    baseImage->SetSprite(record.background);
    missingPart_ = nullptr;
    missingMaterial_ = nullptr;
    if (Transform* holder = partHolder.get()) {
        for (std::size_t i = 0; i < record.parts.size(); ++i) {
            Image* image = CloneBaseImage(*baseImage, holder, Str("Part ", i));
            image->SetSprite(record.parts[i]);
            // The id is an index into the parts: with three parts, 2 picks the last one, while 3
            // or -1 matches none and ends in the error below.
            if (static_cast<int>(i) == record.missingPartId) {
                missingPart_ = image;
                // A copy, so that fading this part does not alter the template's hiddenPartMat.
                missingMaterial_ =
                    std::make_shared<UIMaterial>(hiddenPartMat ? *hiddenPartMat : UIMaterial("HiddenPart"));
                missingMaterial_->SetFloat(kAlpha, 0);
                image->SetMaterial(missingMaterial_);
            }
        }
    }
    if (!missingPart_)
        Log::Error("clue",
                   Str("The what's-missing scene \"", record.answer, "\" names no part ", record.missingPartId));
    if (Transform* holder = arrowHolder.get()) {
        for (const ArrowInfo& info : record.arrowInfos) {
            GameObject* arrow = Templates::Instantiate(hintArrow, holder, false);
            // Each arrow uses the same template, so one failure ends the loop.
            if (!arrow) break;
            Transform* t = arrow->transform();
            t->SetLocalPosition({info.position[0], info.position[1], info.position[2]});
            // The record keeps the rotation as x, y, z, w while the constructor takes w first: {0,
            // 0, 0, 1} becomes Quat(1, 0, 0, 0), no rotation.
            t->SetLocalRotation(Quat(info.rotation[3], info.rotation[0], info.rotation[1], info.rotation[2]));
            if (playing_) t->SetLocalScale({0, 0, 0});
        }
    }
}

// Runs after BuildPicture, since the parts copy the background's position and scale and both are
// changed here. Background and parts then sway against each other, 25 units to either side against
// 15, which gives an impression of depth.
void WhatsMissingHint::SwitchOnScreen() {
    if (tvLight) tvLight->gameObject()->SetActive(false);
    auto* baseRect = static_cast<RectTransform*>(baseImage->transform());
    baseRect->SetLocalScale({1.1f, 1.1f, 1.1f});
    tween::AnchorPosX(baseRect, 25, 2).From(-25.f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    if (auto* holder = dynamic_cast<RectTransform*>(partHolder.get()))
        tween::AnchorPosX(holder, -15, 2).From(15.f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    RectTransform* mask = imageMask.get();
    if (!mask) return;
    const Vec2 size = screen ? screen->rect().size() : mask->rect().size();
    Ref<Image> light = tvLight;
    Ref<Text> caption = suggestion;
    Sequence on = tween::NewSequence();
    on.AppendInterval(0.35f).AppendCallback([light] {
        if (light) light->gameObject()->SetActive(true);
    });
    on.Append(tween::SizeDelta(mask, {size.x, kMaskLine}, kFlick).From(Vec2{0, kMaskLine}).SetEase(Ease::Flash));
    on.Append(tween::SizeDelta(mask, size, kFlick).SetEase(Ease::Flash));
    on.AppendInterval(0.25f);
    if (caption) {
        // Emptied now, so that no earlier text shows during the flicker.
        caption->SetText("");
        on.Append(tween::TypeText(caption.get(), GameTunables::Get().whats_missing_tv_text, 1)
                      .SetSpeedBased()
                      .SetEase(Ease::Linear));
    }
    on.SetLink(this);
}

void WhatsMissingHint::NextHint() {
    Hint::NextHint();
    // The counter starts at 1, so the first call sees 1 (arrows) and the second sees 2
    // (silhouette). Later calls add nothing here.
    const int counter = stepCounter_++;
    if (counter == 1) {
        Ref<WhatsMissingHint> self = this;
        tween::DelayedCall(GameTunables::Get().whats_missing_text_fade_out_delay, [self] {
            if (self) self->FadeOutCaption();
        }).SetLink(this);
        if (Transform* holder = arrowHolder.get()) {
            for (int i = 0; i < holder->childCount(); ++i) {
                Transform* arrow = holder->GetChild(i);
                tween::Scale(arrow, 1, 0.25f).SetEase(Ease::OutBack);
                // The arrow pops in by its scale while a child does the bobbing, so the placement
                // from the record stays untouched. An arrow without such a child still appears but
                // keeps still.
                const auto* parts = arrow->gameObject()->GetComponent<HintArrow>();
                Transform* bob = parts ? parts->bob.get() : nullptr;
                if (!bob) continue;
                if (auto* rect = dynamic_cast<RectTransform*>(bob))
                    tween::AnchorPosX(rect, -5, 0.75f).From(5.f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
                else
                    tween::LocalMoveX(bob, -5, 0.75f).From(5.f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            }
        }
    } else if (counter == 2 && missingPart_ && missingMaterial_) {
        // Black: our interface shader tints from the material's "_Tint" and
        // multiplies the image colour's alpha, so the silhouette colour goes to
        // the material and the image keeps an opaque colour.
        missingPart_->SetColor(Color::White());
        missingMaterial_->SetColor(kTint, Color(0, 0, 0, 1));
        missingMaterial_->SetFloat(kTintStrength, 1);
        // The material outlives no one: the pulse is linked to the clue.
        pulseTween_ = tween::MaterialFloat(missingMaterial_, kAlpha, 0.2f, 0.45f)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetLink(this);
    }
}

void WhatsMissingHint::FadeOutCaption() {
    if (suggestion) tween::Fade(suggestion.get(), 0, 0.25f);
}

// Fades the canvas group, whereas FadeOutCaption fades the text itself, so the two fades can
// overlap without writing to the same value.
void WhatsMissingHint::OnFirstGuess() {
    if (!suggestion) return;
    if (auto* group = suggestion->GetComponent<CanvasGroup>())
        tween::Fade(group, 0, 0.35f).SetDelay(GameTunables::Get().whats_missing_text_fade_out_delay);
}

void WhatsMissingHint::QuickReveal() {
    Hint::QuickReveal();
    // The pulse writes the same alpha as the reveal and loops without end; left running, it would
    // pull the part back to faint.
    pulseTween_.Kill(false);
    if (missingPart_ && missingMaterial_) {
        // The dark tint fades out of the material while the part fades in.
        missingPart_->SetColor(Color::White());
        // The tint is missing if the silhouette step was never reached. With it in place the part
        // comes in black within 0.2 seconds and gains its colours over a full second.
        if (!missingMaterial_->HasProperty(kTint)) missingMaterial_->SetColor(kTint, Color(0, 0, 0, 1));
        missingMaterial_->SetFloat(kAlpha, 1);
        tween::MaterialFloat(missingMaterial_, kTintStrength, 0, 1).From(1.f).SetLink(this);
        tween::MaterialFloat(missingMaterial_, kAlpha, 1, 0.2f).From(0.f).SetLink(this);
    }
    // Scaled to zero rather than destroyed, the same hidden state they start in.
    if (Transform* holder = arrowHolder.get())
        for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->SetLocalScale({0, 0, 0});
}

Routine WhatsMissingHint::Hide() {
    Ref<WhatsMissingHint> self(this);
    auto* rect = dynamic_cast<RectTransform*>(transform());
    RectTransform* mask = imageMask.get();
    if (!rect || !mask) co_return;
    const Vec2 size = screen ? screen->rect().size() : mask->rect().size();
    Sequence off = tween::NewSequence();
    off.Append(tween::SizeDelta(mask, {size.x, kMaskLine}, kFlick).SetEase(Ease::Flash));
    off.Append(tween::SizeDelta(mask, {0, kMaskLine}, kFlick).SetEase(Ease::Flash));
    // The slide begins as the first flick ends, at 0.15 seconds, and runs until 0.5, while the
    // mask has closed by 0.3. The routine therefore waits half a second in all.
    off.Insert(kFlick, tween::AnchorPosY(rect, 1.35f * rect->rect().height, 0.35f).SetEase(Ease::InBack));
    off.SetLink(this);
    co_await off.WaitForCompletion();
}
