/*
 * Covers the general helpers: random draws, Roman numerals, string escaping, small geometry, and
 * creating objects on a layer. The random tests use generators with fixed or default seeds, so
 * their results repeat from run to run. The object tests load an empty scene themselves, since the
 * fixture adds nothing to the engine one, and they look at layers and local transforms after the
 * helper has run.
 */
#include "core/Utilities.h"

#include <gtest/gtest.h>

#include "core/MTRandom.h"
#include "engine/core/Layers.h"
#include "tests/support/EngineFixture.h"

namespace {

class UtilitiesTest : public testing_support::EngineTest {};

TEST_F(UtilitiesTest, RandomRangeFromAFreshDefaultGeneratorIsAlwaysTheSame) {
    // The reward cooldowns rely on this: every fresh generator's first Next() is 1749605806.
    struct Case {
        int min, max, expected;
    };
    // The results follow from min + draw % (max - min + 1). For 8 to 10 that is 8 + 1749605806 % 3
    // = 8 + 1 = 9, and for 0 to 9 it is 1749605806 % 10 = 6. A range of one value returns that
    // value.
    for (const auto& c : {Case{8, 10, 9}, Case{4, 4, 4}, Case{3, 3, 3}, Case{5, 5, 5}, Case{0, 9, 6}}) {
        // The generator is made inside the loop because a draw advances it; a shared one would
        // give the later cases different numbers.
        MTRandom fresh;
        EXPECT_EQ(Utilities::RandomRange(fresh, c.min, c.max), c.expected) << c.min << ".." << c.max;
    }
}

TEST_F(UtilitiesTest, RandomRangeCoversItsRangeAndRefusesAnUpsideDownOne) {
    MTRandom r(99u);
    bool seen[10] = {};
    // 500 draws over ten values make it very unlikely that one is missed, and the fixed seed keeps
    // the outcome the same between runs.
    for (int i = 0; i < 500; ++i) {
        const int v = Utilities::RandomRange(r, 0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        seen[v] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // With max below min the lower argument is returned and a message logged, so the caller still
    // gets a number.
    EXPECT_EQ(Utilities::RandomRange(r, 5, 3), 5);
    EXPECT_TRUE(Logged("RandomRange needs max >= min"));
    // max = min - 1 would divide by zero.
    EXPECT_EQ(Utilities::RandomRange(r, 5, 4), 5);
}

TEST_F(UtilitiesTest, GeneratorCoinFlipIsTrueAboutOneTimeInThree) {
    MTRandom r(7u);
    int heads = 0;
    for (int i = 0; i < 3000; ++i) heads += Utilities::CoinFlip(r) ? 1 : 0;
    // A third of 3000 is 1000. The standard deviation is about 26, so a tolerance of 120 is
    // generous, yet an even coin with about 1500 heads would fail.
    EXPECT_NEAR(heads, 1000, 120);
}

TEST_F(UtilitiesTest, RandomRangeFStepsInTenthsTimesN) {
    MTRandom r(3u);
    for (int i = 0; i < 100; ++i) {
        const float v = Utilities::RandomRangeF(r, 0.5f, 1.5f, 2);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
        // With n = 2 the step is 1 / 20 = 0.05, so a drawn value times 20 must be a whole number,
        // for example 0.55 * 20 = 11.
        ASSERT_NEAR(v * 20.f, std::round(v * 20.f), 1e-4f);
    }
}

TEST_F(UtilitiesTest, RomanNumerals) {
    // Zero and negative numbers have no Roman form and give an empty text.
    EXPECT_EQ(Utilities::ToRomanNumeral(0), "");
    EXPECT_EQ(Utilities::ToRomanNumeral(-5), "");
    EXPECT_EQ(Utilities::ToRomanNumeral(4), "IV");
    EXPECT_EQ(Utilities::ToRomanNumeral(1994), "MCMXCIV");
    EXPECT_EQ(Utilities::ToRomanNumeral(3999), "MMMCMXCIX");
}

TEST_F(UtilitiesTest, EscapeStringEscapesWhatJsonNeeds) {
    struct Case {
        std::string in, out;
    };
    for (const auto& c :
         {Case{"a/b", "a/b"}, Case{"</script>", "<\\/script>"}, Case{"a\tb", "a\\tb"}, Case{"\x0b", "\\u000b"},
          Case{"say \"hi\"", "say \\\"hi\\\""}, Case{"c:\\x", "c:\\\\x"}, Case{"line\nnext\r", "line\\nnext\\r"},
          Case{"\xe2\x80\xa8", "\\u2028"}, Case{"caf\xc3\xa9", "caf\xc3\xa9"}, Case{"\xed\xa0\x80", "\\ud800"},
          Case{"\xf0\x9f\x8e\xa9", "\xf0\x9f\x8e\xa9"}}) {
        EXPECT_EQ(Utilities::EscapeString(c.in), c.out) << c.in;
    }
}

TEST_F(UtilitiesTest, SmallTextAndGeometry) {
    EXPECT_EQ(Utilities::Red("5"), "<color=red>5</color>");
    EXPECT_EQ(Utilities::Green("ok"), "<color=green>ok</color>");
    EXPECT_EQ(Utilities::Split("1,2,3", ','), (std::vector<int>{1, 2, 3}));
    // Empty text gives no list at all, so the caller has to check the optional before using it.
    EXPECT_FALSE(Utilities::Split("", ',').has_value());
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 *
    // 2 = 1. The curve passes below its middle control point.
    const engine::Vec3 mid = Utilities::GetQuadraticCoordinates(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    EXPECT_FLOAT_EQ(mid.x, 1.f);
    EXPECT_FLOAT_EQ(mid.y, 1.f);
    // Straight up by 2 and down to the start height: symmetric flight.
    const engine::Vec3 v = Utilities::CalculateLaunchVelocity({0, 0, 0}, {4, 0, 0}, 2.f, -10.f);
    // Rising 2 against a gravity of 10 needs a speed of sqrt(2 * 10 * 2). The rise takes sqrt(0.4)
    // seconds and the fall as long again, so the 4 units across are divided by twice that time.
    EXPECT_NEAR(v.y, std::sqrt(40.f), 1e-4f);
    EXPECT_NEAR(v.x, 4.f / (2.f * std::sqrt(0.4f)), 1e-4f);
}

TEST_F(UtilitiesTest, LayersReachInactiveDescendantsAndEmptyNameDoesNothing) {
    LoadEmptyScene();
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root->transform());
    auto* grandchild = engine::GameObject::Create("grandchild", child->transform());
    // The inactive child stands between root and grandchild, so the layer must pass through it to
    // arrive.
    child->SetActive(false);
    Utilities::SetLayer(root, "");
    EXPECT_EQ(grandchild->layer(), 0);
    Utilities::SetLayer(root, "TopUI");
    EXPECT_EQ(root->layer(), engine::Layers::kTopUI);
    EXPECT_EQ(grandchild->layer(), engine::Layers::kTopUI);
}

TEST_F(UtilitiesTest, CreateObjectInstantiatesUnderTheParentOnTheLayer) {
    LoadEmptyScene();
    // The template sets a local position and adds a child, which lets the checks below tell what
    // instantiation keeps and how deep the layer goes.
    engine::Templates::Register("Marker", [](engine::GameObject& root) {
        root.transform()->SetLocalPosition({1, 2, 3});
        engine::GameObject::Create("part", root.transform());
    });
    auto* parent = engine::GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    // The parent stands at x = 10, yet the new object keeps the template's (1, 2, 3) as its local
    // position. With false it is placed relative to the parent.
    auto* made = Utilities::CreateObject(engine::Template{"Marker"}, parent->transform(), false, "UI");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(made->transform()->localPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(made->transform()->GetChild(0)->gameObject()->layer(), engine::Layers::kUI);

    // Here the template's position is discarded: the object goes to the parent's origin with the
    // given scale.
    auto* onUi = Utilities::LoadObjectOnUI(engine::Template{"Marker"}, parent->transform(), {2, 2, 2});
    EXPECT_EQ(onUi->transform()->localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(onUi->transform()->localScale(), engine::Vec3(2, 2, 2));
    EXPECT_EQ(onUi->layer(), engine::Layers::kUI);

    auto* empty = Utilities::CreateEmptyObject("Empty", parent->transform(), false, "");
    EXPECT_EQ(empty->name(), "Empty");
    EXPECT_EQ(empty->transform()->parent(), parent->transform());
}

}  // namespace
