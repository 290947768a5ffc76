/*
 * Reads nested number lists out of JSON text at one, two and three levels and compares the vectors
 * that come back. Each call passes a second text, which is read when the first gives nothing
 * usable. The captured log shows which level gave up, so the failure tests look at the result and
 * the log together.
 */
#include "core/QzUtils.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Rows = std::vector<std::vector<int>>;
const char* kRequirements = "[[1,0],[2,0],[3,1],[5,2],[4,3],[8,3]]";
const Rows kRequirementRows = {{1, 0}, {2, 0}, {3, 1}, {5, 2}, {4, 3}, {8, 3}};

class JsonWrapTest : public testing_support::EngineTest {};

TEST_F(JsonWrapTest, OneLevelReadsBareArraysAndWrappedObjects) {
    EXPECT_EQ(QzUtils::JsonWrap<int>::FromJson("[4,5]", ""), (std::vector<int>{4, 5}));
    EXPECT_EQ(QzUtils::JsonWrap<int>::FromJson(R"({"array":[4,5]})", ""), (std::vector<int>{4, 5}));
    // One bad element fails the whole list: the readable 1 is not kept, and the default [7] is
    // returned.
    EXPECT_EQ(QzUtils::JsonWrap<int>::FromJson("[1,\"a\"]", "[7]"), std::vector<int>{7});
    EXPECT_TRUE(Logged("Failed To parse [1,\"a\"], with default [7]\nEXCEPTION:\n"));
    EXPECT_TRUE(QzUtils::JsonWrap<int>::FromJson("nope", "").empty());
}

TEST_F(JsonWrapTest, TwoLevelsReadTheRequirementsWithOrWithoutSpaces) {
    EXPECT_EQ(QzUtils::JsonWrap2<int>::FromJson(kRequirements, ""), kRequirementRows);
    EXPECT_EQ(QzUtils::JsonWrap2<int>::FromJson("[ [1, 0], [2, 0], [3, 1], [5, 2], [4, 3], [8, 3] ]", ""),
              kRequirementRows);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(JsonWrapTest, TwoLevelFailuresFallBackOrKeepWhatWasRead) {
    EXPECT_EQ(QzUtils::JsonWrap2<int>::FromJson("[]", kRequirements), kRequirementRows);
    EXPECT_TRUE(Logged("Bad Parse"));
    EXPECT_EQ(QzUtils::JsonWrap2<int>::FromJson("[[1,0],[]]", kRequirements), kRequirementRows);
    EXPECT_TRUE(Logged("BAD PARSE"));
    // With an empty default the rows read before the bad one survive, so the result is {{1,0}}.
    // The same text with a usable default gave all six default rows above.
    EXPECT_EQ(QzUtils::JsonWrap2<int>::FromJson("[[1,0],[]]", ""), (Rows{{1, 0}}));
    for (const char* text : {"", "no brackets", "[[1,x],[2,0]]"})
        EXPECT_EQ(QzUtils::JsonWrap2<int>::FromJson(text, kRequirements), kRequirementRows) << text;
    EXPECT_TRUE(QzUtils::JsonWrap2<int>::FromJson("", "").empty());
}

TEST_F(JsonWrapTest, ANonNumberInARowLogsTheInnerWarningThenTheOuter) {
    QzUtils::JsonWrap2<int>::FromJson("[[1,0],[2,true]]", kRequirements);
    ASSERT_GE(logLines().size(), 2u);
    // A search from position 0 that returns 0 means the line begins with this text. The inner list
    // is read with an empty default, so nothing follows "default " before the line break.
    EXPECT_EQ(logLines()[0].rfind("Failed To parse [2,true], with default \n", 0), 0u) << logLines()[0];
    EXPECT_EQ(logLines()[1].rfind("Failed To parse [[1,0],[2,true]], with default [[1,0]", 0), 0u) << logLines()[1];
}

TEST_F(JsonWrapTest, ThreeLevelsKeepNestedGroupsTogether) {
    using Groups = std::vector<Rows>;
    EXPECT_EQ(QzUtils::JsonWrap3<int>::FromJson("[[[1,2],[3]],[[4]]]", ""), (Groups{{{1, 2}, {3}}, {{4}}}));
    // A group keeps the rows read before a bad one; a group with none fails the whole.
    EXPECT_EQ(QzUtils::JsonWrap3<int>::FromJson("[[[1],[x]]]", "[[[9]]]"), (Groups{{{1}}}));
    // The first group has no readable row, so the good second group [[2]] is dropped as well.
    EXPECT_EQ(QzUtils::JsonWrap3<int>::FromJson("[[[x]],[[2]]]", "[[[9]]]"), (Groups{{{9}}}));
    EXPECT_TRUE(Logged("Failed To parse [[[x]],[[2]]], with default [[[9]]]"));
}

TEST_F(JsonWrapTest, IntermediateListsItsGroups) {
    QzUtils::Intermediate i;
    EXPECT_EQ(i.ToString(), "");
    i.array = {"[1]", "[2]"};
    // The separator follows each entry, including the last one, so two entries end in a trailing
    // separator.
    EXPECT_EQ(i.ToString(), "[1]  :  [2]  :  ");
}

}  // namespace
