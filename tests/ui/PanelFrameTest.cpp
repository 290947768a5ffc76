// A panel caught half-way through its opening motion, rendered offscreen by
// the OpenGL renderer and compared with the picture kept in
// tests/data/ui-game. Set QS_UPDATE_REFERENCES=1 to write a new picture after
// a deliberate change.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIFadeAnim.h"
#include "ui/UIMoveAnim.h"

using engine::RectTransform;

namespace {

// Pixels whose worst channel is off by more than `slack`, as a share of all.
double ShareOff(SDL_Surface* got, SDL_Surface* want, int slack) {
    long long off = 0;
    for (int y = 0; y < got->h; ++y) {
        const auto* a = static_cast<const Uint8*>(got->pixels) + y * got->pitch;
        const auto* b = static_cast<const Uint8*>(want->pixels) + y * want->pitch;
        for (int i = 0; i < got->w * 4; i += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[i + c]) - int(b[i + c])) > slack) {
                    ++off;
                    break;
                }
    }
    return double(off) / (double(got->w) * got->h);
}

SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

class PanelFrameTest : public ui_test::UITest {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        UITest::SetUp();
        backend = std::make_unique<engine::DesktopBackend>();
        backend->SetRenderer(std::make_unique<engine::GLRenderer>());
        engine::DesktopBackend::Options o;
        o.width = 270;
        o.height = 480;
        ASSERT_TRUE(backend->Open(o));
        engine::Engine::SetBackend(backend.get());
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        UITest::TearDown();
        backend.reset();
    }

    void ExpectFrameMatches(const std::string& name) {
        const auto got = std::filesystem::temp_directory_path() / ("quizstage_ui_" + name + ".png");
        backend->CaptureNextFrame(got.string());
        runner->Step();
        ASSERT_TRUE(backend->lastCaptureOk());
        const std::string want = std::string(QS_TEST_DATA_DIR) + "/ui-game/" + name + ".png";
        const char* update = std::getenv("QS_UPDATE_REFERENCES");
        const bool updating = update && std::string(update) == "1";
        if (updating || !std::filesystem::exists(want)) {
            std::filesystem::copy_file(got, want, std::filesystem::copy_options::overwrite_existing);
            if (!updating) FAIL() << "no reference picture yet; wrote " << want;
            return;
        }
        SDL_Surface* a = LoadRgba(got.string());
        SDL_Surface* b = LoadRgba(want);
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        // Text edges and blending may differ by a shade between drivers.
        EXPECT_LT(ShareOff(a, b, 24), 0.01) << name;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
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
        fade->time = 0.4f;
        fade->easing = engine::Ease::Linear;

        auto* card = RectTransform::Create("Card", panel->transform());
        card->SetSizeDelta({800, 700});
        card->gameObject()->AddComponent<engine::Image>()->SetColor({0.98f, 0.95f, 1, 1});
        slide = card->gameObject()->AddComponent<UIMoveAnim>();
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
    EXPECT_NEAR(static_cast<RectTransform*>(slide->transform())->anchoredPosition().y, -700, 1);
    EXPECT_NEAR(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f, 0.01f);
}

}  // namespace
