// Coin flights: how an amount is shared out, the spawn schedule, a coin's
// pop-in, flight and landing, and the callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameRefs.h"
#include "core/SaveData.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "tests/meta/MetaFixture.h"

namespace {

using engine::Vec3;

// Sends coins from one rectangle or screen point to another and checks their shares, timing,
// movement and callbacks. Each flight creates its coins under the UI trash bin over several
// frames, so the tests step the runner and look at Coins(), which leaves out those that have
// landed. A coin pops in for half a second, flies, reports its share on landing and is then
// destroyed; the last one also brings the completion call. Pointers to coins must therefore not be
// used after landing.
class FlyingCurrencyTest : public meta_test::MetaTest {
protected:
    // The base goes first because Area attaches its rectangles to the canvas made there.
    void SetUp() override {
        MetaTest::SetUp();
        from = Area("From", {-300, -200}, {200, 100});
        to = Area("To", {300, 600}, {80, 80});
    }

    struct Flown {
        std::vector<int> shares;
        int completions = 0;
        // Stays at -1 if completion is never called, which differs from a completion with no
        // shares.
        int sharesAtCompletion = -1;
    };

    // Flies and waits until every coin has landed (or 10 s have gone).
    Flown Fly(int amount, int maxCoins, float delay = 0) {
        // The callbacks share ownership of the result, so a coin that lands after the wait still
        // writes to live memory.
        auto flown = std::make_shared<Flown>();
        FlyingCurrency::FlyRectToRect(
            coin, amount, from, to, [flown](int share) { flown->shares.push_back(share); },
            [flown] {
                ++flown->completions;
                flown->sharesAtCompletion = static_cast<int>(flown->shares.size());
            },
            delay, maxCoins, 0);
        Seconds(10);
        return *flown;
    }

