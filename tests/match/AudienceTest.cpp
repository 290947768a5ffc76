// The studio crowd and the small scene effects: the rows' theme colours, the
// cheers after stages and won levels, the twinkles and the scrolling texture.
#include <gtest/gtest.h>

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/BackgroundData.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/TextureOffset.h"
#include "match/Twinkle.h"
#include "match/UISpectators.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

using engine::Color;
using engine::Vec2;

// Adds to the match fixture what a crowd needs: a sound set reachable through GameRefs, three
// background themes and a canvas. Time passes only through Run, so a test decides exactly how far
// tweens and delayed calls get.
class AudienceTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        sounds = std::make_unique<Sounds>();
        sounds->spectatorsApplaude = std::make_shared<SoundEffect>("spectatorsApplaude");
        // GameRefs holds a plain pointer, while the fixture owns the object.
        GameRefs::sounds = sounds.get();
        resources->backgrounds = std::make_shared<BackgroundData>();
        // Each theme has its own shade, in red for the front row and in green for the back row, so
        // one channel tells both the row and the theme.
        for (float shade : {0.1f, 0.2f, 0.3f}) {
            BackgroundData::Gradient g;
            g.frontRow = {shade, 0, 0, 1};
            g.backRow = {0, shade, 0, 1};
            resources->backgrounds->gradients.push_back(g);
        }
        canvas = engine::Canvas::Create("Canvas");
    }
    void TearDown() override {
        // Cleared while the sounds still exist; the fixture's members are destroyed only after
        // TearDown.
        GameRefs::sounds = nullptr;
        MatchTest::TearDown();
    }

    // Two figures, one a row, each a rect with one image.
    UISpectators* MakeCrowd() {
        // The scope stays open until the function returns, so the crowd's lists are filled before
        // it closes.
        engine::BuildScope scope;
        auto* root = engine::RectTransform::Create("Audience", canvas->transform());
        auto* crowd = root->gameObject()->AddComponent<UISpectators>();
        for (int i = 0; i < 2; ++i) {
            auto* figure = engine::RectTransform::Create("Figure", root);
            figure->SetAnchoredPosition({i * 100.f, 10});
            auto* image = figure->gameObject()->AddComponent<engine::Image>();
            (i == 0 ? crowd->frontRow : crowd->backRow).emplace_back(image);
            crowd->spectators.emplace_back(figure);
            // Figures from every crowd made in a test collect here, and Bobbing looks at all of
            // them.
            figures.push_back(figure);
        }
        return crowd;
    }
    // Counts the applause from the log since the lines began, so the number only adds up over a
    // test. The comma after the name keeps a longer sound name with the same beginning from
    // matching.
    int Applause() const {
        int n = 0;
        for (const auto& line : logLines())
            if (line.find("sound effect spectatorsApplaude,") != std::string::npos) ++n;
        return n;
    }
    bool Bobbing() const {
        for (auto* f : figures)
            if (engine::tween::IsTweening(f)) return true;
        return false;
    }
    Color Front(UISpectators* c) const { return c->frontRow[0]->color(); }
    Color Back(UISpectators* c) const { return c->backRow[0]->color(); }

    std::unique_ptr<Sounds> sounds;
    engine::Canvas* canvas = nullptr;
    std::vector<engine::RectTransform*> figures;
};

TEST_F(AudienceTest, TheRowsTakeTheThemeOfTheLevelAndDebugOffsetWrappingRound) {
    struct Case {
        int level, offset;
        float shade;
    };
    // The theme is (level - 1 + offset) modulo 3, wrapped to stay positive. Level 8 gives 7 and so
    // theme 1, shade 0.2; level 1 with offset -1 gives -1, which wraps to theme 2, shade 0.3.
    const Case cases[] = {{1, 0, 0.1f}, {2, 0, 0.2f},  {3, 0, 0.3f}, {4, 0, 0.1f},
                          {1, 2, 0.3f}, {1, -1, 0.3f}, {8, 0, 0.2f}};
    for (const Case& c : cases) {
        // Level and offset are set before the crowd is made, because it takes its colours as it
        // starts.
        GameCore::save->level = c.level;
        GameCore::save->debug.bgOffset = c.offset;
        UISpectators* crowd = MakeCrowd();
        Run(0.05f);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " offset " << c.offset);
        EXPECT_FLOAT_EQ(Front(crowd).r, c.shade);
        EXPECT_FLOAT_EQ(Back(crowd).g, c.shade);
        // Switches this crowd off before the next case adds its own.
        crowd->gameObject()->SetActive(false);
    }
}

