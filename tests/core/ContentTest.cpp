// The game's own data assets: enough playable answers for every text clue,
// every clue kind presented, and catalogues that cover the unlock orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameCore.h"
#include "core/GameResources.h"
#include "core/Modes.h"
#include "core/QzUtils.h"
#include "core/MathUtils.h"
#include "core/RemoteConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/io/AssetFolder.h"
#include "sdk/RemoteConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempPath.h"

namespace {

// The words of a text, lower case: runs of letters and digits.
std::vector<std::string> Words(const std::string& text) {
    // The list starts with one empty word so that back() is valid from the first character. A
    // separator opens a new word only when the current one has letters, so "Hot, Bright" gives
    // "hot" and "bright" with nothing between them.
    std::vector<std::string> words(1);
    for (char c : text) {
        // The cast matters for bytes above 127: where char is signed they are negative, and
        // isalnum is undefined for those.
        if (std::isalnum(static_cast<unsigned char>(c)))
            words.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        else if (!words.back().empty())
            words.emplace_back();
    }
    // Text that is empty or ends in a separator leaves an empty word at the end; dropping it makes
    // empty text give an empty list.
    if (words.back().empty()) words.pop_back();
    return words;
}

// The word of a clue's text that spells its answer out, or "": the answer
// itself, its plural (with "ies" for a final "y"), or a compound that begins with it ("horseshoes" for
// HORSE). An answer of several words counts where they stand in a row.
std::string GivesAway(const std::string& answer, const std::string& text) {
    const std::vector<std::string> target = Words(answer);
    const std::vector<std::string> words = Words(text);
    // An answer without letters or digits has no last word, and the calls to back() and size() - 1
    // below rely on there being one.
    if (target.empty()) return "";
    // Adding on the left instead of subtracting on the right keeps the unsigned arithmetic from
    // wrapping when the text has fewer words than the answer.
    for (std::size_t i = 0; i + target.size() <= words.size(); ++i) {
        bool same = true;
        // All words but the last must match exactly; the last is compared as a beginning below.
        // For ICE CREAM in "An ice creams stand", i = 1 matches "ice" here and "creams" is left
        // for the looser test.
        for (std::size_t k = 0; k + 1 < target.size() && same; ++k) same = words[i + k] == target[k];
        const std::string& last = target.back();
        const std::string& word = words[i + target.size() - 1];
        // PONY is cut to "pon" and joined with "ies", which "ponies" begins with. The length test
        // keeps a lone "y" from matching every word that starts with "ies".
        const bool yToIes =
            last.size() > 1 && last.back() == 'y' && word.rfind(last.substr(0, last.size() - 1) + "ies", 0) == 0;
        // rfind with position 0 can match only at the start of the word, so CAT is found in "cats"
        // but not in "scatters".
        if (same && (word.rfind(last, 0) == 0 || yToIes)) return word;
    }
    return "";
}

// Loads the real assets afresh for each test, so a failure here usually points at the data and not
// at the code.
class ContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene has to be in place before the Resources object is created in it, and the
        // component must exist before it can load the assets.
        LoadEmptyScene();
        resources = engine::GameObject::Create("Resources")->AddComponent<GameResources>();
        resources->LoadFromAssets();
    }

    // Every character is a letter of the alphabet, a numeral or a space;
    // at most 15 are played; an all-digit answer is flagged as one.
    void ExpectPlayable(const Answer& a, const WordsData& words) {
        SCOPED_TRACE(a.answer);
        int playable = 0;
        // The letters offered depend on the answer, so they are asked for per record and not taken
        // once for the whole catalogue.
        const auto letters = words.GetLettersFor(a);
        for (char c : a.GetAnswerLetters()) {
            // Spaces separate words and are not played: ICE CREAM counts as 8 towards the limit of
            // 15.
            if (c == ' ') continue;
            ++playable;
            EXPECT_NE(std::find(letters.begin(), letters.end(), c), letters.end()) << "'" << c << "' is not offered";
        }
        EXPECT_GT(playable, 0);
        EXPECT_LE(playable, 15);
        // Both flags together must mean digits and nothing else. An answer such as "101" needs
        // both set, while one that mixes letters and digits must leave at least one of them unset.
        const bool digits = std::all_of(a.answer.begin(), a.answer.end(), [](char c) { return c >= '0' && c <= '9'; });
        EXPECT_EQ(a.numeric && a.onlyNumbers, digits);
    }

    GameResources* resources = nullptr;
};

