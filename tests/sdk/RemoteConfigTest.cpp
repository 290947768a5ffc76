/*
 * Checks the parsed configuration record on its own: defaults for missing fields, lookups of ad
 * places and groups, and the table of localized messages. That table has an order to it: a record
 * is parsed, buildLocalizedMessages or afterLoad fills the table for one language, and only then
 * do text lookups find their codes. The last two tests go further, one through a running SDK and
 * one over the configuration shipped with the game.
 */
#include "sdk/RemoteConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "BuildPaths.h"
#include "engine/io/TextFile.h"
#include "sdk/PlovikKit.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using PlovikKitInternal::RemoteConfig;

class RemoteConfigTest : public sdk_test::SdkTest {
protected:
    // A text that does not parse fails the test but still yields a default record, so the caller
    // never reads an empty optional.
    static RemoteConfig Parse(const std::string& text) {
        auto c = RemoteConfig::Parse(text);
        EXPECT_TRUE(c.has_value()) << text;
        return c.value_or(RemoteConfig{});
    }
};

// Two entries share the code hello and so become variants of one message. The second has an empty
// German text, and bye has none, which covers both ways of lacking a translation.
const char* kMessages = R"({"game_messages":[
    {"code":"hello","text_en":"Hi {1}","text_de":"Hallo {1}"},
    {"code":"hello","text_en":"Hey {1}","text_de":""},
    {"code":"bye","text_en":"Bye {1} and {2}{2}"}]})";

TEST_F(RemoteConfigTest, NewRecordAndPartialAdsSettingsCarryTheirDefaults) {
    const RemoteConfig none;
    EXPECT_EQ(none.runtime.status, 1);
    EXPECT_FALSE(none.ads_settings.has_value());
    EXPECT_FALSE(none.ads_places.has_value());
    const auto c = Parse(R"({"ads_settings":{"watchdog_rewarded":4},"runtime":{"segment":3}})");
    ASSERT_TRUE(c.ads_settings);
    EXPECT_EQ(c.ads_settings->watchdog_rewarded, 4);
    EXPECT_FALSE(c.ads_settings->banner_placement.has_value());
    EXPECT_EQ(c.ads_settings->skad_popup_first, "start");
    EXPECT_EQ(c.ads_settings->skad_popup_next, "never");
    EXPECT_EQ(c.ads_settings->skad_popup_layout, 3);
    EXPECT_EQ(c.ads_settings->skad_skip_after_rewarded, 15);
    // Naming only segment in the runtime section leaves status at its default of 1, so defaults
    // are filled in per field.
    EXPECT_EQ(c.runtime.status, 1);
    EXPECT_EQ(c.runtime.segment, 3);
    EXPECT_EQ(c.game_settings.win_requirement, 5);
}

// Place a is listed twice and the first entry wins, giving g1. Names that are not listed, and
// records without the sections, give a null pointer.
TEST_F(RemoteConfigTest, PlacesAndGroupsAreFoundByTheirFirstMatch) {
    const auto c = Parse(R"({"ads_places":[{"place":"a","group":"g1"},{"place":"a","group":"g2"},{"group":"x"}],
                             "ads_groups":[{"group":"g1","skip_period_limit":2}]})");
    ASSERT_NE(c.findAdsPlace("a"), nullptr);
    EXPECT_EQ(c.findAdsPlace("a")->group, "g1");
    EXPECT_EQ(c.findAdsPlace("b"), nullptr);
    EXPECT_EQ(c.findAdsGroup("g1")->skip_period_limit, 2);
    EXPECT_EQ(c.findAdsGroup("g2"), nullptr);
    EXPECT_EQ(RemoteConfig{}.findAdsPlace("a"), nullptr);
}

