/*
 * Checks the small number helpers with fixed inputs: wrapping, ratios, remapping and reading
 * integers from separated text. The parsing helpers return an optional, so a failure shows as a
 * missing value and not as a number. The random helper is drawn repeatedly, because one draw says
 * little about its range.
 */
#include "core/MathUtils.h"

#include <gtest/gtest.h>

#include "core/CollectionExtensions.h"

namespace {

struct ModCase {
    int a, m, expected;
};

TEST(MathUtilsTest, PositiveModWrapsNegativesAndLeavesZeroModulus) {
    // Where % gives -1 for -1 and 4, the helper gives 3. A modulus of 0 returns the value
    // unchanged, and a modulus of -1 gives 0.
    for (const auto& c : {ModCase{-1, 4, 3}, ModCase{-8, 4, 0}, ModCase{9, 4, 1}, ModCase{5, 0, 5}, ModCase{-5, 0, -5},
                          ModCase{4, 4, 0}, ModCase{-4, 4, 0}, ModCase{7, -1, 0}}) {
        EXPECT_EQ(MathUtils::PositiveMod(c.a, c.m), c.expected) << c.a << " mod " << c.m;
    }
}

TEST(MathUtilsTest, Ratio01ClampsAndGuardsZero) {
    EXPECT_EQ(MathUtils::Ratio01(3, 0), 0.f);
    EXPECT_EQ(MathUtils::Ratio01(7, 5), 1.f);
    EXPECT_FLOAT_EQ(MathUtils::Ratio01(1, 4), 0.25f);
    EXPECT_EQ(MathUtils::Ratio01(-1, 4), 0.f);
}

TEST(MathUtilsTest, ParseIntListReadsSpacedSignedNumbers) {
    EXPECT_EQ(MathUtils::ParseIntList("2500, 3000, 3500, 4000, 4500, 5000", ','),
              (std::vector<int>{2500, 3000, 3500, 4000, 4500, 5000}));
    EXPECT_EQ(MathUtils::ParseIntList(" -3 ,+4,\t5 ", ','), (std::vector<int>{-3, 4, 5}));
    EXPECT_EQ(MathUtils::ParseIntList("1, 2", ','), (std::vector<int>{1, 2}));
    // Both ends of the int range are accepted. The lowest is written as a subtraction because
    // 2147483648 alone does not fit an int.
    EXPECT_EQ(MathUtils::ParseIntList("2147483647,-2147483648", ','), (std::vector<int>{2147483647, -2147483647 - 1}));
}

TEST(MathUtilsTest, ParseIntListFailsWholeOnAnyBadPart) {
    // One bad part discards the good ones too. Empty parts, a trailing separator, a sign without
    // digits and values one past either int limit all count as bad.
    for (const char* text : {"1,,2", "", " ", "1,a", "1.5", "2147483648", "-2147483649", "1 2", "+", "3,"}) {
        EXPECT_FALSE(MathUtils::ParseIntList(text, ',').has_value()) << '"' << text << '"';
    }
}

TEST(MathUtilsTest, ParseIntAtClampsTheIndexToTheLastPart) {
    EXPECT_EQ(CollectionExtensions::ParseIntAt("2,3", 0, ','), 2);
    EXPECT_EQ(CollectionExtensions::ParseIntAt("2,3", 1, ','), 3);
    // Index 6 is past the two parts, so the last one, 3, is read. A negative index is not clamped
    // and gives no value.
    EXPECT_EQ(CollectionExtensions::ParseIntAt("2,3", 6, ','), 3);
    EXPECT_EQ(CollectionExtensions::ParseIntAt("7", 3, ','), 7);
    EXPECT_FALSE(CollectionExtensions::ParseIntAt("2,x", 1, ',').has_value());
    // Only the part that is read has to be a number.
    EXPECT_EQ(CollectionExtensions::ParseIntAt("2,x", 0, ','), 2);
    EXPECT_FALSE(CollectionExtensions::ParseIntAt("2,3", -1, ',').has_value());
}

TEST(MathUtilsTest, RandomInRangeStringStaysInsideTheRangeAndReachesBothEnds) {
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) {
        auto v = MathUtils::RandomInRangeString("0,2", ',');
        ASSERT_TRUE(v.has_value());
        // The bounds are asserted before the value indexes the array, since a failed ASSERT leaves
        // the test at once.
        ASSERT_GE(*v, 0);
        ASSERT_LE(*v, 2);
        seen[*v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // A single number is no range and gives 0, whereas an unreadable end gives no value.
    EXPECT_EQ(MathUtils::RandomInRangeString("5", ','), 0);
    EXPECT_FALSE(MathUtils::RandomInRangeString("0,z", ',').has_value());
}

TEST(MathUtilsTest, SmallShortcuts) {
    EXPECT_EQ(MathUtils::ClampUnit(1.5f), 1.f);
    EXPECT_EQ(MathUtils::ClampUnit(-0.5f), 0.f);
    // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200.
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150.f);
    EXPECT_FLOAT_EQ(MathUtils::Remap(20, 0, 10, 0, 1), 2.f);  // not clamped
    EXPECT_EQ(MathUtils::ColorWithAlpha({0.1f, 0.2f, 0.3f, 1.f}, 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(MathUtils::ToVector3Array({{1, 2}, {3, 4}}), (std::vector<engine::Vec3>{{1, 2, 0}, {3, 4, 0}}));
}

}  // namespace
