/*
 * Pins down the edge behaviour of the vector helpers: out-of-range and empty lookups, random
 * picks, shuffling, joining and dropping the last element. Bad lookups are answered with a
 * default-constructed value, so the checks compare plain results and, where a message is expected,
 * the captured log. Random picks share one generator whose state carries over between calls, while
 * shuffling must not follow that generator's seed.
 */
#include "core/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/HintMode.h"
#include "tests/support/EngineFixture.h"

namespace {

class CollectionExtensionsTest : public testing_support::EngineTest {};

// Each value is its index plus 10, so a wrong result shows which index was read.
const std::vector<int> kFive = {10, 11, 12, 13, 14};

TEST_F(CollectionExtensionsTest, WrappedIndexTakesTheIndexModuloTheCount) {
    // 7 mod 5 is 2, which holds 12; 5 mod 5 comes back round to 0.
    EXPECT_EQ(CollectionExtensions::ElementAtWrapped(kFive, 7), 12);
    EXPECT_EQ(CollectionExtensions::ElementAtWrapped(kFive, 5), 10);
    EXPECT_EQ(CollectionExtensions::ElementAtWrapped(kFive, 0), 10);
    EXPECT_FALSE(Logged("No elements in the list!"));
}

TEST_F(CollectionExtensionsTest, WrappedIndexOnAnEmptyListLogsAndGivesTheDefault) {
    EXPECT_EQ(CollectionExtensions::ElementAtWrapped(std::vector<int>{}, 3), 0);
    EXPECT_EQ(CollectionExtensions::ElementAtWrapped(std::vector<std::string>{}, 0), "");
    EXPECT_TRUE(Logged("No elements in the list!"));
}

TEST_F(CollectionExtensionsTest, ClampedIndexStopsAtTheLastElement) {
    EXPECT_EQ(CollectionExtensions::ElementAtClamped(kFive, 9), 14);
    EXPECT_EQ(CollectionExtensions::ElementAtClamped(kFive, 2), 12);
    // The caller's errors are answered with the default, never a bad read.
    EXPECT_EQ(CollectionExtensions::ElementAtClamped(std::vector<int>{}, 0), 0);
    EXPECT_EQ(CollectionExtensions::ElementAtClamped(kFive, -1), 0);
}

TEST_F(CollectionExtensionsTest, RandomElementRepeatsAfterTheSameSeed) {
    std::vector<int> many(100);
    for (int i = 0; i < 100; ++i) many[static_cast<std::size_t>(i)] = i;
    const int a = CollectionExtensions::RandomElement(many, 42);
    // The call without a seed continues the sequence the seeded call started, so a2 and b2 agree
    // only if seeding resets that sequence.
    const int a2 = CollectionExtensions::RandomElement(many);
    const int b = CollectionExtensions::RandomElement(many, 42);
    const int b2 = CollectionExtensions::RandomElement(many);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a2, b2);
    EXPECT_EQ(CollectionExtensions::RandomElement(std::vector<int>{}), 0);
}

TEST_F(CollectionExtensionsTest, ShuffleKeepsTheElementsAndIgnoresTheEngineSeed) {
    std::vector<int> many(40);
    for (int i = 0; i < 40; ++i) many[static_cast<std::size_t>(i)] = i;
    // The same seed is set before both shuffles, so any order drawn from the engine's generator
    // would come out equal.
    engine::Random::InitState(7);
    auto first = CollectionExtensions::Shuffle(many);
    engine::Random::InitState(7);
    auto second = CollectionExtensions::Shuffle(many);
    EXPECT_NE(first, second);  // 40! orders: the same twice would be a seeded shuffle
    // The input was ascending, so sorting the shuffled copy must rebuild it exactly; a lost or
    // doubled element would show.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, many);
}

TEST_F(CollectionExtensionsTest, LogAllWritesEveryElementFollowedByAComma) {
    CollectionExtensions::LogAll(std::vector<HintMode>{HintMode::Question, HintMode::Drawing});
    EXPECT_TRUE(Logged("Question, Drawing, "));
    EXPECT_EQ(CollectionExtensions::JoinAll(std::vector<int>{}), "");
    // A value with no HintMode name is written as its number, and the separator follows the last
    // element too.
    EXPECT_EQ(CollectionExtensions::JoinAll(std::vector<HintMode>{static_cast<HintMode>(42)}), "42, ");
}

TEST_F(CollectionExtensionsTest, RemoveLastOnEmptyDoesNothing) {
    std::vector<int> list{1, 2};
    CollectionExtensions::RemoveLast(list);
    EXPECT_EQ(list, std::vector<int>{1});
    list.clear();
    CollectionExtensions::RemoveLast(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
