// The counters row and the cash counter: showing the saved amount, counting
// to a new one, stepping up coin by coin and the icon-only look.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/GameRefs.h"
#include "core/SaveData.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "meta/UICurrencies.h"
#include "meta/UICurrency.h"
#include "tests/meta/MetaFixture.h"

namespace {

// Checks a cash counter and the row that owns it against the saved amount. BuildRow makes the
// objects, the row shows or hides the counter, and the tests then change the saved cash and start
// a count or add coins. Changing the saved cash does not by itself move the number on screen, so a
// test can hold the two apart and see which one a method starts from.
class CurrencyCountersTest : public meta_test::MetaTest {
protected:
    // A row and a hidden cash counter beside it, as a scene builds them.
    void BuildRow() {
        engine::BuildScope scope;
        auto* bar = Area("Currencies", {0, 800}, {360, 110});
        row = engine::RectTransform::Create("Row", bar)->gameObject()->AddComponent<UICurrencies>();
        auto* cashRect = engine::RectTransform::Create("Cash", bar);
        icon = engine::RectTransform::Create("Icon", cashRect);
        icon->gameObject()->AddComponent<engine::Image>();
        label = engine::RectTransform::Create("Value", cashRect)->gameObject()->AddComponent<engine::Text>();
        cash = cashRect->gameObject()->AddComponent<UICurrency>();
        cash->value = label;
        cash->icon = icon;
        // Hidden before the build scope closes, so the row has to find a counter that is inactive.
        cashRect->gameObject()->SetActive(false);
    }

    std::string Shown() const { return label->text(); }

    UICurrencies* row = nullptr;
    UICurrency* cash = nullptr;
    engine::Text* label = nullptr;
    engine::RectTransform* icon = nullptr;
};

TEST_F(CurrencyCountersTest, TheRowRegistersItsCountersAndTogglesThemByKind) {
    BuildRow();
    EXPECT_EQ(GameRefs::currencies.get(), row);
    EXPECT_EQ(row->GetCurrency(CurrencyType::Cash), cash) << "found though it was hidden";

    GameCore::save->cash = 250;
    row->ShowDefault();
    EXPECT_TRUE(cash->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), "250") << "a counter shows the saved amount as soon as it is shown";

    row->Toggle(std::nullopt);
    EXPECT_FALSE(cash->gameObject()->activeSelf());
    // Shown again first, so that the empty list has something to hide.
    row->ShowDefault();
    row->Toggle(std::vector<CurrencyType>{});
    EXPECT_FALSE(cash->gameObject()->activeSelf()) << "an empty list hides every counter too";
}

TEST_F(CurrencyCountersTest, ACountRunsToTheSavedAmountInGameTimeAfterItsDelay) {
    BuildRow();
    GameCore::save->cash = 100;
    row->ShowDefault();
    GameCore::save->cash = 40;  // a spend
    // A count of 1 s after a delay of 0.2 s. The checks fall at 0.15 s, before it starts, at 0.7
    // s, halfway through, and at 1.3 s, past its end at 1.2 s.
    cash->UpdateCurrency(1, 0.2f);
    Seconds(0.15f);
    EXPECT_EQ(Shown(), "100") << "nothing moves during the delay";
    Seconds(0.55f);
    const int midway = std::stoi(Shown());
    // Only the bounds are checked, so the curve of the count may change freely.
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, 40);
    Seconds(0.6f);
    EXPECT_EQ(Shown(), "40");
    EXPECT_EQ(cash->shownValue, 40);

    // Paused, the count waits.
    GameCore::save->cash = 1000;
    cash->UpdateCurrency(1, 0);
    engine::Time::SetTimeScale(0);
    // Twice the length of the count: in real time it would have reached 1000 by now.
    Seconds(2);
    EXPECT_EQ(Shown(), "40");
    engine::Time::SetTimeScale(1);
    Seconds(1.1f);
    EXPECT_EQ(Shown(), "1000");
}

TEST_F(CurrencyCountersTest, ANewCountStartsAtTheNumberOnScreen) {
    BuildRow();
    GameCore::save->cash = 0;
    row->ShowDefault();
    GameCore::save->cash = 1000;
    cash->UpdateCurrency(1, 0);
    Seconds(0.5f);
    const int shown = std::stoi(Shown());
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 1000);
    GameCore::save->cash = 2000;
    cash->UpdateCurrency(1, 0);
    // Two frames are enough for the new count to start but not to get far. With 500 on screen, a
    // start from the old target would show at least 1000, well over the limit of 650.
    runner->Step();
    runner->Step();
    const int next = std::stoi(Shown());
    EXPECT_GE(next, shown);
    EXPECT_LT(next, shown + 150) << "not from the old target of 1000";
    Seconds(1.1f);
    EXPECT_EQ(Shown(), "2000");

    // A label that is no number counts from 0; a zero-length count shows the amount at once.
    label->SetText("lots");
    GameCore::save->cash = 300;
    cash->UpdateCurrency(1, 0);
    runner->Step();
    runner->Step();
    // Two frames into a count from 0 to 300 the number is still small; a count starting from the
    // earlier 2000 would be far above 60.
    EXPECT_LT(std::stoi(Shown()), 60);
    // With no length the delay of 5 s is ignored as well, and the count still running is replaced;
    // no frame passes before the check.
    cash->UpdateCurrency(0, 5);
    EXPECT_EQ(Shown(), "300");
}

TEST_F(CurrencyCountersTest, LandingCoinsStepTheCounterUpFromTheAmountItShowed) {
    BuildRow();
    GameCore::save->cash = 100;
    row->ShowDefault();
    GameCore::save->cash = 132;  // the grant is saved before its coins land
    std::vector<std::string> seen;
    // Each share is added to the number shown: 100 + 10 = 110, then 120, then 132. Adding to the
    // saved 132 would give 142 at the first coin.
    for (int share : {10, 10, 12}) {
        cash->Add(share);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"110", "120", "132"}));
}

TEST_F(CurrencyCountersTest, WithoutItsLabelTheCounterTintsItsIcon) {
    BuildRow();
    // Hidden before the counter is first shown, so the label never receives a text and stays empty
    // to the end.
    label->gameObject()->SetActive(false);
    auto* image = icon->gameObject()->GetComponent<engine::Image>();
    GameCore::save->cash = 0;
    row->ShowDefault();
    // An amount of 0 tints the icon black and 1 gives it back its full colour; alpha stays at 1 in
    // both.
    EXPECT_EQ(image->color(), engine::Color(0, 0, 0, 1));
    cash->UpdateValueTo(1);
    EXPECT_EQ(image->color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(Shown(), "") << "the hidden label keeps its text";
}

}  // namespace
