// The missing-word, drawing and description clues as the game scene builds
// them: every sentence, description and drawing of the word data fits its
// clue, and offscreen frames of each kind (at its first step and at its full
// reveal) and a contact sheet of every drawing look as kept in
// tests/data/clue (set QS_UPDATE_REFERENCES=1 to write new pictures after a
// deliberate change).
#include "core/SaveData.h"
#include "scenes/TextAndDrawingClues.h"

#include <gtest/gtest.h>

#include "clue/DescriptionHint.h"
#include "clue/DrawingHint.h"
#include "clue/MissingWordHint.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/WordsData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "ui/screens/UIMenu.h"
#include "ui/UIController.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Runs the stage's routines.
class RoutineHost : public engine::Component {};

// Each test starts from a loaded game with its menus switched off and one empty clue spot on the
// canvas. Tests that compare pictures call OpenWindow first; the rest read layouts and data
// without a window of their own.
class TextAndDrawingCluesTest : public scenes_test::GameSceneTest {
protected:
    // Made on first use. The clue's FinalReveal and Hide are routines that need a component to run
    // on, and this one stands apart from the clue they act on.
    engine::Component* host() {
        if (!host_) host_ = GameObject::Create("Stage")->AddComponent<RoutineHost>();
        return host_.get();
    }
    engine::Ref<RoutineHost> host_;

    void SetUp() override {
        GameSceneTest::SetUp();
        GameSceneTest::LoadGame();
        // A menu left active would be drawn in the compared frames along with the clue.
        for (UIMenu* menu : canvas->gameObject()->GetComponentsInChildren<UIMenu>(true))
            menu->gameObject()->SetActive(false);
        // Borrowed from the game's resources, which own the word data; the pointer must not be
        // used after they are gone.
        words = GameRefs::resources->wordsData.get();
        ASSERT_NE(words, nullptr);
        spot = Spot(canvas, {0, -400});  // below the corner buttons
    }
    // The engine lets go of the backend first, then the game is torn down, and the backend object
    // is destroyed last. Resetting it earlier would leave the engine pointing at a dead object.
    // Tests that opened no window pass through here as well, with an empty pointer.
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        GameSceneTest::TearDown();
        backend.reset();
    }

    // A clue spot across the top of the stage, as the stage has it.
    static RectTransform* Spot(engine::Transform* parent, engine::Vec2 at) {
        auto* spot = RectTransform::Create("HintSpot", parent);
        // Both anchors sit at the top centre of the parent, so the position is an offset from
        // there and a negative y goes down: {0, -400} is 400 units below the top edge.
        spot->SetAnchors({0.5f, 1}, {0.5f, 1});
        spot->SetAnchoredPosition(at);
        spot->SetSizeDelta(scenes::kClueSize);
        return spot;
    }

    // Gives null when Hint::Create returns null or a clue of another class than Kind, so each
    // caller asserts the result before using it. Without a parent of its own the clue goes under
    // the shared spot.
    template <class Kind>
    Kind* Create(HintMode mode, const Answer& record, engine::Transform* at = nullptr) {
        return dynamic_cast<Kind*>(Hint::Create(*words, mode, at ? at : spot, record));
    }

    void OpenWindow(int width, int height) {
        backend = testing_support::OpenOffscreenBackend(width, height);
        ASSERT_TRUE(backend);
    }
    // The comparison steps the runner itself through the callback, so the frame compared is later
    // than the state the test left. A result is checked only when there is one, and its share must
    // stay strictly below the allowed one.
    void ExpectFrame(const std::string& name, double allowedShare = 0.01) {
        const auto d = testing_support::CompareFrameWithReference(
            *backend, [this] { runner->Step(); }, "clue/" + name + ".png");
        if (d) {
            EXPECT_LT(d->shareOff, allowedShare) << name;
        }
    }

    const WordsData* words = nullptr;
    RectTransform* spot = nullptr;
    // Empty until OpenWindow is called.
    std::unique_ptr<engine::DesktopBackend> backend;
};

