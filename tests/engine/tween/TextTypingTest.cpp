#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TextTypingTest : public tween_test::TweenTest {};

TEST_F(TextTypingTest, CountsSkipTagsAndCountCodePoints) {
    EXPECT_EQ(tween::CharacterCount("caf\xc3\xa9"), 4);
    EXPECT_EQ(tween::VisibleCharacterCount("caf\xc3\xa9"), 4);
    const char* rich = "The <color=#ff0000>red</color> <b>fox</b>";
    EXPECT_EQ(tween::VisibleCharacterCount(rich), 11);
    EXPECT_EQ(tween::CharacterCount(rich), 41);
    EXPECT_EQ(tween::VisibleCharacterCount("<SIZE=40>big</size>"), 3) << "tag names in any case";
    EXPECT_EQ(tween::VisibleCharacterCount("a < b and <c>"), 13) << "not tags: shown as they are";
    EXPECT_EQ(tween::VisibleCharacterCount("open <b"), 7);
}

TEST_F(TextTypingTest, VisiblePrefixKeepsTheMarkupWhole) {
    const char* rich = "The <color=#ff0000>red</color> <b>fox</b>";
    EXPECT_EQ(tween::VisiblePrefix(rich, 0), "<color=#ff0000></color><b></b>");
    EXPECT_EQ(tween::VisiblePrefix(rich, 5), "The <color=#ff0000>r</color><b></b>");
    EXPECT_EQ(tween::VisiblePrefix(rich, 99), rich);
}

TEST_F(TextTypingTest, TypesAtCharactersPerSecondWithOneCallPerCharacter) {
    const std::string text = "<b>Hello</b> world";  // 11 shown, 18 in all
    std::vector<int> shown;
    Tween t =
        tween::TypeText(nullptr, text, 15, [&](int n) { shown.push_back(n); }).SetSpeedBased().SetEase(Ease::Linear);
    tween::Update(0, 0);
    EXPECT_FLOAT_EQ(t.Duration(), 18.f / 15.f) << "the whole length over the speed";
    EXPECT_EQ(shown, std::vector<int>{0}) << "starts from the empty text";
    for (int i = 0; i < 120; ++i) tween::Update(0.01f, 0.01f);
    ASSERT_EQ(shown.size(), 12u);
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(t.IsActive());
    tween::Update(0.01f, 0.01f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TextTypingTest, TypesOverADurationAndCompletesOnKill) {
    int last = -1;
    Tween t = tween::TypeText(nullptr, "abcdefgh", 1, [&](int n) { last = n; }).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(last, 4);
    t.Kill(true);
    EXPECT_EQ(last, 8);
}

TEST_F(TextTypingTest, TypingDiesWithItsText) {
    GameObject* go = GameObject::Create("label");
    int calls = 0;
    tween::TypeText(go, "hello", 1, [&](int) { ++calls; });
    runner->RunFrames(2);
    const int before = calls;
    GameObject::Destroy(go);
    runner->RunFrames(30);
    EXPECT_EQ(calls, before);
}

}  // namespace
