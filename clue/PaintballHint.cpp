/*
 * Sets up a black model and a grid of switched-off projectors, then fires them in random order.
 * Configuring builds the model first and the projectors after it, and ends by scheduling the first
 * volley. The list of ready projectors is the shared state: the set-up fills it, and each volley
 * removes what it draws, so later volleys pick from the rest. The reveal fires what that list
 * still holds, and every shot goes through the same growing tween.
 */
#include "clue/PaintballHint.h"

#include <algorithm>

#include "core/GameTunables.h"
#include "core/HintRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void PaintballHint::ConfigureHint(const Answer& answer) { CreateBlackModel(answer); }

void PaintballHint::CreateBlackModel(const Answer& answer) {
    const auto* record = dynamic_cast<const ModelHintData*>(&answer);
    if (!record || !record->mesh) {
        Log::Error("clue", Str("The paintball clue was given no model for \"", answer.answer, "\""));
    } else {
        GameObject* object = GameObject::Create(record->mesh->name(), objectHolder.get());
        Transform* t = object->transform();
        // World scale 1 whatever the holder's scale.
        const Vec3 holderScale = objectHolder ? objectHolder->lossyScale() : Vec3(1);
        // A holder scaled by 0.5 gives the model 2, and 0.5 x 2 is 1. A scale of nearly zero has
        // no usable inverse, so 1 is used instead.
        auto inverse = [](float s) { return std::abs(s) > 1e-6f ? 1.f / s : 1.f; };
        t->SetLocalScale({inverse(holderScale.x), inverse(holderScale.y), inverse(holderScale.z)});
        t->SetLocalPosition(Vec3(0));
        t->SetLocalRotation(Quat(1, 0, 0, 0));
        object->AddComponent<MeshFilter>()->SetSharedMesh(record->mesh);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(blackMaterial ? blackMaterial : Material::Default());
        modelObject = object;
    }
    // This runs even when no model was given, so the splats and the opening volley are still set
    // up.
    SetupProjectors();
}

void PaintballHint::SetupProjectors() {
    const auto& config = GameTunables::Get();
    const int columns = std::max(0, config.paintball_mode_shots_per_step);
    const int rows = std::max(0, config.paintball_mode_step_count);
    const float w = projectorGridWidthHeight.x, h = projectorGridWidthHeight.y;
    Transform* holder = projectorsHolder.get();
    if (!holder || !projector || paintballColors.empty() || projectorCookies.empty()) {
        Log::Error("clue", "The paintball clue is missing its projector, holder, colours or splat shapes");
        return;
    }
    // Moves the grid's corner so that its middle falls on the parent's origin; the depth set in
    // the template stays.
    holder->SetLocalPosition({-w / 2, -h / 2, holder->localPosition().z});
    // A single row or column stands at the grid's start rather than dividing by zero.
    const float dx = columns > 1 ? w / static_cast<float>(columns - 1) : 0.f;
    // For 5 rows and a height of 400 the spacing is 400 / 4 = 100, so the rows stand at 0 to 400,
    // which the holder's shift turns into -200 to 200.
    const float dy = rows > 1 ? h / static_cast<float>(rows - 1) : 0.f;
    for (int d = 0; d < rows; ++d) {
        for (int i = 0; i < columns; ++i) {
            GameObject* made = Templates::Instantiate(projector, holder, false);
            Projector* p = made ? made->GetComponent<Projector>() : nullptr;
            if (!p) {
                if (made) GameObject::Destroy(made);
                Log::Error("clue", Str("The paintball projector template \"", projector.name, "\" holds no projector"));
                return;
            }
            made->transform()->SetLocalPosition({dx * static_cast<float>(i), dy * static_cast<float>(d), 0});
            made->transform()->SetRotation(math::LookRotation(Vec3(0, 0, 1), Vec3(0, 1, 0)));
            // Each projector needs a material of its own; with a shared one, the last colour and
            // shape set would show on every splat.
            MaterialPtr material =
                projectorMat ? Material::CopyOf(*projectorMat) : Material::Create("Projector", "Splat");
            const Color color =
                paintballColors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(paintballColors.size())))];
            const TexturePtr& cookie =
                projectorCookies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(projectorCookies.size())))];
            material->SetColor(kColorProperty, color);
            material->SetTexture(kCookieProperty, cookie);
            p->material = material;
            // Size 0 and switched off: nothing shows until a volley enables it and the tween grows
            // it.
            p->orthographicSize = 0;
            p->SetEnabled(false);
            readyProjectors.emplace_back(p);
            all_.emplace_back(p);
        }
    }
    // The opening volley, on real time so a paused game still gets it.
    tween::DelayedCall(kOpeningDelay, [this] { NextHint(); }).SetTimeMode(TimeMode::Real).SetTarget(this);
}

void PaintballHint::NextHint() {
    const int shots = GameTunables::Get().paintball_mode_shots_per_step;
    // Never more than are left.
    for (int k = 0; k < shots && !readyProjectors.empty(); ++k) {
        const int index = Random::Range(0, static_cast<int>(readyProjectors.size()));
        Projector* shot = readyProjectors[static_cast<std::size_t>(index)].get();
        readyProjectors.erase(readyProjectors.begin() + index);
        // A projector that is gone still uses up one of the volley's shots and its place in the
        // timing.
        if (!shot) continue;
        shot->SetEnabled(true);
        Shoot(shot, k, kStepSize);
    }
}

void PaintballHint::QuickReveal() {
    Hint::QuickReveal();
    int k = 0;
    for (const auto& ref : readyProjectors) {
        if (Projector* shot = ref.get()) {
            shot->SetEnabled(true);
            Shoot(shot, k, kRevealSize);
        }
        ++k;
    }
}

Tween PaintballHint::Shoot(Projector* shot, int order, float size) {
    // Order 0 starts after 0.15 s and order 2 after 0.45 s, so each shot begins as the one before
    // it finishes growing.
    Ref<Projector> ref(shot);
    return tween::Float(0.f, size, kShotSeconds,
                        [ref](float v) {
                            if (Projector* p = ref.get()) p->orthographicSize = v;
                        })
        .SetEase(Ease::OutBack)
        .SetDelay(static_cast<float>(order + 1) * kShotSeconds)
        .SetTarget(shot);
}
