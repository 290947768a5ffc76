#include "engine/audio/OggDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
using engine::OggDecoder;

std::vector<std::uint8_t> Tone() {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damaged copies of a good file: each is a logged failure or a clip of sound
// samples, never a crash, a wild allocation or a leak (the sanitizer build
// checks the last two).
TEST(OggDecoderTest, DamagedFilesFailCleanlyOrDecodeToValidSamples) {
    const auto good = Tone();
    ASSERT_GT(good.size(), 200u);
    struct Damage {
        const char* label;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Damage> cases;
    for (std::size_t cut : {4u, 27u, 28u, 58u, 100u, 200u, static_cast<unsigned>(good.size() / 2),
                            static_cast<unsigned>(good.size() - 1)})
        cases.push_back({"cut", {good.begin(), good.begin() + static_cast<long>(cut)}});
    for (std::size_t at : {5u, 26u, 30u, 40u, 60u, 90u, 120u, 160u, 300u, 600u}) {
        auto flipped = good;
        if (at < flipped.size()) flipped[at] ^= 0xFF;
        cases.push_back({"flipped", flipped});
    }
    auto zeroed = good;  // the setup header wiped
    for (std::size_t i = 58; i < 400 && i < zeroed.size(); ++i) zeroed[i] = 0;
    cases.push_back({"zeroed", zeroed});
    auto doubled = good;  // a second, chained copy
    doubled.insert(doubled.end(), good.begin(), good.end());
    cases.push_back({"chained", doubled});

    for (const auto& c : cases) {
        std::string error;
        auto pcm = OggDecoder::Decode(c.bytes, error);
        if (!pcm) {
            EXPECT_FALSE(error.empty()) << c.label;
            continue;
        }
        EXPECT_TRUE(pcm->channels == 1 || pcm->channels == 2) << c.label;
        EXPECT_GT(pcm->frequency, 0) << c.label;
        for (float v : pcm->samples) ASSERT_TRUE(v >= -1.f && v <= 1.f) << c.label;
    }
    std::string error;
    EXPECT_FALSE(OggDecoder::Decode(std::vector<std::uint8_t>{'O', 'g', 'g', 'S'}, error));
    EXPECT_FALSE(OggDecoder::Decode(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}, error));
    EXPECT_EQ(error, "not an Ogg file");
}

}  // namespace