TEST_F(AudienceTest, TheDebugMenuRecoloursAfterChangingTheOffset) {
    UISpectators* crowd = MakeCrowd();
    Run(0.05f);
    EXPECT_FLOAT_EQ(Front(crowd).r, 0.1f);
    GameCore::save->debug.bgOffset = 1;
    // Recolours at once: no frame runs between the call and the check.
    crowd->DebugAudienceColors();
    EXPECT_FLOAT_EQ(Front(crowd).r, 0.2f);
}

TEST_F(AudienceTest, AStageThatLeavesTheLevelGoingCheersForFiveSeconds) {
    MakeCrowd();
    Run(0.05f);
    // A stage cheers whether it was won or lost.
    for (bool playerWon : {true, false}) {
        GameEvents::onStageCompleted.Invoke(playerWon);
        Run(0.1f);
        EXPECT_TRUE(Bobbing());
        // Each figure rises by 5.5 to 7.5 units from where it stood.
        Run(0.05f);
        // Brings the time since the event to 4.85 seconds, just short of the five; the 0.3 below
        // takes it to 5.15, past the stop.
        Run(4.7f);
        EXPECT_TRUE(Bobbing());
        Run(0.3f);
        EXPECT_FALSE(Bobbing());
        // Back at rest: completing the yoyo returns the figures to their places.
        EXPECT_NEAR(figures[0]->anchoredPosition().y, 10, 7.5f);
    }
    EXPECT_EQ(Applause(), 2);
}

TEST_F(AudienceTest, ALevelWonCheersUntilTheNextStageAndALostOneDoesNot) {
    MakeCrowd();
    Run(0.05f);
    // A lost level gives neither movement nor sound.
    GameEvents::onLevelFailed.Invoke();
    Run(0.5f);
    EXPECT_FALSE(Bobbing());
    EXPECT_EQ(Applause(), 0);

    GameEvents::onLevelCompleted.Invoke();
    // Eight seconds outlast the five of a stage's cheer, so this one is not ended by time.
    Run(8);
    EXPECT_TRUE(Bobbing());
    EXPECT_EQ(Applause(), 1);
    // The new stage stops the bobbing within the call itself, as no frame runs before the check.
    GameEvents::onModeStarted.Invoke(HintMode::Question);
    EXPECT_FALSE(Bobbing());
}

TEST_F(AudienceTest, TheFigureBobsBetweenItsPlaceAndASmallLift) {
    MakeCrowd();
    Run(0.05f);
    GameEvents::onLevelCompleted.Invoke();
    // Start beyond any real position, so the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Run(1.f / 60);
        low = std::min(low, figures[1]->anchoredPosition().y);
        high = std::max(high, figures[1]->anchoredPosition().y);
    }
    // The figure rests at y = 10 and is sampled once a frame, which may miss the exact turning
    // point, hence the slack. With a lift of at most 7.5 it may not pass 17.5.
    EXPECT_NEAR(low, 10, 0.5f);
    EXPECT_GT(high, 10 + 5.0f);
    EXPECT_LE(high, 10 + 7.5f + 1e-3f);
}

TEST_F(AudienceTest, ADisabledCrowdStopsAndHearsNothingAndADestroyedOneLeavesNoDelayedStop) {
    UISpectators* crowd = MakeCrowd();
    Run(0.05f);
    GameEvents::onStageCompleted.Invoke(true);
    Run(0.1f);
    crowd->gameObject()->SetActive(false);
    EXPECT_FALSE(Bobbing());
    // The count stays at one, so a disabled crowd no longer hears events.
    GameEvents::onLevelCompleted.Invoke();
    EXPECT_EQ(Applause(), 1);

    crowd->gameObject()->SetActive(true);
    // Long enough for anything left from the first cheer to run out, so that the count taken next
    // is a steady baseline.
    Run(6);
    const int calm = engine::tween::ActiveCount();
    GameEvents::onStageCompleted.Invoke(true);
    Run(0.1f);
    EXPECT_EQ(engine::tween::ActiveCount(), calm + 3);  // two bobs and the delayed stop
    engine::GameObject::Destroy(crowd->gameObject());
    // Gives the destruction a moment to take effect; then the bobs and the delayed stop must all
    // be gone.
    Run(0.1f);
    EXPECT_EQ(engine::tween::ActiveCount(), calm);
    Run(6);  // the delayed stop would have reached the dead crowd here
}

TEST_F(AudienceTest, EmptyListsOnlyApplaud) {
    {
        engine::BuildScope scope;
        // No figures or rows are assigned, so both events must cope with empty lists and still
        // play their sound.
        engine::RectTransform::Create("Audience", canvas->transform())->gameObject()->AddComponent<UISpectators>();
    }
    Run(0.05f);
    GameEvents::onStageCompleted.Invoke(true);
    GameEvents::onLevelCompleted.Invoke();
    Run(6);
    GameEvents::onModeStarted.Invoke(HintMode::Question);
    EXPECT_EQ(Applause(), 2);
}

