// WavyText: a short text spelt as one UI text per character, coloured along a
// gradient, the characters bobbing in a travelling sine wave (the "CORRECT!"
// shown when a stage is solved). Each letter is as wide as its character and
// may carry an outline: copies of it in the outline colour, drawn behind it.
// The object's horizontal layout places the letters in a row; the wave moves
// each letter's content up and down inside it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Text.h"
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
    bool bold = false;
    float outlineWidth = 0;  // none at 0
    engine::Color outlineColor{0, 0, 0, 1};

    // Replaces the letters: the old ones are destroyed at the end of the frame.
    void SetupText(const std::string& text);
    // Scales out over 0.15 s, then deactivates the object.
    void Hide();
    // Pops in from scale 0 every time it is enabled.
    void OnEnable() override;
    void Update() override;

    // The letters as the layout places them, in text order.
    const std::vector<engine::Ref<engine::Transform>>& letters() const { return letters_; }
    // What each letter shows, moved by the wave inside its letter.
    const std::vector<engine::Ref<engine::Transform>>& waves() const { return waves_; }
    // The text of each letter that shows it in the gradient's colour.
    const std::vector<engine::Ref<engine::Text>>& fills() const { return fills_; }

private:
    std::vector<engine::Ref<engine::Transform>> letters_;
    std::vector<engine::Ref<engine::Transform>> waves_;
    std::vector<engine::Ref<engine::Text>> fills_;
};
