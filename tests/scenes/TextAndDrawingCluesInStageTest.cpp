// The missing-word and drawing clues played in a stage of the game scene,
// started from the menu's button with the debug save choosing the kind: the
// stage builds the clue from its template, and a stage mid-play with a
// drawing looks as kept in tests/data/clue.
#include <gtest/gtest.h>

#include "clue/DrawingHint.h"
#include "clue/MissingWordHint.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/ui/Text.h"
#include "match/LetterGuessing.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace {

class TextAndDrawingCluesInStageTest : public scenes_test::GameSceneTest {
protected:
    LetterGuessing* Stage() const { return canvas->gameObject()->GetComponentInChildren<LetterGuessing>(true); }
    void Play(HintMode kind) {
        GameCore::save->debug.debugLevels = true;
        GameCore::save->debug.mode = kind;
        TapOn("Menu/Bottom/Play");
        ASSERT_NE(Stage(), nullptr);
        ASSERT_TRUE(runner->RunUntil([this] { return Stage()->Started(); }, 60 * 10));
    }
    template <class Kind>
    Kind* Clue() const {
        return canvas->gameObject()->GetComponentInChildren<Kind>();
    }
    void TearDown() override {
        GameEvents::Reset();
        engine::Engine::SetBackend(nullptr);
        GameSceneTest::TearDown();
        backend.reset();
    }
    std::unique_ptr<engine::DesktopBackend> backend;
};

TEST_F(TextAndDrawingCluesInStageTest, AMissingWordStageTypesItsSentence) {
    LoadGame();
    Play(HintMode::MissingWord);
    MissingWordHint* sentence = Clue<MissingWordHint>();
    ASSERT_NE(sentence, nullptr);
    EXPECT_NE(sentence->question->text().find("_"), std::string::npos);
}

TEST_F(TextAndDrawingCluesInStageTest, ADrawingStageMidPlay) {
    backend = testing_support::OpenOffscreenBackend(540, 960);
    ASSERT_TRUE(backend);
    LoadGame();
    Play(HintMode::Drawing);
    runner->RunSeconds(4);
    DrawingHint* drawing = Clue<DrawingHint>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_GE(drawing->pictureSpot->childCount(), 1);
    const auto d = testing_support::CompareFrameWithReference(*backend, [this] { runner->Step(); },
                                                              "clue/drawing_in_stage.png");
    // The option board is shuffled afresh every run and the opponent may have
    // moved, so only the board's letters may differ from the picture.
    if (d) {
        EXPECT_LT(d->shareOff, 0.05);
    }
}

}  // namespace
