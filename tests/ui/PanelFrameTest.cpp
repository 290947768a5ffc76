// A panel caught half-way through its opening motion, rendered offscreen by
// the OpenGL renderer and compared with the picture kept in
// tests/data/ui-game. Set QS_UPDATE_REFERENCES=1 to write a new picture after
// a deliberate change.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/ReferenceFrame.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIFadeAnim.h"
#include "ui/UIMoveAnim.h"

using engine::RectTransform;

namespace {

class PanelFrameTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body but still run TearDown, so
        // the test itself may count on having a backend.
        backend = testing_support::OpenOffscreenBackend(270, 480);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        // The engine lets go of the backend first, the base fixture is torn down while the object
        // still exists, and the object is destroyed last, so the engine is not left pointing at
        // freed memory.
        engine::Engine::SetBackend(nullptr);
        UITest::TearDown();
        backend.reset();
    }

    // The callback advances one frame, so the picture shows the state one Step after the caller's
    // last one. An empty result makes no assertion here.
    void ExpectFrameMatches(const std::string& name) {
        const auto d = testing_support::CompareFrameWithReference(
            *backend, [this] { runner->Step(); }, "ui-game/" + name + ".png");
        // Text edges and blending may differ by a shade between drivers.
        if (d) {
            EXPECT_LT(d->shareOff, 0.01) << name;
        }
    }

    std::unique_ptr<engine::DesktopBackend> backend;
};

TEST_F(PanelFrameTest, APanelHalfWayThroughItsOpening) {
    MakeCanvas();
    auto* backdrop = engine::RectTransform::Create("Backdrop", canvas->transform());
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor({0.12f, 0.05f, 0.3f, 1});
    UIPanel* panel = nullptr;
    UIMoveAnim* slide = nullptr;
    {
        engine::BuildScope scope;
        UIController* controller = AddController();
        (void)controller;
        panel = MakePanel(canvas->transform(), PanelType::Pause, false, "Pause");
        panel->gameObject()->AddComponent<engine::CanvasGroup>();
        panel->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
        auto* fade = panel->gameObject()->AddComponent<UIFadeAnim>();
        // Fade and slide share their length and linear easing, so half the time means half of
        // both: alpha 0.5 and a card at half its offset.
        fade->time = 0.4f;
        fade->easing = engine::Ease::Linear;

        auto* card = RectTransform::Create("Card", panel->transform());
        card->SetSizeDelta({800, 700});
        card->gameObject()->AddComponent<engine::Image>()->SetColor({0.98f, 0.95f, 1, 1});
        slide = card->gameObject()->AddComponent<UIMoveAnim>();
        // The card rests at y = 0, so each frame brings it 1400 / 24 = 58.3 units nearer, and at
        // 0.2 s it stands at -700.
        slide->moveFrom = {0, -1400};
        slide->time = 0.4f;
        slide->easing = engine::Ease::Linear;

        auto* title = RectTransform::Create("Title", card);
        title->SetSizeDelta({800, 200});
        title->SetAnchoredPosition({0, 200});
        auto* text = title->gameObject()->AddComponent<engine::Text>();
        text->SetText("PAUSED");
        text->SetFontSize(110);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetColor({0.95f, 0.3f, 0.45f, 1});
        auto* button = RectTransform::Create("Resume", card);
        button->SetSizeDelta({440, 140});
        button->SetAnchoredPosition({0, -180});
        button->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.75f, 0.4f, 1});
    }
    runner->Step();
    GameRefs::uiController->Show(PanelType::Pause);
    runner->RunFrames(11);  // the captured frame is the 12th: 0.2 s of 0.4 s
    ExpectFrameMatches("panel_opening_half_way");
    // These checks come after the capture because its Step is the twelfth frame. One frame sooner
    // would give y = -1400 * 13 / 24 = -758 and alpha 11 / 24 = 0.46, both outside the tolerances.
    EXPECT_NEAR(static_cast<RectTransform*>(slide->transform())->anchoredPosition().y, -700, 1);
    EXPECT_NEAR(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f, 0.01f);
}

}  // namespace
