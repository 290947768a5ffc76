// The reward screens in the game scene: the chest room's visits by room kind
// with their layouts, grand prizes, keys and credits; the suitcase's tap,
// shake, opening and coins; the slot machine's price, spin, unlock and
// equip; the gift box's offer order and unlock; and the saved game after
// each reward (nothing lost, nothing granted twice).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "audio/Sounds.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/AccessoryData.h"
#include "core/MathUtils.h"
#include "core/PanelType.h"
#include "core/Progress.h"
#include "core/RemoteConfig.h"
#include "core/SaveData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/FlyingCurrency.h"
#include "meta/UIAccessoryUnlock.h"
#include "meta/UIChestRoom.h"
#include "meta/UICurrencies.h"
#include "meta/UISlotMachine.h"
#include "meta/UISlotMachineCell.h"
#include "meta/UISuitcase.h"
#include "people/Character.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "sdk/PlovikKitGameConfig.h"
#include "tests/scenes/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/screens/WatchAdButton.h"

namespace {

// Drives the reward panels inside a loaded game scene by calling their handlers directly, then
// checks the panel's own fields, the saved game and the music filter. A test first edits
// GameCore::save or the config override, then opens a panel through a helper that hooks onClose,
// shows it and runs the clock past its intro. After each action the clock is stepped again,
// because openings, spins and fades play over time. The layout class and the spin price are plain
// functions of their arguments, so two tests check them with no scene at all.
class RewardScreensTest : public scenes_test::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGame();
    }
    void TearDown() override {
        // The override is global and outlives the test, so a reward list or room sequence set by
        // one test would otherwise reach the next.
        RemoteConfig::OverrideForTests() = RemoteConfig::BuiltIn();
        GameSceneTest::TearDown();
    }
    SaveData& save() { return *GameCore::save; }
    Progress& progress() { return GameCore::save->progress; }
    // Gives the override itself, not a copy, so assigning to a field changes what the panels read.
    // Tests need not undo it, as TearDown does.
    PlovikKitGameConfig& config() { return RemoteConfig::OverrideForTests(); }
    template <class T>
    T* Panel(PanelType kind) const {
        return GameRefs::uiController->GetPanel<T>(kind);
    }

    UIChestRoom* OpenChestRoom() {
        // The keys must be in the save before Show, because entering the room moves them out:
        // save().keys is 0 afterwards and the room counts down keysLeft.
        save().keys = 3;
        auto* room = Panel<UIChestRoom>(PanelType::ChestRoom);
        closed = false;
        // Hooked before Show because a visit with nothing to win closes by itself before this
        // helper returns.
        room->onClose = [this] { closed = true; };
        GameRefs::uiController->Show(PanelType::ChestRoom);
        runner->RunSeconds(0.6f);  // the suitcases pop in
        return room;
    }
    // Taps the next closed suitcase, then lets the opening and the key bar play.
    void OpenOne(UIChestRoom* room) {
        // Takes the first suitcase in list order that still answers taps. Which one it is doesn't
        // matter for the reward: the room goes by how many were opened before, through
        // layout[openedCount].
        for (auto& s : room->suitcases)
            if (s && s->clickable) {
                s->OnClick();
                // One tap only. Without the break the loop would go on to the next closed suitcase
                // and spend a second key.
                break;
            }
        runner->RunSeconds(0.8f);
    }
    float MusicCutoff() const {
        float cutoff = 0;
        GameRefs::sounds->mixer->GetFloat(Sounds::kMusicMuffler, cutoff);
        return cutoff;
    }
    // The saved game as written and read back.
    SaveData RoundTrip() {
        SaveData copy;
        // Goes through JSON text in memory, with no file involved. EXPECT rather than ASSERT,
        // because a fatal assertion can only be used in a function that returns void.
        EXPECT_TRUE(engine::FromJson(engine::ToJson(save()), copy));
        return copy;
    }

    // Set by the onClose callback of whichever panel was opened last; each opener clears it before
    // showing its panel.
    bool closed = false;
};

// ---- chest room ----

