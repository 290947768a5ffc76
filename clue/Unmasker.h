// Unmasker: the unmask clue's flashlight scene. A lit spot drops in over the
// hidden picture under 2D physics, then wanders for ever between points of
// the picture's outline while the five picture layers inside it move the
// opposite way, so the spot travels over a still picture. Each step widens the
// spot; the last step (N, the remote `unmask_reveal_step_count`) stops it,
// brings it home and opens it wide while the flashlight slides aside.
//
// Units: the spot, its layers and the light's end live in one container whose
// local unit is the spot unit (sizes `unmask_mode_min_mask_size` ..
// `unmask_mode_max_mask_size`). The picture is drawn `pictureSize` units
// across, and the sprite's mesh vertices are scaled by the same factor to
// become the wander points.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class LineRenderer;
class RectTransform;
class Rigidbody2D;
class Transform;
}  // namespace engine

class Unmasker : public engine::Component {
public:
    static constexpr float kFullRevealSize = 11;
    static constexpr float kHighlightFactor = 1.05f;

    engine::SpritePtr debugGraphic;
    engine::Ref<engine::Image> item;
    engine::Ref<engine::Image> lid;
    engine::Ref<engine::Image> inside;
    engine::Ref<engine::RectTransform> highlightCircle;
    engine::Ref<engine::RectTransform> mask;  // the spot, with its 2D body
    engine::Ref<engine::RectTransform> maskForCircle;
    engine::Ref<engine::RectTransform> blinkPanel;
    engine::Ref<engine::Image> table;
    engine::Ref<engine::Transform> lightStartPoint;
    engine::Ref<engine::Transform> lightEndPoint;
    engine::Ref<engine::LineRenderer> light;
    engine::Ref<engine::Transform> flashlightVisual;
    float minVertexDistance = 1.5f;
    float flashlightMoveDuration = 2;
    // How wide the picture is drawn, in spot units.
    float pictureSize = 10;

    std::vector<engine::Vec2> spotPoints;
    std::int32_t currentStep = 1;
    bool introDone = false;
    engine::Vec2 startPosition{0, 0};
    engine::Sequence movementSequence;

    void SetupMask(const engine::SpritePtr& sprite);
    void NextStep();
    void SetStep(int step);

    void CollectSpotPoints();
    void AnimateIntro();
    void AnimateMovement(engine::Vec2 startPos);
    engine::Vec2 RandomSpotPoint() const;
    void TweenLightWidth(float width);
    void SetLightWidth(float width);
    void FullReveal();

    void LateUpdate() override;

    static int StepCount();
    // The spot's size at a step before the last.
    static float SpotSize(int step, int stepCount);

private:
    std::vector<engine::Transform*> Layers() const;
    engine::Tween lightWidth_;
};
