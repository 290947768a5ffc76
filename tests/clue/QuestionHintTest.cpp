/*
 * Checks that a question is typed out at 15 characters a second, and that steps and reveals leave
 * the typing alone. Each test hands a record to the clue built in SetUp, lets simulated time pass
 * and then compares the visible character count with the time gone by. The typing starts on the
 * first frame after configuring, so its duration can't be read before that. Markup counts towards
 * the duration but not towards the characters shown.
 */
#include "clue/QuestionHint.h"

#include <gtest/gtest.h>

#include "core/HintRecords.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::RectTransform;

class QuestionHintTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        UseSilentSounds();
        hint = Make<QuestionHint>([](QuestionHint& q) {
            auto* rect = RectTransform::Create("Question", q.transform());
            rect->SetSizeDelta({900, 300});
            q.question = rect->gameObject()->AddComponent<engine::Text>();
            // The leftover text lets a test tell a cleared question from one that was never
            // filled.
            q.question->SetText("left over from the template");
        });
    }

    TextHintData Record(std::string text, std::string answer = "PARIS") {
        TextHintData r;
        r.answer = std::move(answer);
        r.text = std::move(text);
        return r;
    }
    int Shown() const { return hint->question->visibleCharacterCount(); }

    QuestionHint* hint = nullptr;
};

TEST_F(QuestionHintTest, AFortyFiveCharacterQuestionIsTypedInThreeSecondsWithItsSounds) {
    const std::string text = "Which city is the capital of France, by law??";
    ASSERT_EQ(text.size(), 45u);
    hint->ConfigureHint(Record(text));
    EXPECT_EQ(Plays("modeQuestionAppear"), 1);
    EXPECT_EQ(hint->question->text(), text);
    EXPECT_EQ(Shown(), 0);

    Seconds(1.5f);
    // Half of the 3 s has passed, so about half of the 45 characters show: 22.5, give or take one.
    EXPECT_NEAR(Shown(), 22, 1);
    Seconds(1.4f);
    EXPECT_LT(Shown(), 45);
    Seconds(0.15f);
    EXPECT_EQ(Shown(), 45);
    EXPECT_FALSE(hint->typing().IsActive());
    // One typing sound asked for every frame it typed.
    EXPECT_NEAR(Plays("typeSfx"), 180, 2);
    EXPECT_EQ(hint->question->text().find("PARIS"), std::string::npos);
}

TEST_F(QuestionHintTest, StepsAndRevealsNeitherChangeNorHurryTheTyping) {
    const std::string text = "What has keys but opens no locks?";
    hint->ConfigureHint(Record(text, "PIANO"));
    Seconds(1);
    const int shown = Shown();
    hint->NextHint();
    hint->QuickReveal();
    EXPECT_TRUE(hint->IsRevealed);
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(hint->typing().IsActive());
    host->StartCoroutine(hint->FinalReveal());
    // The 33 characters need 33 / 15 = 2.2 s. At 1.5 s the typing is still under way; at 3 s it
    // has ended.
    Seconds(0.5f);
    EXPECT_GT(Shown(), shown);
    EXPECT_LT(Shown(), static_cast<int>(text.size()));
    Seconds(1.5f);
    EXPECT_EQ(hint->question->text(), text);
    EXPECT_EQ(Shown(), static_cast<int>(text.size()));
}

TEST_F(QuestionHintTest, MarkupIsHonouredAndNeverTypedOut) {
    const std::string text = "Which <b>planet</b> is red?";  // 27 characters, 20 shown
    hint->ConfigureHint(Record(text, "MARS"));
    EXPECT_FLOAT_EQ(hint->typing().Duration(), 0);  // known once it starts
    runner->Step();
    // The tags are counted here: 27 / 15 = 1.8 s, where the 20 visible characters alone would give
    // 1.33 s.
    EXPECT_NEAR(hint->typing().Duration(), 27.f / 15, 1e-4f);
    Seconds(2);
    EXPECT_EQ(hint->question->characterCount(), 20);
    EXPECT_EQ(Shown(), 20);
}

TEST_F(QuestionHintTest, AClueWithoutItsTextOrQuestionSaysSoAndShowsNothing) {
    // A bare Answer carries no question text, so the clue must log this and empty the text it had.
    hint->ConfigureHint(Answer{});
    EXPECT_TRUE(Logged("was given no question"));
    EXPECT_EQ(hint->question->text(), "");
    hint->question = nullptr;
    hint->ConfigureHint(Record("Anything?"));
    EXPECT_TRUE(Logged("has no text to show its question in"));
}

}  // namespace
