// DrawingHint: the drawing clue. It draws a line picture of the answer part
// by part, with a pen that travels along each stroke while the line grows
// behind it. Setting up queues the record's first `initialReveal` parts,
// every step queues `revealsPerTurn` more, and queued parts are drawn one at
// a time in order (faster the more are waiting). The final reveal finishes
// the queue at triple speed and fades in every part never queued, 0.2 s
// apart.
//
// The picture's points are local to `pictureSpot`, which the clue moves so
// that the centre of the picture's bounds falls where it stood. The pen and
// `pictureSpot` share one parent, and `pictureSpot` is neither rotated nor
// scaled, so the pen at p + penOffset sits on the drawn point p.
#pragma once
#include <deque>
#include <optional>

#include "clue/Hint.h"
#include "core/Drawing.h"
#include "engine/core/Templates.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class DrawingHint : public Hint {
public:
    static constexpr float kFinalSpeed = 3;
    static constexpr float kPenTravelSpeed = 2.5f;  // units a second, to a stroke's next point
    static constexpr float kPenDrawSpeed = 1.5f;    // units a second, along a growing segment
    static constexpr int kMaxSegmentSteps = 1000;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFadeSpacing = 0.2f;

    // Set by the template.
    engine::Template lineRenderer;  // cloned once for every stroke
    engine::Ref<engine::Transform> pictureSpot;
    engine::Ref<engine::Transform> pen;
    float drawTime = 0.1f;  // the time constant of one segment's growth

    // Run-time state.
    std::optional<Drawing> drawing;
    int nextPart = 0;  // the first part not queued yet
    std::deque<int> partQueue;
    bool isDrawing = false;
    float drawSpeed = 1;
    float queueSpeedFactor = 1;  // 1 + 0.25 per part waiting when parts were last queued
    engine::Vec3 penOffset{0, 0, 0};
    int initialReveal = 1;
    int revealsPerTurn = 1;

    // `answer` is a DrawingHintData. A record whose drawing can't be read
    // is logged and draws nothing (the stage skips such records).
    void ConfigureHint(const Answer& answer) override;
    void NextHint() override;
    // Fades in every part never queued, at once.
    void QuickReveal() override;
    // Triple speed until the queue has drained, then the fade-ins; ends one
    // frame after they start.
    engine::Routine FinalReveal() override;

    void CenterPicture();
    void QueueParts(int n);
    // Fades in the parts from `nextPart` on; `nextPart` stays.
    void DrawAll();
    engine::LineRenderer* CreateLine(engine::Transform* holder);

    void Update() override;

private:
    engine::Transform* NewPartHolder();
    engine::Routine DrawPart(engine::Transform* holder, int index);
    engine::Routine DrawSegment(engine::LineRenderer* line, int i, engine::Vec3 start, engine::Vec3 end);
    // Moves the pen at `speed` x drawSpeed x queueSpeedFactor units a second
    // (read every frame, so the final reveal hurries a move under way).
    engine::Routine MovePen(engine::Vec3 target, float speed);
    void ShowPen(bool shown);
};
