// The game's own data assets: enough playable answers for every text clue,
// every clue kind presented, and catalogues that cover the unlock orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/GameResources.h"
#include "core/MathUtils.h"
#include "core/RemoteConfig.h"
#include "engine/core/Settings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempPath.h"

namespace {

class ContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        resources = engine::GameObject::Create("Resources")->AddComponent<GameResources>();
        resources->LoadFromAssets();
    }

    // Every character is a letter of the alphabet, a numeral or a space;
    // at most 15 are played; an all-digit answer is flagged as one.
    void ExpectPlayable(const Answer& a, const WordsData& words) {
        SCOPED_TRACE(a.answer);
        int playable = 0;
        const auto letters = words.GetLettersFor(a);
        for (char c : a.GetAnswerLetters()) {
            if (c == ' ') continue;
            ++playable;
            EXPECT_NE(std::find(letters.begin(), letters.end(), c), letters.end()) << "'" << c << "' is not offered";
        }
        EXPECT_GT(playable, 0);
        EXPECT_LE(playable, 15);
        const bool digits = std::all_of(a.answer.begin(), a.answer.end(), [](char c) { return c >= '0' && c <= '9'; });
        EXPECT_EQ(a.numeric && a.onlyNumbers, digits);
    }

    GameResources* resources = nullptr;
};

TEST_F(ContentTest, TextCluesHaveEnoughPlayableAnswers) {
    const WordsData& words = *resources->wordsData;
    EXPECT_GE(words.questions.hints.size(), 80u);
    EXPECT_GE(words.missingWord.hints.size(), 60u);
    EXPECT_GE(words.descriptions.hints.size(), 60u);
    int numbers = 0;
    for (const auto& q : words.questions.hints) {
        ExpectPlayable(q, words);
        EXPECT_FALSE(q.text.empty());
        numbers += q.onlyNumbers ? 1 : 0;
    }
    EXPECT_GE(numbers, 5);
    for (const auto& d : words.descriptions.hints) {
        ExpectPlayable(d, words);
        EXPECT_GE(MathUtils::SplitParts(d.text, ',').size(), 3u) << d.text;
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(ContentTest, DrawingsAreDrawingJsonOfTheirAnswer) {
    const WordsData& words = *resources->wordsData;
    EXPECT_GE(words.drawings.hints.size(), 20u);
    for (const auto& d : words.drawings.hints) {
        SCOPED_TRACE(d.answer);
        ExpectPlayable(d, words);
        const auto drawing = nlohmann::json::parse(d.json, nullptr, false);
        ASSERT_TRUE(drawing.is_object());
        EXPECT_EQ(drawing.value("answer", ""), d.answer);
        ASSERT_TRUE(drawing["parts"].is_array());
        EXPECT_EQ(drawing.value("total_parts", -1), static_cast<int>(drawing["parts"].size()));
        for (const auto& part : drawing["parts"])
            for (const auto& stroke : part["e"]) EXPECT_GE(stroke["p"].size(), 2u);
    }
}

TEST_F(ContentTest, MissingWordSentencesAreValidFormatTexts) {
    for (const auto& m : resources->wordsData->missingWord.hints) {
        SCOPED_TRACE(m.text);
        ExpectPlayable(m, *resources->wordsData);
        EXPECT_NE(m.text.find("{0}"), std::string::npos);
        // Only "{0}" and doubled braces may stand in the text.
        std::string rest = m.text;
        for (const char* allowed : {"{0}", "{{", "}}"})
            for (auto at = rest.find(allowed); at != std::string::npos; at = rest.find(allowed)) rest.erase(at, 3 - (allowed[1] != '0'));
        EXPECT_EQ(rest.find_first_of("{}"), std::string::npos);
    }
}

TEST_F(ContentTest, EveryClueKindHasItsPresentation) {
    const WordsData& words = *resources->wordsData;
    for (int k = 1; k <= 10; ++k) {
        const auto kind = static_cast<HintMode>(k);
        SCOPED_TRACE(ToText(kind));
        auto it = words.hintMap.find(kind);
        ASSERT_NE(it, words.hintMap.end());
        EXPECT_FALSE(it->second.name.empty());
        EXPECT_FALSE(it->second.tutorial.empty());
        EXPECT_TRUE(it->second.clueTemplate);
        ASSERT_TRUE(it->second.icon);
        EXPECT_GT(it->second.icon->rect().width, 0.f);
        EXPECT_GE(words.GetLevelCount(kind), 0);
    }
    EXPECT_EQ(words.alphabet.size(), 26u);
    EXPECT_EQ(words.numeric, "0123456789");
}

TEST_F(ContentTest, CataloguesCoverTheBuiltInUnlockOrders) {
    const auto& config = RemoteConfig::BuiltIn();
    auto maxOf = [](const std::string& order) {
        auto ids = MathUtils::ParseIntList(order, ',').value_or(std::vector<int>{});
        return *std::max_element(ids.begin(), ids.end());
    };
    EXPECT_GT(static_cast<int>(resources->accessoryMale->accessories.size()), maxOf(config.accessory_player_m_unlock_order));
    EXPECT_GT(static_cast<int>(resources->accessoryFemale->accessories.size()), maxOf(config.accessory_player_f_unlock_order));
    EXPECT_GT(static_cast<int>(resources->maleRewards->rewards.size()), maxOf(config.chestroom_player_m_unlock_order));
    EXPECT_GT(static_cast<int>(resources->femaleRewards->rewards.size()), maxOf(config.chestroom_player_f_unlock_order));
    EXPECT_GT(static_cast<int>(resources->presenterRewards->rewards.size()), maxOf(config.chestroom_presenter_unlock_order));
    EXPECT_FALSE(resources->accessoryMale->masks.empty());
    EXPECT_FALSE(resources->characters->models.empty());
    EXPECT_FALSE(resources->backgrounds->gradients.empty());
    // Item 0 is "nothing worn"; the rest have a model and a picture.
    EXPECT_FALSE(resources->accessoryMale->accessories[0].accessory);
    for (std::size_t i = 1; i < resources->accessoryMale->accessories.size(); ++i) {
        EXPECT_TRUE(resources->accessoryMale->accessories[i].accessory);
        EXPECT_TRUE(resources->accessoryMale->accessories[i].thumbnail);
    }
    for (const auto& r : resources->femaleRewards->rewards) EXPECT_TRUE(r.thumbnail);
}

TEST_F(ContentTest, ABrokenAssetFileIsNamedAndTheRestStillLoads) {
    const auto dir = testing_support::OwnTempPath("qs-content-test");
    std::filesystem::create_directories(dir / "data" / "words");
    std::ofstream(dir / "data" / "words" / "questions.json") << "{\"hints\": [ {\"answer\": ";
    std::ofstream(dir / "data" / "words" / "descriptions.json") << R"({"hints":[{"answer":"SUN","text":"Hot, Bright, Up"}]})";
    engine::Settings::Set("assets-dir", dir.string());
    const WordsData words = WordsData::LoadFromAssets();
    EXPECT_TRUE(Logged("Data asset data/words/questions.json can't be read"));
    EXPECT_TRUE(Logged("Data asset data/words/letters.json is missing"));
    EXPECT_TRUE(words.questions.hints.empty());
    ASSERT_EQ(words.descriptions.hints.size(), 1u);
    EXPECT_EQ(words.RecordAt(HintMode::Question, 0), nullptr);
    engine::Settings::Clear();
    std::filesystem::remove_all(dir);
}

}  // namespace
