/*
 * Checks how records become XML and come back: the exact layout of the text, round trips of nested
 * types, tolerance for absent elements and refusal of malformed input. The records below are
 * declared with QS_RECORD, and their field names serve as element names. Defaulted equality
 * operators let a whole record be compared at once, both after a round trip and after a failed
 * read.
 */
#include "engine/io/Xml.h"

#include <gtest/gtest.h>

#include "tests/engine/io/IoTestSupport.h"

namespace xmltest {

// The defaults, 625 and 624 zeros, differ from what Seeded returns, so a read that changed nothing
// cannot pass for a good round trip.
struct MTState {
    int mti = 625;
    std::vector<std::uint32_t> mt = std::vector<std::uint32_t>(624);
    bool operator==(const MTState&) const = default;
};
QS_RECORD(MTState, mti, mt)

enum class Kind : std::uint8_t { A = 1, B = 200 };

struct Inner {
    std::string name = "none";
    float weight = 0.5f;
    bool operator==(const Inner&) const = default;
};
QS_RECORD(Inner, name, weight)

struct Mixed {
    bool on = false;
    std::int64_t big = 0;
    double ratio = 0;
    Kind kind = Kind::A;
    std::array<int, 2> pair{};
    std::vector<Inner> inners;
    std::optional<Inner> extra;
    engine::SerializableMap<int, std::string> names;
    bool operator==(const Mixed&) const = default;
};
// The names given here must match the members. A field added to the struct has to be added here
// too if it is to be part of the record.
QS_RECORD(Mixed, on, big, ratio, kind, pair, inners, extra, names)

}  // namespace xmltest

namespace {
using namespace xmltest;

MTState Seeded() {
    MTState s;
    s.mti = 624;
    // The product is cut to 32 bits by the cast: element 1 is 2654435761, and element 2 is
    // 5308871522 - 4294967296 = 1013904226. The layout test below relies on elements 0 and 1.
    for (std::size_t i = 0; i < s.mt.size(); ++i) s.mt[i] = static_cast<std::uint32_t>(i * 2654435761u);
    return s;
}

TEST(Xml, StateFileHasTheRecordShape) {
    const std::string text = engine::ToXml(Seeded(), "MTState");
    // rfind with position 0 tests for a prefix, so only the start of the long list is pinned.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MTState>\n    <mti>624</mti>\n    <mt>\n"
                         "        <unsignedInt>0</unsignedInt>\n        <unsignedInt>2654435761</unsignedInt>\n",
                         0),
              0u)
        << text.substr(0, 300);
    MTState back;
    std::string error;
    ASSERT_TRUE(engine::FromXml(text, "MTState", back, &error)) << error;
    EXPECT_EQ(back, Seeded());
}

TEST(Xml, RoundTripOfNestedListsOptionalsAndMaps) {
    Mixed m;
    m.on = true;
    // One beyond -2^53, which a double cannot hold. It comes back unchanged only if it never
    // passes through floating point.
    m.big = -9007199254740993;
    m.ratio = 0.1;
    m.kind = Kind::B;
    m.pair = {3, -4};
    // The markup characters need escaping, and the outer spaces must not be trimmed as they are
    // around numbers. 0.1f has to be written with enough digits to compare equal.
    m.inners = {Inner{"a <&> \"b\"", 0.1f}, Inner{"  spaced  ", -2.f}};
    m.extra = Inner{"x", 1e-7f};
    m.names = {{1, "one"}, {2, ""}};
    Mixed back;
    std::string error;
    ASSERT_TRUE(engine::FromXml(engine::ToXml(m, "Mixed"), "Mixed", back, &error)) << error;
    EXPECT_EQ(back, m);

    Mixed empty;
    const std::string text = engine::ToXml(empty, "Mixed");
    // An optional without a value leaves no element, and that absence is how a reader knows it is
    // empty.
    EXPECT_EQ(text.find("<extra"), std::string::npos);
}

TEST(Xml, MissingElementsKeepTheirValues) {
    MTState s;
    ASSERT_TRUE(engine::FromXml("<MTState><other>1</other></MTState>", "MTState", s));
    EXPECT_EQ(s, MTState{});
    // Spaces around a number are ignored, and mt, which is absent, keeps its 624 entries.
    ASSERT_TRUE(engine::FromXml("<MTState><mti> 7 </mti></MTState>", "MTState", s));
    EXPECT_EQ(s.mti, 7);
    EXPECT_EQ(s.mt.size(), 624u);
}

TEST(Xml, AnythingButTheRecordFailsAndLeavesItUntouched) {
    const char* cases[] = {
        "",
        "not xml",
        "<MTState><mti>1</mti>",
        "<Other><mti>1</mti></Other>",
        "<MTState><mti>one</mti></MTState>",
        "<MTState><mti>1.5</mti></MTState>",
        "<MTState><mti>99999999999</mti></MTState>",
        "<MTState><mt><unsignedInt>-1</unsignedInt></mt></MTState>",
        "<MTState><mt><unsignedInt></unsignedInt></mt></MTState>",
    };
    for (const char* text : cases) {
        // Starts from a filled record so that even a partial write before the failure would show.
        MTState s = Seeded();
        std::string error;
        EXPECT_FALSE(engine::FromXml(text, "MTState", s, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(s, Seeded()) << text;
    }
    Mixed m;
    // An array of two does not accept one element. Below, 300 exceeds the 255 of the enum's 8-bit
    // type, and keys without values do not make a map.
    EXPECT_FALSE(engine::FromXml("<Mixed><pair><int>1</int></pair></Mixed>", "Mixed", m)) << "fixed length";
    EXPECT_FALSE(engine::FromXml("<Mixed><kind>300</kind></Mixed>", "Mixed", m)) << "enum range";
    EXPECT_FALSE(engine::FromXml("<Mixed><names><m_keys><int>1</int></m_keys></names></Mixed>", "Mixed", m));
    EXPECT_FALSE(engine::FromXml(std::string(100000, '<'), "Mixed", m));
    std::string deep;
    // Nests 20000 elements deep. The parser has to report failure here and not run out of stack.
    for (int i = 0; i < 20000; ++i) deep += "<a>";
    EXPECT_FALSE(engine::FromXml("<Mixed>" + deep, "Mixed", m));
}

TEST(Xml, FilesAreWrittenAtomicallyAndMissingOnesFail) {
    iotest::TempDir dir;
    const std::string path = dir / "state.xml";
    MTState s;
    std::string error;
    EXPECT_FALSE(engine::ReadXmlFile(path, "MTState", s, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    ASSERT_TRUE(engine::WriteXmlFile(path, "MTState", Seeded()));
    // Reads into the record and error string that the failed attempt used, which a success must
    // fill properly.
    ASSERT_TRUE(engine::ReadXmlFile(path, "MTState", s, &error)) << error;
    EXPECT_EQ(s, Seeded());
}

}  // namespace
