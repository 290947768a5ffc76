/*
 * Drives the consent popup through the headless runner with real taps and checks what the player's
 * answer leaves behind. A test opens the popup, steps a frame so that it is laid out, taps a point
 * given as an offset from the canvas centre, and steps again before reading the result. The
 * outcome is read from the popup state, the stored consent and the events recorded by the fake
 * native side.
 */
#include "sdk/PlovikKitUI.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "sdk/Storage.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using PlovikKitInternal::Storage;

class PlovikKitUITest : public sdk_test::SdkTest {
protected:
    // The canvas centre is (540, 960) on the 1080 x 1920 headless screen.
    static engine::Vec2 Screen(engine::Vec2 offset) { return engine::Vec2(540, 960) + offset; }
};

TEST_F(PlovikKitUITest, PopupStartsClosedAndDrawsAboveEverything) {
    engine::GameObject* popup = PlovikKitUI::popupObject();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->name(), "[PlovikKitUI]");
    engine::Canvas* game = engine::Canvas::Create("Game");
    // A high order for the game canvas makes the check on the last active canvas meaningful: the
    // popup has to sort above 100.
    game->sortingOrder = 100;
    PlovikKitUI::ShowPopup();
    runner->Step();
    const auto canvases = engine::Canvas::ActiveCanvases();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back()->gameObject(), popup);
}

TEST_F(PlovikKitUITest, TappingAcceptGrantsConsentAndClosesThePopup) {
    MakeRuntimeReady();
    engine::Canvas* game = engine::Canvas::Create("Game");
    auto* under = engine::RectTransform::Create("Under", game->transform());
    // Anchors from corner to corner with no size delta stretch the button over the whole canvas,
    // so a tap leaking through the popup anywhere would raise gameClicks.
    under->SetAnchors({0, 0}, {1, 1});
    under->SetSizeDelta({0, 0});
    under->gameObject()->AddComponent<engine::Image>();
    int gameClicks = 0;
    under->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++gameClicks; });

    PlovikKitUI::ShowPopup();
    runner->Step();
    runner->Tap(Screen({0, 700}));  // on the backdrop, above the panel
    runner->Step();
    EXPECT_TRUE(PlovikKitUI::isOpen());
    EXPECT_EQ(gameClicks, 0);

    // The offset lands at (730, 710) on the screen; the decline test mirrors it to (350, 710).
    runner->Tap(Screen({190, -250}));
    runner->Step();
    EXPECT_FALSE(PlovikKitUI::isOpen());
    EXPECT_TRUE(Storage::instance().consetWasGranted());
    EXPECT_EQ(native->Count("gdpr_grant_consent"), 1);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(PlovikKitUITest, TappingDeclineClosesWithoutConsentAndThePopupSurvivesSceneLoads) {
    PlovikKitUI::ShowPopup();
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    runner->Step();
    ASSERT_TRUE(PlovikKitUI::isOpen());
    // Starts as true so that the later false can only come from the callback having run.
    bool answer = true;
    PlovikKitUI::answered().Add([&](bool a) { answer = a; });
    runner->Tap(Screen({-190, -250}));
    runner->Step();
    EXPECT_FALSE(PlovikKitUI::isOpen());
    EXPECT_FALSE(answer);
    EXPECT_FALSE(Storage::instance().consetWasGranted());
}

}  // namespace
