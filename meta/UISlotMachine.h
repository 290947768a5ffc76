// UISlotMachine: sells one locked mask for cash. The host brings in a
// suitcase, the machine comes into view with a strip of the masks still
// locked, and a paid spin unlocks and equips one at once; the strip then runs
// and stops with that mask in the middle slot, and the machine gives way to
// the contestant wearing it. A rewarded advert can add cash first. The panel
// never saves the game itself.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/render/Shader.h"
#include "ui/Billboard.h"
#include "ui/UIPanel.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Component;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class AccessoryData;
class Character;
class UISlotMachineCell;
class WatchAdButton;

class UISlotMachine : public UIPanel {
public:
    // Set by the scene: the host's figure, and the host's suitcase motion
    // (its two actions run at the moments it shows and lets go of the suitcase).
    std::function<Character*()> host;
    std::function<void(std::function<void()>, std::function<void()>)> revealSuitcase;
    engine::Ref<engine::GameObject> claimButton;
    engine::Template suitcaseTemplate;
    engine::Ref<engine::GameObject> colorBeams;
    engine::Ref<engine::CanvasGroup> buttonGroup;
    engine::Ref<engine::CanvasGroup> slotMachinePanel;
    engine::Ref<engine::CanvasGroup> unlockedPanel;
    engine::Ref<engine::RectTransform> arrows;
    engine::Ref<engine::RectTransform> spinner;
    engine::Template cellTemplate;
    engine::Ref<engine::RectTransform> slotMachineRect;
    engine::Ref<engine::Transform> characterHolder;
    engine::Ref<engine::Text> spinPriceText, notEnoughText, exitButtonText, adRewardValueText;
    engine::Template notEnoughTemplate;  // the floating copy of notEnoughText
    engine::ShaderPtr uiCharacterShader;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<WatchAdButton> watchAdButton;
    engine::Vec3 suitcaseEndPos{0}, suitcaseEndRot{0}, suitcaseEndScale{1};
    engine::Ref<engine::GameObject> previewRig;

    // Run-time state.
    std::vector<engine::Ref<UISlotMachineCell>> cells;
    float cellWidth = 0, spinnerWidth = 0, gap = 0, loopWidth = 0, lastTickX = 0;
    std::int32_t winIndex = 0, lockedCount = 0, preferredIndex = -1;
    std::vector<std::int32_t>* unlockedMasks = nullptr;
    AccessoryData* maskCatalogue = nullptr;
    bool targetIsMale = true;
    engine::Ref<engine::Animator> suitcaseAnimator;
    engine::Ref<engine::GameObject> suitcase;
    // Turns the carried suitcase to the camera while the host holds it; switched off in the panel.
    engine::Ref<Billboard> suitcaseBillboard;
    engine::Ref<Character> character;
    float halfCell = 0;
    std::int32_t stopCounter = 60;
    std::int32_t spinPrice = 0;
    bool spinning = false;

    void OnEnable() override;
    void OnDisable() override;
    void CheckForSpin();
    void Spin();
    void UnlockMask();
    void RecordSuitcaseEndPose(const engine::Transform& t);

    // The price of the next spin for a price list and the spins so far, the
    // last price repeating; 0 for an empty list.
    static int PriceFor(const std::vector<int>& prices, int spinsSoFar);
    // The same with a `slot_machine_spin_price_order` text, read as the
    // tunables read it (the built-in prices when it holds none).
    static int PriceFor(const std::string& priceOrder, int spinsSoFar);
    float Pitch() const { return cellWidth + 2 * gap; }

private:
    void PrepareMachine();
    void ChooseMaskSet(bool playerIsMale);
    void BuildStrip(bool playerIsMale);
    bool CanAfford(int price);
    void NotEnoughCash();
    void PresenterSequence();
    void SpawnSuitcase();
    void ReleaseSuitcase();
    engine::Routine SpinRoutine();
    void OnSpinUpdate();
    engine::Routine UnlockedRoutine();
    void PulseArrows();
    void GiveAdCash();
    static std::string CashAdPlacement(bool track);
    bool clickBound_ = false;
};
