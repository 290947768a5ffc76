/*
 * Drives the SDK's supporting services against the fixture's fake device, recording native side
 * and hand-stepped clock. A test brings the runtime up with Ready() or InitAndRun(), clears the
 * events that start-up left, triggers one service and then reads which events the native side
 * received. Settings reach the services as files in the data folder, so they are written before
 * the service that reads them runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/io/TextFile.h"
#include "engine/ui/UI.h"
#include "sdk/AttributionManager.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitAndroidBridge.h"
#include "sdk/PlovikKitBanner.h"
#include "sdk/PlovikKitBridje.h"
#include "sdk/RuntimeInfoManager.h"
#include "sdk/ScreenTracker.h"
#include "sdk/SdkLog.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using PlovikKitInternal::AttributionManager;
using PlovikKitInternal::RuntimeInfoManager;
using PlovikKitInternal::ScreenTracker;
using PlovikKitInternal::SdkLog;

class SupportServicesTest : public sdk_test::SdkTest {
protected:
    void Ready() { MakeRuntimeReady(); }
};

TEST_F(SupportServicesTest, LowFrameRateSecondsAboveFiveYieldOneScreenEvent) {
    Ready();
    runner = std::make_unique<engine::HeadlessRunner>(0.1f);  // 10 frames per second
    // The slow frames and the 100 samples come first, so that the smoothed frame time is already
    // bad when the first second is counted.
    runner->RunFrames(200);
    for (int i = 0; i < 100; ++i) ScreenTracker::SampleFrameTime();
    // The limit is exclusive: six low seconds give one event that carries the 6, five give none.
    for (const auto& [seconds, events] : std::vector<std::pair<int, int>>{{6, 1}, {5, 0}}) {
        native->events.clear();
        ScreenTracker::ChangeScreen("menu");
        for (int s = 0; s < seconds; ++s) ScreenTracker::CountLowFpsSecond();
        // Leaving a screen is what reports it, so the event names "menu", the screen left, and not
        // "game".
        ScreenTracker::ChangeScreen("game");
        EXPECT_EQ(native->Count("fps_screen"), events) << seconds;
        if (events) {
            EXPECT_EQ(native->Last("fps_screen")->param1, 6);
            EXPECT_EQ(native->Last("fps_screen")->extra, "menu");
        }
    }
}

TEST_F(SupportServicesTest, GoodFrameRateCountsNoLowSeconds) {
    for (int i = 0; i < 100; ++i) {
        runner->Step();
        ScreenTracker::SampleFrameTime();
    }
    ScreenTracker::CountLowFpsSecond();
    EXPECT_EQ(ScreenTracker::lowFpsSeconds(), 0);
    EXPECT_NEAR(ScreenTracker::smoothedFrameTime(), 1.f / 60.f, 1e-3f);
}

TEST_F(SupportServicesTest, ExceptionsAreReportedAtMostOncePerSixSeconds) {
    InitAndRun();
    // Start-up may have sent events of its own; the counts below start from none.
    native->events.clear();
    engine::Log::Write(engine::LogType::Exception, "game", "boom");
    // Five seconds after "boom" the window is still closed, so "again" is dropped and the last
    // event still carries "boom".
    runner->clock().Advance(5);
    engine::Log::Write(engine::LogType::Exception, "game", "again");
    engine::Log::Error("game", "an error is no exception");
    EXPECT_EQ(native->Count("quizstage_exception"), 1);
    EXPECT_EQ(native->Last("quizstage_exception")->extra, R"({"scene":"Test","exception":"boom"})");
    // Now 5 + 1 = 6 seconds have passed since "boom", and exactly six are enough. It also shows
    // that the dropped "again" did not restart the window, or "third" would come only one second
    // into it.
    runner->clock().Advance(1);
    engine::Log::Write(engine::LogType::Exception, "game", "third");
    EXPECT_EQ(native->Count("quizstage_exception"), 2);
}

TEST_F(SupportServicesTest, LanguageCodeFromTheSystemLanguage) {
    struct Case {
        SdkLanguage language;
        const char* locale;
        bool localeFails;
        const char* code;
    };
    // A known system language decides alone: Polish gives "en" although the locale says "pl". Only
    // Unknown turns to the locale, which gives "hi", or "en" when that call fails.
    const Case cases[] = {
        {SdkLanguage::German, "de", false, "de"}, {SdkLanguage::ChineseTraditional, "zh", false, "zh"},
        {SdkLanguage::Polish, "pl", false, "en"}, {SdkLanguage::Unknown, "hi", false, "hi"},
        {SdkLanguage::Unknown, "hi", true, "en"}, {SdkLanguage::Portuguese, "pt", false, "pt"},
    };
    for (const auto& c : cases) {
        device->language = c.language;
        native->language = c.locale;
        native->localeFails = c.localeFails;
        EXPECT_EQ(RuntimeInfoManager::GetLanguageCode(), c.code) << c.locale;
    }
    native->localeFails = true;
    // The bridge itself answers a failed call with an empty string, whereas GetLanguageCode gave
    // "en" for the same failure.
    EXPECT_EQ(PlovikKitAndroidBridge::GetDeviceLanguage(), "");
}

TEST_F(SupportServicesTest, BannerFrameScalesWithDensityAndPadding) {
    WriteData("plovikkit_zentrka_1.0.0", R"({"ads_settings":{"banner_bg_padding":10,"banner_bg_color":"#FF000080"}})");
    InitAndRun();
    PlovikKitBanner::Show(50);  // no banner object: nothing happens
    EXPECT_EQ(PlovikKitBanner::Instance(), nullptr);

    engine::GameObject* root = engine::GameObject::Create("banner");
    root->AddComponent<PlovikKitBanner>();
    // The child image is added after the banner component, and the banner is still expected to
    // find it and to drive its size, colour and active state.
    auto* strip =
        engine::RectTransform::Create("Strip", root->transform())->gameObject()->AddComponent<engine::Image>();
    // 320 dpi is twice Android's base of 160: the height of 50 counts 100 and the padding of 10
    // adds 20, which makes the 120 below.
    engine::Screen::SetDpi(320);
    PlovikKitBanner::Show(50);
    PlovikKitBanner* banner = PlovikKitBanner::Instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->gameObject()->name(), "[PlovikKitBanner]");
    EXPECT_FLOAT_EQ(banner->frameHeight(), 120.f);
    EXPECT_TRUE(banner->visible());
    EXPECT_FLOAT_EQ(banner->color().r, 1.f);
    EXPECT_FLOAT_EQ(banner->color().g, 0.f);
    // Alpha is the last byte of the colour: 0x80 is 128 / 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(banner->color().a, 0.5f, 0.01f);
    ASSERT_EQ(banner->image(), strip);
    EXPECT_TRUE(strip->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(strip->rectTransform()->sizeDelta().y, 120.f);
    EXPECT_EQ(strip->rectTransform()->anchorMax(), engine::Vec2(1, 0));
    EXPECT_EQ(strip->color(), banner->color());
    PlovikKitBanner::Hide();
    EXPECT_FALSE(banner->visible());
    EXPECT_FALSE(strip->gameObject()->activeSelf());
}

TEST_F(SupportServicesTest, AttributionFollowsItsSettings) {
    struct Case {
        std::optional<std::string> file;
        const char* provider;
        const char* event;
    };
    // A missing file falls back to the shipped settings. An unknown name and JSON that breaks off
    // both end in an error event, while text that is no JSON at all selects no provider and sends
    // nothing, which the nullptr stands for.
    const Case cases[] = {
        {std::nullopt, "install_tracker", "attribution"},  // the shipped settings
        {std::string(R"({"Attribution":"install_wrapper","AttributionToken":"t"})"), "install_wrapper", "attribution"},
        {std::string(R"({"Attribution":"nope"})"), "", "attribution_error"},
        {std::string(R"({"Attribution":)"), "", "attribution_error"},
        {std::string("plain text"), "", nullptr},
    };
    for (const auto& c : cases) {
        Restart();
        Ready();
        // Files outlive Restart(), so the one from an earlier case is removed; a case without a
        // file would otherwise read it.
        std::remove(DataPath("plovikkit_attribution_settings").c_str());
        if (c.file) WriteData("plovikkit_attribution_settings", *c.file);
        AttributionManager::RunAttribution();
        EXPECT_EQ(AttributionManager::provider(), c.provider);
        if (c.event) {
            // Compares the whole list of names, so an extra event fails the case as well as a
            // missing one.
            EXPECT_EQ(native->EventNames(), std::vector<std::string>{c.event});
        } else {
            EXPECT_TRUE(native->events.empty());
        }
    }
}

TEST_F(SupportServicesTest, UnknownProviderIsAnErrorLineAndAnEvent) {
    Ready();
    WriteData("plovikkit_attribution_settings", R"({"Attribution":"nope"})");
    AttributionManager::RunAttribution();
    EXPECT_TRUE(Logged("Attribution is not selected. Name: nope"));
    EXPECT_EQ(native->Last("attribution_error")->extra, "Attribution is not selected. Name: nope");
}

TEST_F(SupportServicesTest, FpsIsReportedEveryTwentySecondsAndMemoryEveryThirdTime) {
    InitAndRun();
    native->events.clear();
    native->calls.clear();
    // Reports fall due at 20, 40 and 60 seconds, which makes three, and the third brings the one
    // memory call. The 61st second keeps the last report clear of the end of the run.
    runner->RunSeconds(61.f);
    EXPECT_EQ(native->Count("fps"), 3);
    EXPECT_NEAR(native->Last("fps")->param1, 60, 1);
    EXPECT_EQ(native->CountCalls("trackAvailableMemory"), 1);
}

TEST_F(SupportServicesTest, ASecondBridgeObjectRemovesItself) {
    PlovikKitBridje::Initialize();
    PlovikKitBridje* first = PlovikKitBridje::instance();
    PlovikKitBridje::Initialize();
    // A frame runs before the check, which gives the second object time to go.
    runner->Step();
    EXPECT_EQ(PlovikKitBridje::instance(), first);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0u);
}

}  // namespace
