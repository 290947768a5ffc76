// The perspective puzzle through the clue base: its delayed set-up, the
// seeded depth scatter, the turn of each step until the picture lines up.
#include "clue/PuzzleHint.h"

#include <gtest/gtest.h>

#include "tests/clue/PictureClueFixture.h"

namespace clue_test {
namespace {

using engine::Quat;

class PuzzleHintTest : public PictureClueTest {
protected:
    // The identity rotation, w = 1, stands for facing the viewer, so an angle of 0 means the
    // picture lines up.
    static float AngleToViewer(const Transform* t) { return engine::math::Angle(t->rotation(), Quat(1, 0, 0, 0)); }
    static float Angle(const Quat& a, const Quat& b) { return engine::math::Angle(a, b); }

    // The seed goes in with the picture. Tests that compare scatters change nothing else, so any
    // difference in depth comes from the seed.
    PuzzleHint* CreatePuzzle(std::int32_t seed = 5) {
        return Create<PuzzleHint>(HintMode::Puzzle, Picture(600, 600, seed));
    }
};

TEST_F(PuzzleHintTest, TheTilesComeAfterTheDelayFallInAndScatterByTheSeed) {
    PuzzleHint* hint = CreatePuzzle();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Plays("modePuzzleAppear"), 1);
    EXPECT_TRUE(hint->puzzle->pieces.empty());
    // The two waits bracket the delayed set-up: no tiles at 0.75 s, all of them by 0.85 s.
    Seconds(0.75f);
    EXPECT_TRUE(hint->puzzle->pieces.empty());
    Seconds(0.1f);
    ASSERT_EQ(hint->puzzle->pieces.size(), 36u);  // 6 x 6
    const float depth = config().puzzle_mode_piece_depth;
    // The depths are copied out, so the later puzzles are compared with plain numbers and not with
    // the first puzzle's state.
    std::vector<float> depths;
    for (const auto& saved : hint->puzzle->saved()) {
        // The scatter is centred on z = 0.5 and reaches at most the configured depth to either
        // side.
        EXPECT_LE(std::abs(saved.savedPosition.z - 0.5f), depth + 1e-4f);
        depths.push_back(saved.savedPosition.z);
    }
    // Half-way between the editor's turn and facing the viewer.
    const Quat editor = engine::math::Euler(28, -40, 12);
    EXPECT_NEAR(hint->puzzle->startRotation.w, PuzzlePerspective::Blend(editor, Quat(1, 0, 0, 0), 0.5f).w, 1e-5f);
    EXPECT_NEAR(Angle(hint->transform()->GetChild(1)->rotation(), hint->puzzle->startRotation), 0, 0.01f);
    // All landed 0.35 s after the last one started, 0.35 s after the first.
    Seconds(0.75f);
    for (std::size_t i = 0; i < 36; ++i) {
        const Transform* tile = hint->puzzle->pieces[i];
        EXPECT_NEAR(tile->localPosition().y, hint->puzzle->saved()[i].savedPosition.y, 0.6f) << i;  // swaying
    }

