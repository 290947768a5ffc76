/*
 * Draws a line picture through a queue of part indices. ConfigureHint and NextHint only add
 * indices by way of QueueParts; Update takes one off when nothing is being drawn and starts
 * DrawPart, which makes a line for each stroke and awaits MovePen and DrawSegment along its
 * points. isDrawing keeps this to one part at a time. nextPart divides the parts already queued
 * from those that DrawAll fades in. FinalReveal raises drawSpeed, which the running routines read
 * as they go, and calls DrawAll once the queue has drained.
 */
#include "clue/DrawingHint.h"

#include <algorithm>
#include <memory>

#include "audio/Sounds.h"
#include "core/GameTunables.h"
#include "core/HintRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Tweens.h"
#include "ui/UISound.h"

using namespace engine;

namespace {
Vec3 At(const Drawing::Point& p) { return {p.x, p.y, 0}; }
}  // namespace

void DrawingHint::ConfigureHint(const Answer& answer) {
    ui_sound::Play(&Sounds::modeDrawingAppear);
    const auto* record = dynamic_cast<const DrawingHintData*>(&answer);
    if (!record) {
        Log::Error("clue", Str("The drawing clue was given no drawing for \"", answer.answer, "\""));
        return;
    }
    initialReveal = record->initialReveal;
    revealsPerTurn = record->revealsPerTurn;
    drawing = record->GetDrawing();  // says why when it can't be read
    if (!drawing) return;
    CenterPicture();
    QueueParts(initialReveal);
}

void DrawingHint::NextHint() { QueueParts(revealsPerTurn); }

void DrawingHint::QuickReveal() {
    Hint::QuickReveal();
    DrawAll();
}

Routine DrawingHint::FinalReveal() {
    // The routine belongs to the stage: the clue may be gone when it resumes.
    Ref<DrawingHint> self(this);
    drawSpeed = kFinalSpeed;
    // Both tests are needed: the queue is already empty while its last part is still being drawn.
    while (!partQueue.empty() || isDrawing) {
        co_await NextFrame{};
        if (!self) co_return;
    }
    DrawAll();
    co_await NextFrame{};
}

void DrawingHint::CenterPicture() {
    Transform* spot = pictureSpot.get();
    if (!spot || !drawing) return;
    Vec2 min, max;
    drawing->Bounds(min, max);
    // For bounds from (2, 0) to (6, 4) the spot moves by (-4, -2), which puts the picture's centre
    // (4, 2) where the spot's origin was.
    spot->SetLocalPosition(spot->localPosition() + Vec3(-(min.x + max.x) / 2, -(min.y + max.y) / 2, 0));
    // Must follow the move, or the pen would run beside the lines by the distance just moved.
    penOffset = spot->localPosition();
}

// Queues at most the parts that are left: with 5 parts, nextPart at 4 and n at 3, only index 4
// goes in. Without a drawing nothing is queued. The speed factor is set here alone, so two waiting
// parts give 1.5 and it stays there while they are drawn.
void DrawingHint::QueueParts(int n) {
    const int parts = drawing ? static_cast<int>(drawing->parts.size()) : 0;
    for (int k = 0; k < n; ++k)
        if (nextPart < parts) partQueue.push_back(nextPart++);
    queueSpeedFactor = 1 + 0.25f * static_cast<float>(partQueue.size());
}

void DrawingHint::Update() {
    if (partQueue.empty() || isDrawing) return;
    const int index = partQueue.front();
    // Taken off before the checks, so a part that cannot be drawn is dropped and not tried again
    // on every frame.
    partQueue.pop_front();
    if (!drawing || index < 0 || index >= static_cast<int>(drawing->parts.size())) return;
    if (Transform* holder = NewPartHolder()) StartCoroutine(DrawPart(holder, index));
}

Transform* DrawingHint::NewPartHolder() {
    Transform* spot = pictureSpot.get();
    if (!spot) return nullptr;
    GameObject* part = GameObject::Create("Part", spot);
    part->SetLayer(Layers::kUI);
    part->transform()->SetLocalPosition({0, 0, 0});
    return part->transform();
}

LineRenderer* DrawingHint::CreateLine(Transform* holder) {
    GameObject* made = Templates::Instantiate(lineRenderer, holder, false);
    if (!made) return nullptr;  // the template registry has said why
    auto* line = made->GetComponent<LineRenderer>();
    if (!line) {
        Log::Error("clue", Str("The drawing clue's line template \"", lineRenderer.name, "\" holds no line"));
        GameObject::Destroy(made);
        return nullptr;
    }
    made->SetLayer(Layers::kUI);
    line->SetColors(Color::White(), Color::White());
    line->widthMultiplier = GameTunables::Get().drawing_width;
    made->SetName("Line_Renderer");
    // The line starts without points; DrawPart adds them one by one, and DrawAll sets them all
    // together.
    line->SetPositionCount(0);
    return line;
}

void DrawingHint::ShowPen(bool shown) {
    if (Transform* p = pen.get()) p->gameObject()->SetActive(shown);
}