TEST_F(TextAndDrawingCluesTest, EveryMissingWordSentenceShowsItsGapAndFitsTheClue) {
    // Without a lower bound an empty or cut-off list would let the loop below pass with little or
    // nothing checked.
    ASSERT_GE(words->missingWord.hints.size(), 60u);
    for (const TextHintData& record : words->missingWord.hints) {
        bool valid = false;
        // The blanks are made from the answer and set into the sentence, so both the gap and the
        // text shown by the clue can be compared with the same string.
        const std::string blanks = MissingWordHint::Blanks(record.answer);
        const std::string sentence = MissingWordHint::FormatSentence(record.text, blanks, &valid);
        EXPECT_TRUE(valid) << record.text;
        EXPECT_NE(sentence.find(blanks), std::string::npos) << record.text;
        // A gap that is too long still contains the blanks, so the search above cannot tell it
        // from a right one; looking for one more underscore does.
        EXPECT_EQ(sentence.find(blanks + "_"), std::string::npos) << record.text;  // exactly the answer's length

        auto* hint = Create<MissingWordHint>(HintMode::MissingWord, record);
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(hint->question);
        // Lets a frame pass on the new clue before its text layout is read.
        runner->Step();
        const engine::TextLayout& layout = hint->question->layout();
        EXPECT_TRUE(layout.fits && !layout.truncated) << record.text;
        EXPECT_EQ(hint->question->text(), sentence);
    }
    // Asked once after the loop, so a message logged for any of the sentences fails the test.
    EXPECT_FALSE(Logged("neither"));
}

TEST_F(TextAndDrawingCluesTest, EveryDescriptionCardFitsItsSlot) {
    ASSERT_GE(words->descriptions.hints.size(), 60u);
    for (const TextHintData& record : words->descriptions.hints) {
        auto* hint = Create<DescriptionHint>(HintMode::Description, record);
        ASSERT_NE(hint, nullptr);
        runner->Step();
        // The clue must build one card for each entry the text splits into; a count that differs
        // means an entry was lost or a card added.
        const auto entries = DescriptionHint::Entries(record.text);
        ASSERT_EQ(hint->hintsGrid->childCount(), static_cast<int>(entries.size())) << record.text;
        auto* board = static_cast<RectTransform*>(hint->transform());
        // The card positions are brought into the board's own space, where they can be held
        // against half its size. On a board 800 wide, a card 190 wide centred at x = 300 reaches
        // 300 + 95 = 395, within the limit of 400.5; centred at 310 it reaches 405 and fails. The
        // extra 0.5 absorbs rounding.
        const engine::Rect area = board->rect();
        for (int i = 0; i < hint->hintsGrid->childCount(); ++i) {
            auto* card = static_cast<RectTransform*>(hint->hintsGrid->GetChild(i));
            const engine::Text* label = card->gameObject()->GetComponentInChildren<engine::Text>();
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->layout().fits && !label->layout().truncated) << label->text();
            // The laid-out card stays on the board.
            const engine::Vec3 centre = board->InverseTransformPoint(card->position());
            EXPECT_LE(std::abs(centre.x) + card->rect().width / 2, area.width / 2 + 0.5f) << record.text;
            EXPECT_LE(std::abs(centre.y) + card->rect().height / 2, area.height / 2 + 0.5f) << record.text;
        }
    }
}

TEST_F(TextAndDrawingCluesTest, EveryDrawingReadsAndStaysOnTheBoard) {
    ASSERT_GE(words->drawings.hints.size(), 60u);
    // Half the width of a drawn line. The bounds are widened by it on both sides, so that the
    // stroke's thickness counts and not just its path. With a drawing_width of 0.1 it is 0.11, and
    // each extent grows by 0.22.
    const float halfLine = 0.5f * 2.2f * RemoteConfig::Get().drawing_width;
    for (const DrawingHintData& record : words->drawings.hints) {
        // Must hold before GetDrawing is dereferenced on the next line, hence an assertion that
        // ends the test.
        ASSERT_TRUE(record.IsUsable()) << record.answer;
        const Drawing drawing = *record.GetDrawing();
        EXPECT_EQ(drawing.answer, record.answer);
        // The stored total is kept beside the list of parts and has to agree with it.
        EXPECT_EQ(drawing.total_parts, static_cast<int>(drawing.parts.size())) << record.answer;
        EXPECT_GE(drawing.parts.size(), 2u) << record.answer << " should be revealed in steps";
        engine::Vec2 min, max;
        drawing.Bounds(min, max);
        EXPECT_LE(max.x - min.x + 2 * halfLine, scenes::kDrawingArea.x) << record.answer;
        EXPECT_LE(max.y - min.y + 2 * halfLine, scenes::kDrawingArea.y) << record.answer;
        // The longer side decides, so a narrow drawing may pass: 0.5 by 2.5 is accepted, 1.5 by
        // 1.5 is not.
        EXPECT_GE(std::max(max.x - min.x, max.y - min.y), 2.f) << record.answer << " is too small to read";
    }
    EXPECT_FALSE(Logged("Json is null"));
}