TEST_F(RemoteConfigTest, MessagesForTheLanguageFallBackToEnglishPerEntry) {
    auto c = Parse(kMessages);
    c.buildLocalizedMessages(SdkLanguage::German);
    // The first entry supplies German and the second falls back to English. One borrowed variant
    // is enough to mark the whole code as a fallback.
    EXPECT_EQ(c.localizedMessages["hello"].variants, (std::vector<std::string>{"Hallo {1}", "Hey {1}"}));
    EXPECT_TRUE(c.localizedMessages["hello"].isFallback);
    EXPECT_TRUE(c.localizedMessages["bye"].isFallback);

    c.buildLocalizedMessages(SdkLanguage::English);
    // Two variants and not four: building again replaces the earlier table instead of adding to
    // it.
    EXPECT_EQ(c.localizedMessages["hello"].variants, (std::vector<std::string>{"Hi {1}", "Hey {1}"}));
    EXPECT_FALSE(c.localizedMessages["hello"].isFallback);

    c.buildLocalizedMessages(SdkLanguage::Polish);
    const auto [text, fallback] = c.getLocalizedTuple("bye", "x", "y");
    EXPECT_EQ(text, "Bye x and yy");
    EXPECT_TRUE(fallback);
}

TEST_F(RemoteConfigTest, TupleReplacesOnlyTheGivenPlaceholdersAndPicksAmongVariants) {
    auto c = Parse(kMessages);
    c.buildLocalizedMessages(SdkLanguage::English);
    EXPECT_EQ(c.getLocalizedTuple("bye", "x").first, "Bye x and {2}{2}");
    // A missing argument keeps its placeholder, while an empty string is a value and removes it,
    // here at both places of {2}.
    EXPECT_EQ(c.getLocalizedTuple("bye", std::nullopt, "").first, "Bye {1} and ");
    // An unknown code comes back as its own text and is not marked as a fallback.
    EXPECT_EQ(c.getLocalizedTuple("unknown", "x"), (std::pair<std::string, bool>{"unknown", false}));
    std::set<std::string> seen;
    // The variant is picked at random; with even odds, the chance that 64 draws miss one of the
    // two is 2 in 2^64.
    for (int i = 0; i < 64; ++i) seen.insert(c.getLocalizedTuple("hello", "A").first);
    EXPECT_EQ(seen, (std::set<std::string>{"Hi A", "Hey A"}));
}

TEST_F(RemoteConfigTest, AfterLoadUsesHindiWhenTheSystemLanguageIsUnknown) {
    auto c = Parse(R"({"game_messages":[{"code":"m","text_en":"en","text_hi":"hi-text"}]})");
    device->language = SdkLanguage::Unknown;
    // With the device language unknown, the native locale decides; for pl there is no text, so
    // English is used and marked as a fallback.
    native->language = "hi";
    c.afterLoad();
    EXPECT_EQ(c.getLocalizedTuple("m").first, "hi-text");
    native->language = "pl";
    c.afterLoad();
    EXPECT_EQ(c.getLocalizedTuple("m"), (std::pair<std::string, bool>{"en", true}));
}

TEST_F(RemoteConfigTest, ChangeLanguageRebuildsTheTableInForce) {
    // Placed as the cache file, which is preferred over the embedded copy, so start-up loads these
    // messages.
    WriteData("plovikkit_zentrka_1.0.0", kMessages);
    InitAndRun();
    EXPECT_EQ(PlovikKit::getLocalizedString("bye", "a", "b"), "Bye a and bb");
    PlovikKit::changeLanguage(SdkLanguage::German);
    EXPECT_TRUE(PlovikKit::hasLocalizedMessage("hello"));
    EXPECT_TRUE(PlovikKit::getLocalizedTuple("hello").second);
}

TEST_F(RemoteConfigTest, ShippedConfigurationHasEveryFieldOfItsTypeAndEveryValueInRange) {
    const auto text = engine::TextFile::Read(std::string(QS_ASSETS_DIR) + "/sdk/plovikkit_zentrka_1.0.0.txt");
    ASSERT_TRUE(text.has_value());
    std::string why;
    EXPECT_TRUE(RemoteConfig::HasFieldTypes(*text, &why)) << why;
    // Starts as true so that false afterwards proves Parse reported that no value had to be
    // brought into range.
    bool adjusted = true;
    EXPECT_TRUE(RemoteConfig::Parse(*text, nullptr, &adjusted).has_value());
    EXPECT_FALSE(adjusted);
}

}  // namespace
