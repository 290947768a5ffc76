// The missing-word, drawing and description clues played in a stage of the game scene,
// started from the menu's button with the debug save choosing the kind: the
// stage builds the clue from its template, and a stage mid-play with a
// drawing looks as kept in tests/data/clue.
#include <gtest/gtest.h>

#include "clue/DescriptionHint.h"
#include "clue/DrawingHint.h"
#include "clue/MissingWordHint.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/screens/UITutorial.h"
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

// The first description stage holds its opening for the kind's card, and the
// stage builds the clue while the top of the screen is still off: its first
// cards still come with their entries.
TEST_F(TextAndDrawingCluesInStageTest, ADescriptionStageShowsItsCardAndThenItsEntries) {
    LoadGame();
    GameCore::save->debug.debugLevels = true;
    GameCore::save->debug.mode = HintMode::Description;
    TapOn("Menu/Bottom/Play");
    LetterGuessing* stage = Stage();
    ASSERT_NE(stage, nullptr);
    UITutorial* card = canvas->gameObject()->GetComponentInChildren<UITutorial>(true);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(runner->RunUntil([&] { return card->gameObject()->activeSelf(); }, 60 * 5));
    EXPECT_FALSE(stage->Started());  // it waits for the player's tap, however long
    card->OnConfirm();
    ASSERT_TRUE(runner->RunUntil([&] { return stage->Started(); }, 60 * 5));
    runner->RunSeconds(1);
    DescriptionHint* description = Clue<DescriptionHint>();
    ASSERT_NE(description, nullptr);
    ASSERT_GE(description->hintsGrid->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* shown = description->hintsGrid->GetChild(i)->gameObject();
        EXPECT_FLOAT_EQ(shown->GetComponent<engine::CanvasGroup>()->alpha(), 1) << i;
        engine::Text* entry = shown->GetComponentInChildren<engine::Text>();
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->text().empty()) << i;
        EXPECT_FLOAT_EQ(entry->color().a, 1) << i;
    }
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
    const auto d = testing_support::CompareFrameWithReference(
        *backend, [this] { runner->Step(); }, "clue/drawing_in_stage.png");
    // The option board is shuffled afresh every run and the opponent may have
    // moved, so only the board's letters may differ from the picture.
    if (d) {
        EXPECT_LT(d->shareOff, 0.05);
    }
}

}  // namespace
