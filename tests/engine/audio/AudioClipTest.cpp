/*
 * Checks how AudioClip turns WAV and Ogg Vorbis bytes into interleaved float samples, and how it
 * refuses input it can't use. Most cases build a WAV in memory with Wav, sometimes damage it, pass
 * it to Decode, then compare the samples or look for the log line. The Ogg, missing-file and
 * re-read cases go through Load with a path. In the re-read case the order matters: load, change
 * the file, and only then ask for data(), because that call is what reads the samples.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using audio_test::Wav;

namespace {

class AudioClipTest : public testing_support::EngineTest {};

// Takes ints so that a list can mix character literals with values up to 0xFF; each is narrowed to
// one byte.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Copies each float's bytes as they lie in memory, which matches WAV's little-endian order only on
// a little-endian machine.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out;
    for (float v : values) {
        std::uint8_t b[4];
        std::memcpy(b, &v, 4);
        out.insert(out.end(), b, b + 4);
    }
    return out;
}

// One WAV to build and the floats it must give. The expected values are interleaved, so the frame
// count is their number divided by the channels.
struct FormatCase {
    const char* name;
    int format, channels, bits;
    std::vector<std::uint8_t> data;
    std::vector<float> expected;
};

TEST_F(AudioClipTest, DecodesEveryWavSampleFormat) {
    // Integer data is little-endian and scaled by half its range: the 16-bit bytes 0, 0x40 are
    // 0x4000, and 16384 / 32768 = 0.5. The 8-bit kind is unsigned around 128, so 192 gives (192 -
    // 128) / 128 = 0.5 and 0 gives -1.
    const FormatCase cases[] = {
        {"8-bit unsigned", 1, 1, 8, Bytes({128, 192, 64, 0}), {0.f, 0.5f, -0.5f, -1.f}},
        {"16-bit", 1, 1, 16, Bytes({0, 0, 0, 0x40, 0, 0xC0, 0, 0x80}), {0.f, 0.5f, -0.5f, -1.f}},
        {"24-bit", 1, 1, 24, Bytes({0, 0, 0x40, 0, 0, 0xC0}), {0.5f, -0.5f}},
        {"32-bit", 1, 1, 32, Bytes({0, 0, 0, 0x40, 0, 0, 0, 0xC0}), {0.5f, -0.5f}},
        {"float stereo", 3, 2, 32, FloatBytes({0.25f, -0.75f}), {0.25f, -0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::Decode(Wav(c.format, c.channels, 22050, c.bits, c.data), "clip");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 22050);
        // samples() counts frames, not single values: the stereo case has two floats but one
        // frame.
        EXPECT_EQ(clip->samples(), static_cast<int>(c.expected.size()) / c.channels);
        ASSERT_EQ(clip->data().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->data()[i], c.expected[i], 1e-6f);
    }
}

TEST_F(AudioClipTest, DamagedFilesFailWithALogLine) {
    const auto good = Wav(1, 1, 22050, 16, Bytes({0, 0, 0, 0x40}));
    // Overwrites bytes in a copy of the good file, leaving its length and the rest of the header
    // alone, so each case has a single fault. The offset plus the number of bytes must stay within
    // the file.
    auto with = [&good](std::size_t at, std::initializer_list<int> bytes) {
        auto copy = good;
        std::size_t i = at;
        for (int b : bytes) copy[i++] = static_cast<std::uint8_t>(b);
        return copy;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Offsets follow the WAV header: 16 format size, 20 format, 22 channels, 24 rate, 32 block
    // size, 34 bits, 40 data size. The wrong block size is 3, where mono 16-bit needs 1 * 16 / 8 =
    // 2.
    const Case cases[] = {
        {"empty", {}},
        {"text", Bytes({'h', 'e', 'l', 'l', 'o'})},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
        {"format cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
        {"format size past the end", with(16, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"compressed format", with(20, {2, 0})},
        {"three channels", with(22, {3, 0})},
        {"zero channels", with(22, {0, 0})},
        {"zero rate", with(24, {0, 0, 0, 0})},
        {"12-bit samples", with(34, {12, 0})},
        {"block size wrong", with(32, {3, 0})},
        {"no data chunk", std::vector<std::uint8_t>(good.begin(), good.begin() + 36)},
        {"empty data chunk", with(40, {0, 0, 0, 0})},
        {"broken ogg", Bytes({'O', 'g', 'g', 'S', 0, 1, 2, 3, 4, 5, 6, 7})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AudioClip::Decode(c.bytes, "bad"));
        EXPECT_TRUE(Logged("cannot decode clip 'bad'"));
    }
}

TEST_F(AudioClipTest, CutOffDataKeepsTheFramesThatArePresent) {
    // A writer stopped mid-file: the data size says 8 bytes, 5 are there.
    auto bytes = Wav(1, 1, 22050, 16, Bytes({0, 0x40, 0, 0xC0, 0, 0, 0, 0}));
    // The header still promises 8 bytes. The 5 left make two whole 16-bit frames, and the odd byte
    // is dropped.
    bytes.resize(bytes.size() - 3);
    auto clip = AudioClip::Decode(bytes, "cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 2);
}

TEST_F(AudioClipTest, DecodesOggVorbis) {
    // Found relative to this source file's compiled-in path, so the source tree must be there when
    // the test runs.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg";
    auto clip = AudioClip::Load(path.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
    // The file holds a 440 Hz tone at half scale on the left and silence on the right.
    std::vector<float> left, right;
    for (int i = 0; i < clip->samples(); ++i) {
        left.push_back(clip->data()[2 * i]);
        right.push_back(clip->data()[2 * i + 1]);
    }
    auto rms = [](const std::vector<float>& v) {
        double s = 0;
        for (float x : v) s += x * x;
        return std::sqrt(s / v.size());
    };
    // A sine's RMS is its peak over the square root of two, here about 0.354.
    EXPECT_NEAR(rms(left), 0.5 / std::sqrt(2.0), 0.03);
    EXPECT_LT(rms(right), 0.01);
}

TEST_F(AudioClipTest, MissingFileIsNoClip) {
    EXPECT_FALSE(AudioClip::Load("/nonexistent/folder/none.wav"));
    EXPECT_TRUE(Logged("cannot open clip file"));
}

}  // namespace

// A WAV clip loaded from a file holds no bytes till first heard and then reads
// the file again; a file changed in between is silence and a log line, not
// the other file's sound or a read past its end.
TEST_F(AudioClipTest, AFileClipIsReadAgainWhenFirstHeard) {
    const auto dir = std::filesystem::temp_directory_path() / ("qs-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // clip is loaded or heard. Opening it truncates, so no tail of a longer file remains.
    const auto write = [](const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    const auto half = Wav(1, 1, 22050, 16, Bytes({0, 0x40, 0, 0x40}));  // two frames of 0.5
    const auto shorter = Wav(1, 1, 22050, 16, Bytes({0, 0xC0}));        // one frame of -0.5
    struct Case {
        const char* name;
        std::vector<std::uint8_t> later;  // the file when the clip is first heard; empty: removed
        float first;
        bool logged;
    };
    const Case cases[] = {
        {"unchanged", half, 0.5f, false},
        {"shortened", shorter, 0.f, true},
        {"removed", {}, 0.f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / "beep.wav";
        // Written afresh for each case, since the previous one may have shortened or removed it.
        write(path, half);
        auto clip = AudioClip::Load(path.string());
        ASSERT_TRUE(clip);
        // Must come before the first data() call, which would load the samples; the frame count is
        // already known.
        EXPECT_FALSE(clip->decoded());
        EXPECT_EQ(clip->samples(), 2);
        if (c.later.empty())
            std::filesystem::remove(path);
        else
            write(path, c.later);
        // For the shortened file this still gives two values, both silent, rather than its single
        // -0.5 frame.
        ASSERT_EQ(clip->data().size(), 2u) << "the length the clip was loaded with";
        EXPECT_NEAR(clip->data()[0], c.first, 1e-4f);
        EXPECT_NEAR(clip->data()[1], c.first, 1e-4f);
        EXPECT_EQ(Logged("clip 'beep' changed on disk"), c.logged);
    }
    std::filesystem::remove_all(dir);
}
