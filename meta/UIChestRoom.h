// UIChestRoom: the chest room. Nine closed suitcases stand in a grid; every
// key spent opens one. Each holds cash but one, which holds the room's grand
// prize: the next locked outfit of the contestant or of the host or, once
// none is left, the top tier's cash. What the n-th opening holds is fixed by
// a layout row drawn at the visit's start, whichever suitcase is tapped.
// A visit starts with the three saved keys; two rewarded adverts add three
// keys each. Cash and outfits are credited at the tap, before any motion; the
// panel never saves the game itself.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "meta/ChestReward.h"
#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class Character;
class UIChestRoomReplacer;
class UISuitcase;
class WatchAdButton;

class UIChestRoom : public UIPanel {
public:
    using Layout = std::array<std::int32_t, 9>;
    static constexpr std::int32_t kGrandPrize = 8;
    static const std::vector<Layout> kBest, kMedium, kWorst;

    enum class LayoutClass { Best, Medium, Worst };

    // Set by the scene.
    engine::Template suitcase;
    engine::Template cashRewardTemplate;
    engine::Template dressRewardTemplate;
    engine::Ref<engine::Transform> grid;
    engine::Ref<engine::GameObject> ads;
    engine::Ref<WatchAdButton> adButton;
    engine::Ref<engine::CanvasGroup> bottom;
    engine::Ref<engine::GameObject> exit;
    engine::Ref<engine::Image> rewardDress;
    engine::Ref<engine::CanvasGroup> hanger;
    std::vector<engine::Ref<engine::Transform>> keys;  // the key bar's icons, in order
    engine::Ref<Character> player;
    engine::Ref<Character> presenter;
    engine::Ref<engine::Text> allDoneText;
    engine::Ref<engine::Transform> flyToPresenter;
    engine::Ref<engine::Transform> flyToPlayer;
    engine::Ref<engine::GameObject> activeCash;
    engine::Ref<engine::GameObject> inactiveCash;
    engine::Ref<engine::Text> cashValue;
    engine::Ref<engine::GameObject> previewRig;  // the Character-layer camera of the figures

    // Visit state.
    std::function<void(engine::GameObject*)> prizeFlight;
    Layout layout{};
    LayoutClass layoutClass = LayoutClass::Medium;
    std::int32_t keysLeft = 0;
    std::int32_t keyAdsWatched = 0;
    std::int32_t openedCount = 0;
    ChestReward grandPrize;
    ChestRoomKind roomKind = ChestRoomKind::Cash;
    bool roomIsMale = true;
    std::vector<engine::Ref<UISuitcase>> suitcases;

    void OnEnable() override;
    void OnDisable() override;
    void Close();
    bool CanOpen() const;
    void OnSelection(UISuitcase* chosen);
    ChestReward CalculateReward();
    int CalculateRewardCount(bool extra) const;
    void Resize();
    void AnimateHanger(float delay);
    void GenerateVariants() const;
    void OnKeysAdWatched();
    std::string KeysAdPlacement(bool report) const;

    // The layout class for a draw p in [0, 100) and the visits before this one,
    // with the percentages of the Best and Worst layouts.
    static LayoutClass ClassFor(float p, int earlierVisits, int best, int worst);
    // The same with a `chestroom_chances` text, read as the tunables read it
    // (the built-in pair when it holds fewer than two values).
    static LayoutClass ClassFor(float p, int earlierVisits, const std::string& chances);
    static const std::vector<Layout>& Rows(LayoutClass c);

private:
    void Initialise();
    void ChooseVariant();
    ChestRoomKind NextRoomKind();
    bool PrepareGrandPrize();
    void RefillKeys();
    void AppearKeys(float delay);
    void SpendKey();
    void HideKeyBar();
    void OfferMoreKeys();
    void ShowAllDone();
    void ShowRoomActors();
    void FlyPrize(engine::GameObject* picture, bool toPresenter);
    void DressPlayer();
    void DressPresenter();
    void FadeDressing();
    UIChestRoomReplacer* replacer_ = nullptr;
    bool closing_ = false;
};
