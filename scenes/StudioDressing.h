// The studio's periphery: the crowd in two rows at the foot of the backdrop,
// the twinkling lights above it, the scrolling light curtain on the back wall
// the stage light's sweep and the frame-rate label (hidden until the debug
// menu shows it).
#pragma once

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class FPSDisplay;

namespace scenes {

// The audience under `backdrop`: nine figures a row, each a rect that bobs
// when the crowd cheers, coloured by the level's background theme.
engine::RectTransform* BuildAudience(engine::Transform* backdrop);
// Small lights across the top of the backdrop, each blinking at its own pace.
void BuildTwinkles(engine::Transform* backdrop);
// The light curtain scrolling across the studio's back wall.
void DressStudio(engine::Transform* studio);
// The stage light drifting slowly from side to side over the stage and back.
void SweepStageLight(engine::Transform* light);
// The frame-rate label in the top-left corner of the canvas, built hidden
// (FPSDisplay::SetShown switches it).
FPSDisplay* BuildFrameRateLabel(engine::Transform* canvas);

}  // namespace scenes
