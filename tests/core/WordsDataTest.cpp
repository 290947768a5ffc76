/*
 * Tests the tables of clue records: patching them from JSON, appending extra levels, and looking
 * up answers, letters and models. The fixture fills questions and drawings with 30 numbered
 * records, so a result such as Q1 tells which index was used. Patches change the fixture's tables
 * in place, and later lookups go through the play counts of the loaded save. Bad input is expected
 * to be skipped or answered with a fallback, so many checks read the log or the captured developer
 * messages.
 */
#include "core/SaveData.h"
#include "core/WordsData.h"

#include <gtest/gtest.h>

#include "core/GameAnalytics.h"
#include "core/HintRecordsJson.h"
#include "engine/io/Json.h"
#include "engine/render/NamedAssets.h"
#include "tests/core/CoreFixture.h"

namespace {

class WordsDataTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The drawings start with 3 revealed parts and just question 0 is numeric. These values
        // differ from the defaults, so a patch that rebuilt a record instead of editing it would
        // be noticed.
        for (int i = 0; i < 30; ++i) {
            TextHintData q;
            q.answer = "Q" + std::to_string(i);
            q.text = "text " + std::to_string(i);
            q.numeric = i == 0;
            words.questions.hints.push_back(q);
            DrawingHintData d;
            d.answer = "D" + std::to_string(i);
            d.initialReveal = 3;
            words.drawings.hints.push_back(d);
        }
        words.alphabet = "abc";
        words.numeric = "0123456789";
        // The sink captures this fixture and writes to devLog, so TearDown has to remove it before
        // the fixture is destroyed.
        GameAnalytics::SetDevLogSinkForTests([this](std::string_view m) { devLog.emplace_back(m); });
    }
    void TearDown() override {
        GameAnalytics::SetDevLogSinkForTests(nullptr);
        CoreTest::TearDown();
    }
    WordsData words;
    std::vector<std::string> devLog;
};

TEST_F(WordsDataTest, TheBuiltInEmptyPatchesChangeNothingAndLogNothing) {
    words.ApplyOverrides("{}");
    words.ApplyExtraLevels("{}");
    EXPECT_EQ(words.questions.hints.size(), 30u);
    EXPECT_EQ(words.questions.hints[0].answer, "Q0");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(WordsDataTest, AnOverridePatchesAnswerAndTextOnly) {
    // The same hint member goes to a different place in each set: into the text of a question, and
    // into the json of a drawing as an escaped string. The numeric flag and the reveal count stay
    // as they were.
    words.ApplyOverrides(R"({"questions":{"overrides":[{"index":0,"answer":"CAT","hint":"Says meow"}]},)"
                         R"("drawings":{"overrides":[{"index":1,"answer":"SUN","hint":"{\"parts\":[]}"}]}})");
    EXPECT_EQ(words.questions.hints[0].answer, "CAT");
    EXPECT_EQ(words.questions.hints[0].text, "Says meow");
    EXPECT_TRUE(words.questions.hints[0].numeric);
    EXPECT_EQ(words.drawings.hints[1].json, "{\"parts\":[]}");
    EXPECT_EQ(words.drawings.hints[1].initialReveal, 3);
    EXPECT_EQ(words.questions.hints[1].answer, "Q1");
}

TEST_F(WordsDataTest, OutOfRangeOverridesAreSkippedAndTheRestApplied) {
    words.ApplyOverrides(R"({"questions":{"overrides":[)"
                         R"({"index":30,"answer":"HIGH","hint":""},{"index":-1,"answer":"NEG","hint":""},)"
                         R"({"index":2,"answer":"FIRST","hint":"a"},{"index":2,"answer":"LATER","hint":"b"}]},)"
                         R"("descriptions":{"overrides":[{"index":0,"answer":"NONE","hint":""}]}})");
    // Overrides are applied in the order given, so the second one for index 2 replaces the first.
    // The bad entries ahead of them do not stop the run.
    EXPECT_EQ(words.questions.hints[2].answer, "LATER");
    // Index 30 is the first one past the 30 questions, and the descriptions are empty, so even 0
    // is too high there.
    EXPECT_EQ(devLog, (std::vector<std::string>{"Index is too high", "Index is too high"}));  // 30, descriptions' 0
    EXPECT_FALSE(Logged("Index is too high"));                                                // the hook is silent
    // A negative index takes another path than one that is too high: it is reported in the engine
    // log and not through the developer hook.
    EXPECT_TRUE(Logged("Override index -1 is outside the questions"));
    EXPECT_FALSE(Logged("Failed to parse overrides json"));
    for (const auto& q : words.questions.hints) EXPECT_NE(q.answer, "NEG");
}