    // Another stage with the same seed scatters the same depths.
    PuzzleHint* again = CreatePuzzle();
    Seconds(0.85f);
    ASSERT_EQ(again->puzzle->saved().size(), 36u);
    for (std::size_t i = 0; i < 36; ++i) EXPECT_FLOAT_EQ(again->puzzle->saved()[i].savedPosition.z, depths[i]);
    PuzzleHint* other = CreatePuzzle(6);
    Seconds(0.85f);
    int same = 0;
    // Each equal pair adds 1. Single depths may coincide under another seed; only a match of all
    // 36 fails.
    for (std::size_t i = 0; i < 36; ++i) same += other->puzzle->saved()[i].savedPosition.z == depths[i];
    EXPECT_LT(same, 36);
}

TEST_F(PuzzleHintTest, EachStepTurnsTheGroupCloserUntilTheLastLinesThePictureUp) {
    PuzzleHint* hint = CreatePuzzle();
    // Two seconds cover the set-up at about 0.8 s and the landing, about 0.7 s more, so the start
    // rotation read below is already in place.
    Seconds(2);
    PuzzlePerspective& puzzle = *hint->puzzle;
    const Quat start = puzzle.startRotation;
    // The shares follow 1 - (1 - step/4)^2: step 1 gives 1 - 0.75^2 = 0.4375, step 2 gives 1 -
    // 0.5^2 = 0.75, and step 4 gives exactly 1. Early steps therefore turn the group most.
    const float fractions[] = {0.4375f, 0.75f, 0.9375f, 1};
    float previous = AngleToViewer(puzzle.transform());
    for (int step = 1; step <= 4; ++step) {
        EXPECT_FLOAT_EQ(PuzzlePerspective::TurnFraction(step, 4), fractions[step - 1]);
        hint->NextHint();
        // The turn must have ended before the angle is read, or the group would still be between
        // two shares. Each share counts from the start rotation, not from the step before.
        Seconds(0.55f);
        const float angle = AngleToViewer(puzzle.transform());
        EXPECT_NEAR(Angle(puzzle.transform()->rotation(),
                          PuzzlePerspective::Blend(start, Quat(1, 0, 0, 0), fractions[step - 1])),
                    0, 0.05f)
            << "step " << step;
        EXPECT_LT(angle, previous) << "step " << step;
        previous = angle;
    }
    EXPECT_NEAR(previous, 0, 0.05f);  // facing the viewer
    // The sways are over: every tile is back at its place and stays there.
    Seconds(0.3f);
    for (std::size_t i = 0; i < puzzle.pieces.size(); ++i) {
        EXPECT_LT(glm::length(puzzle.pieces[i]->localPosition() - puzzle.saved()[i].savedPosition), 1e-3f) << i;
        EXPECT_LT(Angle(puzzle.pieces[i]->localRotation(), puzzle.saved()[i].savedRotation), 0.05f) << i;
    }
    // A longer wait catches a sway that starts again. Positions are local to the group, so the
    // floating of the group itself does not disturb the comparison.
    Seconds(3);
    for (std::size_t i = 0; i < puzzle.pieces.size(); ++i)
        EXPECT_LT(glm::length(puzzle.pieces[i]->localPosition() - puzzle.saved()[i].savedPosition), 1e-3f) << i;
    // The settled picture floats; a fifth step does nothing.
    EXPECT_TRUE(engine::tween::IsTweening(puzzle.transform()));
    hint->NextHint();
    // The counter starts at 1 and four steps bring it to 5, where it stays.
    EXPECT_EQ(puzzle.currentStep, 5);
}

TEST_F(PuzzleHintTest, TheRevealAlignsTheTilesAtOnceWithoutMovingTheStepCounter) {
    PuzzleHint* hint = CreatePuzzle();
    Seconds(2);
    hint->NextHint();
    // No frame runs between the step and the reveal, so the reveal has to take over from a turn
    // that has only just begun.
    hint->QuickReveal();
    EXPECT_TRUE(hint->IsRevealed);
    EXPECT_EQ(Plays("revealPuzzle"), 1);
    EXPECT_EQ(hint->puzzle->currentStep, 2);
    Seconds(0.6f);
    EXPECT_NEAR(AngleToViewer(hint->puzzle->transform()), 0, 0.05f);
    for (std::size_t i = 0; i < hint->puzzle->pieces.size(); ++i)
        EXPECT_LT(glm::length(hint->puzzle->pieces[i]->localPosition() - hint->puzzle->saved()[i].savedPosition),
                  1e-3f);
}

TEST_F(PuzzleHintTest, TheAddedRotationBlendsTheEditorsTurnTowardsTheViewer) {
    struct Case {
        float added;
        float expectedShare;  // of the editor's turn left
    };
    const Quat editor = engine::math::Euler(28, -40, 12);
    // The added rotation acts as a percentage held between 0 and 100: -20 leaves the whole turn
    // just as 0 does, and 150 leaves none just as 100 does.
    for (Case c : {Case{0, 1}, Case{-20, 1}, Case{100, 0}, Case{150, 0}}) {
        // Set before the puzzle is created, so the value is in place whenever the set-up reads it.
        config().puzzle_mode_added_rotation = c.added;
        PuzzleHint* hint = CreatePuzzle();
        Seconds(0.85f);
        EXPECT_NEAR(AngleToViewer(hint->transform()->GetChild(1)), c.expectedShare * Angle(editor, Quat(1, 0, 0, 0)),
                    0.05f)
            << c.added;
    }
}

TEST_F(PuzzleHintTest, NothingOfThePuzzleRunsOnOnceItIsDestroyed) {
    // The tween count is shared by everything running, so the test compares with a baseline
    // instead of zero.
    const int before = engine::tween::ActiveCount();
    // Gone before its set-up: the delayed set-up goes with it.
    DestroyClue(CreatePuzzle());
    EXPECT_EQ(engine::tween::ActiveCount(), before);
    // This runs past the 0.8 s at which the set-up would have come, so a leftover call would show
    // up in the log.
    Seconds(1);
    EXPECT_FALSE(Logged("Error"));

    // Swaying, then settled and floating.
    PuzzleHint* hint = CreatePuzzle();
    Seconds(2);
    // More than one tween per tile on top of the baseline, which shows there is something to stop
    // before the clue is destroyed.
    EXPECT_GT(engine::tween::ActiveCount(), before + 36);
    hint->QuickReveal();
    Seconds(1);
    DestroyClue(hint);
    EXPECT_EQ(engine::tween::ActiveCount(), before);
}

}  // namespace
}  // namespace clue_test
