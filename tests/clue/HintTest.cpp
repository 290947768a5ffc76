/*
 * Checks what a clue inherits from Hint: creation from a template, the step rule, the final reveal
 * and the hiding. The fixture maps one kind to a template that holds a CountingHint, and
 * Hint::Create builds it under the spot in place of whatever stood there. Routines run on the
 * fixture's host and advance by frames or simulated seconds, so the tests can look at a clue
 * halfway through. The last test chains these parts in the order a stage uses them: turn changes,
 * reveal, pause, hide, replacement.
 */
#include "clue/Hint.h"

#include <gtest/gtest.h>

#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/WordsData.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// A clue kind that keeps every default but ConfigureHint and counts its calls.
class CountingHint : public Hint {
public:
    // Does not call the base. It keeps a copy of the answer, so a test can tell that the record
    // reached the clue, and counts, so a second configuration would show.
    void ConfigureHint(const Answer& answer) override {
        ++configured;
        answerSeen = answer.answer;
    }
    void NextHint() override { ++steps; }
    void QuickReveal() override {
        // The base call keeps the default behaviour under test; the count is added on top of it.
        Hint::QuickReveal();
        ++quickReveals;
    }
    int configured = 0, steps = 0, quickReveals = 0;
    std::string answerSeen;
};

class HintTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        // The size and offset matter to later tests: the height of 300 sets how far the clue
        // slides when it hides, and the offset of -20 shows whether creation keeps the template's
        // placement.
        engine::Templates::Register("Clue_Test", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->SetSizeDelta({800, 300});
            rect->SetAnchoredPosition({0, -20});
            root.AddComponent<CountingHint>();
        });
        // Question is the one kind given a template here, so another kind such as Drawing stands
        // for a missing entry.
        words.hintMap[HintMode::Question] = {"Question", nullptr, engine::Template{"Clue_Test"}, ""};
        spot = RectTransform::Create("HintSpot", canvas->transform());
        spot->SetSizeDelta({1000, 400});
        record.answer = "OWL";
        record.text = "Who hoots at night?";
    }

    // Gives null both when creation fails and when the clue is of another type. Calling it again
    // replaces the clue at the spot, so earlier pointers must not be used after the next frame.
    CountingHint* CreateClue() {
        return dynamic_cast<CountingHint*>(Hint::Create(words, HintMode::Question, spot, record));
    }

    WordsData words;
    RectTransform* spot = nullptr;
    TextHintData record;
};

TEST_F(HintTest, CreationReplacesWhatStoodAtTheSpotAndConfiguresTheClueOnce) {
    // A Ref turns false once its object is destroyed, which lets the test ask about the old clue
    // without touching freed memory.
    engine::Ref<GameObject> old = RectTransform::Create("OldClue", spot)->gameObject();
    CountingHint* hint = CreateClue();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->configured, 1);
    EXPECT_EQ(hint->answerSeen, "OWL");
    EXPECT_FALSE(hint->IsRevealed);
    EXPECT_EQ(hint->transform()->parent(), spot);
    auto* rect = static_cast<RectTransform*>(hint->transform());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vec2(0, -20));  // the template's own placement
    // The old clue is looked at after a frame has passed, since its removal need not be complete
    // when Create returns.
    runner->Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(spot->childCount(), 1);
}

TEST_F(HintTest, AKindWithoutATemplateIsLoggedAndGetsNoClue) {
    RectTransform::Create("OldClue", spot);
    EXPECT_EQ(Hint::Create(words, HintMode::Drawing, spot, record), nullptr);
    EXPECT_TRUE(Logged("Missing game mode from data!!! Drawing"));
    runner->Step();
    // The spot is cleared even though no clue could be made, so a failed stage does not keep
    // showing the previous clue.
    EXPECT_EQ(spot->childCount(), 0);

    // A template that holds no clue is no clue either.
    engine::Templates::Register("Clue_Empty", [](GameObject& root) { root.AddComponent<RectTransform>(); });
    words.hintMap[HintMode::Puzzle] = {"Puzzle", nullptr, engine::Template{"Clue_Empty"}, ""};
    EXPECT_EQ(Hint::Create(words, HintMode::Puzzle, spot, record), nullptr);
    runner->Step();
    EXPECT_EQ(spot->childCount(), 0);
}