Routine DrawingHint::MovePen(Vec3 target, float speed) {
    Ref<Transform> moved = pen;
    // The exact comparison relies on MoveTowards landing on the target itself. A pen that is
    // already there, or no pen at all, ends the move without waiting a frame.
    while (moved && moved->localPosition() != target) {
        co_await NextFrame{};
        if (!moved) co_return;
        // At final speed, with kPenTravelSpeed and a queue factor of 1.5, the pen covers 3 x 2.5 x
        // 1.5 = 11.25 units a second.
        const float step = drawSpeed * speed * queueSpeedFactor * Time::deltaTime();
        moved->SetLocalPosition(math::MoveTowards(moved->localPosition(), target, step));
    }
}

Routine DrawingHint::DrawPart(Transform* holder, int index) {
    isDrawing = true;
    Ref<Transform> part(holder);
    for (const Drawing::Element& stroke : drawing->parts[static_cast<std::size_t>(index)].e) {
        // The holder can disappear during any of the waits below, so it is checked again before
        // each stroke.
        if (!part) break;
        LineRenderer* made = CreateLine(part.get());
        if (!made) continue;
        Ref<LineRenderer> line(made);
        for (std::size_t i = 0; i < stroke.p.size() && line; ++i) {
            // Above normal speed only every third point is drawn as a moving segment: points 1 and
            // 2 are placed directly, and point 3 grows from point 2. It is worked out for each
            // point, so a final reveal that begins in mid-stroke takes effect at the next one.
            const bool skipped = drawSpeed > 1 && i % 3 != 0;
            const Vec3 point = At(stroke.p[i]);
            if (i >= 1 && !skipped) {
                ShowPen(true);
                // Brings the pen to the segment's start first, since it may still be at the end of
                // another stroke.
                co_await MovePen(At(stroke.p[i - 1]) + penOffset, kPenTravelSpeed);
                ui_sound::Play(&Sounds::drawSfx);
                co_await DrawSegment(line.get(), static_cast<int>(i), At(stroke.p[i - 1]), point);
            } else {
                // The count has to grow first so that index i exists when it is set.
                line->SetPositionCount(static_cast<int>(i) + 1);
                line->SetPosition(static_cast<int>(i), point);
                if (skipped)
                    if (Transform* p = pen.get()) p->SetLocalPosition(point + penOffset);
                ShowPen(false);
            }
        }
    }
    ShowPen(!partQueue.empty());
    // Also reached when the holder has gone, so that Update can start the next part.
    isDrawing = false;
}

Routine DrawingHint::DrawSegment(LineRenderer* target, int i, Vec3 start, Vec3 end) {
    Ref<LineRenderer> line(target);
    float elapsed = 0, fraction = 0;
    int stepsLeft = kMaxSegmentSteps;
    line->SetPositionCount(i + 1);
    while (line) {
        // The end point is set exactly, whatever fraction was reached. The step limit ends the
        // loop even if the delta time stays 0 and the fraction never grows.
        if (fraction >= 1 || stepsLeft <= 0) {
            line->SetPosition(i, end);
            co_return;
        }
        line->SetPosition(i, glm::mix(start, end, fraction));
        elapsed += Time::deltaTime() * drawSpeed;
        // Adds the running total, not just this step's time, so growth speeds up: with drawTime
        // 0.1 and steps of 0.02 s at normal speed, the fraction goes 0.2, 0.6, 1.2.
        fraction += elapsed / drawTime;
        co_await MovePen(glm::mix(start, end, std::min(fraction, 1.f)) + penOffset, kPenDrawSpeed);
        --stepsLeft;
    }
}

void DrawingHint::DrawAll() {
    Transform* spot = pictureSpot.get();
    if (!drawing || !spot) return;
    // One block for every line of this call; each fade applies it to its own line.
    auto block = std::make_shared<MaterialPropertyBlock>();
    block->SetColor("_Color", Color(1, 1, 1, 0));
    for (int index = nextPart; index < static_cast<int>(drawing->parts.size()); ++index) {
        Transform* holder = NewPartHolder();
        if (!holder) return;
        // The sibling index counts the holders already under the spot. With three parts drawn and
        // nextPart at 3, the new ones wait 0, 0.2 and 0.4 s. If queued parts have no holder yet
        // the difference is negative, and the delay is held at 0.
        const float delay = std::max(0.f, static_cast<float>(holder->GetSiblingIndex() - nextPart) * kFadeSpacing);
        for (const Drawing::Element& stroke : drawing->parts[static_cast<std::size_t>(index)].e) {
            LineRenderer* line = CreateLine(holder);
            if (!line) continue;
            std::vector<Vec3> points;
            points.reserve(stroke.p.size());
            for (const Drawing::Point& p : stroke.p) points.push_back(At(p));
            line->SetPositions(std::move(points));
            // Applied now, at alpha 0, so the line stays unseen during its delay.
            line->SetPropertyBlock(*block);
            Ref<LineRenderer> faded(line);
            tween::Float(0, 1, kFadeTime,
                         [block, faded](float alpha) {
                             if (!faded) return;
                             block->SetColor("_Color", Color(1, 1, 1, alpha));
                             faded->SetPropertyBlock(*block);
                         })
                .SetDelay(delay)
                .SetLink(line);
        }
    }
}
