/*
 * Runs the flashlight scene as a chain of tweens. Setup sizes the picture, gathers the wander
 * points and starts the intro; when the light's part of the intro completes, its callback takes
 * the first step, records the home position and starts the wandering. Each leg of the wandering
 * starts the next on completion. Steps before the last change only sizes while legs change only
 * positions, so the two can overlap; the full reveal stops the current leg and then animates both.
 */
#include "clue/Unmasker.h"

#include <algorithm>

#include "audio/Sounds.h"
#include "core/CollectionExtensions.h"
#include "core/GameTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

using namespace engine;

namespace {
// Keeps the target's own depth, so that moves in the plane never change the drawing depth.
Vec3 At(Vec2 p, const Transform* t) { return {p.x, p.y, t->localPosition().z}; }
}  // namespace

int Unmasker::StepCount() { return GameTunables::Get().unmask_reveal_step_count; }

float Unmasker::SpotSize(int step, int stepCount) {
    // With 4 steps, step 1 lies a quarter of the way from the smallest to the largest size. The
    // clamp holds steps outside the range at the ends.
    const auto& config = GameTunables::Get();
    const float t = std::clamp(static_cast<float>(step) / static_cast<float>(stepCount), 0.f, 1.f);
    return math::Lerp(config.unmask_mode_min_mask_size, config.unmask_mode_max_mask_size, t);
}

// Leaves out references that are not set, so callers can tween each entry without checking it.
std::vector<Transform*> Unmasker::Layers() const {
    std::vector<Transform*> layers;
    for (Transform* t :
         {lid ? lid->transform() : nullptr, item ? item->transform() : nullptr, inside ? inside->transform() : nullptr,
          static_cast<Transform*>(maskForCircle.get()), static_cast<Transform*>(blinkPanel.get())})
        if (t) layers.push_back(t);
    return layers;
}

void Unmasker::SetupMask(const SpritePtr& sprite) {
    if (Image* picture = item.get()) {
        const SpritePtr& shown = debugGraphic ? debugGraphic : sprite;
        picture->SetSprite(shown);
        if (shown) {
            const Vec2 bounds = shown->bounds();
            // The longer side fills pictureSize: bounds of 4 by 2 at size 10 give a scale of 2.5
            // and a picture of 10 by 4. The tiny floor avoids a division by zero.
            // CollectSpotPoints must use the same formula, or the points would not lie on the
            // drawn picture.
            const float scale = pictureSize / std::max({bounds.x, bounds.y, 1e-6f});
            static_cast<RectTransform*>(picture->transform())->SetSizeDelta(bounds * scale);
        }
    }
    if (light) {
        // The beam has no width until the first step at the end of the intro widens it.
        light->startWidth = 0;
        // Beam widths are given in spot units, like the spot's sizes; the
        // container's scale turns them into canvas units.
        light->widthMultiplier = mask && mask->parent() ? mask->parent()->lossyScale().x : 1.f;
    }
    // Must follow SetSprite above: the points are read back from the shown sprite, which may be
    // the debug one.
    CollectSpotPoints();
    AnimateIntro();
    ui_sound::Play(&Sounds::modeUnmaskAppear);
}

void Unmasker::CollectSpotPoints() {
    const Sprite* shown = item ? item->sprite().get() : nullptr;
    if (!shown) {
        Log::Error("clue", "The unmask clue has no picture to wander over");
        return;
    }
    const Vec2 bounds = shown->bounds();
    const float scale = pictureSize / std::max({bounds.x, bounds.y, 1e-6f});
    for (const Vec2& v : shown->vertices()) {
        const Vec2 p = v * scale;
        // Thins the outline greedily by comparing with the points already kept. At a minimum
        // distance of 1.5, vertices at x 0, 1 and 2 keep 0 and 2. The first vertex is kept because
        // all_of is true for an empty list.
        const bool farEnough = std::all_of(spotPoints.begin(), spotPoints.end(),
                                           [&](const Vec2& q) { return glm::length(p - q) >= minVertexDistance; });
        if (farEnough) spotPoints.push_back(p);
    }
}

void Unmasker::AnimateIntro() {
    RectTransform* spot = mask.get();
    if (!spot) return;
    spot->SetRotation(math::AngleAxis(-15, math::Forward()));
    spot->SetLocalPosition({0, 15, spot->localPosition().z});
    Ref<Rigidbody2D> maskRb = spot->gameObject()->GetComponent<Rigidbody2D>();

    if (Image* surface = table.get()) {
        Transform* t = surface->transform();
        Vec3 p = t->localPosition();
        p.x = -20;
        t->SetLocalPosition(p);
        Color c = surface->color();
        c.a = 0;
        surface->SetColor(c);
        tween::NewSequence()
            .Append(tween::LocalMoveX(t, 0, 0.35f).SetEase(Ease::OutBack, 1.12f))
            .Join(tween::Fade(surface, 1, 0.15f))
            .SetLink(this);
    }

    // The spot drops with its sideways movement frozen. Two seconds in, the body leaves the
    // simulation, so physics no longer moves the spot.
    tween::NewSequence()
        .AppendCallback([maskRb] {
            if (maskRb) maskRb->constraints = RigidbodyConstraints2D::FreezePositionX;
        })
        .AppendInterval(2)
        .AppendCallback([maskRb] {
            if (maskRb) maskRb->simulated = false;
        })
        .SetLink(this);

    Ref<Unmasker> self = this;
    Sequence lightIn = tween::NewSequence();
    // The pause and the two swings add up to 0.75 + 0.45 + 0.3 = 1.5 seconds, the same as the
    // plain wait in the other branch, so the wandering starts at the same moment with or without a
    // light end.
    if (Transform* end = lightEndPoint.get()) {
        Vec3 p = end->localPosition();
        p.y = 12;
        end->SetLocalPosition(p);
        lightIn.AppendInterval(0.75f)
            .Append(tween::LocalMoveY(end, -0.05f, 0.45f).SetEase(Ease::OutBack))
            .Join(tween::Rotate(end, {0, 0, -15}, 0.45f).SetEase(Ease::OutBack))
            .Append(tween::LocalMoveY(end, 0.03f, 0.3f).SetEase(Ease::OutSine))
            .Join(tween::Rotate(end, {0, 0, 0}, 0.3f).SetEase(Ease::Linear));
    } else {
        lightIn.AppendInterval(1.5f);
    }
    lightIn
        .OnComplete([self] {
            if (!self) return;
            self->NextStep();
            // Home is where the spot is now, after the drop, not where the template placed it. The
            // layers' offsets and the full reveal are both measured from it.
            if (self->mask) {
                const Vec3 at = self->mask->localPosition();
                self->startPosition = {at.x, at.y};
            }
            self->AnimateMovement(self->startPosition);
            self->introDone = true;
            ui_sound::Play(&Sounds::modeUnmaskFlashLight);
        })
        .SetLink(this);
}

