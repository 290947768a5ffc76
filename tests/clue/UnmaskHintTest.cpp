// The unmask clue through the clue base: the wander points from the picture's
// outline, the intro, the spot's growth per step, where it wanders, the full
// reveal and the slide away.
#include "clue/UnmaskHint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "tests/clue/PictureClueFixture.h"

namespace clue_test {
namespace {

// A picture whose opaque part is a disc of `radius` texels in a square of `size`.
engine::SpritePtr Disc(int size, float radius) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - size / 2.f, dy = y + 0.5f - size / 2.f;
            if (dx * dx + dy * dy > radius * radius) continue;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = 200, p[1] = 90, p[2] = 40, p[3] = 255;
        }
    return engine::Sprite::Create("disc", engine::Texture::FromPixels("disc", size, size, rgba.data(), rgba.size()));
}

class UnmaskHintTest : public PictureClueTest {
protected:
    UnmaskHint* CreateUnmask(engine::SpritePtr sprite = Disc(128, 60)) {
        SpriteHintData record;
        record.answer = "SUN";
        record.sprite = std::move(sprite);
        return Create<UnmaskHint>(HintMode::Unmask, record);
    }
    static Vec2 Local(const Transform* t) { return {t->localPosition().x, t->localPosition().y}; }
    static float SpotSize(const Unmasker& u) { return u.mask->sizeDelta().x; }
};

TEST_F(UnmaskHintTest, TheWanderPointsAreTheOutlinesVerticesKeptApart) {
    UnmaskHint* hint = CreateUnmask();
    ASSERT_NE(hint, nullptr);
    const Unmasker& u = *hint->unmasker;
    EXPECT_EQ(Plays("modeUnmaskAppear"), 1);
    ASSERT_GE(u.spotPoints.size(), 6u);
    for (std::size_t i = 0; i < u.spotPoints.size(); ++i) {
        // On the disc's outline, drawn 10 spot units across: radius 60 of 128 texels.
        EXPECT_NEAR(glm::length(u.spotPoints[i]), 10.f * 60 / 128, 0.25f) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(glm::length(u.spotPoints[i] - u.spotPoints[j]), u.minVertexDistance);
    }

    // A picture whose outline lies within the least distance of its first vertex: one point.
    UnmaskHint* small = CreateUnmask(Disc(128, 4));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->unmasker->spotPoints.size(), 1u);
}

TEST_F(UnmaskHintTest, TheSpotGrowsStepByStepAndTheLastStepOpensItWide) {
    UnmaskHint* hint = CreateUnmask();
    const Unmasker& u = *hint->unmasker;
    Seconds(1.4f);
    EXPECT_FALSE(u.introDone);
    EXPECT_EQ(u.currentStep, 1);
    Seconds(0.15f);
    EXPECT_TRUE(u.introDone);  // the intro's end applies step 1
    EXPECT_EQ(Plays("modeUnmaskFlashLight"), 1);
    const float sizes[] = {2.583f, 3.667f, 4.75f, 5.833f, 6.917f, 11};
    for (int step = 1; step <= 6; ++step) {
        if (step > 1) hint->NextHint();
        Seconds(0.5f);
        EXPECT_NEAR(SpotSize(u), sizes[step - 1], 0.01f) << "step " << step;
        EXPECT_NEAR(u.highlightCircle->sizeDelta().x, sizes[step - 1] * 1.05f, 0.01f) << "step " << step;
        EXPECT_NEAR(u.light->startWidth, sizes[step - 1], 0.01f) << "step " << step;
    }
    hint->NextHint();  // a seventh does nothing
    EXPECT_EQ(u.currentStep, 7);
}

TEST_F(UnmaskHintTest, TheSpotWandersBetweenItsPointsOverAStillPicture) {
    UnmaskHint* hint = CreateUnmask();
    const Unmasker& u = *hint->unmasker;
    Seconds(1.55f);
    ASSERT_TRUE(u.introDone);
    const Vec2 home = u.startPosition;
    const Vec3 pictureAt = u.item->transform()->position();
    // Within the box of the wander points and the resting place, the picture
    // layers moving the other way so that they stay put on screen.
    Vec2 lo = home, hi = home;
    for (const Vec2& p : u.spotPoints) lo = glm::min(lo, p), hi = glm::max(hi, p);
    float travelled = 0;
    Vec2 last = Local(u.mask.get());
    for (int frame = 0; frame < 8 * 60; ++frame) {
        runner->Step();
        const Vec2 at = Local(u.mask.get());
        EXPECT_GE(at.x, lo.x - 1e-3f);
        EXPECT_GE(at.y, lo.y - 1e-3f);
        EXPECT_LE(at.x, hi.x + 1e-3f);
        EXPECT_LE(at.y, hi.y + 1e-3f);
        for (Transform* layer : {u.item->transform(), u.lid->transform(), u.inside->transform(),
                                 static_cast<Transform*>(u.blinkPanel.get())})
            EXPECT_LT(glm::length(Local(layer) + at - home), 1e-3f);
        // After the first leg (which starts from where each came to rest) the
        // beam's end rides with the spot.
        if (frame > 2 * 60) {
            EXPECT_LT(glm::length(Local(u.lightEndPoint.get()) - at), 1e-3f);
        }
        travelled += glm::length(at - last);
        last = at;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(travelled, 5.f);  // four legs of two seconds
    EXPECT_LT(glm::length(u.item->transform()->position() - pictureAt), 1e-2f);
    EXPECT_LT(glm::length(u.light->GetPosition(0) - u.lightEndPoint->position()), 1e-4f);
    EXPECT_LT(glm::length(u.highlightCircle->position() - u.mask->position()), 1e-4f);

    // The reveal stops it and brings everything home; the flashlight slides aside.
    const float torchX = u.flashlightVisual->localPosition().x;
    hint->QuickReveal();
    EXPECT_TRUE(hint->IsRevealed);
    Seconds(0.4f);
    EXPECT_LT(glm::length(Local(u.mask.get()) - home), 1e-3f);
    EXPECT_LT(glm::length(Local(u.item->transform()) - home), 1e-3f);
    EXPECT_NEAR(u.flashlightVisual->localPosition().x, torchX + 3.25f, 1e-3f);
    Seconds(3);
    EXPECT_LT(glm::length(Local(u.mask.get()) - home), 1e-3f);
    EXPECT_NEAR(SpotSize(u), 11, 1e-3f);
}

TEST_F(UnmaskHintTest, HidingLiftsTheClueSilentlyAndNothingRunsOnOnceItIsDestroyed) {
    const int before = engine::tween::ActiveCount();
    UnmaskHint* hint = CreateUnmask();
    Seconds(3);
    host->StartCoroutine(hint->FinalReveal());
    Seconds(0.1f);
    auto* rect = static_cast<RectTransform*>(hint->transform());
    const float height = rect->rect().height;
    host->StartCoroutine(hint->Hide());
    Seconds(0.36f);
    EXPECT_NEAR(rect->anchoredPosition().y, 1.25f * height, 1e-3f);
    EXPECT_EQ(Plays("whooshOut"), 0);

    // Destroyed while it wanders: the endless legs end with it.
    UnmaskHint* again = CreateUnmask();
    Seconds(4);
    EXPECT_GT(engine::tween::ActiveCount(), before);
    DestroyClue(again);
    EXPECT_EQ(engine::tween::ActiveCount(), before);
}

}  // namespace
}  // namespace clue_test
