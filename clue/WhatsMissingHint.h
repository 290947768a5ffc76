// WhatsMissingHint: the what's-missing clue. A picture of a background and
// its parts shows on an old television that switches on with a flicker and
// types its caption; one part is missing. The first step points at its place
// with bobbing arrows, the second shows it as a faint pulsing silhouette, the
// reveal brings it up in full colour. Leaving, the screen switches off and
// slides up.
#pragma once
#include "clue/Hint.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIMaterial.h"

struct WhatsMissingHintData;
namespace engine {
class Image;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

class WhatsMissingHint : public Hint {
public:
    static constexpr const char* kAlpha = "_Alpha";
    static constexpr const char* kTintStrength = "_TintStrength";
    // Our interface shader tints from the material: the part's silhouette
    // colour goes there.
    static constexpr const char* kTint = "_Tint";

    // Set by the template.
    engine::Ref<engine::Image> baseImage;       // the background; cloned for each part
    engine::Ref<engine::Text> suggestion;       // the caption, with a canvas group
    engine::Ref<engine::RectTransform> screen;  // its size is the opened mask's
    engine::Ref<engine::Image> tvLight;
    engine::Ref<engine::RectTransform> imageMask;
    engine::Ref<engine::Transform> partHolder;
    engine::Template hintArrow;  // carries a HintArrow
    engine::Ref<engine::Transform> arrowHolder;
    engine::UIMaterialPtr hiddenPartMat;  // "_Alpha" and "_TintStrength"

    // `answer` is a WhatsMissingHintData.
    void ConfigureHint(const Answer& answer) override;
    void NextHint() override;
    void QuickReveal() override;
    engine::Routine Hide() override;

    // Shows another record's picture, without animation or sound.
    void ChangePicture(const Answer& answer);

    void OnEnable() override;
    void OnDisable() override;

    engine::Image* missingPart() const { return missingPart_.get(); }
    const engine::UIMaterialPtr& missingMaterial() const { return missingMaterial_; }
    int stepCounter() const { return stepCounter_; }
    const engine::Tween& pulseTween() const { return pulseTween_; }

private:
    void BuildPicture(const WhatsMissingHintData& record);
    void SwitchOnScreen();
    void FadeOutCaption();
    void OnFirstGuess();

    engine::Ref<engine::Image> missingPart_;
    engine::UIMaterialPtr missingMaterial_;
    int stepCounter_ = 1;
    engine::Tween pulseTween_;
    bool playing_ = false;  // arrows start hidden in play
};
