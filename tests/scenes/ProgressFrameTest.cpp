// The progress display in the middle of a match, rendered offscreen by the
// OpenGL renderer and compared with the picture kept in tests/data/ui-game:
// level 4, the player's second win has just lit a key bulb whose key is on
// its way to the key row, the opponent has one win, the slot machine's
// suitcase is due, and coins fly to the cash counter above. Set
// QS_UPDATE_REFERENCES=1 to write a new picture after a deliberate change.
#include <gtest/gtest.h>

#include <memory>

#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "meta/UICurrencies.h"
#include "tests/scenes/ProgressFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace {

class ProgressFrameTest : public progress_test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(540, 960);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        ProgressTest::TearDown();
        backend.reset();
    }
    std::unique_ptr<engine::DesktopBackend> backend;
};

TEST_F(ProgressFrameTest, TheDisplayMidMatchWithAKeyAndCoinsInFlight) {
    auto* backdrop = engine::RectTransform::Create("Backdrop", canvas->transform());
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->SetAsFirstSibling();
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor({0.12f, 0.05f, 0.3f, 1});
    Compose();
    UICurrencies* row = nullptr;
    {
        engine::BuildScope scope;
        row = scenes::BuildCurrencyRow(canvas->transform());
    }
    runner->Step();

    engine::Random::InitState(1234);  // the coins' and the key's paths
    Save().level = 4;
    Save().opponent_name = "JIMMY";
    Save().cash = 120;
    Save().cooldowns.slot_machine_cooldown = 1;
    StageStarts();
    StageEnds(true);
    StageStarts();
    StageEnds(false);
    StageStarts();
    row->ShowDefault();

    // The player's second win: its bulb carries a key.
    ++Save().scores.player_score;
    progress->gameObject()->SetActive(true);
    Seconds(0.5f);
    progress->UpdateScore(2, true, 0.5f);
    Save().cash += 40;
    UICurrency* cash = row->GetCurrency(CurrencyType::Cash);
    engine::Ref<UICurrency> counter = cash;
    auto* prize = engine::RectTransform::Create("Prize", canvas->transform());
    prize->SetAnchoredPosition({0, -250});
    prize->SetSizeDelta({400, 200});
    FlyingCurrency::FlyRectToRect(
        engine::Template{"Flying_Cash"}, 40, prize, cash->Icon(),
        [counter](int n) {
            if (counter) counter->Add(n);
        },
        {}, 0.3f, 40 / 4, 0);
    runner->RunFrames(80);  // the key is half-way to its slot, coins still pop and fly

    const auto d = testing_support::CompareFrameWithReference(
        *backend, [this] { runner->Step(); }, "ui-game/progress_mid_match.png");
    if (d) {
        EXPECT_LT(d->shareOff, 0.01);
    }
    EXPECT_EQ(FlyingKeys().size() > 0, true);
}

}  // namespace