// A setting of 2 steps at changes 2, 4 and 6. A setting of -1 divides every count and so acts like
// 1, while 0 means no steps at all and must not reach a division.
TEST_F(HintTest, TheClueStepsAtEveryMultipleOfTheTurnChangesSetting) {
    struct Case {
        int hintAfterTurns;
        std::vector<bool> dueAt1To6;
    };
    const Case cases[] = {
        {2, {false, true, false, true, false, true}},  {1, {true, true, true, true, true, true}},
        {-1, {true, true, true, true, true, true}},    {0, {false, false, false, false, false, false}},
        {3, {false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<bool> due;
        for (int changes = 1; changes <= 6; ++changes) due.push_back(Hint::IsStepDue(changes, c.hintAfterTurns));
        EXPECT_EQ(due, c.dueAt1To6) << "hint_after_turns " << c.hintAfterTurns;
    }
    // The form with one argument takes the interval from the remote configuration.
    RemoteConfig::OverrideForTests().hint_after_turns = 3;
    EXPECT_TRUE(Hint::IsStepDue(3));
    EXPECT_FALSE(Hint::IsStepDue(2));
}

TEST_F(HintTest, TheDefaultFinalRevealQuickRevealsAndEndsOneFrameLater) {
    CountingHint* hint = CreateClue();
    // The routine runs up to its first wait inside StartCoroutine, so the reveal has already
    // happened before a frame passes.
    engine::RoutineHandle reveal = host->StartCoroutine(hint->FinalReveal());
    EXPECT_EQ(hint->quickReveals, 1);
    EXPECT_TRUE(hint->IsRevealed);
    EXPECT_TRUE(reveal.IsRunning());
    runner->Step();
    EXPECT_FALSE(reveal.IsRunning());
    EXPECT_EQ(hint->quickReveals, 1);
}

// The slide is still going at 0.2 s and over by 0.3 s, and the sound comes at its end.
TEST_F(HintTest, TheDefaultHideSlidesTheClueUpByItsHeightThenWhooshes) {
    UseSilentSounds();
    CountingHint* hint = CreateClue();
    auto* rect = static_cast<RectTransform*>(hint->transform());
    engine::RoutineHandle hide = host->StartCoroutine(hint->Hide());
    Seconds(0.2f);
    EXPECT_TRUE(hide.IsRunning());
    EXPECT_EQ(Plays("whooshOut"), 0);
    Seconds(0.1f);
    EXPECT_FALSE(hide.IsRunning());
    // The target is 1.1 times the height, 330, as an absolute position: the starting offset of -20
    // is not added, which would have given 310.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 1.1f * 300);
    EXPECT_EQ(Plays("whooshOut"), 1);
    runner->Step();
    EXPECT_TRUE(hint->IsAlive());  // it stays until the next stage replaces it

    // Without a sound table it ends silently.
    GameRefs::sounds = nullptr;
    CountingHint* next = CreateClue();
    hide = host->StartCoroutine(next->Hide());
    Seconds(0.3f);
    EXPECT_FALSE(hide.IsRunning());
    EXPECT_EQ(Plays("whooshOut"), 1);
}

TEST_F(HintTest, AClueRemovedWhileItHidesEndsTheRoutineWithoutTouchingIt) {
    UseSilentSounds();
    CountingHint* hint = CreateClue();
    // The routine belongs to the host, not to the clue, so it outlives the clue and has to notice
    // by itself that its target is gone.
    engine::RoutineHandle hide = host->StartCoroutine(hint->Hide());
    Seconds(0.1f);
    CreateClue();  // the next stage's clue replaces it
    Seconds(0.3f);
    EXPECT_FALSE(hide.IsRunning());
    EXPECT_EQ(Plays("whooshOut"), 0);
}

// The stage's side of the life cycle, with a clue that keeps the defaults:
// turn changes step it at 2, 4, ...; correct guesses never do; the end of the
// stage reveals and hides it; the next stage replaces it.
TEST_F(HintTest, AStageDrivesTheClueThroughItsWholeLifeCycle) {
    UseSilentSounds();
    CountingHint* hint = CreateClue();
    int turnChanges = 0;
    auto changeTurn = [&] {
        // Relies on an interval of 2 in the configuration: changes 1 and 3 do nothing, 2 and 4
        // step.
        if (Hint::IsStepDue(++turnChanges)) hint->NextHint();
    };
    changeTurn();
    changeTurn();
    EXPECT_EQ(hint->steps, 1);
    changeTurn();  // correct guesses in between never count
    EXPECT_EQ(hint->steps, 1);
    changeTurn();
    EXPECT_EQ(hint->steps, 2);
    EXPECT_FALSE(hint->IsRevealed);

    bool finished = false;
    struct Closing {
        // A static function keeps its parameters in the coroutine frame, whereas a lambda's
        // captures would live only as long as the lambda. The flag is held by reference, so it
        // must outlive the routine.
        static engine::Routine Run(Hint* h, bool& done) {
            co_await h->FinalReveal();
            co_await engine::WaitForSeconds{1.5f};
            co_await h->Hide();
            done = true;
        }
    };
    host->StartCoroutine(Closing::Run(hint, finished));
    EXPECT_TRUE(hint->IsRevealed);
    // One frame for the reveal, 1.5 s of pause and at most 0.3 s of hiding fit into 2 s.
    Seconds(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Plays("whooshOut"), 1);

    engine::Ref<CountingHint> old = hint;
    CountingHint* next = CreateClue();
    runner->Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(next->steps, 0);  // counted afresh
    EXPECT_FALSE(next->IsRevealed);
}

}  // namespace