TEST_F(ContentTest, TextCluesHaveEnoughPlayableAnswers) {
    const WordsData& words = *resources->wordsData;
    // These are lower bounds, so adding clues never breaks the test, but a catalogue that failed
    // to load or was cut short does.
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
        // A description is a comma-separated list, and "Hot, Bright, Up" with its three parts is
        // the shortest accepted.
        EXPECT_GE(MathUtils::SplitParts(d.text, ',').size(), 3u) << d.text;
    }
    // Loading in SetUp must not have logged anything. The message is evaluated only on failure, so
    // front() is not reached while the list is empty.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

// Checks the word matcher itself, without the fixture because it needs no assets. The rows with an
// empty word are the near misses: words in the wrong order, an answer inside a longer word, and no
// match at all.
TEST(ClueTextCheck, FindsTheAnswerSpeltOutAsAWordItsPluralOrTheStartOfACompound) {
    const struct {
        const char* answer;
        const char* text;
        const char* word;
    } cases[] = {
        {"BUS", "It stops at bus stops", "bus"},
        {"BUS", "Two Buses, one driver", "buses"},
        {"HORSE", "It wears horseshoes", "horseshoes"},
        {"PONY", "Ponies are small", "ponies"},
        {"ICE CREAM", "An ice creams stand", "creams"},
        {"ICE CREAM", "Cream, ice and sugar", ""},
        {"CAT", "It scatters the mice", ""},
        {"SUN", "It is in the sky", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GivesAway(c.answer, c.text), c.word) << c.answer << " / " << c.text;
}

TEST_F(ContentTest, NoTextClueSpellsItsAnswerOut) {
    const WordsData& words = *resources->wordsData;
    // Missing-word sentences are not part of this check; the loop covers the descriptions and the
    // questions.
    for (const auto* set : {&words.descriptions.hints, &words.questions.hints})
        for (const auto& record : *set)
            EXPECT_EQ(GivesAway(record.answer, record.text), "") << record.answer << ": " << record.text;
}

TEST_F(ContentTest, DrawingsAreDrawingJsonOfTheirAnswer) {
    const WordsData& words = *resources->wordsData;
    EXPECT_GE(words.drawings.hints.size(), 20u);
    for (const auto& d : words.drawings.hints) {
        SCOPED_TRACE(d.answer);
        ExpectPlayable(d, words);
        // With exceptions switched off, malformed text gives a discarded value that is not an
        // object. The assertion then ends the test before value(), which throws on anything but an
        // object.
        const auto drawing = nlohmann::json::parse(d.json, nullptr, false);
        ASSERT_TRUE(drawing.is_object());
        EXPECT_EQ(drawing.value("answer", ""), d.answer);
        ASSERT_TRUE(drawing["parts"].is_array());
        // The default of -1 can't equal a size, so a drawing without total_parts fails as well as
        // one with a wrong count.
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
        // The erased length follows from the second character: "{0}" has '0' there and loses 3
        // characters, the doubled braces lose 2. "{0}" goes first, so "{{{0}}}" shrinks to "{{}}"
        // and then to nothing.
        for (const char* allowed : {"{0}", "{{", "}}"})
            for (auto at = rest.find(allowed); at != std::string::npos; at = rest.find(allowed))
                rest.erase(at, 3 - (allowed[1] != '0'));
        // A brace still standing here is unpaired or belongs to some other placeholder, such as
        // "{1}".
        EXPECT_EQ(rest.find_first_of("{}"), std::string::npos);
    }
}

TEST_F(ContentTest, EveryClueKindHasItsPresentation) {
    const WordsData& words = *resources->wordsData;
    // The kinds are numbered 1 to 10 without a gap, so a kind added beyond 10 needs this bound
    // raised here and in the unlock test below.
    for (int k = 1; k <= 10; ++k) {
        const auto kind = static_cast<HintMode>(k);
        SCOPED_TRACE(ToText(kind));
        auto it = words.hintMap.find(kind);
        // Fatal on purpose, since the iterator is dereferenced in the lines that follow; the same
        // holds for the icon.
        ASSERT_NE(it, words.hintMap.end());
        EXPECT_FALSE(it->second.name.empty());
        EXPECT_FALSE(it->second.tutorial.empty());
        EXPECT_TRUE(it->second.clueTemplate);
        ASSERT_TRUE(it->second.icon);
        EXPECT_GT(it->second.icon->rect().width, 0.f);
        // Zero levels are accepted for a kind; just a negative count fails.
        EXPECT_GE(words.GetLevelCount(kind), 0);
    }
    EXPECT_EQ(words.alphabet.size(), 26u);
    EXPECT_EQ(words.numeric, "0123456789");
}

// The configuration shipped with the game, in force whenever no server answers.
TEST_F(ContentTest, TheShippedConfigurationUnlocksEveryClueKindOneAtATimeAndSpacesInterstitials) {
    // The file name carries the application version, so raising the version without adding a
    // matching configuration file fails on the next line.
    const auto text = engine::AssetFolder::ReadText("sdk/plovikkit_zentrka_" + engine::Application::version() + ".txt");
    ASSERT_TRUE(text);
    std::string error;
    const auto config = PlovikKitInternal::RemoteConfig::Parse(*text, &error);
    ASSERT_TRUE(config) << error;
    const PlovikKitGameConfig& game = config->game_settings;
    // Puts the shipped values in force for code that reads the configuration through RemoteConfig,
    // not just for the checks that use the local reference.
    RemoteConfig::OverrideForTests() = game;
    // Remembered so that the comparison further down sees only lines logged while the tables are
    // read.
    const std::size_t linesBefore = logLines().size();

    // Every kind once; the first level's kind alone from the start, each other after won levels.
    const auto table = Modes::ReadRequirements(game.game_mode_requirements);
    std::map<HintMode, int> unlockedAfter;  // won levels, counted from the start
    int wonLevels = 0, fromTheStart = 0;
    for (const auto& pair : table) {
        const auto kind = static_cast<HintMode>(pair[0]);
        // The table holds plain integers, so the cast value is checked before it serves as a key.
        ASSERT_TRUE(IsClueKind(kind)) << pair[0];
        EXPECT_FALSE(unlockedAfter.count(kind)) << ToText(kind) << " is named twice";
        EXPECT_GE(pair[1], 0);
        // Each pair gives the wins needed after the previous unlock, so the total runs on:
        // requirements of 0, 2 and 3 unlock their kinds after 0, 2 and 5 won levels.
        wonLevels += pair[1];
        fromTheStart += pair[1] == 0 ? 1 : 0;
        unlockedAfter[kind] = wonLevels;
    }
    // A second zero would unlock two kinds at the same moment; no zero at all would leave the
    // first level without a kind.
    EXPECT_EQ(fromTheStart, 1) << "one kind to begin with, the others one at a time";
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(unlockedAfter.count(static_cast<HintMode>(k)))
            << ToText(static_cast<HintMode>(k)) << " never unlocks";

    // Each kind announces itself with a picture of its own.
    std::set<std::string> pictures;
    for (const auto& [kind, entry] : resources->wordsData->hintMap) {
        ASSERT_TRUE(entry.icon) << ToText(kind);
        // insert reports false when the name is already in the set, which is how a picture used
        // twice is found.
        EXPECT_TRUE(pictures.insert(entry.icon->name()).second) << ToText(kind) << " shares its picture";
    }

    // The per-level sequence plays only kinds already unlocked on that level: a
    // pending kind played early would never count down, and every later kind
    // would stay locked.
    const auto sequence = QzUtils::JsonWrap2<int>::FromJson(game.game_mode_sequence, "");
    ASSERT_FALSE(sequence.empty());
    for (std::size_t row = 0; row < sequence.size(); ++row)
        for (int kind : sequence[row]) {
            // The row index equals the number of levels won before that level is played. A kind
            // unlocked after 2 wins may therefore first stand in row 2, which the message calls
            // level 3.
            const auto it = unlockedAfter.find(static_cast<HintMode>(kind));
            ASSERT_NE(it, unlockedAfter.end()) << "level " << row + 1 << " plays " << kind << ", which never unlocks";
            EXPECT_LE(it->second, static_cast<int>(row))
                << "level " << row + 1 << " plays " << ToText(it->first) << " before it unlocks";
        }
    // Reading the requirements and the sequence must not have logged anything since the count was
    // taken.
    EXPECT_EQ(logLines().size(), linesBefore) << "the shipped tables read without a warning: " << logLines().back();

    // Interstitials: the first two levels hold at most 2 x MaxRounds - 1 completed
    // stages when one is asked for, below the gate; three minutes from the start
    // and between two, for every interstitial place.
    EXPECT_GE(game.interstitial_min_level, 2 * GameCore::MaxRounds());
    ASSERT_TRUE(config->ads_places);
    int interstitialPlaces = 0;
    for (const auto& place : *config->ads_places) {
        // Places of other types have no spacing rule here and are passed over.
        if (place.type != "interstitial") continue;
        ++interstitialPlaces;
        SCOPED_TRACE(place.place.value_or(""));
        EXPECT_EQ(place.status.value_or(""), "skip") << "another status would not follow the group's spacing";
        const auto* group = config->findAdsGroup(place.group.value_or(""));
        // The group's fields are read next, so a place naming an unknown group must end the test
        // here.
        ASSERT_NE(group, nullptr);
        EXPECT_GE(group->skip_after_start, 180);
        EXPECT_GE(group->skip_after_interstitial, 180);
        EXPECT_LE(group->force_impression_every, 0) << "a forced impression ignores the spacing";
    }
    // Without this count the loop would pass even if no place were an interstitial, having checked
    // nothing.
    EXPECT_EQ(interstitialPlaces, 3);
}

TEST_F(ContentTest, CataloguesCoverTheBuiltInUnlockOrders) {
    const auto& config = RemoteConfig::BuiltIn();
    // Gives the highest id in a comma-separated unlock order. Ids index the catalogue from 0, so
    // the catalogue must be larger than that number: a highest id of 7 needs 8 entries.
    auto maxOf = [](const std::string& order) {
        auto ids = MathUtils::ParseIntList(order, ',').value_or(std::vector<int>{});
        return *std::max_element(ids.begin(), ids.end());
    };
    EXPECT_GT(static_cast<int>(resources->accessoryMale->accessories.size()),
              maxOf(config.accessory_player_m_unlock_order));
    EXPECT_GT(static_cast<int>(resources->accessoryFemale->accessories.size()),
              maxOf(config.accessory_player_f_unlock_order));
    EXPECT_GT(static_cast<int>(resources->maleRewards->rewards.size()), maxOf(config.chestroom_player_m_unlock_order));
    EXPECT_GT(static_cast<int>(resources->femaleRewards->rewards.size()),
              maxOf(config.chestroom_player_f_unlock_order));
    EXPECT_GT(static_cast<int>(resources->presenterRewards->rewards.size()),
              maxOf(config.chestroom_presenter_unlock_order));
    // The remaining catalogues have no unlock order to be measured against, so they just have to
    // hold something.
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

// Builds a small asset folder with one truncated file, one good file and no letters.json, to show
// that each problem is logged by path while the good file is still read.
TEST_F(ContentTest, ABrokenAssetFileIsNamedAndTheRestStillLoads) {
    const auto dir = testing_support::OwnTempPath("qs-content-test");
    std::filesystem::create_directories(dir / "data" / "words");
    // The JSON breaks off after a key, so it can't be parsed.
    std::ofstream(dir / "data" / "words" / "questions.json") << "{\"hints\": [ {\"answer\": ";
    std::ofstream(dir / "data" / "words" / "descriptions.json")
        << R"({"hints":[{"answer":"SUN","text":"Hot, Bright, Up"}]})";
    // Points asset loading at the temporary folder. The words are then loaded anew, because the
    // fixture's own copy was already read in SetUp.
    engine::Settings::Set("assets-dir", dir.string());
    const WordsData words = WordsData::LoadFromAssets();
    EXPECT_TRUE(Logged("Data asset data/words/questions.json can't be read"));
    EXPECT_TRUE(Logged("Data asset data/words/letters.json is missing"));
    EXPECT_TRUE(words.questions.hints.empty());
    ASSERT_EQ(words.descriptions.hints.size(), 1u);
    // Asking for a record of a kind whose list is empty gives null and not a bad read.
    EXPECT_EQ(words.RecordAt(HintMode::Question, 0), nullptr);
    // Drops the redirection before the folder it points to is deleted.
    engine::Settings::Clear();
    std::filesystem::remove_all(dir);
}

}  // namespace
