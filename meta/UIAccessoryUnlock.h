// UIAccessoryUnlock: between stages the host hands over a coloured gift box
// that flies into the panel; a watched rewarded advert unlocks and equips the
// next locked hat or glasses at once, the box opens and the contestant
// preview shows it. The player may decline instead. The panel never saves
// the game itself.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "ui/UIPanel.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Graphic;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace engine
class Character;
class WatchAdButton;

class UIAccessoryUnlock : public UIPanel {
public:
    // Set by the scene: the host's figure, who hands over the box.
    std::function<Character*()> host;
    engine::Ref<engine::RectTransform> letterGlow;
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::Transform> accessoryHolder;
    engine::Ref<engine::CanvasGroup> panel;
    engine::Ref<WatchAdButton> adButton;
    engine::Ref<engine::Button> panelAsButton;
    engine::Ref<engine::Transform> boxSpot;  // on the card: where the box lands
    engine::Ref<engine::GameObject> okButton, noThanksButton;
    engine::ShaderPtr uiCharactershader;
    engine::Ref<engine::GameObject> characterObject;
    engine::Ref<engine::Transform> characterHolder;
    engine::Ref<engine::Graphic> boxBgBeams;
    engine::Ref<engine::GameObject> titleRibbon;
    engine::Vec3 _characterPosition{0}, _boxScale{1}, _boxRotationEuler{0}, _boxPosition{0}, _holderScale{1},
        _holderRotationEuler{0}, _holderPosition{0};
    engine::Ref<engine::GameObject> previewRig;

    // Run-time state.
    engine::Ref<engine::Transform> presenterHand;
    engine::Ref<engine::Transform> holderParent;
    engine::Ref<engine::Animator> boxAnimator;
    engine::Ref<Character> character;
    std::vector<engine::Ref<engine::MeshRenderer>> boxRenderers;
    bool initialised = false;
    bool unlockGender = true;
    float boxColorOffset = 0;  // the texture offset of the drawn colour

    void Init();
    void OnPanelPress();
    void Hide() override;
    void UnlockAccessoryReward();
    void OnEnable() override;
    void OnDisable() override;
    static std::string AccessoryAdPlacement(bool track);

private:
    void ResetPanel();
    void PlayIntro();
    void PlaceBoxAtPresenterHand();
    void OnBoxLanded();
    void ShowChoices();
    void ShowAccessoryOnCharacter(bool male, int id);
    bool rewarded_ = false;
};
