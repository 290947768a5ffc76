// LetterOption: one letter button of the option board. It shows the enabled
// or dimmed look when the turn changes, plays the feedback of a pick (a right
// letter jumps, spins and vanishes beside a correct marker; a wrong one drops
// away under physics beside a wrong marker) and blows the remaining letters
// away at the end of a stage. The letter-guessing stage decides everything
// and calls these operations; the option decides nothing about the game.
//
// The button image gets its own copy of its material once, the first time it
// is toggled, and every later toggle tweens that copy. Every tween and delayed
// call the option starts is tied to the option or to what it moves, so none
// outlives the button.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIMaterial.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class LetterOption : public engine::Component {
public:
    static constexpr const char* kEffectAmount = "_EffectAmount";

    // Set by the template.
    engine::Ref<engine::GameObject> marker;  // where the pick's marker is placed
    engine::Ref<engine::GameObject> empty;   // layout only
    engine::Ref<engine::Transform> letter;   // the visual that moves, spins and falls
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Color textColorOn = engine::Color::White();
    engine::Color textColorOff{1, 1, 1, 0.5f};

    // Run-time state.
    bool active = true;
    engine::Ref<engine::GameObject> feedbackObject;
    engine::Sequence correctSequence;

    // Enabled (on) or dimmed look; nothing once the option is retired.
    void Toggle(bool on);
    // The option was picked: its feedback, then it takes no more taps.
    void OnSelection(bool correct);
    // Throws the letter away with physics (stage end).
    void Explode();
    // Ends a picked option's feedback early (stage end).
    void Kill();
    std::string ReturnText() const;

    // The image's own material (null until the first toggle).
    const engine::UIMaterialPtr& ownMaterial() const { return ownMaterial_; }

    void OnDestroy() override;

private:
    void DropLetter();
    void HideLetter();
    void HideLetterLater();
    void SpinAway(engine::Transform* t);
    void PlaceMarker(engine::GameObject* feedback);

    engine::UIMaterialPtr ownMaterial_;
};
