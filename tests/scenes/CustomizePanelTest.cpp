// The dress-up screen's choices: whom it dresses first, the gender choice and
// its markers, the tabs and their states, which items the grid holds, the
// preview, and the match told to dress its people anew when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/RemoteConfig.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "people/Character.h"
#include "tests/scenes/CustomizeFixture.h"

namespace scenes_test {
namespace {

using T = CustomizeTarget;
using B = CustomizeTab;

// Calls the panel's handlers directly, with no taps, and reads the outcome from the panel's
// fields, the replacer's tabs and markers, the save and the game events. Each test puts the save,
// unlock lists, remote setting or time scale in place before Open(), since the first showing
// already picks its target and fills the grid from them. Later steps work on that same open panel,
// so the order of the calls inside a test matters.
class CustomizePanelTest : public CustomizeTest {
protected:
    bool Marker(T target) { return replacer()->map[target].selectedGender->activeSelf(); }
    // Takes a pointer to member so that one helper serves all the tabs. The tab is held as its
    // image, and the button is looked up on the same object.
    bool Pressable(engine::Ref<engine::Image> UICustomizeReplacer::*tab) {
        return (replacer()->*tab)->GetComponent<engine::Button>()->IsInteractable();
    }
    // Gives the bare mesh address for comparing identity: the checks hold because PeopleLibrary
    // hands back the same mesh object the figure wears. The pointer is only compared, not kept.
    const engine::Mesh* PreviewBody(Character* c) const { return c->Part(CharacterPart::Body)->sharedMesh().get(); }
};

TEST_F(CustomizePanelTest, TheFirstShowingDressesTheSavedGenderAndLaterOnesKeepTheTarget) {
    GameCore::save->characterId = -1;  // no gender chosen yet
    Open();
    EXPECT_EQ(panel->target, T::MalePlayer);
    // Moves the target off both contestants, so the second showing has something to lose: the save
    // will say 1 by then, and reading it again would give FemalePlayer.
    panel->OnPresenterSelection();
    panel->Hide();
    GameCore::save->characterId = 1;
    Open();
    EXPECT_EQ(panel->target, T::Presenter);  // only the first showing reads the gender
}

TEST_F(CustomizePanelTest, AFemaleSaveOpensOnTheFemaleContestant) {
    GameCore::save->characterId = 1;
    Open();
    EXPECT_EQ(panel->target, T::FemalePlayer);
    EXPECT_TRUE(Marker(T::FemalePlayer));
    EXPECT_FALSE(Marker(T::MalePlayer));
    // The chosen contestant's button is switched off while the other stays pressable, the same
    // rule the tabs follow.
    EXPECT_FALSE(replacer()->map[T::FemalePlayer].button->IsInteractable());
    EXPECT_TRUE(replacer()->map[T::MalePlayer].button->IsInteractable());
}

TEST_F(CustomizePanelTest, ChoosingAContestantSetsTheSavedGender) {
    GameCore::save->characterId = 1;
    Open();
    // The save starts at 1, so the 0 below can only come from this call.
    panel->OnMaleSelection();
    EXPECT_EQ(GameCore::save->characterId, 0);
    EXPECT_TRUE(Marker(T::MalePlayer));
    EXPECT_FALSE(Marker(T::FemalePlayer));
    panel->OnPresenterSelection();  // the host is no gender
    EXPECT_EQ(GameCore::save->characterId, 0);
    EXPECT_TRUE(Marker(T::MalePlayer));
    panel->OnFemaleSelection();
    EXPECT_EQ(GameCore::save->characterId, 1);
    EXPECT_TRUE(Marker(T::FemalePlayer));
}

TEST_F(CustomizePanelTest, TheHostHasOnlyOutfitsAndAContestantKeepsTheChosenTab) {
    // With 0 the grid shows locked items too, so its size can be compared with the whole resource
    // lists whatever is unlocked.
    RemoteConfig::OverrideForTests().customize_disable_missing_items = 0;
    Open();
    panel->OnMasksTab();
    EXPECT_EQ(panel->cells.size(), resources->accessoryMale->masks.size());
    EXPECT_EQ(std::string(panel->disclaimer->text()), "UNLOCK ITEMS IN LUCKY SHOP!");
    EXPECT_FALSE(Pressable(&UICustomizeReplacer::masksTab));  // the chosen tab
    EXPECT_TRUE(Pressable(&UICustomizeReplacer::clothTab));

    panel->OnPresenterSelection();
    EXPECT_EQ(panel->cells.size(), resources->presenterRewards->rewards.size());
    // A contestant has just the chosen tab switched off; for the host all four are, as there is
    // nothing to switch to.
    for (auto tab : {&UICustomizeReplacer::clothTab, &UICustomizeReplacer::accTab, &UICustomizeReplacer::glassesTab,
                     &UICustomizeReplacer::masksTab})
        EXPECT_FALSE(Pressable(tab));
    const UICustomizeReplacer::Replacement& host = replacer()->map[T::Presenter];
    EXPECT_EQ(replacer()->clothTab->color(), host.gridColor);  // shown as chosen
    EXPECT_FLOAT_EQ(replacer()->masksTab->color().a, 0.3f);
    EXPECT_FALSE(replacer()->masksIcon->gameObject()->activeSelf());

    panel->OnFemaleSelection();
    // Masks was chosen before the visit to the host, and the grid returns to it, now filled from
    // the female list.
    EXPECT_EQ(panel->tab, B::Masks);
    EXPECT_EQ(panel->cells.size(), resources->accessoryFemale->masks.size());
    EXPECT_TRUE(replacer()->masksIcon->gameObject()->activeSelf());
}

TEST_F(CustomizePanelTest, TheGridHoldsOnlyUnlockedItemsUnlessTheRemoteSettingShowsAll) {
    progress().unlocked_female_accessories = {0, 5};  // hats 0 and 5 of 0, 1, 3, 5, 6, 8
    GameCore::save->characterId = 1;
    RemoteConfig::OverrideForTests().customize_disable_missing_items = 1;
    Open();
    panel->OnAccessoriesTab();
    std::vector<int> shown;
    for (UICustomizeCell* cell : Shown()) shown.push_back(cell->ItemId());
    EXPECT_EQ(shown, (std::vector<int>{0, 5}));
    RemoteConfig::OverrideForTests().customize_disable_missing_items = 0;
    // Changing the setting does not refill the grid by itself here; the tab's handler runs again
    // to do it, and the two cells become six.
    panel->OnAccessoriesTab();
    EXPECT_EQ(Shown().size(), 6u);
}

TEST_F(CustomizePanelTest, ThePreviewWearsWhatIsPutOnAndClosingTellsTheMatch) {
    // Two unlocked outfits each, so Shown()[1] is outfit 3 for the contestant and outfit 4 for the
    // host.
    progress().unlocked_male_cloths = {0, 3};
    progress().unlocked_presenter_cloths = {0, 4};
    Open();
    // Both figures exist once the panel is open and are switched on and off, not rebuilt, so these
    // pointers serve to the end of the test.
    Character* player = panel->player.get();
    Character* host = panel->presenter.get();
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_FALSE(host->gameObject()->activeSelf());
    EXPECT_EQ(player->gameObject()->layer(), engine::Layers::kCharacter);
    EXPECT_TRUE(panel->previewRig->activeSelf());

    // One list for both events, so the last check covers their order and number as well: the
    // contestants first, then the host, once each.
    std::vector<std::string> told;
    GameEvents::onContestantsChanged.Add([&] { told.push_back("contestants"); });
    GameEvents::onPresenterOutfitChanged.Add([&] { told.push_back("host"); });

    Shown()[1]->OnSelect();  // outfit 3: another item, the screen stays
    EXPECT_TRUE(panel->IsOpen());
    // The model is asked for after the selection, so this is the body of the outfit just put on;
    // true means the male contestant.
    EXPECT_EQ(PreviewBody(player), PeopleLibrary::Get().FindMesh(resources->GetPlayerModel(true).body).get());
    EXPECT_TRUE(told.empty());  // the match keeps its looks while the screen is open

    panel->OnPresenterSelection();
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_TRUE(host->gameObject()->activeSelf());
    Shown()[1]->OnSelect();
    EXPECT_EQ(PreviewBody(host), PeopleLibrary::Get().FindMesh(resources->GetPresenterModel().body).get());

    // The same cell as the previous selection, which is now the worn item.
    Shown()[1]->OnSelect();  // the worn one: the screen closes
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->previewRig->activeSelf());  // no preview drawn while closed
    EXPECT_EQ(told, (std::vector<std::string>{"contestants", "host"}));
}

TEST_F(CustomizePanelTest, TheStandRisesWhileTheGameStandsStill) {
    // At scale 0 game time does not advance, so the stand can only rise if it moves on real time.
    engine::Time::SetTimeScale(0);
    Open();
    // No frame has run since opening, so the stand is still at its starting height.
    EXPECT_FLOAT_EQ(panel->stand->anchoredPosition().y, UICustomize::kStandHidden);
    runner->RunSeconds(0.9f);
    EXPECT_NEAR(panel->stand->anchoredPosition().y, UICustomize::kStandShown, 0.5f);
    // The scale is global and would carry over. The checks above do not end the test when they
    // fail, so this line is still reached.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace scenes_test
