// The level's progress display through a scripted match, and its rules: where
// the key bulbs go, the two key looks, the flying key's slot, the crown and
// the suitcase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/scenes/ProgressFixture.h"
#include "ui/UIMoveAnim.h"

namespace {

// Tests the display through the fixture's helpers. Rows are built from the save and the config in
// StageStarts, so a test sets both before calling it; StageEnds then plays a win, and Lit,
// MaskedBulbs, KeyBulbs and KeysShown read the result back.
class ProgressDisplayTest : public progress_test::ProgressTest {
protected:
    // The base SetUp comes first because Compose needs its canvas and resources.
    void SetUp() override {
        ProgressTest::SetUp();
        Compose();
        runner->Step();
    }
};

// Plays six stages, won by player, opponent, then the player four times, for a final 5 to 1. Later
// checks build on the scores, keys and countdown left by the earlier stages.
TEST_F(ProgressDisplayTest, AScriptedMatchFillsBothRowsFliesTheKeysAndEndsWithTheCrown) {
    Save().level = 7;
    Save().opponent_name = "LUCAS";
    StageStarts();
    runner->Step();
    EXPECT_EQ(progress->levelText->text(), "LEVEL 7");
    EXPECT_EQ(progress->opponentName->text(), "LUCAS");
    ASSERT_EQ(progress->playerBulbs.size(), 5u);
    ASSERT_EQ(progress->opponentBulbs.size(), 5u);
    // The row is 650 wide, shared by five bulbs: 650 / 5 = 130.
    EXPECT_FLOAT_EQ(progress->bulbWidth, 130);
    // Keys countdown 2 then 3: the second and the fifth win carry keys.
    EXPECT_EQ(KeyBulbs(), (std::vector<int>{1, 4}));
    EXPECT_EQ(Lit(true) + Lit(false), 0);
    // The mask is score * 130 - 85 wide, which ends on the centre of the last won bulb: -85 for 0
    // and 45 for 1. MaskedBulbs turns this round: (45 + 85) / 130 = 1.
    EXPECT_FLOAT_EQ(progress->playerMask->sizeDelta().x, -85) << "a score of 0 uncovers nothing";

    // Player, opponent, then the player's second win, which lights a key bulb.
    StageEnds(true);
    EXPECT_EQ(Lit(true), 1);
    EXPECT_NEAR(MaskedBulbs(true), 1, 1e-4);
    EXPECT_TRUE(FlyingKeys().empty()) << "a plain bulb sends no key";
    StageStarts();
    StageEnds(false);
    EXPECT_EQ(Lit(false), 1);
    EXPECT_NEAR(MaskedBulbs(false), 1, 1e-4);
    EXPECT_EQ(Lit(true), 1) << "rebuilt, the won bulbs light again";

    StageStarts();
    EXPECT_EQ(KeyBulbs(), (std::vector<int>{1, 4}));
    // Passing false leaves the display on screen. Otherwise StageEnds would wait 1.5 seconds and
    // hide it, and the key's flight could not be watched.
    StageEnds(true, false);
    EXPECT_EQ(Lit(true), 2);
    EXPECT_EQ(Save().keys, 1);
    runner->Step();
    ASSERT_EQ(FlyingKeys().size(), 1u) << "the lit key bulb sent its key";
    EXPECT_TRUE(progress->keys->gameObject()->activeSelf());
    ASSERT_TRUE(runner->RunUntil([this] { return KeysShown() == 1; }, 200)) << "the key lands in the first slot";
    EXPECT_TRUE(FlyingKeys().empty());
    engine::Transform* slot = progress->keys->transform()->GetChild(0);
    // Child 0 of a slot is the key icon that KeysShown reads, so the sparkle has to come after it
    // as child 1.
    ASSERT_EQ(slot->childCount(), 2);
    EXPECT_EQ(slot->GetChild(1)->gameObject()->name(), "Key_Sparkle(Clone)") << "sparkles where it landed";
    Seconds(1);
    EXPECT_EQ(slot->childCount(), 1) << "and they go";
    Seconds(1.5f);
    EXPECT_NEAR(progress->keys->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0, 1e-3)
        << "the key row fades a second after the landing";
    // Does the exit that StageEnds left out, so the next stage starts with a hidden display.
    Wait(progress->Hide());
    EXPECT_FALSE(progress->gameObject()->activeSelf());

    // Two more wins; the key countdown now says the fifth bulb.
    StageStarts();
    // The countdown has moved on to 3 and the score is 2, so the key is due on the third win from
    // here: 2 + 3 - 1 = bulb 4.
    EXPECT_EQ(KeyBulbs(), (std::vector<int>{4}));
    EXPECT_EQ(Plays("crownActivate"), 0);
    StageEnds(true);
    StageStarts();
    StageEnds(true);
    EXPECT_EQ(Lit(true), 4);
    // Four wins are one short of the requirement, so StageEnds has not called TweenToCrown yet.
    EXPECT_FALSE(progress->activeCrown->activeSelf());

    // The winning stage: the fifth bulb's key flies into the second slot, and the crown comes.
    StageStarts();
    StageEnds(true, false);
    EXPECT_EQ(Lit(true), 5);
    // The usual rule would give 5 * 130 - 85 = 565, half-way over the last bulb; a won row opens
    // to its full 650 instead.
    EXPECT_FLOAT_EQ(progress->playerMask->sizeDelta().x, 650) << "the winner's row opens fully";
    EXPECT_TRUE(progress->activeCrown->activeSelf());
    EXPECT_NEAR(progress->activeCrown->transform()->localScale().x, 1, 1e-3);
    EXPECT_EQ(Plays("crownActivate"), 1);
    Seconds(1.2f);
    EXPECT_EQ(KeysShown(), 2);
    EXPECT_EQ(Save().keys, 2);
    EXPECT_EQ(Lit(false), 1);
}

// The first key bulb is score + countdown - 1, and the list gives the distance to the next, from
// keys_index on. For countdown 2, index 1 and "2,3" that is bulb 1, then 1 + 3 = 4. Past its end
// the list repeats its last number, and a countdown of 0 acts like 1.
TEST_F(ProgressDisplayTest, KeyBulbsFollowTheSavedKeyCountdown) {
    struct Case {
        const char* name;
        int cooldown, index, score, keys;
        const char* list;
        int chestRoom;
        std::vector<int> keyBulbs;
    };
    const Case cases[] = {
        {"the countdown's example", 2, 1, 0, 0, "2,3", 1, {1, 4}},
        {"the chest room switched off", 2, 1, 0, 0, "2,3", 0, {}},
        {"a full key row skips the next win", 1, 0, 0, 3, "2,3", 1, {1, 3}},
        {"one number for every countdown", 1, 0, 0, 0, "1", 1, {0, 1, 2, 3, 4}},
        {"an index past the end takes the last number", 1, 5, 0, 0, "4,2", 1, {0, 2, 4}},
        {"only the wins still to come", 2, 1, 2, 0, "2,3", 1, {3}},
        {"a key due at once", 0, 1, 0, 0, "2,3", 1, {0, 3}},
    };
    for (const Case& c : cases) {
        // Save and config live on through the loop, so a case sets all the values it depends on,
        // even those that are 0.
        Save().cooldowns.keys_cooldown = c.cooldown;
        Save().cooldowns.keys_index = c.index;
        Save().scores.player_score = c.score;
        Save().keys = c.keys;
        Config().chestroom_keys_cooldown = c.list;
        Config().chestroom_enabled = c.chestRoom;
        StageStarts();
        EXPECT_EQ(KeyBulbs(), c.keyBulbs) << c.name;
        EXPECT_EQ(progress->opponentBulbs.size(), 5u);
        for (const auto& b : progress->opponentBulbs) EXPECT_EQ(dynamic_cast<UIStageBulbKey*>(b.get()), nullptr);
    }
    // The last case set it to 0, and building the rows has left it there; counting down is not the
    // display's job.
    EXPECT_EQ(Save().cooldowns.keys_cooldown, 0) << "the display reads the countdown and never moves it";
    runner->Step();
    // Checked after a step, when the old bulbs have left the holder. Seven rebuilds of five bulbs
    // would otherwise add up to 35.
    EXPECT_EQ(progress->playerStageBulbHolder->childCount(), 5) << "earlier rows are gone";
}

TEST_F(ProgressDisplayTest, AKeyCountdownThatIsNoNumberFallsBackToTheBuiltInList) {
    Save().cooldowns.keys_cooldown = 1;
    Save().cooldowns.keys_index = 1;
    Config().chestroom_keys_cooldown = "2,x";
    StageStarts();
    // Read as "2,3": a key now, then three wins later.
    EXPECT_EQ(KeyBulbs(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(Logged("Remote chestroom_keys_cooldown \"2,x\" can't be read; using the built-in \"2,3\""));
}

TEST_F(ProgressDisplayTest, LongMatchesUseTheSmallKeyWhichShrinksAwayWithoutAPop) {
    // Takes one length on either side of the limit: up to 6 bulbs use the large key, more use the
    // small one. With the countdown at 1 and no wins, bulb 0 carries the key in both.
    for (int required : {5, 7}) {
        Config().win_requirement = required;
        Save().cooldowns.keys_cooldown = 1;
        Save().scores = {};
        StageStarts();
        progress->gameObject()->SetActive(true);  // its bulbs wake when it is shown
        ASSERT_EQ(progress->playerBulbs.size(), static_cast<std::size_t>(required));
        auto* bulb = dynamic_cast<UIStageBulbKey*>(progress->playerBulbs[0].get());
        ASSERT_NE(bulb, nullptr);
        const bool small = required > 6;
        EXPECT_EQ(bulb->shownKey.get(), (small ? bulb->small : bulb->large).get());
        EXPECT_EQ(bulb->small->gameObject()->activeSelf(), small);
        EXPECT_EQ(bulb->large->gameObject()->activeSelf(), !small);

        engine::RectTransform* from = nullptr;
        const auto id = GameEvents::onKeyReceived.Add([&from](engine::RectTransform* r) { from = r; });
        bulb->SetActive(true);
        // Removed right after the call, so the event must be sent from within SetActive, and the
        // handler cannot outlive the local variable it writes to.
        GameEvents::onKeyReceived.Remove(id);
        EXPECT_EQ(from, bulb->key.get()) << "the key leaves from the bulb";
        EXPECT_FALSE(bulb->key->gameObject()->activeSelf());
        EXPECT_EQ(bulb->shownKey->gameObject()->activeSelf(), small) << "the large cover goes at once";
        Seconds(0.1f);
        float largest = 0;
        // Follows the bulb's own scale over 30 frames, because a pop is over again by the end and
        // a single reading could miss it.
        for (int f = 0; f < 30; ++f) {
            largest = std::max(largest, bulb->transform()->localScale().x);
            runner->Step();
        }
        if (small) {
            EXPECT_FALSE(bulb->shownKey->gameObject()->activeSelf());
            EXPECT_NEAR(bulb->shownKey->localScale().x, 0.7f, 1e-3);
            EXPECT_FLOAT_EQ(largest, 1) << "no pop";
        } else {
            EXPECT_GT(largest, 1.2f) << "the pop";
        }
    }
}

TEST_F(ProgressDisplayTest, AKeyFliesToTheNextFreeSlotOrToTheRowWhenTheSlotsAreFull) {
    progress->gameObject()->SetActive(true);
    // Lets the move-in finish first, so the slots stand still when their corners are compared with
    // the key's target.
    Seconds(0.5f);
    auto* from = engine::RectTransform::Create("KeyOfABulb", canvas->transform());
    from->SetSizeDelta({70, 70});
    struct Case {
        int held;
        engine::Transform* target;
    };
    engine::Transform* slots = progress->keys->transform();
    for (const Case& c : {Case{0, slots->GetChild(0)}, Case{2, slots->GetChild(2)}, Case{3, slots}}) {
        Save().keys = c.held;
        // Init has to see the old count and OnReceiveKey the raised one, as in a match. With no
        // key held, aiming by the saved count of 1 would send the first key to the second slot.
        StageStarts();                          // the keys held when the stage began
        Save().keys = std::min(c.held + 1, 3);  // the stage's end saved the new key with its score
        progress->OnReceiveKey(from);
        EXPECT_EQ(KeysShown(), std::min(c.held, 3)) << "the keys held are shown before this one lands";
        runner->Step();
        ASSERT_EQ(FlyingKeys().size(), 1u);
        engine::Vec3 corners[4];
        static_cast<engine::RectTransform*>(c.target)->GetWorldCorners(corners);
        const engine::Vec3 aim = FlyingKeys()[0]->target;
        // Corners 0 and 2 are the lowest and highest of the rectangle, so the target may lie
        // anywhere inside it.
        EXPECT_TRUE(aim.x >= corners[0].x && aim.x <= corners[2].x && aim.y >= corners[0].y && aim.y <= corners[2].y)
            << c.held << " held";
        Seconds(2.5f);
        // For a slot, child 0 is its key icon; for the full row it is the first slot.
        EXPECT_TRUE(c.target->GetChild(0)->gameObject()->activeSelf());
    }
}

TEST_F(ProgressDisplayTest, TheSuitcaseTellsTheSlotMachineFollowsThisLevel) {
    struct Case {
        int cooldown;
        bool allMasks;
        bool shown;
    };
    // The suitcase needs a countdown of exactly 1 and a mask still to win. The fixture gives both
    // catalogues three masks, so unlocking 0, 1 and 2 is all of them.
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{1, true, false}, Case{0, false, false}}) {
        Save().cooldowns.slot_machine_cooldown = c.cooldown;
        Save().progress.unlocked_male_masks =
            c.allMasks ? std::vector<std::int32_t>{0, 1, 2} : std::vector<std::int32_t>{0};
        Save().progress.unlocked_female_masks = Save().progress.unlocked_male_masks;
        StageStarts();
        EXPECT_EQ(progress->suitcaseIcon->activeSelf(), c.shown) << c.cooldown << " " << c.allMasks;
    }
}

// With 5 wins and a countdown of 1 the next key would fall on bulb 5 + 1 - 1 = 5, past the last
// index of 4. The crown comes through TweenToCrown, which a rebuild does not call.
TEST_F(ProgressDisplayTest, ARebuildAtTheRequirementLightsTheRowWithoutTheCrownOrAKey) {
    Save().scores.player_score = 5;
    Save().scores.opponent_score = 3;
    Save().cooldowns.keys_cooldown = 1;
    StageStarts();
    runner->Step();
    runner->Step();
    EXPECT_EQ(Lit(true), 5);
    EXPECT_EQ(Lit(false), 3);
    EXPECT_TRUE(KeyBulbs().empty()) << "key bulbs only stand on wins still to come";
    EXPECT_FALSE(progress->activeCrown->activeSelf());
    EXPECT_TRUE(FlyingKeys().empty());
}

TEST_F(ProgressDisplayTest, HidingSlidesTheDisplayBackUpAndDeactivatesIt) {
    StageStarts();
    progress->gameObject()->SetActive(true);
    Seconds(0.6f);
    auto* rect = static_cast<engine::RectTransform*>(progress->transform());
    EXPECT_NEAR(rect->anchoredPosition().y, -190, 1e-3);
    engine::Tween out = progress->Hide();
    // Looks in the middle of the slide: the display must stay active until the tween ends, or it
    // would vanish instead of moving out.
    Seconds(0.2f);
    EXPECT_TRUE(progress->gameObject()->activeSelf());
    Wait(out);
    EXPECT_FALSE(progress->gameObject()->activeSelf());
    EXPECT_NEAR(rect->anchoredPosition().y, progress->GetComponent<UIMoveAnim>()->moveFrom.y, 1e-3);
}


// A requirement of 0 is logged and treated as 1, which also keeps the bulb width of 650 / 1 from
// being a division by zero.
TEST_F(ProgressDisplayTest, AWinRequirementBelowOneGivesRowsOfOneBulb) {
    Config().win_requirement = 0;
    StageStarts();
    EXPECT_EQ(progress->playerBulbs.size(), 1u);
    EXPECT_EQ(progress->opponentBulbs.size(), 1u);
    EXPECT_FLOAT_EQ(progress->bulbWidth, 650);
    EXPECT_TRUE(Logged("Remote win_requirement 0 is no stage count"));
}

}  // namespace
