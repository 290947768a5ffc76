// PaintballHint: the paintball clue. The answer's model is shown all in
// black, so only its outline tells; paint splats land on it in volleys: one
// by itself 1 s (real time) after the clue is set up, one more every step,
// and at the reveal every splat not yet fired, larger. Each splat is a
// projector casting a coloured splat shape onto the model.
//
// A volley fires `paintball_mode_shots_per_step` splats, or the ones left
// when fewer remain; the grid spacing treats a count below 2 as one row or
// column at the grid's start, so no count divides by zero.
#pragma once
#include <vector>

#include "clue/Hint.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Texture.h"

namespace engine {
class GameObject;
class Projector;
class Transform;
}  // namespace engine

class PaintballHint : public Hint {
public:
    static constexpr float kShotSeconds = 0.15f;
    static constexpr float kStepSize = 0.3f;
    static constexpr float kRevealSize = 0.5f;
    static constexpr float kOpeningDelay = 1.f;
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kCookieProperty = "_Cookie";

    // Set by the template.
    engine::Ref<engine::Transform> projectorsHolder;
    engine::Ref<engine::Transform> objectHolder;
    engine::Template projector;  // one splat; built for every grid cell
    engine::MaterialPtr blackMaterial;
    engine::MaterialPtr projectorMat;
    std::vector<engine::TexturePtr> projectorCookies;
    std::vector<engine::Color> paintballColors;
    engine::Vec2 projectorGridWidthHeight{400, 400};

    engine::Ref<engine::GameObject> modelObject;
    std::vector<engine::Ref<engine::Projector>> readyProjectors;

    // `answer` is a ModelHintData; only its mesh is shown.
    void ConfigureHint(const Answer& answer) override;
    // One volley.
    void NextHint() override;
    void QuickReveal() override;
    // Grows the splat from nothing to `size` in 0.15 s (out-back), starting
    // (order + 1) x 0.15 s from now.
    engine::Tween Shoot(engine::Projector* shot, int order, float size);

    // Every projector of the grid, fired or not, in creation order.
    const std::vector<engine::Ref<engine::Projector>>& allProjectors() const { return all_; }

private:
    void CreateBlackModel(const Answer& record);
    void SetupProjectors();

    std::vector<engine::Ref<engine::Projector>> all_;
};
