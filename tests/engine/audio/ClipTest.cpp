/*
 * Checks how WAV files become float clips and how the clip library finds them by name. Helper
 * functions put together WAV files byte by byte, the fixture writes them to a temporary folder,
 * and the loader's result is compared with known sample values. Files that cannot be read give a
 * null clip from the loader, whereas the library hands out a silent clip for a missing name, so
 * that callers can play the result either way.
 */
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/ClipLibrary.hpp"

using namespace engine;

namespace {

// A WAV file by hand: a fmt chunk for `format` (1 PCM, 3 float) and the given sample bytes.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    // WAV stores numbers with the low byte first; u32 below joins two of these, low half first.
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    auto u32 = [&](uint32_t v) { return u16(uint16_t(v & 0xffff)) + u16(uint16_t(v >> 16)); };
    // Bytes in one frame over all channels: 6 channels of 16 bits make 12.
    const uint16_t align = uint16_t(channels * bits / 8);
    std::string fmt = u16(format) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
    std::string body = "WAVE" + std::string("fmt ") + u32(uint32_t(fmt.size())) + fmt + "data" +
                       u32(uint32_t(data.size())) + data;
    // The size in the header counts what follows it, starting with "WAVE", but not the first 8
    // bytes.
    return "RIFF" + u32(uint32_t(body.size())) + body;
}

// Copies the values in the machine's own byte order, which matches WAV on little-endian machines.
template <class T>
std::string Bytes(const std::vector<T>& values) {
    std::string out(values.size() * sizeof(T), '\0');
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

// Keeps the low three bytes of each value. Two's complement carries the sign along: -8388608
// becomes 00 00 80.
std::string Int24(const std::vector<int32_t>& values) {
    std::string out;
    for (int32_t v : values) out += std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff)};
    return out;
}

struct ClipTest : EngineTest {
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = TempDir() + "/" + name;
        // Binary mode keeps sample bytes that look like line ends from being translated on some
        // platforms.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

struct WavCase {
    const char* what;
    std::string bytes;
    // The frame count is per channel: four 8-bit stereo samples are two frames.
    int channels, rate, frames;
    std::vector<float> expected;  // the first values, interleaved
};

// 8-bit samples are unsigned around 128, so 192 is 0.5 and 0 is -1. The wider integer formats are
// signed, and 16384 of 32768 is 0.5. More than two channels are folded down to stereo.
TEST_F(ClipTest, ReadsEveryCommonSampleFormatAsFloat) {
    const WavCase cases[] = {
        {"16-bit mono", Wav(1, 1, 22050, 16, Bytes<int16_t>({0, 16384, -32768, 32767})), 1, 22050, 4,
         {0.0f, 0.5f, -1.0f, 1.0f}},
        {"8-bit stereo", Wav(1, 2, 8000, 8, Bytes<uint8_t>({128, 255, 0, 192})), 2, 8000, 2,
         {0.0f, 1.0f, -1.0f, 0.5f}},
        {"24-bit mono", Wav(1, 1, 48000, 24, Int24({0, 4194304, -8388608})), 1, 48000, 3, {0.0f, 0.5f, -1.0f}},
        {"float stereo", Wav(3, 2, 44100, 32, Bytes<float>({0.25f, -0.25f, 0.75f, -0.75f})), 2, 44100, 2,
         {0.25f, -0.25f, 0.75f, -0.75f}},
        {"six channels, folded to stereo", Wav(1, 6, 22050, 16, Bytes<int16_t>({0, 0, 0, 0, 0, 0})), 2, 22050, 1,
         {0.0f, 0.0f}},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        AudioClipPtr clip = AudioClip::LoadWav(Write("clip.wav", c.bytes));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "clip");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), float(c.frames) / float(c.rate));
        // Stops here if the data is too short, since the loop below would read past its end.
        ASSERT_GE(clip->data().size(), c.expected.size());
        // The tolerance covers the top of the 8-bit range: 127/128 is 0.992, short of 1 by a
        // little less than 1/127.
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->data()[i], c.expected[i], 1.0 / 127) << i;
    }
}

TEST_F(ClipTest, BrokenFilesAreLoggedWithTheirPathAndGiveNoClip) {
    const std::string good = Wav(1, 1, 22050, 16, Bytes<int16_t>({1, 2, 3, 4}));
    const std::pair<const char*, std::string> cases[] = {
        {"empty.wav", ""},
        {"text.wav", "this is not a sound"},
        {"truncated.wav", good.substr(0, 30)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Without this, a line logged for an earlier case could be mistaken for this one's.
        Log::Clear();
        std::string path = Write(name, bytes);
        EXPECT_EQ(AudioClip::LoadWav(path), nullptr);
        EXPECT_TRUE(Log::Contains(path, LogLevel::Error));
    }
    EXPECT_EQ(AudioClip::LoadWav(TempDir() + "/absent.wav"), nullptr);
    EXPECT_TRUE(Log::Contains("absent.wav", LogLevel::Error));
}

TEST_F(ClipTest, LibraryLoadsByNameOnceAndAMissingNamePlaysSilenceAfterOneLogLine) {
    ClipLibrary::SetFolder(TempDir());
    Write("beep.wav", Wav(1, 1, 16000, 16, Bytes<int16_t>(std::vector<int16_t>(1600, 1000))));
    AudioClipPtr beep = ClipLibrary::Get("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_FALSE(beep->silent());
    // 1600 frames at 16000 per second.
    EXPECT_FLOAT_EQ(beep->length(), 0.1f);
    EXPECT_EQ(ClipLibrary::Get("beep"), beep);  // kept, not read again

    AudioClipPtr missing = ClipLibrary::Get("nothing here");
    ASSERT_NE(missing, nullptr);
    // The caller gets a usable clip, not null. Asking again for the same name adds no second log
    // line.
    EXPECT_TRUE(missing->silent());
    ClipLibrary::Get("nothing here");
    EXPECT_EQ(Log::Count("\"nothing here\""), 1);

    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = missing;
    source->Play();
    // Filled with 1 so that the zeros checked below prove that Mix writes the whole block, two
    // floats per frame.
    std::vector<float> out(2 * 64, 1.0f);
    Audio::Mix(out.data(), 64);
    EXPECT_FALSE(source->isPlaying());
    for (float v : out) EXPECT_EQ(v, 0.0f);
}

TEST_F(ClipTest, LibraryNamesCannotReachOutsideItsFolder) {
    ClipLibrary::SetFolder(TempDir() + "/clips");
    std::filesystem::create_directories(TempDir() + "/clips");
    // Written one level above the library's folder, so "../secret" names a file that does exist
    // and the refusal cannot be due to its absence.
    Write("secret.wav", Wav(1, 1, 16000, 16, Bytes<int16_t>({1000, 1000})));
    for (const char* name : {"../secret", "sub/../../secret", "/tmp/secret", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ClipLibrary::Exists(name));
        EXPECT_TRUE(ClipLibrary::Get(name)->silent());
    }
}

}  // namespace
