// The tile grid builder and the flipper clue through the clue base.
#include "clue/FlipperHint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "clue/TextureTileGrid.h"
#include "engine/render/Renderer.h"
#include "tests/clue/PictureClueFixture.h"

namespace clue_test {
namespace {

using engine::Vec4;

class FlipperHintTest : public PictureClueTest {
protected:
    // Whether a tile has turned to face the way the flipper faces.
    static bool FaceUp(const Transform* tile, const Transform* flipper) {
        // A dot product above 0.99 puts the two forward directions within about 8 degrees, so a
        // tile in mid-turn does not count, while a finished one passes despite rounding.
        return glm::dot(tile->forward(), flipper->forward()) > 0.99f;
    }
    // Counts over the flipper's direct children, because a tile stays parented there after it has
    // left the pieces list.
    static int CountFaceUp(const PuzzleFlipper& flipper) {
        int n = 0;
        for (int i = 0; i < flipper.transform()->childCount(); ++i)
            n += FaceUp(flipper.transform()->GetChild(i), flipper.transform());
        return n;
    }
    // Gives child indices instead of pointers, so draws from two separate clues can be compared
    // after the first clue's tiles are gone.
    static std::set<int> FaceUpIndices(const PuzzleFlipper& flipper) {
        std::set<int> up;
        for (int i = 0; i < flipper.transform()->childCount(); ++i)
            if (FaceUp(flipper.transform()->GetChild(i), flipper.transform())) up.insert(i);
        return up;
    }
};

// Fixes the grid's measures: a column is 1 unit wide and a row keeps the picture's proportions.
// 800 x 600 cut 8 x 8 gives cells of 1 x 0.75 and a grid of 8 x 6, hence the shifts by 4 and 3
// that centre it.
TEST_F(FlipperHintTest, TheGridCutsThePictureIntoCentredCellsThatShowTheirOwnPart) {
    auto* parent = GameObject::Create("Grid")->transform();
    auto tiles =
        TextureTileGrid::Build(engine::Texture::Solid("p", 800, 600, engine::Color::White()), {8, 8}, parent, false);
    ASSERT_EQ(tiles.size(), 64u);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // Tiles come row by row from the bottom left. Row 2, column 3 is index 19, stands at
            // (-0.5, -1.125) and shows the picture from offset (0.375, 0.25).
            Transform* t = tiles[static_cast<std::size_t>(r * 8 + c)];
            EXPECT_EQ(t->parent(), parent);
            EXPECT_NEAR(t->localScale().x, 1, 1e-5f);
            EXPECT_NEAR(t->localScale().y, 0.75f, 1e-5f);
            EXPECT_NEAR(t->localPosition().x, c + 0.5f - 4, 1e-4f);
            EXPECT_NEAR(t->localPosition().y, 0.75f * (r + 0.5f) - 3, 1e-4f);
            EXPECT_NEAR(t->localPosition().z, 0.5f, 1e-5f);
            auto* renderer = t->gameObject()->GetComponentInChildren<engine::Renderer>();
            ASSERT_NE(renderer, nullptr);
            const Vec4 st = *renderer->ResolveVector(engine::Material::kMainTexST);
            EXPECT_EQ(st, Vec4(0.125f, 0.125f, c / 8.f, r / 8.f));
            EXPECT_NE(renderer->ResolveTexture(engine::Material::kMainTex), nullptr);
            EXPECT_FALSE(renderer->HasOwnMaterial());  // one shared material for the grid
        }
}

TEST_F(FlipperHintTest, CornerPiecesTakeTheFourCornersTurnedToTheirCorner) {
    auto* parent = GameObject::Create("Grid")->transform();
    auto tiles =
        TextureTileGrid::Build(engine::Texture::Solid("p", 600, 600, engine::Color::White()), {6, 6}, parent, true);
    ASSERT_EQ(tiles.size(), 36u);
    struct Corner {
        int index;
        float angle;
    };
    int corners = 0;
    // The fixture's corner template names its root "Corner", which is how a corner piece is told
    // from a plain one here.
    for (std::size_t i = 0; i < tiles.size(); ++i) corners += tiles[i]->gameObject()->name().starts_with("Corner");
    EXPECT_EQ(corners, 4);
    // In a grid of 6 columns, 0 and 5 end the bottom row, and 30 and 35 end the top row.
    for (Corner c : {Corner{0, 90}, Corner{5, -180}, Corner{35, -90}, Corner{30, 0}}) {
        Transform* t = tiles[static_cast<std::size_t>(c.index)];
        EXPECT_TRUE(t->gameObject()->name().starts_with("Corner")) << c.index;
        const engine::Quat expected = engine::math::AngleAxis(c.angle, engine::math::Forward());
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped before it is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(t->localRotation(), expected)), 1, 1e-4f) << c.index;
    }
    // A grid of no rows or no columns is nothing.
    EXPECT_TRUE(TextureTileGrid::Build(engine::Texture::Solid("p", 8, 8, engine::Color::White()), {0, 4}, parent, true)
                    .empty());
    EXPECT_TRUE(TextureTileGrid::Build(engine::Texture::Solid("p", 8, 8, engine::Color::White()), {4, 0}, parent, true)
                    .empty());
    // The 36 children are those of the first build, so the two empty grids left nothing behind
    // under the shared parent.
    EXPECT_EQ(parent->childCount(), 36);
}