TEST_F(TextAndDrawingCluesTest, TheMissingWordClueAtItsFirstStepAndAtItsReveal) {
    OpenWindow(540, 960);
    const TextHintData& record = words->missingWord.hints.front();
    auto* hint = Create<MissingWordHint>(HintMode::MissingWord, record);
    ASSERT_NE(hint, nullptr);
    // The clue gets a second and a half to settle before its first step is asked for.
    runner->RunSeconds(1.5f);
    hint->NextHint();
    ExpectFrame("missing_word_first_step");
    // The routine gets a fixed three seconds rather than a wait for its end. A reveal made longer
    // than that would be caught halfway and no longer match the kept picture.
    host()->StartCoroutine(hint->FinalReveal());
    runner->RunSeconds(3);
    ExpectFrame("missing_word_reveal");
}

TEST_F(TextAndDrawingCluesTest, TheDescriptionClueAtItsFirstStepAndAtItsReveal) {
    OpenWindow(540, 960);
    // The seed has to be set before the clue is created. Set later, or not at all, the cards would
    // lie differently from the kept picture.
    engine::Random::InitState(7);  // the cards' tilts
    auto* hint = Create<DescriptionHint>(HintMode::Description, words->descriptions.hints.front());
    ASSERT_NE(hint, nullptr);
    runner->RunSeconds(1.5f);
    hint->NextHint();
    runner->RunSeconds(1);
    ExpectFrame("description_first_step");
    host()->StartCoroutine(hint->FinalReveal());
    runner->RunSeconds(2);
    ExpectFrame("description_reveal");
}

TEST_F(TextAndDrawingCluesTest, TheDrawingClueAtItsFirstStepAndAtItsReveal) {
    OpenWindow(540, 960);
    // Found by its answer instead of its index, so adding or reordering drawings does not change
    // which picture is compared.
    const DrawingHintData* house = nullptr;
    for (const DrawingHintData& r : words->drawings.hints)
        if (r.answer == "HOUSE") house = &r;
    ASSERT_NE(house, nullptr);
    auto* hint = Create<DrawingHint>(HintMode::Drawing, *house);
    ASSERT_NE(hint, nullptr);
    runner->RunSeconds(3);
    hint->NextHint();
    runner->RunSeconds(1.2f);  // the pen is on the roof
    // The frame is taken while a stroke is still being drawn, and it is allowed twice the usual
    // share of difference.
    ExpectFrame("drawing_first_step", 0.02);
    host()->StartCoroutine(hint->FinalReveal());
    runner->RunSeconds(4);
    ExpectFrame("drawing_reveal");
}

// The board's lines stand in front of the canvas: a panel opened over the
// clue hides them until it closes.
TEST_F(TextAndDrawingCluesTest, ThePauseCardCoversTheDrawing) {
    OpenWindow(540, 960);
    // A copy, because the word data is const and the next line changes the record.
    DrawingHintData whole = words->drawings.hints[1];
    whole.initialReveal = 0;
    auto* hint = Create<DrawingHint>(HintMode::Drawing, whole);
    ASSERT_NE(hint, nullptr);
    hint->QuickReveal();
    runner->RunSeconds(2);
    GameRefs::uiController->TryToShow(PanelType::Pause);
    runner->RunSeconds(2);
    ExpectFrame("drawing_under_pause");
    // Looks the lines up afresh at each call, so the second check also sees lines that were added
    // or replaced while the pause card was open.
    auto lines = [&] { return hint->pictureSpot->gameObject()->GetComponentsInChildren<engine::LineRenderer>(); };
    // With no lines at all the loops below would pass without checking anything.
    ASSERT_FALSE(lines().empty());
    // The lines are hidden by disabling their renderers, not by drawing the panel over them.
    for (auto* line : lines()) EXPECT_FALSE(line->enabled());
    GameRefs::uiController->Hide(PanelType::Pause);
    runner->RunSeconds(2);
    for (auto* line : lines()) EXPECT_TRUE(line->enabled());
}

