/*
 * Checks the clue that shows a sentence with the answer blanked out. Configure stores a sentence
 * and an answer in the record and creates the clue, which replaces the {0} placeholder with
 * underscores and types the result out over time. The formatter and the blanks are also tested
 * directly as static functions. The other tests advance the clock and compare the full text with
 * the number of characters visible so far, which are separate values.
 */
#include "clue/MissingWordHint.h"

#include <gtest/gtest.h>

#include "core/HintRecords.h"
#include "engine/ui/Text.h"
#include "tests/clue/ClueFixture.h"

namespace {

using engine::RectTransform;

class MissingWordHintTest : public clue_test::ClueTest {
protected:
    void SetUp() override {
        ClueTest::SetUp();
        // The child text starts with a leftover sentence, so a clue that failed to replace it
        // would be caught by the text comparisons.
        RegisterKind<MissingWordHint>(HintMode::MissingWord, [](MissingWordHint& hint) {
            auto* rect = RectTransform::Create("Sentence", hint.transform());
            rect->SetSizeDelta({900, 300});
            hint.question = rect->gameObject()->AddComponent<engine::Text>();
            hint.question->SetText("left over from the template");
        });
    }
    MissingWordHint* Configure(std::string text, std::string answer) {
        record.text = std::move(text);
        record.answer = std::move(answer);
        return Create<MissingWordHint>(HintMode::MissingWord, record);
    }
    // The whole sentence is set at once and typing just raises this count, so text() is complete
    // while nothing is visible yet.
    int Shown(MissingWordHint* hint) const { return hint->question->visibleCharacterCount(); }

    TextHintData record;
};

TEST_F(MissingWordHintTest, FormattingNeverThrowsWhateverBracesTheTextHolds) {
    struct Case {
        const char* text;
        const char* shown;
        bool valid;
    };
    // Doubled braces become single ones and {0} becomes the fill. "{{{0}}}" is read as "{{",
    // "{0}", "}}" and gives "{___}". Anything else with a brace is kept as written and clears the
    // flag, yet a valid {0} in the same text is still filled.
    const Case cases[] = {
        {"An {0} a day.", "An ___ a day.", true},
        {"{0} and {0} again", "___ and ___ again", true},
        {"No gap here.", "No gap here.", true},
        {"Braces {{like these}} stay: {0}", "Braces {like these} stay: ___", true},
        {"{{{0}}}", "{___}", true},
        {"A lone { brace", "A lone { brace", false},
        {"A lone } brace {0}", "A lone } brace ___", false},
        {"Another {1} placeholder", "Another {1} placeholder", false},
        {"Formatted {0:D2} or aligned {0,5}", "Formatted {0:D2} or aligned {0,5}", false},
        {"Ends open {", "Ends open {", false},
        {"{", "{", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if the formatter leaves
        // the flag unwritten.
        bool valid = !c.valid;
        EXPECT_EQ(MissingWordHint::FormatSentence(c.text, "___", &valid), c.shown) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
    }
    EXPECT_EQ(MissingWordHint::Blanks("ICE CREAM"), "_________");  // spaces count
    // The last letter takes two bytes in UTF-8, so five bytes give four blanks.
    EXPECT_EQ(MissingWordHint::Blanks("CAF\xC3\x89"), "____");     // characters, not bytes
}

TEST_F(MissingWordHintTest, TheSentenceIsTypedWithOneBlankPerLetterAndNoSound) {
    MissingWordHint* hint = Configure("An {0} a day keeps the doctor away.", "APPLE");
    ASSERT_NE(hint, nullptr);
    const std::string sentence = "An _____ a day keeps the doctor away.";  // 37 characters
    EXPECT_EQ(hint->question->text(), sentence);
    EXPECT_EQ(Shown(hint), 0);
    // Typing runs at about 15 characters a second, so 37 characters are finished after roughly
    // 2.47 s, just inside the 2.5 s waited in total.
    Seconds(1);
    EXPECT_NEAR(Shown(hint), 15, 1);
    Seconds(1.5f);
    EXPECT_EQ(Shown(hint), 37);
    EXPECT_EQ(AnyPlays(), 0);
    EXPECT_EQ(hint->question->text().find("APPLE"), std::string::npos);
}

TEST_F(MissingWordHintTest, StepsAndTheRevealsLeaveTheBlanksBlank) {
    MissingWordHint* hint = Configure("Don't judge a {0} by its cover.", "BOOK");
    Seconds(0.5f);
    // Taken in mid-typing, so a step that completed or restarted the typing would change the
    // number.
    const int shown = Shown(hint);
    for (int i = 0; i < 6; ++i) ChangeTurn(hint);
    EXPECT_EQ(Shown(hint), shown);
    RunToEnd(hint->FinalReveal());
    EXPECT_TRUE(hint->IsRevealed);
    Seconds(2);
    EXPECT_EQ(hint->question->text(), "Don't judge a ____ by its cover.");
}

TEST_F(MissingWordHintTest, ABrokenSentenceIsShownAsWrittenWithAWarning) {
    MissingWordHint* hint = Configure("Curly {brace} and {0}", "ROME");
    ASSERT_NE(hint, nullptr);
    // {brace} is no valid placeholder and stays, while {0} still becomes four blanks for ROME.
    EXPECT_EQ(hint->question->text(), "Curly {brace} and ____");
    EXPECT_TRUE(Logged("neither \"{0}\" nor doubled"));
    // A plain Answer is not a text record and carries no sentence; the clue has to log that and
    // carry on.
    hint->ConfigureHint(Answer{});
    EXPECT_TRUE(Logged("was given no sentence"));
}

}  // namespace