TEST_F(RewardScreensTest, APlayerRoomOpensOneSuitcasePerKeyCreditsCashAndDressesTheGrandPrize) {
    const int cashBefore = save().cash;
    UIChestRoom* room = OpenChestRoom();
    ASSERT_TRUE(room->IsOpen());
    EXPECT_EQ(room->roomKind, ChestRoomKind::Player);
    EXPECT_EQ(room->layoutClass, UIChestRoom::LayoutClass::Medium) << "the first visit";
    EXPECT_EQ(save().keys, 0) << "the keys are spent on entering";
    // The offset counts visits and picks the next entry of the room sequence. With "0,1", offset 0
    // gave this player room and offset 1 will give the host's.
    EXPECT_EQ(progress().chest_room_offset, 1);
    EXPECT_EQ(progress().player_chestroom, 1);
    EXPECT_EQ(room->grandPrize.kind, RewardKind::Clothing);
    // For clothing, amount holds the outfit's id and not a quantity. The same 1 is looked up in
    // unlocked_male_cloths once the prize is won.
    EXPECT_EQ(room->grandPrize.amount, 1) << "the first id of the male order";
    ASSERT_EQ(room->suitcases.size(), 9u);
    EXPECT_NEAR(MusicCutoff(), Sounds::kMuffledCutoff, 1.f);

    // A tap while no key is left shakes and keeps the suitcase closed.
    int expectedCash = cashBefore;
    // A layout entry from 0 to 7 is an index into this list; the entry kGrandPrize is the outfit
    // and pays no cash.
    const auto tiers = *MathUtils::ParseIntList(RemoteConfig::Get().chestroom_rewards, ',');
    // Nine openings take three rounds of three keys: the ones brought in, then two refills by
    // advert. The index doubles as the number of suitcases already opened, which is why
    // layout[opening] foretells the reward.
    for (int opening = 0; opening < 9; ++opening) {
        const int before = save().cash;
        const int v = room->layout[opening];
        OpenOne(room);
        if (v == UIChestRoom::kGrandPrize) {
            EXPECT_EQ(save().cash, before) << "the grand prize is the outfit";
            // A count of exactly one catches both a prize that was not given and one given twice.
            EXPECT_EQ(std::count(progress().unlocked_male_cloths.begin(), progress().unlocked_male_cloths.end(), 1), 1);
            EXPECT_EQ(progress().player_m_outfit, 1) << "equipped at the tap";
        } else {
            const int got = save().cash - before;
            // The extra is 0, 5 or 10, so a tier of 100 may pay 100, 105 or 110. The two bounds
            // and the remainder check together allow nothing else.
            EXPECT_GE(got, tiers[v]);
            EXPECT_LE(got, tiers[v] + 10) << "extras of 5 x 0..2";
            EXPECT_EQ((got - tiers[v]) % 5, 0);
            // Summed from what was seen at each opening, so cash that moved at any other moment
            // shows up in the comparison after the loop.
            expectedCash += got;
        }
        // Indices 2 and 5 are the third and sixth openings, where the keys run out while suitcases
        // are still closed. After index 8 none is closed, so no offer follows.
        if (opening == 2 || opening == 5) {
            runner->RunSeconds(0.6f);  // the key bar fades and the offer shows
            EXPECT_TRUE(room->ads->activeSelf());
            EXPECT_FALSE(room->exit->activeSelf());
            UISuitcase* closedOne = nullptr;
            // Keeps the last closed suitcase it meets; any closed one would do for a tap without a
            // key.
            for (auto& s : room->suitcases)
                if (s->clickable) closedOne = s.get();
            ASSERT_NE(closedOne, nullptr);
            const int cash = save().cash;
            closedOne->OnClick();
            EXPECT_TRUE(closedOne->clickable) << "no key: it only shakes";
            EXPECT_EQ(save().cash, cash);
            EXPECT_EQ(room->adButton->placement,
                      opening == 2 ? "ad_rewarded_player_male_get_keys_1" : "ad_rewarded_player_male_get_keys_2");
            // Called directly, so no advert has to play. It must bring three keys, or the next
            // three passes of the loop would open nothing.
            room->OnKeysAdWatched();  // the advert's reward
            runner->RunSeconds(1.f);
        }
    }
    EXPECT_EQ(save().cash, expectedCash);
    runner->RunSeconds(3.f);
    EXPECT_FALSE(room->ads->activeSelf()) << "no third offer";
    EXPECT_TRUE(room->exit->activeSelf());
    EXPECT_TRUE(room->allDoneText->gameObject()->activeSelf());

    const SaveData saved = RoundTrip();
    EXPECT_EQ(saved.cash, expectedCash);
    EXPECT_EQ(saved.progress.unlocked_male_cloths, progress().unlocked_male_cloths);
    EXPECT_EQ(saved.progress.chest_room_offset, 1);

    room->Close();
    // The callback is looked for after one more frame, not straight after Close. The filter gets a
    // further half second to travel back to the open cutoff.
    runner->Step();
    EXPECT_TRUE(closed);
    runner->RunSeconds(0.5f);
    EXPECT_NEAR(MusicCutoff(), Sounds::kOpenCutoff, 1.f);
}

