/*
 * Checks how records turn into JSON text and back. The record types in savetest list their saved
 * members with the QS_RECORD macros; ToJson writes the listed members in order, and FromJson fills
 * an existing record or returns a new one. Reading is lenient unless told otherwise: a value of
 * the wrong type is skipped with a warning, while malformed text fails and leaves the record as it
 * was. Tests therefore start from known defaults or from FilledSave and compare whole records.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <locale>

#include "tests/engine/io/IoTestSupport.h"

namespace savetest {

// Saved as its number, so Puzzle becomes 3. Changing a value here changes what an existing text
// means.
enum class Kind { Invalid = 0, Question = 1, Drawing = 2, Puzzle = 3 };

struct Flags {
    bool music_enabled = true;
    bool quality_setting_checked = false;
    bool operator==(const Flags&) const = default;
};
QS_RECORD(Flags, music_enabled, quality_setting_checked)

struct Progress {
    int skips = 0;
    int cooldown = -1;
    Kind next_unlock = Kind::Invalid;
    std::vector<Kind> unlocked_modes;
    // Written as an object with two parallel arrays, m_keys and m_values.
    engine::SerializableMap<Kind, int> map;
    std::vector<std::vector<int>> requirements;  // parsed at run time, never saved
    bool operator==(const Progress&) const = default;
};
// requirements is not listed, so it is never written. It still counts in operator==, so a record
// that has it filled would not equal its reloaded copy.
QS_RECORD(Progress, skips, cooldown, next_unlock, unlocked_modes, map)

struct Save {
    int level = 1;
    std::int64_t stamp = 0;
    float volume = 0.5f;
    double ratio = 0.25;
    std::string opponent_name;
    Flags settings;
    Progress modes;
    std::vector<Flags> history;
    std::optional<Flags> extra;
    bool operator==(const Save&) const = default;
};
QS_RECORD(Save, level, stamp, volume, ratio, opponent_name, settings, modes, history, extra)

// A record that keeps a map itself through the two hooks, the way records
// written for other engines do.
struct HookedCounts {
    std::vector<std::string> m_keys;
    std::vector<int> m_values;
    std::map<std::string, int> counts;
    // Not listed for saving; it lets a test see that the load hook ran exactly once.
    int afterLoadCalls = 0;
    // Rebuilds both arrays from the map. Without the clearing, a second save would append the
    // entries again.
    void OnBeforeSerialize() {
        m_keys.clear();
        m_values.clear();
        for (const auto& [k, v] : counts) {
            m_keys.push_back(k);
            m_values.push_back(v);
        }
    }
    void OnAfterDeserialize() {
        ++afterLoadCalls;
        counts.clear();
        // Stops at the shorter array, so a key without a value is dropped. If a key appears twice,
        // the later value wins.
        for (std::size_t i = 0; i < m_keys.size() && i < m_values.size(); ++i) counts[m_keys[i]] = m_values[i];
    }
};
QS_RECORD(HookedCounts, m_keys, m_values)

struct Answer {
    std::string answer;
    bool numeric = false;
};
QS_RECORD(Answer, answer, numeric)
struct TextHint : Answer {
    std::string text;
};
// Names the base record, whose members are written before the ones added here.
QS_RECORD_DERIVED(TextHint, Answer, text)

template <class T>
struct Wrap {
    std::vector<T> array;
    // Declared inside the class, which lets the one line serve each Wrap<T>, nested ones included.
    QS_RECORD_IN(Wrap, array)
};

// The scalars start at 7, a value the tests do not feed in, so a rejected number can be told from
// an accepted one.
struct Numbers {
    std::int32_t i32 = 7;
    std::uint32_t u32 = 7;
    std::int8_t i8 = 7;
    std::uint64_t u64 = 7;
    float f = 7;
    std::array<int, 3> triple{1, 2, 3};
};
QS_RECORD(Numbers, i32, u32, i8, u64, f, triple)

}  // namespace savetest

namespace {
using namespace savetest;
using engine::FromJson;
using engine::JsonStrictness;
using engine::ToJson;

// Gives most members a value other than their default, so one that is lost shows up in a
// comparison. The stamp does not fit in 32 bits, and the name holds quotes, a backslash and a
// two-byte UTF-8 character. requirements stays empty, as it would not survive a round trip.
Save FilledSave() {
    Save s;
    s.level = 12;
    s.stamp = 1798675200123;
    s.volume = 0.1f;
    s.ratio = 1.0 / 3.0;
    s.opponent_name = "JAMES \"the\" \xC3\xA9\\";
    s.settings.music_enabled = false;
    s.modes.skips = 2;
    s.modes.next_unlock = Kind::Puzzle;
    s.modes.unlocked_modes = {Kind::Question, Kind::Drawing};
    s.modes.map = {{Kind::Question, 4}, {Kind::Drawing, 1}};
    s.history = {Flags{}, Flags{false, true}};
    s.extra = Flags{true, true};
    return s;
}

TEST(Json, WritesMembersInDeclarationOrderCompactly) {
    Save s = FilledSave();
    // Filled on purpose: the expected text has no trace of it.
    s.modes.requirements = {{1, 0}};
    // The float 0.1f comes out as 0.1, so it is not widened to double first, which would show as
    // 0.10000000149.
    EXPECT_EQ(ToJson(s),
              "{\"level\":12,\"stamp\":1798675200123,\"volume\":0.1,\"ratio\":0.3333333333333333,"
              "\"opponent_name\":\"JAMES \\\"the\\\" \xC3\xA9\\\\\","
              "\"settings\":{\"music_enabled\":false,\"quality_setting_checked\":false},"
              "\"modes\":{\"skips\":2,\"cooldown\":-1,\"next_unlock\":3,\"unlocked_modes\":[1,2],"
              "\"map\":{\"m_keys\":[1,2],\"m_values\":[4,1]}},"
              "\"history\":[{\"music_enabled\":true,\"quality_setting_checked\":false},"
              "{\"music_enabled\":false,\"quality_setting_checked\":true}],"
              "\"extra\":{\"music_enabled\":true,\"quality_setting_checked\":true}}");
}

TEST(Json, FreshRecordMatchesTheSavedProgressForm) {
    Progress p;
    p.cooldown = 1;
    p.next_unlock = Kind::Puzzle;
    p.unlocked_modes = {Kind::Question, Kind::Drawing};
    EXPECT_EQ(ToJson(p),
              "{\"skips\":0,\"cooldown\":1,\"next_unlock\":3,\"unlocked_modes\":[1,2],"
              "\"map\":{\"m_keys\":[],\"m_values\":[]}}");
}

TEST(Json, RoundTripKeepsEveryValue) {
    const Save original = FilledSave();
    Save loaded;
    ASSERT_TRUE(FromJson(ToJson(original), loaded));
    EXPECT_EQ(loaded, original);

    Save empty;  // absent optional stays absent, empty containers stay empty
    Save loadedEmpty;
    // Set beforehand to show the difference between absent and null: an empty optional is left out
    // of the text, so reading has nothing to clear this with.
    loadedEmpty.extra = Flags{};
    ASSERT_TRUE(FromJson(ToJson(empty), loadedEmpty));
    EXPECT_FALSE(ToJson(empty).find("extra") != std::string::npos);
    EXPECT_EQ(loadedEmpty.extra, std::optional<Flags>(Flags{})) << "absent member keeps what was there";
}

TEST(Json, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Save s;
    ASSERT_TRUE(FromJson("{}", s));
    EXPECT_EQ(s, Save{});

    // The unknown member holds nested values, which have to be skipped as a whole. Members missing
    // inside settings and modes keep their defaults too, not just those at the top.
    ASSERT_TRUE(FromJson(R"({"level":4,"future_field":{"a":[1,2]},"settings":{"quality_setting_checked":true},
                             "modes":{"skips":1,"map":{"m_keys":[2]}}})",
                         s));
    EXPECT_EQ(s.level, 4);
    EXPECT_FLOAT_EQ(s.volume, 0.5f);
    EXPECT_TRUE(s.settings.music_enabled);
    EXPECT_TRUE(s.settings.quality_setting_checked);
    EXPECT_EQ(s.modes.skips, 1);
    EXPECT_EQ(s.modes.cooldown, -1);
    EXPECT_TRUE(s.modes.map.empty()) << "keys without values give no entries";
    EXPECT_FALSE(s.extra.has_value());
}

TEST(Json, RejectsTextThatIsNotOneObjectAndLeavesTheRecordAlone) {
    const char* cases[] = {"",
                           "   \n",
                           "[1,2]",
                           "[]",
                           "[{\"level\":3}]",
                           "42",
                           "\"x\"",
                           "null",
                           "true",
                           "{",
                           "{\"level\":}",
                           "{\"level\":3,}",
                           "{} {}",
                           "{}x",
                           "{'level':3}",
                           "{\"level\":3 // note\n}"};
    // Some of these break after a valid start: "{\"level\":3,}" has given a level by the time it
    // fails, yet the record must still have its old 12.
    for (const char* text : cases) {
        Save s = FilledSave();
        std::string error;
        EXPECT_FALSE(FromJson(text, s, JsonStrictness::Lenient, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(s, FilledSave()) << text;
        EXPECT_FALSE(FromJson<Save>(text).has_value()) << text;
    }
}

TEST(Json, NestingIsLimitedOnReadingAndBracketsInTextsDoNotCount) {
    auto nested = [](int depth) {
        // The outer brace is a level of its own, so a depth of kMaxJsonNesting - 1 brackets just
        // reaches the limit and one more passes it.
        return "{\"level\":3,\"x\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    Save s;
    EXPECT_TRUE(FromJson(nested(engine::kMaxJsonNesting - 1), s));
    for (int depth : {engine::kMaxJsonNesting, 50000}) {
        std::string error;
        Save t = FilledSave();
        EXPECT_FALSE(FromJson(nested(depth), t, JsonStrictness::Lenient, &error)) << depth;
        EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
        EXPECT_EQ(t, FilledSave());
    }
    const std::string brackets(1000, '[');
    // The escaped quote in the middle must not end the text for the nesting check, or the second
    // thousand brackets would be counted.
    EXPECT_TRUE(engine::JsonNestingWithin("{\"name\":\"" + brackets + "\\\"" + brackets + "\"}"));
    EXPECT_TRUE(FromJson("{\"opponent_name\":\"" + brackets + "\"}", s));
    EXPECT_EQ(s.opponent_name, brackets);
}

TEST(Json, WrongTypesKeepTheirValueWhenLenientAndFailWhenStrict) {
    const std::string text =
        R"({"level":"12","volume":0.75,"settings":{"music_enabled":1},"modes":{"unlocked_modes":[1,"x",3]},"history":5})";
    {
        iotest::LogCapture log;
        Save s;
        ASSERT_TRUE(FromJson(text, s));
        EXPECT_EQ(s.level, 1);
        EXPECT_FLOAT_EQ(s.volume, 0.75f);
        EXPECT_TRUE(s.settings.music_enabled);
        // A bad element keeps its place with the zero value, Invalid, so the elements after it do
        // not move up.
        EXPECT_EQ(s.modes.unlocked_modes, (std::vector<Kind>{Kind::Question, Kind::Invalid, Kind::Puzzle}));
        EXPECT_TRUE(s.history.empty());
        // One each for the level given as text, the 1 given for a bool, the "x" in the list and
        // the 5 given for history.
        EXPECT_EQ(log.Count(engine::LogType::Warning), 4);
        EXPECT_TRUE(log.Contains("'modes.unlocked_modes[1]'"));
    }
    {
        Save s = FilledSave();
        std::string error;
        EXPECT_FALSE(FromJson(text, s, JsonStrictness::Strict, &error));
        EXPECT_EQ(s, FilledSave());
        // Strict reading names the first member that does not fit.
        EXPECT_NE(error.find("'level'"), std::string::npos) << error;
    }
}

TEST(Json, OptionalRecordsAreCreatedWithDefaultsAndClearedByNull) {
    Save s;
    ASSERT_TRUE(FromJson(R"({"extra":{"quality_setting_checked":true}})", s));
    ASSERT_TRUE(s.extra.has_value());
    // Not in the text, so it comes from the default in Flags: the record is made first and filled
    // after.
    EXPECT_TRUE(s.extra->music_enabled);
    EXPECT_TRUE(s.extra->quality_setting_checked);
    ASSERT_TRUE(FromJson(R"({"extra":null})", s));
    EXPECT_FALSE(s.extra.has_value());
    // Lenient reading still succeeds here; the optional that was empty simply stays empty.
    ASSERT_TRUE(FromJson(R"({"extra":[1]})", s));
    EXPECT_FALSE(s.extra.has_value()) << "a wrong type does not leave a half-made record";
}

TEST(Json, HooksStoreAMapAsParallelArrays) {
    HookedCounts c;
    c.counts = {{"a", 1}, {"b", 2}};
    const std::string text = ToJson(c);
    EXPECT_EQ(text, R"({"m_keys":["a","b"],"m_values":[1,2]})");
    EXPECT_TRUE(c.m_keys.empty()) << "the non-const hook ran on a copy";

    HookedCounts loaded;
    ASSERT_TRUE(FromJson(text, loaded));
    EXPECT_EQ(loaded.counts, c.counts);
    EXPECT_EQ(loaded.afterLoadCalls, 1);
}

TEST(Json, SerializableMapOfUnevenArraysKeepsTheMatchedPairs) {
    iotest::LogCapture log;
    Progress p;
    ASSERT_TRUE(FromJson(R"({"map":{"m_keys":[1,2,3],"m_values":[5,6]}})", p));
    // Three keys and two values give two pairs: 1 with 5, 2 with 6. Key 3 is dropped, with a
    // single warning for the whole map.
    EXPECT_EQ(p.map, (engine::SerializableMap<Kind, int>{{Kind::Question, 5}, {Kind::Drawing, 6}}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(Json, DerivedAndTemplateRecords) {
    TextHint h;
    h.answer = "CAT";
    h.text = "purrs";
    EXPECT_EQ(ToJson(h), R"({"answer":"CAT","numeric":false,"text":"purrs"})");

    Wrap<Wrap<int>> nested;
    nested.array = {Wrap<int>{{1, 0}}, Wrap<int>{{2}}};
    const std::string text = ToJson(nested);
    EXPECT_EQ(text, R"({"array":[{"array":[1,0]},{"array":[2]}]})");
    Wrap<Wrap<int>> back;
    ASSERT_TRUE(FromJson(text, back));
    ASSERT_EQ(back.array.size(), 2u);
    EXPECT_EQ(back.array[0].array, (std::vector<int>{1, 0}));
}

TEST(Json, FloatsTakeTheirShortestFormAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.5f, "0.5"},
                          {20.f, "20.0"},
                          {0.1f, "0.1"},
                          {0.03f, "0.03"},
                          {-1.25f, "-1.25"},
                          {1e-7f, "1e-07"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {0.f, "0.0"}};
    for (const Case& c : cases) {
        Numbers n;
        n.f = c.value;
        const std::string text = ToJson(n);
        // The comma is part of the search, so "0.5" can't match the start of a longer number. It
        // is there because triple is written after f.
        EXPECT_NE(text.find(std::string("\"f\":") + c.text + ","), std::string::npos) << text;
        Numbers back;
        ASSERT_TRUE(FromJson(text, back));
        EXPECT_EQ(back.f, c.value) << c.text;
    }
    // Awkward values read back bit for bit too.
    for (float v : {FLT_MIN, FLT_TRUE_MIN, 16777217.f, 1.f / 3.f, 123456.789f}) {
        // Among these are the smallest normal and subnormal floats, and 16777217, which a float
        // can't hold and rounds to 16777216 before it is written.
        Numbers n;
        n.f = v;
        Numbers back;
        ASSERT_TRUE(FromJson(ToJson(n), back));
        EXPECT_EQ(back.f, v);
    }
    Numbers nan;
    // JSON has no way to write NaN, so null stands in for it.
    nan.f = NAN;
    EXPECT_NE(ToJson(nan).find("\"f\":null"), std::string::npos);
}

TEST(Json, IntegersOutsideTheirTypeAreRejected) {
    iotest::LogCapture log;
    Numbers n;
    // 3000000000 is above the int32 maximum of 2147483647, -1 has no unsigned form, 200 is above
    // 127, and two elements do not fill an array of three. Those four are skipped with a warning
    // each; the last number is the uint64 maximum and is accepted.
    ASSERT_TRUE(FromJson(R"({"i32":3000000000,"u32":-1,"i8":200,"u64":18446744073709551615,"triple":[4,5]})", n));
    EXPECT_EQ(n.i32, 7);
    EXPECT_EQ(n.u32, 7u);
    EXPECT_EQ(n.i8, 7);
    EXPECT_EQ(n.u64, 18446744073709551615ull);
    EXPECT_EQ(n.triple, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 4);

    // A number with a fraction part of zero counts as an integer, and 4294967295 is the largest
    // uint32.
    ASSERT_TRUE(FromJson(R"({"i32":3.0,"u32":4294967295,"triple":[4,5,6]})", n));
    EXPECT_EQ(n.i32, 3);
    EXPECT_EQ(n.u32, 4294967295u);
    EXPECT_EQ(n.triple, (std::array<int, 3>{4, 5, 6}));
}

// Commas as decimal points must not leak into saved text.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Json, NumbersIgnoreTheProcessLocale) {
    // The new locale owns the facet and deletes it. The call returns the former global locale,
    // which is kept for putting back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    Save s = FilledSave();
    s.volume = 2.5f;
    const std::string text = ToJson(s);
    Save back;
    const bool ok = FromJson(text, back);
    // Put back before the first check, since a failed ASSERT returns at once and would leave the
    // comma in force for later tests.
    std::locale::global(before);
    EXPECT_NE(text.find("\"volume\":2.5"), std::string::npos);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back, s);
}

TEST(Json, HostileTextDoesNotCrash) {
    Save s;
    EXPECT_FALSE(FromJson(std::string(100000, '['), s));
    const std::string deep = "{\"unknown\":" + std::string(20000, '[') + std::string(20000, ']') + "}";
    EXPECT_FALSE(FromJson(deep, s)) << "deeper than any file the game reads: refused before parsing";
    EXPECT_FALSE(FromJson("{\"opponent_name\":\"\xff\xfe\"}", s)) << "invalid UTF-8 is malformed text";

    Save bad;
    bad.opponent_name = "\xff ok";
    const std::string written = ToJson(bad);  // replaced, not thrown
    // The invalid byte was replaced while writing, so the result is valid UTF-8 that can be read
    // again.
    EXPECT_TRUE(FromJson(written, s));
}

}  // namespace