Vec2 Unmasker::RandomSpotPoint() const { return CollectionExtensions::RandomElement(spotPoints); }

// Moves the spot to p and the layers inside it to startPos - p. With startPos (0, 1) and p (3, 2)
// the layers go to (-3, -1), and the two add up to (0, 1) again for every p. Both share one
// duration and one ease, so the picture stands still between points too.
void Unmasker::AnimateMovement(Vec2 startPos) {
    if (spotPoints.empty() || !mask) return;
    const Vec2 p = RandomSpotPoint();
    const Vec2 o = startPos - p;
    const float d = flashlightMoveDuration;
    Sequence leg = tween::NewSequence();
    leg.Join(tween::LocalMove(mask.get(), At(p, mask.get()), d));
    for (Transform* layer : Layers()) leg.Join(tween::LocalMove(layer, At(o, layer), d));
    if (Transform* end = lightEndPoint.get()) {
        Ref<Unmasker> self = this;
        // The light end's tween carries the loop: its completion starts the next leg. startPos is
        // handed on unchanged, so the offsets do not drift from leg to leg.
        leg.Join(tween::LocalMove(end, At(p, end), d).OnComplete([self, startPos] {
            if (self) self->AnimateMovement(startPos);
        }));
    }
    leg.SetEase(Ease::InOutSine).SetLink(this);
    movementSequence = leg;
}

void Unmasker::NextStep() {
    // currentStep runs from 1 to one past the last step. With 4 steps the fourth call opens the
    // spot fully and leaves 5, after which calls do nothing. The intro makes the first of these
    // calls itself.
    if (currentStep > StepCount()) return;
    SetStep(currentStep);
    ++currentStep;
}

void Unmasker::SetStep(int step) {
    const int n = StepCount();
    if (step == n) {
        FullReveal();
        return;
    }
    const float s = SpotSize(step, n);
    if (mask) tween::SizeDelta(mask.get(), {s, s}, 0.45f).SetEase(Ease::InOutSine);
    if (highlightCircle)
        tween::SizeDelta(highlightCircle.get(), Vec2{s, s} * kHighlightFactor, 0.45f).SetEase(Ease::InOutSine);
    TweenLightWidth(s);
}

void Unmasker::FullReveal() {
    // Stopped without completing, since completion would start another leg that competes with the
    // way home.
    movementSequence.Kill(false);
    const float d = 0.35f;
    Sequence home = tween::NewSequence();
    if (mask) home.Join(tween::LocalMove(mask.get(), At(startPosition, mask.get()), d));
    for (Transform* layer : Layers()) home.Join(tween::LocalMove(layer, At(startPosition, layer), d));
    // Aside, adding onto any other move of the flashlight.
    if (flashlightVisual) home.Join(tween::BlendableLocalMoveBy(flashlightVisual.get(), {3.25f, 0, 0}, d));
    if (lightEndPoint) home.Join(tween::LocalMove(lightEndPoint.get(), At(startPosition, lightEndPoint.get()), d));
    home.SetLink(this);
    const Vec2 full{kFullRevealSize, kFullRevealSize};
    if (mask) tween::SizeDelta(mask.get(), full, d);
    if (highlightCircle) tween::SizeDelta(highlightCircle.get(), full * kHighlightFactor, d);
    TweenLightWidth(kFullRevealSize);
}

void Unmasker::TweenLightWidth(float width) {
    if (!light) return;
    Ref<Unmasker> self = this;
    // Starts from the present width, so a step taken while the beam is still widening goes on
    // without a jump.
    lightWidth_ = tween::Float(light->startWidth, width, 0.45f,
                               [self](float w) {
                                   if (self) self->SetLightWidth(w);
                               })
                      .SetEase(Ease::InOutSine)
                      .SetLink(this);
}

void Unmasker::SetLightWidth(float width) {
    if (light) light->startWidth = width;
}

// The beam's two ends and the highlight circle are placed from moving objects, so they are
// refreshed each frame once the intro is over. The count check guards the writes to points 0 and
// 1.
void Unmasker::LateUpdate() {
    if (!introDone || !mask) return;
    if (light && light->positionCount() >= 2 && lightEndPoint && lightStartPoint) {
        light->SetPosition(0, lightEndPoint->position());
        light->SetPosition(1, lightStartPoint->position());
    }
    if (highlightCircle) highlightCircle->SetPosition(mask->position());
}