TEST_F(RewardScreensTest, PresenterAndCashRoomsTakeTheirPrizeAndTheSecondVisitIsWorst) {
    progress().chest_room_offset = 1;  // "0,1": the second visit is the host's
    progress().unlocked_presenter_cloths = {0, 3};
    UIChestRoom* room = OpenChestRoom();
    EXPECT_EQ(room->roomKind, ChestRoomKind::Presenter);
    EXPECT_EQ(room->layoutClass, UIChestRoom::LayoutClass::Worst);
    EXPECT_EQ(room->grandPrize.amount, 4) << "3 is owned; the search passes it";
    EXPECT_EQ(progress().presenter_chestroom, 1);
    EXPECT_EQ(room->KeysAdPlacement(false), "ad_rewarded_presenter_get_keys_1");
    // The room's host stands in the host's look, and takes the prize's when it is put on.
    auto* body = room->presenter->Part(CharacterPart::Body);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->sharedMesh(), nullptr) << "an empty host figure shows nothing on the card";
    // Remembers the mesh worn before the change, so the check below needs no knowledge of which
    // mesh belongs to which outfit.
    const auto worn = body->sharedMesh();
    progress().UnlockPresenterOutfit(4, true, false);
    // The event is raised by hand after the unlock, and the mesh is compared only then, so the
    // check covers the host figure's refresh too.
    GameEvents::onPresenterOutfitChanged();
    EXPECT_NE(body->sharedMesh(), worn);
    room->Close();
    runner->Step();

    progress().UnlockEverything();
    room = OpenChestRoom();
    EXPECT_EQ(room->roomKind, ChestRoomKind::Cash) << "nothing left to dress";
    EXPECT_EQ(room->cashValue->text(), "x500");
    // Finds which opening holds the prize in the layout drawn for this visit. If 8 stands at index
    // 6, six suitcases must count as opened before the next one yields it.
    const int position =
        static_cast<int>(std::find(room->layout.begin(), room->layout.end(), 8) - room->layout.begin());
    room->openedCount = position;  // the next opening is the grand prize
    // One key is enough for the single selection below; jumping ahead like this avoids playing the
    // earlier openings and their random extras.
    room->keysLeft = 1;
    const int before = save().cash;
    // The first suitcase serves although the prize stands elsewhere in the layout, as the reward
    // follows openedCount and not the suitcase touched.
    room->OnSelection(room->suitcases[0].get());
    EXPECT_EQ(save().cash, before + 500) << "the cash grand prize gets no extra";
    EXPECT_TRUE(room->inactiveCash->activeSelf());
}

TEST_F(RewardScreensTest, AnAbandonedVisitClosesAtOnceAndLeavesTheMusicOpen) {
    // A sequence of "0" makes this a player room, whose outfits are all owned by the next line.
    config().chestroom_sequence = "0";
    progress().UnlockEverything();
    // Must come after UnlockEverything, which would fill this list again. With the host's outfits
    // owned as well, the room would turn into a cash room instead of closing.
    progress().unlocked_presenter_cloths = {0};  // only the host has outfits to win
    UIChestRoom* room = OpenChestRoom();
    EXPECT_FALSE(room->IsOpen());
    EXPECT_TRUE(closed) << "the match goes on";
    EXPECT_EQ(save().keys, 0);
    // The visit still counts: the keys are gone and the offset moves on, so the next visit takes
    // the next entry of the sequence.
    EXPECT_EQ(progress().chest_room_offset, 1);
    runner->RunSeconds(0.5f);
    EXPECT_NEAR(MusicCutoff(), Sounds::kOpenCutoff, 1.f) << "closing always unmuffles";
}