// Every drawing fully shown, four to a row in the order of the data, on a
// portrait window: the sheet to look over when drawings are added.
TEST_F(TextAndDrawingCluesTest, ContactSheetOfEveryDrawing) {
    OpenWindow(1080, 1920);
    constexpr int kColumns = 4;
    constexpr float kScale = 0.25f;
    // A cell is the clue at a quarter of its size plus a gap of 10 across and 1 down.
    const float cellW = scenes::kClueSize.x * kScale + 10, cellH = scenes::kClueSize.y * kScale + 1;
    int i = 0;
    for (const DrawingHintData& record : words->drawings.hints) {
        DrawingHintData whole = record;
        whole.initialReveal = 0;  // nothing drawn by the pen: the reveal fades every part in
        // Subtracting 1.5 centres the four columns: they stand at -1.5, -0.5, 0.5 and 1.5 cell
        // widths. The row comes from an integer division made before the cast, so drawing 5 lands
        // in column 1 and row 1, half a cell left of the middle and one cell below the first row.
        auto* cell = Spot(canvas, {(static_cast<float>(i % kColumns) - 1.5f) * cellW,
                                   -cellH / 2 - 12 - static_cast<float>(i / kColumns) * cellH});
        // The cell keeps the full clue size and is only scaled, so the clue inside is laid out as
        // it is on the stage.
        cell->SetLocalScale(engine::Vec3(kScale));
        auto* hint = Create<DrawingHint>(HintMode::Drawing, whole, cell);
        ASSERT_NE(hint, nullptr);
        hint->QuickReveal();
        ++i;
    }
    // One wait serves the whole sheet, since the reveals started in the loop run side by side.
    runner->RunSeconds(3);
    ExpectFrame("drawings_contact_sheet");
}

}  // namespace

namespace {

// A clue played to its end and hidden, then removed as the next stage does it,
// leaves no tween or delayed call of its own running.
TEST_F(TextAndDrawingCluesTest, NothingOfAClueRunsOnOnceTheNextStageRemovesIt) {
    // Lets tweens from the game's start finish. If they ended during a case instead, the count
    // would drop below the one taken before it.
    runner->RunSeconds(1);
    // The record is held as its base type, and the kind beside it tells Hint::Create which clue to
    // build; the two must match.
    struct Case {
        HintMode kind;
        const Answer* record;
    };
    for (const Case c :
         {Case{HintMode::MissingWord, &words->missingWord.hints[0]}, Case{HintMode::Drawing, &words->drawings.hints[0]},
          Case{HintMode::Description, &words->descriptions.hints[0]}}) {
        // Taken anew for each case and before the clue exists, so tweens of the game itself are
        // not held against the clue.
        const int before = engine::tween::ActiveCount();
        Hint* hint = Hint::Create(*words, c.kind, spot, *c.record);
        ASSERT_NE(hint, nullptr) << ToText(c.kind);
        runner->RunSeconds(1);
        hint->NextHint();
        runner->RunSeconds(1);
        engine::RoutineHandle reveal = host()->StartCoroutine(hint->FinalReveal());
        // The limit makes a routine that does not end fail the test instead of hanging it. Reveal
        // and hide run one after the other, as hiding starts only once the reveal is over.
        ASSERT_TRUE(runner->RunUntil([&] { return !reveal.IsRunning(); }, 60 * 10)) << ToText(c.kind);
        engine::RoutineHandle hide = host()->StartCoroutine(hint->Hide());
        ASSERT_TRUE(runner->RunUntil([&] { return !hide.IsRunning(); }, 60 * 5)) << ToText(c.kind);
        // Goes from the last child to the first, so that removing one does not shift the indices
        // still to come.
        for (int i = spot->childCount() - 1; i >= 0; --i) GameObject::Destroy(spot->GetChild(i)->gameObject());
        // Leaves time for the removal to take effect, and for a tween or delayed call left behind
        // to show up in the count.
        runner->RunSeconds(1);
        EXPECT_EQ(engine::tween::ActiveCount(), before) << ToText(c.kind);
    }
}

}  // namespace
