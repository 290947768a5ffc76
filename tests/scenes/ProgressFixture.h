// The level's progress display as the game scene composes it, on a headless
// UI canvas with the panel switcher, a fresh saved game, silent sounds and
// the flying key (see MetaFixture.h); and a scripted stage end that drives the display the way
// the letter-guessing stage's closing sequence does.
#pragma once
#include <memory>
#include <vector>

#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/RemoteConfig.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "match/UIProgress.h"
#include "match/UIStageBulb.h"
#include "match/UIStageBulbKey.h"
#include "meta/FlyingCurrency.h"
#include "scenes/ProgressDisplay.h"
#include "scenes/RewardsUI.h"
#include "tests/meta/MetaFixture.h"
#include "tests/ui/UIFixture.h"

namespace progress_test {

class ProgressTest : public meta_test::MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        GameCore::save->cooldowns.InitCooldowns();  // as loading the game does
        for (auto* catalogue : {&GameRefs::resources->accessoryMale, &GameRefs::resources->accessoryFemale}) {
            *catalogue = std::make_shared<AccessoryData>();
            (*catalogue)->masks.resize(3);
        }
        GameRefs::resources->keyTemplate = engine::Template{"Flying_Key"};
        UseSilentSounds();
    }

    void Compose() {
        engine::BuildScope scope;
        scenes::RegisterRewardTemplates();
        progress = scenes::BuildProgressDisplay(canvas->transform());
    }

    static PlovikKitGameConfig& Config() { return RemoteConfig::OverrideForTests(); }
    static SaveData& Save() { return *GameCore::save; }

    // A side's won part as the mask shows it, in bulbs (the mask's edge on the last won bulb's centre).
    float MaskedBulbs(bool player) const {
        const auto* mask = (player ? progress->playerMask : progress->opponentMask).get();
        return (mask->sizeDelta().x + 85) / progress->bulbWidth;
    }
    int Lit(bool player) const {
        int n = 0;
        for (const auto& b : player ? progress->playerBulbs : progress->opponentBulbs) n += b && b->lit;
        return n;
    }
    // Which bulbs of the player's row carry keys.
    std::vector<int> KeyBulbs() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < progress->playerBulbs.size(); ++i)
            if (dynamic_cast<UIStageBulbKey*>(progress->playerBulbs[i].get())) out.push_back(static_cast<int>(i));
        return out;
    }
    std::vector<FlyingCurrency*> FlyingKeys() const { return meta_test::CoinsOnScreen(trashBin); }
    // The key icons shown in the key row's slots.
    int KeysShown() const {
        int n = 0;
        for (const auto& slot : progress->keys->gameObject()->children())
            n += slot->children().empty() ? 0 : slot->children()[0]->activeSelf();
        return n;
    }

    void Wait(engine::Tween t) {
        ASSERT_TRUE(runner->RunUntil([t] { return !t.IsActive(); }, 600));
    }
    void Wait(engine::Sequence s) {
        ASSERT_TRUE(runner->RunUntil([s] { return !s.IsActive(); }, 600));
    }

    // The start of a stage: the display is rebuilt while it is hidden.
    void StageStarts() { progress->Init(); }

    // The end of a stage as the closing sequence drives the display: the
    // winner's score rises with a due key, the display comes in, the score
    // moves (a key bulb flies the key), the crown comes when the winner reached the
    // requirement, and the display leaves. Stops short of its exit when
    // `leave` is false.
    void StageEnds(bool playerWon, bool leave = true) {
        Score& scores = Save().scores;
        const int score = playerWon ? ++scores.player_score : ++scores.opponent_score;
        GameEvents::onStageEnded.Invoke();
        const bool keyDue = playerWon && GameCore::IsChestRoomEnabled() && Save().cooldowns.KeysDue();
        if (keyDue && Save().keys < 3) ++Save().keys;
        progress->gameObject()->SetActive(true);
        Seconds(0.5f);  // its move-in
        Wait(progress->UpdateScore(score, playerWon, 0.5f));
        if (score >= RemoteConfig::Get().win_requirement) Wait(progress->TweenToCrown(playerWon));
        if (!leave) return;
        Seconds(1.5f);  // the key lands and the row fades
        Wait(progress->Hide());
    }

    UIProgress* progress = nullptr;
};

}  // namespace progress_test
