// WavyText: a short text spelt as one UI text per character, coloured along a
// gradient, the characters bobbing in a travelling sine wave (the "CORRECT!"
// shown when a stage is solved).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/UIMaterial.h"

class WavyText : public engine::Component {
public:
    engine::Gradient gradient;
    int fontSizeMin = 18;
    int fontSizeMax = 72;
    engine::UIMaterialPtr fontMaterial;
    float amplitude = 1;
    float speed = 1;      // radians per second of game time
    float frequency = 1;  // phase step from one letter to the next, radians

    // Replaces the letters: the old ones are destroyed at the end of the frame.
    void SetupText(const std::string& text);
    // Scales out over 0.15 s, then deactivates the object.
    void Hide();
    // Pops in from scale 0 every time it is enabled.
    void OnEnable() override;
    void Update() override;

    const std::vector<engine::Ref<engine::Transform>>& letters() const { return letters_; }

private:
    std::vector<engine::Ref<engine::Transform>> letters_;
};