TEST_F(FlipperHintTest, EachStepTurnsItsBatchAndTheLastTurnsTheRestInGridOrder) {
    const TextureHintData record = Picture();
    auto* hint = Create<FlipperHint>(HintMode::Flipper, record);
    ASSERT_NE(hint, nullptr);
    PuzzleFlipper& flipper = *hint->flipper;
    // 64 tiles over 4 steps make 16 a step. Tiles leave the pieces list when their turn is
    // scheduled, not when it ends, so 48 remain although none faces up yet.
    EXPECT_EQ(flipper.tilesPerStep, 16);
    EXPECT_EQ(flipper.pieces.size(), 48u);  // the first step is applied at once
    EXPECT_EQ(flipper.currentStep, 2);
    EXPECT_EQ(CountFaceUp(flipper), 0);  // all start face-down and turn over 0.35 s, one after another
    // The 16th tile starts after 15 x 0.075 = 1.125 s and needs 0.35 s more, so the batch is done
    // at 1.475 s.
    Seconds(1.125f + 0.5f);
    EXPECT_EQ(CountFaceUp(flipper), 16);

    // Two steps without a wait between them: their batches turn side by side, so 1.7 s is enough
    // for both.
    hint->NextHint();
    hint->NextHint();
    Seconds(1.7f);
    EXPECT_EQ(CountFaceUp(flipper), 48);
    // A copy, because the next step empties the list that these tiles are looked up in.
    const std::vector<Transform*> rest = flipper.pieces;
    ASSERT_EQ(rest.size(), 16u);
    hint->NextHint();  // step 4 of 4: the rest, bottom row first
    EXPECT_TRUE(flipper.pieces.empty());
    // At 0.585 s the fourth tile, started at 0.225 s, has just finished at 0.575 s, while the
    // sixteenth does not start before 1.125 s. That proves the order in which the rest turns.
    Seconds(0.075f * 3 + 0.36f);
    EXPECT_TRUE(FaceUp(rest[0], flipper.transform()));
    EXPECT_TRUE(FaceUp(rest[3], flipper.transform()));
    EXPECT_FALSE(FaceUp(rest[15], flipper.transform()));
    Seconds(1.2f);
    EXPECT_EQ(CountFaceUp(flipper), 64);

    hint->NextHint();  // past the last step: nothing
    hint->QuickReveal();
    Seconds(1);
    EXPECT_EQ(CountFaceUp(flipper), 64);
    EXPECT_TRUE(hint->IsRevealed);
    // The counter went from 2 to 5 over three steps. Neither the extra step nor the reveal moved
    // it on.
    EXPECT_EQ(flipper.currentStep, 5);
}

TEST_F(FlipperHintTest, TheRecordsSeedDoesNotDecideWhichTilesAStepTurns) {
    const TextureHintData record = Picture();
    std::set<int> first;
    for (int play = 0; play < 2; ++play) {
        auto* hint = Create<FlipperHint>(HintMode::Flipper, record);
        ASSERT_NE(hint, nullptr);
        Seconds(1.7f);
        // The second clue replaces the first at the same spot, so the indices have to be read
        // before the next round.
        const std::set<int> up = FaceUpIndices(*hint->flipper);
        EXPECT_EQ(up.size(), 16u);
        if (play == 0)
            first = up;
        else
            EXPECT_NE(up, first) << "two stages with equal records drew the same tiles";
    }
}

TEST_F(FlipperHintTest, TheRevealTurnsEveryRemainingTileWithoutMovingTheStepCounter) {
    struct Case {
        int stepCount;
        Vec2 resolution;
        std::size_t leftAfterConfigure;
    };
    // The batch is the tile count divided by the step count, rounded down: 49 / 4 gives 12 and
    // leaves 37. A step count of 0 turns nothing at configuration and leaves the whole grid to the
    // reveal.
    for (Case c : {Case{4, {8, 8}, 48}, Case{1, {8, 8}, 0}, Case{4, {7, 7}, 37}, Case{0, {8, 8}, 64}}) {
        config().flipper_reveal_step_count = c.stepCount;
        // Registered again under the fixture's name to change the resolution, which must be set
        // before the clue is configured. The case is captured by value, so the builder does not
        // depend on the loop variable.
        engine::Templates::Register("Test_Flipper", [c](GameObject& root) {
            BuildFlipper(root);
            root.GetComponent<FlipperHint>()->flipper->resolution = c.resolution;
        });
        auto* hint = Create<FlipperHint>(HintMode::Flipper, Picture());
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->flipper->pieces.size(), c.leftAfterConfigure) << "N = " << c.stepCount;
        const int step = hint->flipper->currentStep;
        hint->QuickReveal();
        EXPECT_TRUE(hint->flipper->pieces.empty());
        EXPECT_EQ(hint->flipper->currentStep, step);
        // Long enough for the largest case: the 64th tile starts at 63 x 0.075 = 4.725 s and ends
        // at 5.075 s.
        Seconds(0.075f * 64 + 0.4f);
        EXPECT_EQ(CountFaceUp(*hint->flipper), static_cast<int>(c.resolution.x * c.resolution.y))
            << "N = " << c.stepCount;
    }
}

TEST_F(FlipperHintTest, NothingOfTheFlipperRunsOnOnceItIsDestroyed) {
    // The tween count is global, so the test compares with what was running before the clue
    // instead of with zero.
    const int before = engine::tween::ActiveCount();
    auto* hint = Create<FlipperHint>(HintMode::Flipper, Picture());
    ASSERT_NE(hint, nullptr);
    hint->QuickReveal();
    // At 0.2 s the reveal is in mid-flight, with tiles turning and others still waiting, so the
    // destruction has something to stop.
    Seconds(0.2f);
    EXPECT_GT(engine::tween::ActiveCount(), before);
    DestroyClue(hint);
    EXPECT_EQ(engine::tween::ActiveCount(), before);
}

}  // namespace
}  // namespace clue_test
