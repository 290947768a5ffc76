// UIGenderSelection: the first run's choice of the player's contestant. The
// screen starts black; a spotlight opens on the contestant, two lights come
// on, then the choice buttons and last the OK button. A choice re-dresses
// the contestant at once and is saved at once (the remote default from the
// start), so closing without a change keeps the default. The level driver's
// start-up waits until this full-screen panel is closed.
#pragma once
#include <cstdint>

#include "ui/UIPanel.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class Contester;
class UIGenderButton;

class UIGenderSelection : public UIPanel {
public:
    enum class Gender : std::int32_t { Male = 0, Female = 1 };
    // Times from the start of the intro.
    static constexpr float kCharacterAt = 1.f, kOverlayFadeAt = 1.55f, kLeftLightAt = 1.8f, kRightLightAt = 1.9f,
                           kElementsAt = 2.4f, kInteractableAt = 2.75f, kOkAt = 3.25f;

    engine::Ref<Contester> contester;
    engine::Ref<UIGenderButton> maleButton, femaleButton;
    engine::Ref<engine::RectTransform> lightCookie;
    engine::Ref<engine::GameObject> leftLight, rightLight, stationaryMask, okButton, characterHolder;
    engine::Ref<engine::RectTransform> overlayMask;
    engine::Ref<engine::CanvasGroup> uiElements;
    engine::Ref<engine::Image> mainOverlay;
    engine::Ref<engine::Animator> animator;
    std::int32_t gender = 0;

    void InitStage();
    void OnMale() { OnChange(0); }
    void OnFemale() { OnChange(1); }
    void OnChange(std::int32_t choice);
    void OnContinue();
    void AnimateAppear();

    // Resets the look and tells the switcher, which turns on the contestant's camera.
    void OnEnable() override;

private:
    void UpdateButtons(std::int32_t choice);
    void ShowCharacter();
};
