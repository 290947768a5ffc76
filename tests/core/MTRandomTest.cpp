/*
 * Compares the generator's output with known reference values and with std::mt19937, draw for
 * draw. Further tests cover the ways to seed it, the point where a block of 624 words is used up,
 * and saving the state to a file and reading it back. Bad state files and unwritable paths have to
 * raise their own exception types.
 */
#include "core/MTRandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/io/TextFile.h"
#include "tests/support/TempPath.h"

namespace {

TEST(MTRandomTest, DefaultGeneratorMatchesTheReferenceFirstOutputs) {
    MTRandom r;
    EXPECT_EQ(r.NextUInt32(), 3499211612u);
    MTRandom fresh;
    // Next() gives the same draw without its lowest bit: 3499211612 / 2 = 1749605806. That keeps
    // the result within a non-negative int.
    EXPECT_EQ(fresh.Next(), 1749605806);
}

TEST(MTRandomTest, MatchesTheStandardGeneratorOutputForOutput) {
    for (std::uint32_t seed : {5489u, 0u, 1u, 19650218u, 4294967295u}) {
        MTRandom ours(seed);
        std::mt19937 standard(seed);
        // 2000 draws run through more than three blocks of 624, so regeneration is compared as
        // well as seeding.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.NextUInt32(), standard()) << "seed " << seed << " draw " << i;
    }
    // The 10000th output of the default generator is fixed by the C++ standard.
    MTRandom r;
    for (int i = 0; i < 9999; ++i) r.NextUInt32();
    EXPECT_EQ(r.NextUInt32(), 4123659995u);
}

TEST(MTRandomTest, KeySeedingMatchesTheStandardSeedSequenceFreeReference) {
    // Reference output of init_by_array({0x123, 0x234, 0x345, 0x456}) from mt19937ar.
    MTRandom r(std::vector<std::uint32_t>{0x123, 0x234, 0x345, 0x456});
    const std::uint32_t expected[] = {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u};
    for (std::uint32_t e : expected) EXPECT_EQ(r.NextUInt32(), e);
}

TEST(MTRandomTest, DefaultAndExplicitDefaultSeedAgreeAndNextIsNeverNegative) {
    MTRandom a, b(5489u);
    for (int i = 0; i < 1500; ++i) {
        const auto x = a.Next();
        ASSERT_EQ(x, b.Next());
        ASSERT_GE(x, 0);
    }
}

TEST(MTRandomTest, The625thDrawRegeneratesTheBlock) {
    MTRandom r;
    std::mt19937 standard(5489u);
    for (int i = 0; i < 624; ++i) {
        r.NextUInt32();
        standard();
    }
    // The index 624 means the block is used up. The next draw refills it and takes word 0, which
    // leaves the index at 1.
    EXPECT_EQ(r.state().mti, 624);
    EXPECT_EQ(r.NextUInt32(), standard());
    EXPECT_EQ(r.state().mti, 1);
}

TEST(MTRandomTest, UnseededStateSeedsItselfOnFirstDraw) {
    MTRandom r(12345u);
    r.SetState(MTState{});  // mti 625: never seeded
    // This is the default generator's first output, so the earlier seed 12345 has no influence
    // once the state is replaced.
    EXPECT_EQ(r.NextUInt32(), 3499211612u);
}

TEST(MTRandomTest, SystemAndCryptoSeededFormsDrawDifferentSequences) {
    MTRandom a(true), b(true), c(1.0), d(1.0);
    // The two draws may be evaluated in either order, but XOR gives the same value both ways.
    EXPECT_NE(a.NextUInt32() ^ a.NextUInt32(), b.NextUInt32() ^ b.NextUInt32());
    EXPECT_NE(c.NextUInt32(), d.NextUInt32());
}

TEST(MTRandomTest, StateFileRoundTripsAndBadFilesRaise) {
    const auto dir = testing_support::OwnTempPath("qs-mtrandom-test");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "state.xml").string();
    MTRandom a(77u);
    // 700 draws end 76 words into the second block, so the file must carry both the regenerated
    // block and the position in it.
    for (int i = 0; i < 700; ++i) a.NextUInt32();
    a.saveState(path);
    MTRandom b(path);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.NextUInt32(), b.NextUInt32());

    engine::TextFile::Write(path, "<MTState><mti>oops</mti></MTState>");
    EXPECT_THROW(MTRandom{path}, GeneratorStateException);
    try {
        MTRandom missing((dir / "none.xml").string());
        ADD_FAILURE();
    } catch (const GeneratorStateException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Failed to load generator state in MTRandom.loadState:\n", 0), 0u);
    }
    EXPECT_THROW(a.saveState((dir / "no" / "such" / "dir" / "s.xml").string()), GeneratorSaveException);
    std::filesystem::remove_all(dir);
}

}  // namespace