TEST(ChestRoomLayoutTest, TheClassFollowsTheVisitAndTheChancesWithAFallbackForAShortList) {
    struct Case {
        float p;
        int visits;
        const char* chances;
        UIChestRoom::LayoutClass expected;
    };
    using C = UIChestRoom::LayoutClass;
    // The first two visits are fixed whatever p is: a p of 1 would otherwise give Best. From the
    // third on, "5,30" cuts the range at 5 and at 5 + 30 = 35: below 5 is Best, from 5 up to 35
    // Worst, from 35 Medium. Each limit is tried from both sides.
    const Case cases[] = {
        {1, 0, "5,30", C::Medium},
        {1, 1, "5,30", C::Worst},
        {4.9f, 2, "5,30", C::Best},
        {5, 2, "5,30", C::Worst},
        {34.9f, 3, "5,30", C::Worst},
        {35, 3, "5,30", C::Medium},
        // Fewer than two values: the built-in "5,30" serves (logged), never an out-of-range read.
        {20, 3, "5", C::Worst},
        {50, 3, "", C::Medium},
        {4, 3, "x,y", C::Best},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIChestRoom::ClassFor(c.p, c.visits, c.chances), c.expected)
            << c.p << " " << c.visits << " '" << c.chances << "'";
    for (const auto* rows : {&UIChestRoom::kBest, &UIChestRoom::kMedium, &UIChestRoom::kWorst})
        for (const auto& row : *rows) {
            // Sorts a copy, as the tables are constant. Equal to 0 to 8 in order means each reward
            // stands in the row exactly once, with none missing or doubled.
            auto sorted = row;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (UIChestRoom::Layout{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        }
    // The first six openings use indices 0 to 5, the keys brought in and the first refill. In a
    // worst layout the prize therefore needs the second refill.
    for (const auto& row : UIChestRoom::kWorst)
        EXPECT_GE(std::find(row.begin(), row.end(), 8) - row.begin(), 6) << "never within the first six keys";
}

// ---- suitcase ----

TEST_F(RewardScreensTest, ASuitcasePopsInInTurnOpensOnceAndSendsItsCoinsToTheCounter) {
    UIChestRoom* room = OpenChestRoom();
    UISuitcase* first = room->suitcases[0].get();
    UISuitcase* ninth = room->suitcases[8].get();
    // The ninth suitcase has sibling index 8, so a stagger of 0.05 seconds makes it wait 0.4.
    // OpenChestRoom's 0.6 seconds leave room for its pop after that.
    EXPECT_EQ(ninth->transform()->GetSiblingIndex() * UISuitcase::kPopInStagger, 0.4f);

    // Set after the room is open, because opening draws a layout of its own. In this order the
    // first opening takes entry 0, the first 100 of the list below.
    room->layout = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    config().chestroom_rewards = "100,100,100,100,100,100,100,100,500";
    // Without the random extra the amount is exactly 100, which the "+100" text and the counter's
    // final value rely on.
    config().chestroom_rewards_extra_5_random = "0";
    UICurrency* counter = GameRefs::currencies->GetCurrency(CurrencyType::Cash);
    // The number on the counter trails the saved cash until the coins land, so it is read before
    // the tap and compared only after the flight.
    const int shownBefore = counter->shownValue;
    first->OnClick();
    EXPECT_FALSE(first->clickable);
    first->OnClick();  // a second tap does nothing
    EXPECT_EQ(room->openedCount, 1);
    EXPECT_EQ(room->keysLeft, 2);
    runner->RunSeconds(0.7f);  // the lid lifts: the amount shows and the coins set off
    ASSERT_TRUE(first->opened);
    auto* amount = first->rewardSpot->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "+100");
    const auto coins = GameRefs::uiTrashBin->gameObject()->GetComponentsInChildren<FlyingCurrency>(true);
    // The number of coins is only bounded; what has to be exact is their sum on the counter once
    // all have landed.
    EXPECT_GE(coins.size(), 1u);
    EXPECT_LE(coins.size(), 25u);
    runner->RunSeconds(6.f);
    EXPECT_EQ(counter->shownValue, shownBefore + 100);
}

// ---- slot machine ----

TEST(SlotMachinePriceTest, ThePriceFollowsTheSpinsAndAnUnusableListFallsBack) {
    // The blanks after the commas are part of the test: the entries must still parse.
    const std::string prices = "2500, 3000, 3500, 4000, 4500, 5000";
    EXPECT_EQ(UISlotMachine::PriceFor(prices, 0), 2500);
    EXPECT_EQ(UISlotMachine::PriceFor(prices, 1), 3000);
    EXPECT_EQ(UISlotMachine::PriceFor(prices, 5), 5000);
    // Beyond the end of the list the last price stays, so the 41st spin costs as much as the
    // sixth.
    EXPECT_EQ(UISlotMachine::PriceFor(prices, 40), 5000);
    // The fallback is read at the same spin index: three spins done give its fourth price, 4000,
    // and not its first.
    EXPECT_EQ(UISlotMachine::PriceFor("", 3), 4000) << "an empty list never makes a spin free";
    // One blank entry spoils the whole list. Skipping just the blank would have given a price of 1
    // here.
    EXPECT_EQ(UISlotMachine::PriceFor("1, ,2", 0), 2500);
}

class SlotMachineTest : public RewardScreensTest {
protected:
    // Cash, character and owned masks have to be set before this call, as the price, the target
    // and the cells are settled by the time it returns.
    UISlotMachine* Open() {
        auto* machine = Panel<UISlotMachine>(PanelType::SlotMachine);
        closed = false;
        machine->onClose = [this] { closed = true; };
        GameRefs::uiController->Show(PanelType::SlotMachine);
        runner->RunSeconds(3.5f);  // the host's suitcase lands and the machine shows
        return machine;
    }
};

TEST_F(SlotMachineTest, ASpinWithExactlyThePricePaysUnlocksAndEquipsThePreferredMask) {
    save().cash = 2500;
    UISlotMachine* machine = Open();
    EXPECT_EQ(machine->spinPrice, 2500);
    EXPECT_EQ(machine->spinPriceText->text(), "2500");
    EXPECT_TRUE(machine->targetIsMale);
    // Five locked masks, for example, make eight cells. The window shows three at a time, so the
    // strip needs three more than one period to stay filled where it wraps.
    EXPECT_EQ(machine->cells.size(), static_cast<std::size_t>(machine->lockedCount + 3));
    EXPECT_NEAR(machine->slotMachinePanel->alpha(), 1.f, 0.01f) << "the machine came into view";
    // The suitcase faced the camera in the host's hand; in the panel it holds its pose.
    ASSERT_NE(machine->suitcaseBillboard.get(), nullptr);
    EXPECT_FALSE(machine->suitcaseBillboard->enabled());
    // Counted before the spin as the baseline. A callback that kept its handle after the spin
    // would leave the count higher at the end.
    const long holders = machine->Life().use_count();
    // The price leaves the save and the spin is counted within this call, before any animation
    // runs. Cash equal to the price must be enough.
    machine->CheckForSpin();
    EXPECT_EQ(save().cash, 0);
    EXPECT_EQ(save().slotMachineSpins, 1);
    runner->RunSeconds(0.5f);  // the wind-up; the mask is sold before the strip runs
    EXPECT_EQ(progress().player_m_accessory_mask, 1) << "mask 1 leads the order whatever the shuffle";
    EXPECT_EQ(std::count(progress().unlocked_male_masks.begin(), progress().unlocked_male_masks.end(), 1), 1);
    machine->CheckForSpin();  // one paid spin per showing
    EXPECT_EQ(save().slotMachineSpins, 1);
    // The run travels tens of pitches, folded into one period of the strip,
    // so its cells stay in the window all the way.
    float widest = 0;
    // Samples the strip ten times a second for four seconds, since its resting place alone would
    // not show that it ran out of the window on the way.
    for (int i = 0; i < 40; ++i) {
        runner->RunSeconds(0.1f);
        widest = std::max(widest, machine->spinner->anchoredPosition().x);
    }
    EXPECT_LT(widest, machine->loopWidth + machine->halfCell);
    runner->RunSeconds(4.f);
    EXPECT_EQ(machine->cells[machine->winIndex]->maskId, 1) << "the strip stops on the mask sold";
    // At rest the winning cell is the middle one of the three in the window.
    const engine::RectTransform* lucky =
        dynamic_cast<engine::RectTransform*>(machine->cells[machine->winIndex]->transform());
    ASSERT_NE(lucky, nullptr);
    // Adds the strip's offset to the cell's place on the strip, then takes off half a cell to get
    // the centre. With cells 100 wide, a strip at -350 and a cell at 400 give -350 + 400 - 50 = 0,
    // the middle of the window.
    const float centreInWindow =
        machine->spinner->localPosition().x + lucky->localPosition().x - 0.5f * machine->cellWidth;
    EXPECT_NEAR(centreInWindow, 0.f, 1.f);
    EXPECT_TRUE(machine->claimButton->activeSelf());
    EXPECT_EQ(machine->Life().use_count(), holders) << "the spin gave back every handle to the machine it took";
    const SaveData saved = RoundTrip();
    EXPECT_EQ(saved.progress.unlocked_male_masks, progress().unlocked_male_masks);
    EXPECT_EQ(saved.progress.player_m_accessory_mask, 1);
    EXPECT_EQ(saved.cash, 0);
    machine->Hide();
    runner->Step();
    EXPECT_TRUE(closed);
}

// The advert's amount is seen only while its button is: the button shrinks
// away when no advert comes and is put out once its cash is given.
TEST_F(SlotMachineTest, TheAdvertsAmountGoesWithItsButton) {
    UISlotMachine* machine = Open();
    engine::GameObject* label = machine->adRewardValueText->gameObject();
    engine::Transform* panel = machine->transform();
    // The label can vanish in two ways, by an inactive parent or by a parent scaled to nothing, so
    // both are looked at. The scale is measured against the panel's: at a panel scale of 0.5,
    // anything up to 0.05 counts as gone.
    auto shown = [label, panel] {
        return label->activeInHierarchy() && label->transform()->lossyScale().x > 0.1f * panel->lossyScale().x;
    };
    EXPECT_EQ(machine->adRewardValueText->text(), "+500");
    EXPECT_TRUE(shown());
    machine->watchAdButton->Hide();
    runner->RunSeconds(0.5f);
    EXPECT_FALSE(shown()) << "the button shrank away";
    // Undoes the shrinking by hand, so that the second half tests the active flag alone. The
    // assertion after it makes sure the label is back first.
    machine->watchAdButton->transform()->SetLocalScale({1, 1, 1});
    ASSERT_TRUE(shown());
    machine->watchAdButton->gameObject()->SetActive(false);  // as the advert's cash is given
    EXPECT_FALSE(shown()) << "the button is put out";
}

TEST_F(SlotMachineTest, ShortCashFloatsTheTextAndChargesNothingEvenThroughTheOpenSpin) {
    // One coin short of the first price, the closest amount that must still be refused.
    save().cash = 2499;
    UISlotMachine* machine = Open();
    // A copy, because a reference would change together with the save and the comparison could
    // never fail.
    const auto masks = progress().unlocked_male_masks;
    machine->CheckForSpin();
    machine->Spin();  // the cash floor at 0 never hands out a mask
    EXPECT_EQ(save().cash, 2499);
    EXPECT_EQ(save().slotMachineSpins, 0);
    EXPECT_EQ(progress().unlocked_male_masks, masks);
    runner->RunSeconds(2.5f);
    EXPECT_TRUE(machine->IsOpen());
}

TEST_F(SlotMachineTest, AGenderWithEveryMaskIsOfferedTheOtherAndNoLockedMaskLeavesOnlyTheExit) {
    save().characterId = 1;
    save().cash = 10000;
    AccessoryData& female = GameRefs::resources->GetAccData(false);
    // Fills the female list with every index of the catalogue, after clearing it so that no id
    // stands twice. Only male masks are then left to sell.
    progress().unlocked_female_masks.clear();
    for (int i = 0; i < static_cast<int>(female.masks.size()); ++i) progress().unlocked_female_masks.push_back(i);
    UISlotMachine* machine = Open();
    EXPECT_TRUE(machine->targetIsMale);
    // The machine is hidden and given a frame before it is opened again, as its cells and target
    // must be built anew from the changed save.
    machine->Hide();
    runner->Step();

    progress().UnlockEverything();
    machine = Open();
    EXPECT_EQ(machine->lockedCount, 0);
    EXPECT_TRUE(machine->cells.empty());
    // Cash is plentiful here, so it is the empty strip that must stop the spin, before a price is
    // taken or a cell is looked up.
    machine->CheckForSpin();
    EXPECT_EQ(save().cash, 10000) << "nothing to sell, nothing charged";
    EXPECT_EQ(save().slotMachineSpins, 0);
}

// ---- accessory unlock ----

class AccessoryUnlockTest : public RewardScreensTest {
protected:
    UIAccessoryUnlock* Offer() {
        auto* panel = Panel<UIAccessoryUnlock>(PanelType::AccessoryUnlock);
        closed = false;
        panel->onClose = [this] { closed = true; };
        GameRefs::uiController->Show(PanelType::AccessoryUnlock);
        // Init is a separate call after Show, and the wait for the intro is counted from it.
        panel->Init();
        runner->RunSeconds(2.6f);  // the intro: the box flies in and the choices show
        return panel;
    }
};

TEST_F(AccessoryUnlockTest, TheOfferFollowsTheOrderUnlocksAndEquipsAndLeadsOut) {
    UIAccessoryUnlock* panel = Offer();
    EXPECT_TRUE(panel->noThanksButton->activeSelf());
    EXPECT_TRUE(panel->adButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->adButton->placement, "ad_rewarded_player_male_get_accessory");
    panel->UnlockAccessoryReward();  // the advert's reward
    EXPECT_EQ(std::count(progress().unlocked_male_accessories.begin(), progress().unlocked_male_accessories.end(), 1),
              1);
    panel->UnlockAccessoryReward();  // a second call grants nothing more
    // Two entries are the starting accessory 0 and the newly won 1; a second grant would have made
    // three.
    EXPECT_EQ(progress().unlocked_male_accessories.size(), 2u);
    EXPECT_FALSE(panel->noThanksButton->activeSelf());
    runner->RunSeconds(3.f);
    EXPECT_TRUE(panel->okButton->activeSelf());
    panel->Hide();
    runner->Step();
    EXPECT_TRUE(closed);

    panel = Offer();
    // The limit of one grant holds per offer: the same panel, shown and initialised again, must
    // give the next id, 2.
    panel->UnlockAccessoryReward();
    EXPECT_EQ(progress().unlocked_male_accessories, (std::vector<std::int32_t>{0, 1, 2}));
    const SaveData saved = RoundTrip();
    EXPECT_EQ(saved.progress.unlocked_male_accessories, progress().unlocked_male_accessories);
}

TEST_F(AccessoryUnlockTest, AMaleWithEveryAccessoryIsGivenTheFemalesNextAndNoneLeftShowsNoOffer) {
    // Owns the whole male order and leaves the female list alone, so the offer has to cross over
    // to the other side.
    for (int id : Progress::AccessoryOrder(true)) progress().UnlockAccessory(true, id, false);
    UIAccessoryUnlock* panel = Offer();
    panel->UnlockAccessoryReward();
    EXPECT_FALSE(panel->unlockGender);
    EXPECT_EQ(std::count(progress().unlocked_female_accessories.begin(), progress().unlocked_female_accessories.end(),
                         1),
              1);
    runner->RunSeconds(3.f);
    panel->Hide();
    runner->Step();

    progress().UnlockEverything();
    // A copy taken after everything is unlocked, to show that the reward call below adds no
    // duplicate.
    const auto before = progress().unlocked_female_accessories;
    panel = Offer();
    EXPECT_FALSE(panel->adButton->gameObject()->activeSelf()) << "no locked accessory: no offer";
    EXPECT_TRUE(panel->noThanksButton->activeSelf()) << "the way out";
    panel->UnlockAccessoryReward();
    EXPECT_EQ(progress().unlocked_female_accessories, before);
    // Even a reward call with nothing to give ends with the OK button, so the player can leave the
    // panel.
    EXPECT_TRUE(panel->okButton->activeSelf());
}

}  // namespace
