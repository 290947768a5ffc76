/*
 * Runs two animated UI pieces over simulated frames: a caption that splits its text into
 * separately coloured, bobbing letters, and a progress bar whose fill width is tweened. Each has a
 * fixture that builds the component in an empty scene, and runner then advances frames or seconds
 * before positions, widths or scales are read. The letters are laid out by a row while a nested
 * transform does the bobbing, so the tests look at both levels.
 */
#include "core/WavyText.h"

#include "core/UISlicedProgress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class WavyTextTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        // The gradient is in place before a test calls SetupText, because the letter colours are
        // taken from it there.
        wavy = engine::RectTransform::Create("Wavy")->gameObject()->AddComponent<WavyText>();
        wavy->gradient = engine::Gradient({{engine::Color(1, 0, 0), 0}, {engine::Color(0, 0, 1), 1}}, {{1, 0}, {1, 1}});
    }
    engine::Text* LetterText(std::size_t i) { return wavy->fills()[i].get(); }
    WavyText* wavy = nullptr;
};

TEST_F(WavyTextTest, EachCharacterIsALetterColouredAlongTheGradient) {
    wavy->SetupText("CORRECT!");
    ASSERT_EQ(wavy->letters().size(), 8u);
    EXPECT_EQ(LetterText(0)->text(), "C");
    EXPECT_EQ(LetterText(7)->text(), "!");
    EXPECT_EQ(LetterText(0)->color(), wavy->gradient.Evaluate(0));
    // The position along the gradient is the index divided by the letter count, not by the last
    // index. The eighth letter is therefore at 7 / 8 and does not quite reach the end colour.
    EXPECT_EQ(LetterText(7)->color(), wavy->gradient.Evaluate(7.f / 8.f));
    EXPECT_TRUE(LetterText(3)->resizeTextForBestFit());
    EXPECT_EQ(LetterText(3)->resizeTextMaxSize(), 72);
}

TEST_F(WavyTextTest, ALetterIsACharacterNotAByte) {
    // The literal is split because a hex escape takes in as many hex digits as follow, and the B
    // of the next word would be read as one of them.
    wavy->SetupText(
        "\xC2\xA1"
        "BIEN!");  // "¡BIEN!": the first character takes two bytes
    // Seven bytes make six letters, and the colour steps below divide by 6 as well.
    ASSERT_EQ(wavy->letters().size(), 6u);
    EXPECT_EQ(LetterText(0)->text(), "\xC2\xA1");
    EXPECT_EQ(LetterText(1)->text(), "B");
    EXPECT_EQ(LetterText(5)->color(), wavy->gradient.Evaluate(5.f / 6.f));
}

TEST_F(WavyTextTest, SpacesGetAFixedWidthAndASecondTextReplacesTheFirst) {
    wavy->SetupText("CORRECT!");
    wavy->SetupText("NICE JOB!");
    ASSERT_EQ(wavy->letters().size(), 9u);
    // Index 4 is the space in the second text. It has no visible glyph to give it a width, so it
    // carries a layout element, which the ordinary letter before it does not have.
    auto* space = wavy->letters()[4]->gameObject()->GetComponent<engine::LayoutElement>();
    ASSERT_NE(space, nullptr);
    EXPECT_FLOAT_EQ(space->preferredWidth(), 25.f);
    EXPECT_EQ(wavy->letters()[3]->gameObject()->GetComponent<engine::LayoutElement>(), nullptr);
    // The letters of the first text are gone after a frame: 9 children remain instead of 8 + 9 =
    // 17.
    runner->Step();
    EXPECT_EQ(wavy->transform()->childCount(), 9);
}