TEST_F(WordsDataTest, ModelRecordsFindTheirMeshAndMaterialByName) {
    auto vase = std::make_shared<engine::Mesh>("Vase");
    auto glaze = std::make_shared<engine::Material>(engine::Shader::Standard(), "Glaze");
    // Names are resolved while the JSON is read, so the assets must be registered before FromJson
    // runs.
    engine::NamedAssets::Register("Vase", vase);
    engine::NamedAssets::Register("Glaze", glaze);
    BreakerData set;
    ASSERT_TRUE(engine::FromJson(R"({"hints":[{"answer":"VASE","mesh":"Vase","material":"Glaze"},)"
                                 R"({"answer":"BOX","mesh":"Cube","material":"Default"},)"
                                 R"({"answer":"GHOST","mesh":"Nowhere","material":"Nothing"}]})",
                                 set));
    ASSERT_EQ(set.hints.size(), 3u);
    EXPECT_EQ(set.hints[0].mesh, vase);
    EXPECT_EQ(set.hints[0].material, glaze);
    ASSERT_NE(set.hints[1].mesh, nullptr);  // a built-in shape, shared by every record naming it
    EXPECT_GT(set.hints[1].mesh->vertexCount(), 0u);
    EXPECT_EQ(set.hints[1].mesh, engine::NamedAssets::FindMesh("Cube"));
    EXPECT_EQ(set.hints[1].material, engine::Material::Default());
    // An unknown name does not fail the parse. The record is kept with null pointers and a
    // message, so code that uses a model has to allow for null.
    EXPECT_EQ(set.hints[2].mesh, nullptr);
    EXPECT_EQ(set.hints[2].material, nullptr);
    EXPECT_TRUE(Logged("No mesh named \"Nowhere\""));
    EXPECT_TRUE(Logged("No material named \"Nothing\""));
    // Written back by name, so a record reads back as it was.
    BreakerData again;
    ASSERT_TRUE(engine::FromJson(engine::ToJson(set), again));
    EXPECT_EQ(again.hints[0].mesh, vase);
    EXPECT_EQ(again.hints[1].mesh, set.hints[1].mesh);
    EXPECT_EQ(again.hints[1].material, engine::Material::Default());
    // The registry is shared between tests, so the two names are removed again.
    engine::NamedAssets::Clear();
}

TEST_F(WordsDataTest, UnreadablePatchesAreLoggedAndChangeNothing) {
    // The three inputs fail in different ways: nothing to parse, text that is not JSON, and valid
    // JSON whose top level is an array instead of an object.
    for (const char* text : {"", "not json", "[]"}) {
        words.ApplyOverrides(text);
        words.ApplyExtraLevels(text);
    }
    EXPECT_TRUE(Logged("Failed to parse overrides json"));
    EXPECT_TRUE(Logged("Failed to parse extras json"));
    EXPECT_EQ(words.questions.hints.size(), 30u);
}

TEST_F(WordsDataTest, ExtraLevelsTakeTheirTurnAfterTheAuthoredOnes) {
    words.ApplyExtraLevels(R"({"questions":[{"answer":"X1","text":"a"},{"answer":"X2","text":"b"}],)"
                           R"("drawings":[{"answer":"PEN","json":"{}"}]})");
    // 30 authored questions plus 2 extras make 32. The extra drawing names no reveal numbers and
    // gets 1 for both, not the 3 of the authored ones.
    EXPECT_EQ(words.GetLevelCount(HintMode::Question), 32);
    EXPECT_EQ(words.drawings.hints.back().initialReveal, 1);
    EXPECT_EQ(words.drawings.hints.back().revealsPerTurn, 1);
    GameCore::LoadGame();
    // The play count selects the record, modulo the number of records: 31 is the second extra, and
    // 32 % 32 = 0 starts over at Q0. LoadGame comes first because the count lives in the loaded
    // save.
    GameCore::save->modes.map[HintMode::Question] = 31;
    EXPECT_EQ(words.GetCurrentAnswer(HintMode::Question), "X2");
    GameCore::save->modes.map[HintMode::Question] = 32;
    EXPECT_EQ(words.GetCurrentAnswer(HintMode::Question), "Q0");
}

TEST_F(WordsDataTest, LetterSetsFollowTheNumericFlags) {
    Answer word;
    // The alphabet was given in lower case and comes back in upper case.
    EXPECT_EQ(words.GetLettersFor(word), (std::vector<char>{'A', 'B', 'C'}));
    Answer digits;
    digits.numeric = digits.onlyNumbers = true;
    EXPECT_EQ(words.GetLettersFor(digits).size(), 10u);
    EXPECT_EQ(words.GetLettersFor(digits).front(), '0');
    Answer mixed;
    // With numeric alone the digits follow the letters, 3 + 10 = 13. The digits stand alone just
    // when onlyNumbers is set as well.
    mixed.numeric = true;
    const auto both = words.GetLettersFor(mixed);
    ASSERT_EQ(both.size(), 13u);
    EXPECT_EQ(both[0], 'A');
    EXPECT_EQ(both[3], '0');
    Answer lower;
    lower.answer = "owl 2";
    // Letters are raised to upper case while the space and the digit stay, so positions still
    // match the written answer.
    EXPECT_EQ(lower.GetAnswerLetters(), (std::vector<char>{'O', 'W', 'L', ' ', '2'}));
}

TEST_F(WordsDataTest, NoClueKindAndEmptySetsAreAnsweredWithoutACrash) {
    // A mode without a set gives -1, so a caller must not divide by or index with the count
    // unchecked. A value outside the enum is logged as its number, since it has no name.
    EXPECT_EQ(words.GetLevelCount(HintMode::Invalid), -1);
    EXPECT_TRUE(Logged("No such mode! Invalid"));
    EXPECT_EQ(words.GetLevelCount(static_cast<HintMode>(42)), -1);
    EXPECT_TRUE(Logged("No such mode! 42"));
    EXPECT_EQ(words.GetCurrentAnswer(static_cast<HintMode>(-3)), "ERROR");
    // A known mode with an empty set gives an empty answer, unlike the ERROR text of an unknown
    // mode.
    EXPECT_EQ(words.GetCurrentAnswer(HintMode::Breaker), "");
    EXPECT_EQ(words.RecordAt(HintMode::Paintball, 4), nullptr);
    EXPECT_TRUE(Logged("No elements in the list!"));
    // Against 30 records an index of -1 still yields a record, and 61 wraps to 61 % 30 = 1. Null
    // comes back for the empty set above, where there is nothing to wrap around.
    ASSERT_NE(words.RecordAt(HintMode::Question, -1), nullptr);
    EXPECT_EQ(words.RecordAt(HintMode::Question, 61)->answer, "Q1");
}

}  // namespace
