// Which clue kind and record a stage plays: records that cannot make a stage
// are passed over, and kinds that cannot be played fall back to a question.
#include <gtest/gtest.h>

#include "core/SaveData.h"
#include "tests/match/StageFixture.h"

namespace stage_test {
namespace {

// The first text breaks off inside an array and cannot be parsed, which gives both a reason and a
// log entry. The second is a complete drawing of one part whose single line has two points, and
// that is enough.
TEST_F(LetterGuessingTest, ADrawingThatCannotBeShownIsNoStage) {
    DrawingHintData broken;
    broken.answer = "KITE";
    broken.json = "{\"parts\":[";  // as a bad remote extra could bring it
    std::string why;
    EXPECT_FALSE(LetterGuessing::IsPlayable(*words, broken, &why));
    EXPECT_EQ(why, "its clue can't be shown");
    EXPECT_TRUE(Logged("The drawing of \"KITE\" can't be read"));
    broken.json = R"({"parts":[{"e":[{"p":[{"x":0,"y":0},{"x":1,"y":1}]}]}]})";
    EXPECT_TRUE(LetterGuessing::IsPlayable(*words, broken, &why));
}

// The default board has 15 options and record 0 needs 16, while record 1 has only a hyphen. Each
// skip raises the play count by one, so it goes from 0 to 2, the index of CAT.
TEST_F(LetterGuessingTest, UnplayableRecordsArePassedOverInOrderAndCounted) {
    SetQuestions({"ABCDEFGHIJKLMNOP", "-", "CAT", "DOG"});
    Open();
    EXPECT_EQ(stage->answer->answer, "CAT");
    EXPECT_TRUE(Logged("Skipped Question record 0 \"ABCDEFGHIJKLMNOP\": more letters than the board holds"));
    EXPECT_TRUE(Logged("Skipped Question record 1 \"-\": no character is left to guess"));
    // The kind's data index names the record played.
    EXPECT_EQ(GameCore::save->modes.PlayCount(HintMode::Question), 2);
    EXPECT_EQ(stage->hiddenSlots.size(), 3u);
}

TEST_F(LetterGuessingTest, AfterAPassedOverRecordEachStageOfTheKindPlaysTheNextAnswer) {
    SetQuestions({"ABCDEFGHIJKLMNOP", "CAT", "DOG", "EMU"});
    std::vector<std::string> answers;
    std::vector<int> indexes;
    // Open() can be called again on the same stage because it clears `started` first.
    // CompleteStage moves the count on by one, so the next round begins its search after the
    // record just played.
    for (int n = 0; n < 4; ++n) {
        Open();
        answers.push_back(stage->answer->answer);
        indexes.push_back(GameCore::save->modes.PlayCount(HintMode::Question));
        GameCore::save->CompleteStage(HintMode::Question);  // what the stage's end records
    }
    // From the end of the set the search wraps to its start, passing record 0 again.
    EXPECT_EQ(answers, (std::vector<std::string>{"CAT", "DOG", "EMU", "CAT"}));
    // The count is not cut back to the size of the set. After EMU at 3 it is 4, which wraps to
    // record 0; passing that one makes 5, and 5 modulo 4 is 1, CAT again.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3, 5}));
}

struct FallbackCase {
    const char* name;
    const char* sequence;
    // May be empty for a case that needs no change to the words. Calling an empty std::function
    // throws, so the loop tests it first.
    std::function<void(WordsData&)> prepare;
    const char* logged;
};

TEST_F(LetterGuessingTest, AKindThatCannotBePlayedFallsBackToAQuestion) {
    TextHintData drawing;
    const FallbackCase cases[] = {
        {"an entry outside the kinds", "[[42]]", {}, "The clue-kind sequence holds 42, which is no clue kind"},
        {"a negative entry", "[[-3]]", {}, "The clue-kind sequence holds -3, which is no clue kind"},
        {"an invalid entry", "[[0]]", {}, "Game mode generated as invalid!"},
        {"a kind missing from the map", "[[2]]", {}, "The word data maps no clue for Drawing"},
        {"a kind whose clue is not built", "[[2]]",
         [](WordsData& w) {
             // No template of this name is registered by the fixture, which is what makes the clue
             // count as not built. The next case names a registered one, so there the empty data
             // set is the cause.
             w.hintMap[HintMode::Drawing] = {"Drawing", nullptr, engine::Template{"Clue_NotYet"}, ""};
         },
         "The Drawing clue is not built yet; the stage plays a question"},
        {"a kind with an empty data set", "[[2]]",
         [](WordsData& w) {
             w.hintMap[HintMode::Drawing] = {"Drawing", nullptr, engine::Template{"Clue_StageTest"}, ""};
             w.drawings.hints.clear();
         },
         "No playable Drawing record; the stage plays a question"},
    };
    // All cases share one fixture and one log. Their expected messages differ from each other, so
    // a line left by an earlier case cannot satisfy a later one.
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Config().game_mode_sequence = c.sequence;
        // Removes the mapping an earlier case may have added, and must come before `prepare`,
        // which can put a new one in.
        words->hintMap.erase(HintMode::Drawing);
        if (c.prepare) c.prepare(*words);
        Open();
        EXPECT_EQ(stage->GameType(), HintMode::Question);
        EXPECT_EQ(stage->answer->answer, "SUN-UP");
        ASSERT_TRUE(clue());
        EXPECT_EQ(clue()->answerSeen, "SUN-UP");
        EXPECT_TRUE(Logged(c.logged));
    }
}

// The only question has nothing to guess, so the fallback itself finds no record. QUIZ has four
// different letters, all of them hidden at the start.
TEST_F(LetterGuessingTest, WithoutAnyPlayableQuestionTheBuiltInOneIsPlayed) {
    SetQuestions({"-"});
    Open();
    EXPECT_EQ(stage->answer->answer, "QUIZ");
    EXPECT_TRUE(Logged("No playable question record; the stage plays the built-in one"));
    EXPECT_EQ(stage->hiddenSlots.size(), 4u);
}

TEST(ShippedWords, EveryRecordOfEveryKindMakesAStage) {
    const WordsData shipped = WordsData::LoadFromAssets();
    ASSERT_FALSE(shipped.alphabet.empty());
    int records = 0;
    // Starts at 1 because 0 is the invalid kind, and includes Paintball. A kind placed after it in
    // the enum is not covered until this bound moves.
    for (int k = 1; k <= static_cast<int>(HintMode::Paintball); ++k) {
        const auto kind = static_cast<HintMode>(k);
        const int count = shipped.GetLevelCount(kind);
        for (int i = 0; i < count; ++i) {
            const Answer* record = shipped.RecordAt(kind, i);
            ASSERT_NE(record, nullptr);
            std::string why;
            EXPECT_TRUE(LetterGuessing::IsPlayable(shipped, *record, &why))
                << ToText(kind) << " " << i << " \"" << record->answer << "\": " << why;
            ++records;
        }
    }
    // Without this check, empty data sets would let the test pass with no record looked at.
    EXPECT_GT(records, 0);
}

}  // namespace
}  // namespace stage_test