    engine::RectTransform* from = nullptr;
    engine::RectTransform* to = nullptr;
};

TEST_F(FlyingCurrencyTest, AnAmountIsSharedOutOverTheCoinsTheLastCarryingTheRest) {
    struct Case {
        int amount, maxCoins;
        std::vector<int> shares;
    };
    // The number of coins is the smaller of amount and maximum, and each carries the whole
    // quotient. For 10 over 4 coins that is 2 each, and the last takes 10 - 3 x 2 = 4; for 3 with
    // a maximum of 5, three coins carry 1 each.
    const Case cases[] = {
        {10, 4, {2, 2, 2, 4}},
        {7, 1, {7}},
        {3, 5, {1, 1, 1}},
        {40, 40 / 4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        // While they pop in, every coin of the flight is on screen, in the order they set off.
        FlyingCurrency::FlyRectToRect(coin, c.amount, from, to, {}, {}, 0, c.maxCoins, 0);
        // Just short of the first coin's 0.5 s of pop-in, so none has landed, yet late enough for
        // all ten coins of the longest case to be out.
        Seconds(0.48f);
        std::vector<int> carried;
        for (FlyingCurrency* f : Coins()) carried.push_back(f->rewardAmount);
        EXPECT_EQ(carried, c.shares) << c.amount << " in at most " << c.maxCoins;
        // Lets this flight finish, so that its coins do not mix with those of the next one.
        Seconds(10);

        // Coins land in any order; what they deliver adds up.
        Flown flown = Fly(c.amount, c.maxCoins);
        std::vector<int> expected = c.shares;
        // The coin with the rest may land before others, so both lists are sorted before they are
        // compared.
        std::sort(flown.shares.begin(), flown.shares.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(flown.shares, expected) << c.amount << " in at most " << c.maxCoins;
        EXPECT_EQ(flown.completions, 1) << c.amount;
        EXPECT_EQ(flown.sharesAtCompletion, static_cast<int>(c.shares.size())) << "completion comes with the last coin";
        EXPECT_TRUE(Coins().empty());
    }
}

TEST_F(FlyingCurrencyTest, AmountsThatGiveNoCoinFlyNothingAndCallNothing) {
    // A grant of 3 flies 3 / 4 = 0 coins; nothing, not even the completion, is called.
    for (auto [amount, maxCoins] : {std::pair{3, 3 / 4}, std::pair{0, 10}, std::pair{-5, 10}}) {
        const Flown flown = Fly(amount, maxCoins);
        EXPECT_TRUE(flown.shares.empty()) << amount;
        EXPECT_EQ(flown.completions, 0) << amount;
    }
    EXPECT_EQ(trashBin->transform()->childCount(), 0);
}

TEST_F(FlyingCurrencyTest, AHundredCoinsSetOffWithinASecondAndAHalfAfterTheDelay) {
    int landed = 0;
    FlyingCurrency::FlyRectToRect(
        coin, 100, from, to, [&landed](int) { ++landed; }, {}, 0.3f, 100, 0);
    Seconds(0.28f);
    EXPECT_EQ(Coins().size(), 0u);
    Seconds(0.3f);  // 0.58 s: 0.28 s of spawning at 0.015 s a coin
    // Landed coins drop out of Coins(), so they are added back to get the number that have set
    // off.
    const int early = static_cast<int>(Coins().size()) + landed;
    // 0.28 / 0.015 gives 18 whole steps, and the coin at time zero makes 19. The margin of 2
    // allows for frame timing.
    EXPECT_NEAR(early, 19, 2);
    Seconds(1.3f);  // past 0.3 + 99 x 0.015 = 1.785 s
    EXPECT_EQ(static_cast<int>(Coins().size()) + landed, 100);
    Seconds(6);
    EXPECT_EQ(landed, 100);
}

TEST_F(FlyingCurrencyTest, ACoinPopsInSpinningThenFliesToItsTargetAndGoes) {
    int reached = 0;
    FlyingCurrency::FlyRectToRect(
        coin, 1, from, to, [&reached](int n) { reached += n; }, {}, 0, 1, 0);
    runner->Step();
    ASSERT_EQ(Coins().size(), 1u);
    FlyingCurrency* c = Coins()[0];
    EXPECT_EQ(c->transform()->parent(), GameRefs::uiTrashBin.get());
    EXPECT_EQ(c->gameObject()->layer(), engine::Layers::kTopUI);
    EXPECT_EQ(c->visual->gameObject()->layer(), engine::Layers::kTopUI) << "its whole tree draws on top";
    EXPECT_EQ(Plays("coinSpawn"), 1);

    // The start lies inside the source rectangle and the target inside the destination.
    Vec3 fc[4], tc[4];
    from->GetWorldCorners(fc);
    to->GetWorldCorners(tc);
    const Vec3 start = c->transform()->position();
    EXPECT_GE(start.x, fc[0].x - 1e-4f);
    EXPECT_LE(start.x, fc[2].x + 1e-4f);
    EXPECT_GE(start.y, fc[0].y - 1e-4f);
    EXPECT_LE(start.y, fc[2].y + 1e-4f);
    EXPECT_GE(c->target.x, tc[0].x - 1e-4f);
    EXPECT_LE(c->target.x, tc[2].x + 1e-4f);

    // The pop: up to 1.5 times its size in 0.2 s, back in 0.3 s, without moving.
    Seconds(0.2f);
    EXPECT_NEAR(c->visual->localScale().x, 1.5f, 0.1f);
    const float spun = c->angleY;
    EXPECT_NE(spun, 0.f) << "it spins while it pops";
    // 0.45 s in all, still within the 0.5 s of pop-in; the next 0.1 s takes the coin past it.
    Seconds(0.25f);
    EXPECT_FALSE(c->flying);
    EXPECT_EQ(c->transform()->position(), start);
    Seconds(0.1f);
    EXPECT_TRUE(c->flying);
    EXPECT_NEAR(c->visual->localScale().x, 1.f, 0.01f);

    // It flies, gathering speed, until it lands; it goes a moment later.
    engine::Ref<FlyingCurrency> ref = c;
    // The limit of 300 frames turns a coin that never lands into a failure instead of an endless
    // loop.
    ASSERT_TRUE(runner->RunUntil([&] { return reached > 0; }, 300));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(Plays("coinCount"), 1);
    runner->Step();
    runner->Step();
    EXPECT_FALSE(ref) << "a landed coin is destroyed";
}

TEST_F(FlyingCurrencyTest, FlightsRunWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    // Time is stopped before the flight begins, so the delay, the pop-in and the flight all have
    // to run on unscaled time.
    const Flown flown = Fly(6, 3, 0.3f);
    EXPECT_EQ(flown.shares, (std::vector<int>{2, 2, 2}));
    // The time scale is global and has to be put back to normal.
    engine::Time::SetTimeScale(1);
}

TEST_F(FlyingCurrencyTest, ACoinThatCannotReachItsTargetLandsAfterFiveSecondsWhereItIs) {
    engine::Templates::Register("Stuck_Coin", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* visual = engine::RectTransform::Create("visual", root.transform());
        visual->gameObject()->AddComponent<engine::Image>();
        auto* coin = root.AddComponent<FlyingCurrency>();
        coin->visual = visual;
        coin->flyAcceleration = 0;  // never moves
    });
    // Negative means not landed yet.
    float landedAt = -1;
    FlyingCurrency::FlyRectToRect(
        engine::Template{"Stuck_Coin"}, 1, from, to, [&landedAt](int) { landedAt = engine::Time::unscaledTime(); }, {},
        0, 1, 0);
    // Taken before the first step, so the measured time covers the pop-in as well as the flight.
    const float t0 = engine::Time::unscaledTime();
    runner->Step();
    const Vec3 start = Coins()[0]->transform()->position();
    // Still short of the 5.5 s limit, so the coin must be in place and not landed; the next 0.4 s
    // goes past it.
    Seconds(5.3f);
    EXPECT_LT(landedAt, 0);
    EXPECT_EQ(Coins()[0]->transform()->position(), start);
    Seconds(0.4f);
    EXPECT_NEAR(landedAt - t0, 5.5f, 0.05f) << "0.5 s of pop-in and 5 s of flight";
}

TEST_F(FlyingCurrencyTest, ATrailIsLeftBehindToShrinkForASecond) {
    engine::Templates::Register("Trail_Coin", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* visual = engine::RectTransform::Create("visual", root.transform());
        visual->gameObject()->AddComponent<engine::Image>();
        auto* trail = engine::RectTransform::Create("trail", root.transform());
        trail->gameObject()->AddComponent<engine::Image>();
        auto* coin = root.AddComponent<FlyingCurrency>();
        coin->visual = visual;
        coin->trail = trail->gameObject();
    });
    bool landed = false;
    FlyingCurrency::FlyRectToRect(
        engine::Template{"Trail_Coin"}, 1, from, to, [&landed](int) { landed = true; }, {}, 0, 1, 0);
    runner->Step();
    // Fetched while the coin still exists, and held by a Ref because the trail is destroyed later,
    // on its own.
    engine::Ref<engine::GameObject> trail = Coins()[0]->trail;
    ASSERT_TRUE(runner->RunUntil([&] { return landed; }, 400));
    // One more frame for the landed coin to go, leaving the trail directly under the trash bin.
    runner->Step();
    ASSERT_TRUE(trail) << "the trail outlives its coin";
    EXPECT_EQ(trail->transform()->parent(), GameRefs::uiTrashBin.get());
    Seconds(0.5f);
    EXPECT_LT(trail->transform()->localScale().x, 0.9f);
    // 1.1 s after the coin has gone, just past the second that the trail takes to shrink away.
    Seconds(0.6f);
    EXPECT_FALSE(trail);
}


TEST_F(FlyingCurrencyTest, AFlightFromAScreenPointStartsThereOnTheSpeededSchedule) {
    std::vector<int> shares;
    // Four coins, 0.05 s apart at speed 1, after 0.4 s: at speed 2 all are out by 0.28 s.
    FlyingCurrency::FlyPointToRect(
        coin, 8, {0.5f, 0.5f}, to, [&shares](int n) { shares.push_back(n); }, {}, 0.4f, 4, 2, 0);
    Seconds(0.15f);
    EXPECT_EQ(Coins().size(), 0u);
    Seconds(0.15f);
    ASSERT_EQ(Coins().size(), 4u);
    // The point is given as a fraction of the view, so 0.5, 0.5 is its centre. Only x and y are
    // compared; depth is left open.
    const Vec3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
    for (FlyingCurrency* c : Coins()) {
        EXPECT_NEAR(c->transform()->position().x, centre.x, 1e-3f);
        EXPECT_NEAR(c->transform()->position().y, centre.y, 1e-3f);
    }
    Seconds(8);
    // All shares are equal, so the order of landing cannot change the list.
    EXPECT_EQ(shares, (std::vector<int>{2, 2, 2, 2}));
}

}  // namespace
