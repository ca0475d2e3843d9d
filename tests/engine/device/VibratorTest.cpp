#include <utility>
#include <vector>

#include "DeviceFixture.hpp"
#include "engine/device/Vibrator.hpp"

using namespace engine;

namespace {

struct VibratorTest : DeviceTest {
    std::vector<std::pair<float, int>> rumble;
    void SetUp() override {
        DeviceTest::SetUp();
        Vibrator::SetRumbleSink([this](float strength, int ms) { rumble.emplace_back(strength, ms); });
    }
    // Runs frames until `ms` of real time have passed (frames are 1/60 s).
    void RunMs(double ms) { Loop::RunSeconds(ms / 1000.0); }
};

TEST_F(VibratorTest, AOneShotIsRecordedFeltOnTheGamepadAndEndsOnTime) {
    ASSERT_TRUE(Vibrator::VibrateOneShot(50, 1));
    ASSERT_EQ(Vibrator::history().size(), 1u);
    const Vibration& v = Vibrator::history().back();
    EXPECT_EQ(v.call, "oneShot");
    EXPECT_EQ(v.timings, (std::vector<int64_t>{50}));
    EXPECT_EQ(v.amplitudes, (std::vector<int>{1}));
    EXPECT_EQ(Vibrator::amplitude(), 1);
    ASSERT_EQ(rumble.size(), 1u);
    EXPECT_FLOAT_EQ(rumble[0].first, 1.0f / 255.0f);
    EXPECT_EQ(rumble[0].second, 50);

    Loop::RunFrames(2);  // 33 ms
    EXPECT_TRUE(Vibrator::isVibrating());
    Loop::RunFrames(2);
    EXPECT_FALSE(Vibrator::isVibrating());
    EXPECT_EQ(rumble.back(), std::make_pair(0.0f, 0));
}

TEST_F(VibratorTest, AWaveformPlaysItsSegmentsAndAPauseIsSilent) {
    // A pattern starting 0.2 s in: a silent 200 ms, then 300 ms at amplitude 128.
    ASSERT_TRUE(Vibrator::VibrateWaveform({200, 300}, {0, 128}, -1));
    EXPECT_EQ(Vibrator::amplitude(), 0);
    RunMs(210);
    EXPECT_EQ(Vibrator::amplitude(), 128);
    ASSERT_GE(rumble.size(), 2u);
    EXPECT_FLOAT_EQ(rumble[1].first, 128.0f / 255.0f);
    EXPECT_GT(rumble[1].second, 280);
    EXPECT_LE(rumble[1].second, 300);
    RunMs(300);
    EXPECT_EQ(Vibrator::amplitude(), 0);
    EXPECT_EQ(rumble.back(), std::make_pair(0.0f, 0));
}

TEST_F(VibratorTest, ARepeatingWaveformLoopsUntilCancelledAndANewOneReplacesIt) {
    ASSERT_TRUE(Vibrator::VibrateWaveform({100, 100}, {255, 0}, 0));
    RunMs(1000);
    EXPECT_TRUE(Vibrator::amplitude() == 255 || Vibrator::amplitude() == 0);
    const size_t sent = rumble.size();
    EXPECT_GE(sent, 9u);  // a segment change about every 100 ms
    Vibrator::Cancel();
    EXPECT_FALSE(Vibrator::isVibrating());
    EXPECT_EQ(rumble.back(), std::make_pair(0.0f, 0));
    RunMs(500);
    EXPECT_EQ(rumble.size(), sent + 1);

    ASSERT_TRUE(Vibrator::VibrateWaveform({1000}, {60}, 0));
    ASSERT_TRUE(Vibrator::VibrateOneShot(30, Vibrator::kDefaultAmplitude));
    EXPECT_EQ(Vibrator::amplitude(), 255);
    RunMs(50);
    EXPECT_FALSE(Vibrator::isVibrating());
}

TEST_F(VibratorTest, TheOldCallsWorkOnEveryApiLevelAndTheirPatternStartsWithAPause) {
    Device().androidSdkVersion = 25;
    EXPECT_FALSE(Vibrator::hasAmplitudeControl());
    ASSERT_TRUE(Vibrator::Vibrate(80));
    EXPECT_EQ(Vibrator::amplitude(), 255);
    ASSERT_TRUE(Vibrator::Vibrate({200, 300, 100, 50}, -1));
    EXPECT_EQ(Vibrator::history().back().amplitudes, (std::vector<int>{0, -1, 0, -1}));
    EXPECT_EQ(Vibrator::amplitude(), 0);
    RunMs(210);
    EXPECT_EQ(Vibrator::amplitude(), 255);
    EXPECT_TRUE(Vibrator::Vibrate(0));  // nothing to do, and no complaint
    EXPECT_EQ(Vibrator::history().size(), 2u);
}

struct Refused {
    const char* what;
    int api;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat;
};

TEST_F(VibratorTest, CallsThePlatformWouldRejectFailWithALogLineAndChangeNothing) {
    const Refused cases[] = {
        {"amplitude API below 26", 25, {50}, {100}, -1},
        {"no timings", 33, {}, {}, -1},
        {"lengths differ", 33, {50, 50}, {100}, -1},
        {"negative timing", 33, {50, -1}, {100, 100}, -1},
        {"amplitude too high", 33, {50}, {256}, -1},
        {"repeat out of range", 33, {50}, {100}, 1},
        {"all timings zero", 33, {0, 0}, {100, 100}, -1},
        {"repeating nothing", 33, {50, 0}, {100, 100}, 1},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Clear();
        Device().androidSdkVersion = c.api;
        EXPECT_FALSE(Vibrator::VibrateWaveform(c.timings, c.amplitudes, c.repeat));
        EXPECT_TRUE(Log::Contains("[Vibrator] waveform refused", LogLevel::Error));
    }
    Device().androidSdkVersion = 33;
    for (auto [ms, amplitude] : std::vector<std::pair<int64_t, int>>{{0, 100}, {50, 0}, {50, 256}, {50, -2}}) {
        SCOPED_TRACE(testing::Message() << ms << " ms at " << amplitude);
        EXPECT_FALSE(Vibrator::VibrateOneShot(ms, amplitude));
    }
    EXPECT_TRUE(Vibrator::history().empty());
    EXPECT_TRUE(rumble.empty());
}

TEST_F(VibratorTest, WithoutAVibratorEveryCallSucceedsAndNothingHappens) {
    Device().hasVibrator = false;
    EXPECT_TRUE(Vibrator::VibrateOneShot(50, 200));
    EXPECT_TRUE(Vibrator::VibrateWaveform({10, 20}, {0, 255}, -1));
    EXPECT_TRUE(Vibrator::Vibrate(100));
    EXPECT_FALSE(Vibrator::isVibrating());
    EXPECT_TRUE(Vibrator::history().empty());
    EXPECT_TRUE(rumble.empty());
}

TEST_F(VibratorTest, WithoutAConnectedGamepadTheDefaultRumbleDoesNothing) {
    Vibrator::SetRumbleSink(nullptr);
    EXPECT_TRUE(Vibrator::VibrateOneShot(50, 200));
    RunMs(100);
    EXPECT_FALSE(Vibrator::isVibrating());
}

}  // namespace
