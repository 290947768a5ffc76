#include "sdk/ImpressionRevenueStore.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/io/TextFile.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/UnixTime.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using PlovikKitInternal::ImpressionObject;
using PlovikKitInternal::ImpressionRevenueStore;
using PlovikKitInternal::RemoteConfigManager;
using PlovikKitInternal::UnixTime;

class ImpressionRevenueStoreTest : public sdk_test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        MakeRuntimeReady();
    }
    // Writes the settings file for this app key and version, loads it, then forgets whatever the
    // native side recorded, so that only later calls are checked. The list goes into the JSON
    // unescaped and must not hold quotes or backslashes.
    void UsePingEvents(const std::string& events) {
        WriteData("plovikkit_zentrka_1.0.0", R"({"ads_settings":{"ping_events":")" + events + R"("}})");
        RemoteConfigManager::initLocal("zentrka", "1.0.0");
        native->calls.clear();
        native->events.clear();
    }
    // Gives the first argument of each call to the method, in order; a call recorded without
    // arguments would throw here.
    std::vector<std::string> Sent(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& c : native->calls)
            if (c.method == method) out.push_back(c.args.at(0));
        return out;
    }
    ImpressionRevenueStore& store() { return ImpressionRevenueStore::Instance(); }
};

TEST_F(ImpressionRevenueStoreTest, TheClockRoundsToTheNearestSecondHalvesToEven) {
    // An exact half goes to the even neighbour: 10.5 gives 10 but 11.5 gives 12. Adding a half and
    // cutting off would turn 10.5 into 11 and 12.5 into 13.
    const std::pair<double, std::int32_t> cases[] = {
        {10.4, 10}, {10.5, 10}, {10.6, 11}, {11.5, 12}, {12.5, 12}, {-0.5, 0}, {1798675200.75, 1798675201}};
    for (const auto& [seconds, whole] : cases) EXPECT_EQ(UnixTime::FromSeconds(seconds), whole) << seconds;
    const auto start = UnixTime::Now();
    runner->clock().Advance(0.75);
    EXPECT_EQ(UnixTime::Now(), start + 1);  // not truncated to the same second
}

TEST_F(ImpressionRevenueStoreTest, FirstStartCreatesTheFileWithTheStartTime) {
    store().InitStore();
    const auto now = UnixTime::Now();
    EXPECT_EQ(engine::TextFile::Read(DataPath("plovikkit_impression_log.txt")).value_or(""),
              R"({"FirstStartTimestamp":)" + std::to_string(now) + R"(,"Data":[],"AnalyzedEvents":[]})");
    // The clock moves on so that a newly made first-start time would differ from the stored one.
    runner->clock().Advance(100);
    ImpressionRevenueStore::ResetForTests();
    store().InitStore();  // a later start reads the same first-start time
    EXPECT_EQ(store().data().FirstStartTimestamp, now);
}

TEST_F(ImpressionRevenueStoreTest, RevenueAboveZeroIsReportedAndStoredOtherwiseStoredAsZero) {
    UsePingEvents("");
    store().InitStore();
    // Negative revenue is not reported, but the impression is still kept, with its CPM set to 0.
    store().AddImpression(ImpressionObject("i", UnixTime::Now()), -1.f);
    EXPECT_TRUE(Sent("trackServiceEventWithValue").empty());
    EXPECT_TRUE(Sent("trackFullSocialEvent").empty());
    // Positive revenue is reported twice, as a service event with a value and as a social event
    // whose packed parameters repeat the amount.
    store().AddImpression(ImpressionObject("r", UnixTime::Now()), 0.5f);
    EXPECT_EQ(Sent("trackServiceEventWithValue"), std::vector<std::string>{"ads_earnings"});
    ASSERT_EQ(Sent("trackFullSocialEvent"), std::vector<std::string>{"Donate"});
    for (const auto& c : native->calls) {
        if (c.method == "trackFullSocialEvent") {
            EXPECT_EQ(c.args[2], "extra%|%ads_earnings%|%string}&%&{ads_earnings%|%0.5%|%float}&%&{");
        }
    }
    ASSERT_EQ(store().data().Data.size(), 2u);
    EXPECT_EQ(store().data().Data[0].CPM, 0.f);
    EXPECT_EQ(store().data().Data[1].CPM, 0.5f);
}

TEST_F(ImpressionRevenueStoreTest, MilestonesCarryTheDayOfTheLatestImpression) {
    store().InitStore();
    const auto first = store().data().FirstStartTimestamp;
    // The last impression is 90000 s after the start, or 1.04 days, which rounds up to day 2, and
    // every milestone takes that day. The counts add up to 1 + 2 + 1 = 4, as a rewarded one weighs
    // double. The revenue of 0.034 gives three ltv steps, one for each full 0.01.
    store().AddImpression(ImpressionObject("i", first + 100), 0.01f);
    store().AddImpression(ImpressionObject("r", first + 200), 0.014f);
    store().AddImpression(ImpressionObject("i", first + 90000), 0.01f);
    EXPECT_EQ(store().BuildImpressionStates(), (std::vector<std::string>{"imp_d2_1", "imp_d2_2", "imp_d2_3", "imp_d2_4",
                                                                         "ltv_d2_1", "ltv_d2_2", "ltv_d2_3"}));
}

TEST_F(ImpressionRevenueStoreTest, ImpressionAtTheFirstStartIsDayZero) {
    store().InitStore();
    // Rounding up leaves an offset of exactly 0 on day 0, while any later moment of the first 24
    // hours falls on day 1.
    store().AddImpression(ImpressionObject("i", store().data().FirstStartTimestamp), 0.f);
    EXPECT_EQ(store().BuildImpressionStates(), std::vector<std::string>{"imp_d0_1"});
}

