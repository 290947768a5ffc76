// The match's templates as the game scene registers them: the letter pools
// fill at start, the option and the question clue come wired, and a board of
// options under the question clue looks as kept in tests/data/match (set
// QS_UPDATE_REFERENCES=1 to write a new picture after a deliberate change).
#include "core/SaveData.h"
#include "scenes/MatchTemplates.h"

#include <gtest/gtest.h>

#include "clue/QuestionHint.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/HintRecords.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/LetterOption.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "core/GameCore.h"
#include "ui/screens/UIMenu.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Loads the real gameplay scene and examines what it registered: the letter pools, a letter option
// and a question clue. LoadGameScene comes before anything is made, because it registers the
// templates and finds the canvas that the tests hang their objects on. The picture test opens its
// offscreen window even earlier, so that the scene is laid out at the window's size.
class MatchTemplatesTest : public testing_support::EngineTest {
protected:
    // The gender is written between the load and the first step: the save exists by then, and
    // start-up, which runs in the step, already finds a contestant chosen.
    void LoadGameScene() {
        scenes::RegisterAll();
        engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
        GameCore::save->characterId = 0;  // a returning player: no gender choice over the board
        runner->Step();
        // Only root objects are looked at, and if several carry a canvas the last one is kept.
        for (GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* c = root->GetComponent<engine::Canvas>()) canvas = c;
        ASSERT_NE(canvas, nullptr);
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(MatchTemplatesTest, TheGameSceneFillsBothLetterPools) {
    LoadGameScene();
    for (const LetterPool* pool : {&GameRefs::resources->corrects, &GameRefs::resources->wrongs}) {
        // Fatal on purpose: the name check below indexes objects()[1], which needs at least two
        // entries.
        ASSERT_EQ(pool->objects().size(), 3u);
        for (const auto& marker : pool->objects()) {
            ASSERT_TRUE(marker);
            EXPECT_FALSE(marker->activeSelf());
            // The markers are switched off at this point, so the search is told to include
            // inactive objects.
            EXPECT_NE(marker->GetComponentInParent<engine::Canvas>(true), nullptr);  // drawn on the interface
        }
    }
    EXPECT_EQ(GameRefs::resources->corrects.objects()[1]->name(), "Correct #1");
    EXPECT_FALSE(Logged("not registered"));
    EXPECT_FALSE(Logged("pool has no template"));
}

TEST_F(MatchTemplatesTest, TheOptionAndTheQuestionClueComeWired) {
    LoadGameScene();
    GameObject* made =
        engine::Templates::Instantiate(engine::Template{scenes::kLetterOptionTemplate}, canvas->transform());
    auto* option = made->GetComponent<LetterOption>();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->img && option->text && option->letter && option->marker && option->empty);
    EXPECT_NE(made->GetComponent<engine::Button>(), nullptr);
    // The -1 is the fallback for a material without this value, so a missing one fails here and
    // cannot pass as 0.
    EXPECT_FLOAT_EQ(option->img->material()->GetFloat(LetterOption::kEffectAmount, -1), 0);

    TextHintData record;
    record.answer = "PARIS";
    record.text = "Which city is the capital of France?";
    auto* spot = RectTransform::Create("HintSpot", canvas->transform());
    // Hint::Create returns the base type; the cast gives null unless the Question mode really made
    // a QuestionHint.
    auto* hint =
        dynamic_cast<QuestionHint*>(Hint::Create(*GameRefs::resources->wordsData, HintMode::Question, spot, record));
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->question);
    EXPECT_EQ(hint->question->text(), record.text);
}

TEST_F(MatchTemplatesTest, ABoardOfOptionsUnderTheQuestionClue) {
    auto backend = testing_support::OpenOffscreenBackend(270, 480);
    ASSERT_TRUE(backend);
    LoadGameScene();
    // The menus would cover the board; true also finds those that are inactive.
    for (UIMenu* menu : canvas->gameObject()->GetComponentsInChildren<UIMenu>(true))
        menu->gameObject()->SetActive(false);

    auto* spot = RectTransform::Create("HintSpot", canvas->transform());
    // Anchored to the top centre, so a negative y goes down from the top edge; the board below is
    // anchored to the bottom and goes up.
    spot->SetAnchors({0.5f, 1}, {0.5f, 1});
    spot->SetAnchoredPosition({0, -420});
    spot->SetSizeDelta({1000, 420});
    TextHintData record;
    record.answer = "PARIS";
    // The bold tags bring marked-up text into the picture, which the wiring test does not cover.
    record.text = "Which city is the capital of <b>France</b>?";
    Hint::Create(*GameRefs::resources->wordsData, HintMode::Question, spot, record);

    auto* board = RectTransform::Create("Options", canvas->transform());
    board->SetAnchors({0.5f, 0}, {0.5f, 0});
    board->SetAnchoredPosition({0, 420});
    board->SetSizeDelta({1000, 520});
    auto* grid = board->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Six cells of 150 and five gaps of 20 fill the board's width of 1000 exactly, so the 15
    // letters stand in rows of 6, 6 and 3. Three rows take 490 of the 520 in height; a larger cell
    // or gap would drop a column and change the picture.
    grid->SetCellSize({150, 150});
    grid->SetSpacing({20, 20});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The first five letters spell the answer; the rest are fillers.
    const std::string letters = "PARISQWETYUOLMN";
    std::vector<LetterOption*> options;
    for (char c : letters) {
        GameObject* made = engine::Templates::Instantiate(engine::Template{scenes::kLetterOptionTemplate}, board);
        options.push_back(made->GetComponent<LetterOption>());
        options.back()->text->SetText(std::string(1, c));
    }
    // The opponent's turn dims the board; three options stay lit.
    for (std::size_t i = 3; i < options.size(); ++i) options[i]->Toggle(false);
    // Gives the clue and the dimming time to come to rest, so the picture does not depend on a
    // moment in mid-animation.
    runner->RunSeconds(3.5f);

    const auto d = testing_support::CompareFrameWithReference(
        *backend, [this] { runner->Step(); }, "match/option_board.png");
    // An empty result carries no share to judge, so the limit applies only when a comparison was
    // made.
    if (d) {
        EXPECT_LT(d->shareOff, 0.01);
    }
    // The window belongs to this test and is destroyed when it returns, so the engine lets go of
    // it first.
    engine::Engine::SetBackend(nullptr);
}

}  // namespace
