#include "match/LetterOption.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/MathUtils.h"
#include "core/QzUtils.h"
#include "core/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void LetterOption::Toggle(bool on) {
    if (!active) return;
    if (Text* label = text.get()) {
        tween::Kill(label);
        tween::ToColor(label, on ? textColorOn : textColorOff, 0.2f);
    }
    if (Image* image = img.get()) {
        // One copy per button, made once: no two buttons share a material,
        // and toggling never piles up copies.
        if (!ownMaterial_ || image->material() != ownMaterial_) ownMaterial_ = image->CopyMaterial();
        tween::Kill(ownMaterial_.get());
        tween::MaterialFloat(ownMaterial_, kEffectAmount, on ? 0.f : 1.f, 0.25f).SetLink(this);
    }
}

void LetterOption::OnSelection(bool correct) {
    Toggle(true);
    active = false;
    if (Image* image = img.get()) image->SetRaycastTarget(false);

    GameResources* resources = GameRefs::resources.get();
    GameObject* feedback = nullptr;
    if (correct) {
        if (Transform* t = letter.get()) {
            correctSequence =
                tween::NewSequence()
                    .Append(tween::LocalMove(t, {0, 100, 0}, 0.5f).SetRelative().SetEase(Ease::InOutSine))
                    .Join(tween::LocalRotate(t, {0, 360, 0}, 0.75f, RotateMode::FastBeyond360).SetEase(Ease::InOutBack))
                    .Join(tween::Scale(t, 1.15f, 0.55f))
                    .Append(tween::Scale(t, 0.f, 0.25f).SetEase(Ease::InBack))
                    .SetTarget(t)
                    .SetLink(this);
        }
        if (resources) feedback = resources->corrects.TakeNext();
    } else {
        DropLetter();
        if (resources) feedback = resources->wrongs.TakeNext();
    }
    // Kept either way, so that Kill takes it away with the board at the stage's end.
    feedbackObject = feedback;
    if (feedback) {
        feedback->SetActive(true);
        PlaceMarker(feedback);
    }
}

void LetterOption::PlaceMarker(GameObject* feedback) {
    if (GameObject* at = marker.get()) feedback->transform()->SetPosition(at->transform()->position());
}

void LetterOption::SpinAway(Transform* t) {
    if (auto* body = t->gameObject()->GetComponent<Rigidbody>()) {
        const float torque = Random::Range(60.f, 120.f) * (Utilities::CoinFlip() ? 1.f : -1.f);
        body->AddTorque(t->forward() * torque);
    }
}

void LetterOption::DropLetter() {
    Transform* t = letter.get();
    if (!t) return;
    auto* body = t->gameObject()->AddComponent<Rigidbody>();
    const float x = Random::Range(0.f, 0.75f) * (Utilities::CoinFlip() ? 1.f : -1.f);
    body->AddForce({x, Random::Range(4.f, 5.f), 0}, ForceMode::Impulse);
    SpinAway(t);
    HideLetterLater();
}

void LetterOption::HideLetterLater() {
    // Long after it has fallen out of sight, so that physics stops moving it.
    // Hidden on real time, so a paused game still clears it; tied to the option.
    tween::DelayedCall(
        5.f, [this] { HideLetter(); }, TimeMode::Real)
        .SetTarget(this);
}

void LetterOption::HideLetter() {
    if (Transform* t = letter.get()) t->gameObject()->SetActive(false);
}

void LetterOption::Explode() {
    Transform* t = letter.get();
    if (!active || !t || !t->gameObject()->activeSelf()) return;
    auto* body = QzUtils::GetOrAddComponent<Rigidbody>(t->gameObject());
    const Transform* board = transform()->parent();
    const Vec3 centre = board ? board->position() : transform()->position();
    body->AddExplosionForce(static_cast<float>(Random::Range(200, 300)), centre, 200);
    tween::Scale(t, Random::Range(0.75f, 1.f), Random::Range(0.25f, 0.5f)).SetLink(this);
    SpinAway(t);
    HideLetterLater();
    active = false;
}

void LetterOption::Kill() {
    if (GameObject* feedback = feedbackObject.get()) {
        MathUtils::DisableObjOnComplete(tween::Scale(feedback->transform(), 0.f, 0.25f), feedback);
    }
    if (correctSequence.IsActive() && !correctSequence.IsComplete()) {
        // A letter caught in mid-jump is blown away with the rest.
        correctSequence.Kill();
        active = true;
        Explode();
    }
}

std::string LetterOption::ReturnText() const {
    const Text* label = text.get();
    return label ? label->text() : std::string();
}

void LetterOption::OnDestroy() {
    // Tweens on the button's own copy of its material target the material,
    // not an object: end them with the button.
    if (ownMaterial_) tween::Kill(ownMaterial_.get());
    tween::Kill(this);
}