// ---------------------------------------------------------------------------

TEST_F(AudienceTest, TwinklesBlinkForEverEachAtItsOwnPace) {
    std::vector<engine::Image*> images;
    {
        engine::BuildScope scope;
        for (int i = 0; i < 2; ++i) {
            auto* image = engine::RectTransform::Create("Twinkle", canvas->transform())
                              ->gameObject()
                              ->AddComponent<engine::Image>();
            // Starts as opaque red, so the white and zero alpha seen after one frame must come
            // from the twinkle.
            image->SetColor({1, 0, 0, 1});
            image->gameObject()->AddComponent<Twinkle>();
            images.push_back(image);
        }
    }
    Run(1.f / 60);
    for (auto* image : images) {
        EXPECT_EQ(image->color().r, 1);
        EXPECT_EQ(image->color().g, 1);
        EXPECT_EQ(image->color().a, 0);
    }
    // Passing false asks for the length of one cycle, without the repeats.
    const float cycle0 = images[0]->GetComponent<Twinkle>()->sequence().Duration(false);
    const float cycle1 = images[1]->GetComponent<Twinkle>()->sequence().Duration(false);
    // Different cycle lengths keep the two from blinking in step.
    EXPECT_NE(cycle0, cycle1);
    for (float c : {cycle0, cycle1}) {
        EXPECT_GE(c, 1.5f);
        EXPECT_LE(c, 2.5f);
    }
    // Fully lit half a second after its pause, dark again at the cycle's end, repeating.
    bool lit = false;
    // Six seconds cover at least two full cycles, as one lasts 2.5 at most. The 0.95 threshold
    // allows for a frame that misses the exact peak.
    for (int i = 0; i < 60 * 6; ++i) {
        Run(1.f / 60);
        lit = lit || images[0]->color().a > 0.95f;
    }
    EXPECT_TRUE(lit);
    EXPECT_TRUE(images[0]->GetComponent<Twinkle>()->sequence().IsPlaying());
    engine::GameObject::Destroy(images[0]->gameObject());
    Run(0.1f);
    // Destroying one twinkle must leave the other running.
    EXPECT_FALSE(images[1]->GetComponent<Twinkle>()->sequence().IsComplete());
}

TEST_F(AudienceTest, TheTextureScrollsByOffsetAndSpeedOrTakesAFixedOffsetOnce) {
    struct Case {
        bool animating;
        Vec2 offset;
        float speed;
        engine::Vec4 expectedOffset;  // "_Offset" after one second
        Vec2 expectedMain;
    };
    // While animating, "_Offset" grows by offset times speed each second: (2, -1) at 0.5 gives (1,
    // -0.5). Otherwise the offset goes unscaled to the main texture offset, and speed plays no
    // part.
    const Case cases[] = {
        {true, {0, 1}, 0.1f, {0, 0.1f, 0, 0}, {0, 0}},
        {true, {2, -1}, 0.5f, {1, -0.5f, 0, 0}, {0, 0}},
        {true, {0, 0}, 0.5f, {0, 0, 0, 0}, {0, 0}},
        {true, {1, 1}, 0, {0, 0, 0, 0}, {0, 0}},
        {false, {0.25f, 0.5f}, 0.1f, {0, 0, 0, 0}, {0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::Primitives::CreateObject(engine::PrimitiveType::Quad);
        // Kept inactive while the fields are set, so the component starts with this case's values
        // and not its defaults.
        go->SetActive(false);
        auto* scroll = go->AddComponent<TextureOffset>();
        scroll->animating = c.animating;
        scroll->offset = c.offset;
        scroll->speed = c.speed;
        go->SetActive(true);
        Run(1);
        engine::MaterialPtr m = go->GetComponent<engine::MeshRenderer>()->material();
        const engine::Vec4 v = m->GetVector(TextureOffset::kOffsetProperty);
        EXPECT_NEAR(v.x, c.expectedOffset.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expectedOffset.y, 1e-3f);
        EXPECT_NEAR(m->mainTextureOffset().x, c.expectedMain.x, 1e-5f);
        EXPECT_NEAR(m->mainTextureOffset().y, c.expectedMain.y, 1e-5f);
        if (!c.animating) {
            engine::Vec4 unused;
            // A zero vector from GetVector does not show whether the property was ever set, so its
            // absence is checked separately.
            EXPECT_FALSE(m->TryGetVector(TextureOffset::kOffsetProperty, unused));
        }
    }
}

}  // namespace
}  // namespace match_test