TEST_F(WavyTextTest, TheLettersBobInATravellingWaveInsideTheirRow) {
    // As in the game: the caption's horizontal layout places the letters on a canvas.
    auto* canvas = engine::Canvas::Create("Canvas");
    auto* caption = engine::RectTransform::Of(wavy->transform());
    caption->SetParent(canvas->transform(), false);
    caption->SetSizeDelta({900, 160});
    auto* row = wavy->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The row places the letters without resizing or stretching them, so their x depends just on
    // their own widths and the centring.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    wavy->amplitude = 12;
    wavy->SetupText("WAVE");
    // A few frames let the layout settle first, so that the position and the rebuild count taken
    // next are a stable baseline.
    runner->RunFrames(3);
    const float x3 = wavy->letters()[3]->localPosition().x;
    const std::uint64_t rebuilds = engine::LayoutRebuilder::rebuildCount();
    runner->RunFrames(30);
    // Seen after whole frames, layout included: what each letter shows sits
    // on the wave, one phase step from its neighbour, in its letter's place.
    const float t = engine::Time::time();
    for (std::size_t i : {0u, 3u}) {
        // Subtracting the letter's own height leaves the offset of the wave. Neighbours are one
        // radian apart, so letter 3 must show 12 * sin(t + 3).
        const float shown = wavy->fills()[i]->transform()->position().y - wavy->letters()[i]->position().y;
        EXPECT_NEAR(shown, 12 * std::sin(t + static_cast<float>(i)), 1e-3f) << "letter " << i;
        EXPECT_EQ(wavy->waves()[i]->localPosition().z, 0.f);
    }
    EXPECT_FLOAT_EQ(wavy->letters()[3]->localPosition().x, x3);
    EXPECT_GT(x3, wavy->letters()[0]->localPosition().x);
    // The bobbing leaves the row as it was laid out.
    EXPECT_EQ(engine::LayoutRebuilder::rebuildCount(), rebuilds);
}

}  // namespace

namespace {

// The parent is 400 wide, so a fill value can be read off as a width: 0.4 is 160 and 1 is 400.
class ProgressTweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        auto* parent = engine::RectTransform::Create("Bar");
        parent->SetSizeDelta({400, 20});
        fill = engine::RectTransform::Create("Fill", parent);
        bar = fill->gameObject()->AddComponent<UISlicedProgress>();
    }
    engine::RectTransform* fill = nullptr;
    UISlicedProgress* bar = nullptr;
};

TEST_F(ProgressTweenTest, DOFillMovesThroughTheMiddleToTheFullWidth) {
    bar->SetFill(0.4f);
    bar->DOFill(1, 1);
    // Half of the one-second tween leaves the width strictly between start and end. The later 0.6
    // seconds bring the total to 1.1, past the end, so the final width is exact.
    runner->RunSeconds(0.5f);
    EXPECT_GT(fill->sizeDelta().x, 160.f);
    EXPECT_LT(fill->sizeDelta().x, 400.f);
    runner->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(fill->sizeDelta().x, 400.f);
    EXPECT_FLOAT_EQ(bar->GetFill(), 1.f);
}

TEST_F(ProgressTweenTest, DOKillStopsTheBarWhereItStandsEvenBeforeAnyFill) {
    bar->DOFill(1, 1);  // never filled before: the tween still belongs to the bar
    runner->RunSeconds(0.3f);
    bar->DOKill();
    const float stopped = fill->sizeDelta().x;
    EXPECT_GT(stopped, 0.f);
    // Another second is longer than what was left of the tween, so a tween still running would
    // have moved the bar.
    runner->RunSeconds(1);
    EXPECT_FLOAT_EQ(fill->sizeDelta().x, stopped);
}

TEST_F(WavyTextTest, ItPopsInWhenEnabledAndHidesByScalingOut) {
    runner->Step();
    wavy->gameObject()->SetActive(false);
    // Switching the object off and on starts the pop-in again. The scale is 0 at once, before a
    // frame runs, so the caption does not flash at full size.
    wavy->gameObject()->SetActive(true);
    EXPECT_EQ(wavy->transform()->localScale(), engine::Vec3(0, 0, 0));
    runner->RunSeconds(0.4f);
    EXPECT_NEAR(wavy->transform()->localScale().x, 1.f, 1e-4f);
    wavy->Hide();
    // Hide works over time: the object is inactive once the scaling out has finished, not when the
    // call returns.
    runner->RunSeconds(0.3f);
    EXPECT_FALSE(wavy->gameObject()->activeSelf());
}

}  // namespace