TEST_F(ImpressionRevenueStoreTest, AnImpressionAtTheEarliestTimeWithTheFirstStartUnsetDoesNotOverflow) {
    WriteData("plovikkit_impression_log.txt",
              R"({"FirstStartTimestamp":0,"Data":[{"Type":"i","Timestamp":-2147483648,"CPM":0}],"AnalyzedEvents":[]})");
    store().InitStore();
    // Building the states is what settles an unset first start, so it has to run before the
    // timestamp is read. The start is placed one second before the impression, which at the lowest
    // 32-bit value would go out of range.
    EXPECT_EQ(store().BuildImpressionStates().size(), 1u);
    EXPECT_EQ(store().data().FirstStartTimestamp, -2147483647 - 1);  // kept at the limit, not wrapped round
}

TEST_F(ImpressionRevenueStoreTest, ListedMilestonesAreSentOnceAndNamesMustMatchExactly) {
    UsePingEvents("imp_d1_1,imp_d1_2, imp_d1_3,IMP_D1_4");
    store().InitStore();
    const auto first = store().data().FirstStartTimestamp;
    store().AddImpression(ImpressionObject("r", first + 3600), 0.f);  // a rewarded impression weighs 2
    // Weight 2 reaches the first two milestones at once, and each is sent three ways: as a service
    // event, a social event and an analytics event.
    EXPECT_EQ(Sent("trackServiceEvent"), (std::vector<std::string>{"imp_d1_1", "imp_d1_2"}));
    EXPECT_EQ(Sent("trackSocialEvent"), (std::vector<std::string>{"imp_d1_1", "imp_d1_2"}));
    EXPECT_EQ(native->EventNames(), (std::vector<std::string>{"imp_d1_1", "imp_d1_2"}));
    // The total is now 4, so milestones 1 to 4 are all reached; the first two are skipped because
    // they were already sent.
    store().AddImpression(ImpressionObject("r", first + 3700), 0.f);
    EXPECT_EQ(Sent("trackServiceEvent").size(), 2u);  // imp_d1_3 has a space in front; IMP_D1_4 another case
    // The sent names must come back from the file, or a later start would send them again.
    ImpressionRevenueStore::ResetForTests();
    store().InitStore();
    EXPECT_EQ(store().data().AnalyzedEvents, (std::vector<std::string>{"imp_d1_1", "imp_d1_2"}));
}

TEST_F(ImpressionRevenueStoreTest, WithoutServerEventsNothingIsSent) {
    store().InitStore();
    store().AddImpression(ImpressionObject("i", UnixTime::Now()), 0.f);
    EXPECT_TRUE(native->calls.empty());
    EXPECT_EQ(store().data().Data.size(), 1u);
}

TEST_F(ImpressionRevenueStoreTest, AdvertSettingsWithoutPingEventsStopTheCheckBeforeSaving) {
    // The milestone check is what settles an unset first start and saves it.
    const auto stored = [&] { return engine::TextFile::Read(DataPath("plovikkit_impression_log.txt")).value_or(""); };
    WriteData("plovikkit_impression_log.txt", R"({"FirstStartTimestamp":0,"Data":[],"AnalyzedEvents":[]})");
    WriteData("plovikkit_zentrka_1.0.0", R"({"runtime":{"debug":1},"ads_settings":{"banner_disabled":1}})");
    RemoteConfigManager::initLocal("zentrka", "1.0.0");  // the debug switch shows the SDK's own lines
    native->calls.clear();
    store().InitStore();
    store().AddImpression(ImpressionObject("i", 500), 0.f);
    EXPECT_TRUE(Logged("ImpressionLogManager. Server events not found"));
    // The impression at 500 was added, yet the file still holds the unset start, which shows that
    // the check ended before its save.
    EXPECT_NE(stored().find(R"("FirstStartTimestamp":0,)"), std::string::npos) << stored();
    EXPECT_TRUE(native->calls.empty());
    // With the events listed the same impression runs the check to its save.
    UsePingEvents("imp_d1_1");
    store().AddImpression(ImpressionObject("i", 500), 0.f);
    // The start is settled one second before the earliest impression: 500 - 1 = 499.
    EXPECT_NE(stored().find(R"("FirstStartTimestamp":499,)"), std::string::npos) << stored();
}

TEST_F(ImpressionRevenueStoreTest, DamagedFileKeepsTheRecordUsableAndIsRewritten) {
    // The JSON is cut off after the key, so loading fails and leaves an empty record. The next
    // impression replaces the file with a valid one, which the second InitStore reads back.
    WriteData("plovikkit_impression_log.txt", R"({"FirstStartTimestamp":)");
    store().InitStore();
    EXPECT_TRUE(store().data().Data.empty());
    store().AddImpression(ImpressionObject("i", UnixTime::Now()), 0.f);
    ImpressionRevenueStore::ResetForTests();
    store().InitStore();
    EXPECT_EQ(store().data().Data.size(), 1u);
}

TEST_F(ImpressionRevenueStoreTest, AbsurdStoredRevenueDoesNotHangTheMilestoneCheck) {
    // At one step per 0.01, this revenue would ask for about 3e32 milestones. The cap bounds the
    // ltv names, and the one impression adds a single imp name.
    WriteData("plovikkit_impression_log.txt",
              R"({"FirstStartTimestamp":1,"Data":[{"Type":"i","Timestamp":2,"CPM":3e30}],"AnalyzedEvents":[]})");
    store().InitStore();
    const auto states = store().BuildImpressionStates();
    EXPECT_EQ(states.size(), 1u + static_cast<std::size_t>(ImpressionRevenueStore::kMaxMilestones));
}

}  // namespace
