// How a stage is framed in the window: the answer row centred whatever its
// length, and with the longest answers the host's face, both crowns and the
// turn dot left in view; the puzzle clue drawn whole at its reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/GameCore.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "clue/PuzzleHint.h"
#include "match/LetterGuessing.h"
#include "match/LetterOption.h"
#include "engine/ui/Text.h"
#include "match/Stage.h"
#include "match/Stand.h"
#include "tests/scenes/GameSceneFrames.h"
#include "tests/support/ReferenceFrame.h"

namespace {

class StageFramingTest : public scenes_test::GameSceneFramesTest {
protected:
    LetterGuessing* Stage() const { return canvas->gameObject()->GetComponentInChildren<LetterGuessing>(true); }
    // A puzzle stage on the record at `index` of the puzzle set, its card already seen.
    void StartPuzzle(int index) {
        SaveData& save = *GameCore::save;
        save.debug.debugLevels = true;
        save.debug.mode = HintMode::Puzzle;
        save.modes.map[HintMode::Puzzle] = index;
        save.modes.played_modes.push_back(HintMode::Puzzle);
        TapOn("Menu/Bottom/Play");
        ASSERT_TRUE(runner->RunUntil([this] { return Stage()->Started(); }, 60 * 10));
        runner->RunSeconds(1.5f);
    }
    // Each tile's left and right edges on the screen, in the row's order. Hidden
    // tiles stand turned edge-on, so the edges come from the centre and the width.
    static std::vector<std::pair<float, float>> TileSpans(engine::Transform* row) {
        std::vector<std::pair<float, float>> spans;
        const float pixelsPerUnit = engine::Canvas::ActiveCanvases().front()->scaleFactor();
        for (int i = 0; i < row->childCount(); ++i) {
            auto* tile = dynamic_cast<engine::RectTransform*>(row->GetChild(i));
            if (!tile || !tile->gameObject()->IsAlive()) continue;
            const float centre = CentreOf(tile).x;
            const float half = tile->sizeDelta().x * row->localScale().x * pixelsPerUnit / 2;
            spans.emplace_back(centre - half, centre + half);
        }
        return spans;
    }
};

TEST_F(StageFramingTest, TheAnswerRowIsCentredAndInsideTheScreenForFiveToTenLetters) {
    LoadGame();
    StartPuzzle(0);
    LetterGuessing* stage = Stage();
    const std::vector<char> alphabet = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
    const float middle = static_cast<float>(engine::Screen::width()) / 2;
    for (int letters = 5; letters <= 10; ++letters) {
        stage->Clear();
        stage->BuildAnswerSlots(std::vector<char>(alphabet.begin(), alphabet.begin() + letters), alphabet);
        runner->Step();
        runner->Step();
        const auto spans = TileSpans(stage->answers.get());
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(letters));
        const float tile = spans.front().second - spans.front().first;
        EXPECT_NEAR((spans.front().first + spans.back().second) / 2, middle, 0.05f * tile) << letters << " letters";
        EXPECT_GT(spans.front().first, 0.f) << letters << " letters";
        EXPECT_LT(spans.back().second, 2 * middle) << letters << " letters";
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_GE(spans[i].first, spans[i - 1].second) << letters << " letters: tiles overlap";
    }
}

// The tiles of the puzzle clue, through its drop, every step's push and the
// reveal's bob, never leave the clue's card (below it are the turn timers).
TEST_F(StageFramingTest, ThePuzzlesTilesStayOverTheClueThroughEveryStep) {
    LoadGame();
    StartPuzzle(16);
    auto* hint = dynamic_cast<PuzzleHint*>(Stage()->hint.get());
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->puzzle);
    auto* card = dynamic_cast<engine::RectTransform*>(hint->transform());
    ASSERT_NE(card, nullptr);
    const engine::Vec2 half = card->sizeDelta() / 2.f;
    engine::Vec2 reach{0, 0};  // the farthest a tile corner came, in the card's units
    auto measure = [&] {
        for (engine::Transform* tile : hint->puzzle->pieces) {
            engine::Transform* body = tile->childCount() > 0 ? tile->GetChild(0) : tile;
            for (const engine::Vec3 corner : {engine::Vec3(-0.5f, -0.5f, 0), engine::Vec3(0.5f, -0.5f, 0),
                                              engine::Vec3(0.5f, 0.5f, 0), engine::Vec3(-0.5f, 0.5f, 0)}) {
                const engine::Vec3 p = card->InverseTransformPoint(body->TransformPoint(corner));
                reach = {std::max(reach.x, std::abs(p.x)), std::max(reach.y, std::abs(p.y))};
            }
        }
    };
    auto watch = [&](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            runner->Step();
            measure();
        }
    };
    watch(1);
    ASSERT_FALSE(hint->puzzle->pieces.empty());
    // Every step through NextHint, the last one included, then the stage's final reveal.
    for (int step = 1; step <= PuzzlePerspective::StepCount(); ++step) {
        hint->NextHint();
        watch(2);
    }
    hint->QuickReveal();
    watch(4);
    EXPECT_LE(reach.x, half.x) << "the card is " << 2 * half.x << " wide";
    EXPECT_LE(reach.y, half.y) << "the card is " << 2 * half.y << " tall";
}

// The longest answers in the window's own size: the row centred under the
// timers, and below it both crowns, the turn dot and the host's face in view.
TEST_F(StageFramingTest, ATenLetterRowLeavesTheHostBothCrownsAndTheTurnDotInView) {
    OpenOffscreen(540, 960);
    LoadGame();
    StartPuzzle(16);
    ASSERT_EQ(Stage()->answer->answer, "WATERMELON");
    ASSERT_TRUE(Stage()->stageRef);
    // The board's letters are drawn at random and the tiles sway at random
    // until the reveal: the same letters and the settled picture every run.
    const std::string letters = "WATERMELONSQUID";
    LetterGuessing* stage = Stage();
    ASSERT_EQ(stage->openOptions.size(), letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        stage->openOptions[i]->letter = letters[i];
        stage->openOptions[i]->button->GetComponent<LetterOption>()->text->SetText(std::string(1, letters[i]));
        stage->openOptions[i]->button->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    stage->hint->QuickReveal();
    // A tie: both sides lead and wear their crowns.
    stage->stageRef->playerStand->SetScore(1, true);
    stage->stageRef->opponentStand->SetScore(1, true);
    runner->RunSeconds(1.f);
    ExpectFramePathMatches("match/ten_letter_row.png");
}

}  // namespace
