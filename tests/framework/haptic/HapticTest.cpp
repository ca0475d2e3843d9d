/*
 * Plays haptics on a simulated Android phone and compares the recorded vibrator calls with the
 * expected milliseconds and amplitudes. The API level set by StartOnAndroid decides the kind of
 * call: from 26 on they carry amplitudes, below that they are plain on and off times. The on/off
 * switch is kept in the save container, so that container is started before the haptic service.
 * The later tests cover pattern conversion, the handler component with its climbing intensity, and
 * the init module.
 */
#include <memory>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Application.hpp"
#include "engine/device/DeviceSettings.hpp"
#include "engine/device/Vibrator.hpp"
#include "framework/haptic/AndroidHapticWrapper.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/haptic/HapticHandler.hpp"
#include "framework/haptic/HapticInitModule.hpp"
#include "framework/haptic/HapticSave.hpp"
#include "framework/save/SaveController.hpp"

using namespace Corvane;

namespace {

class HapticTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        // The platform is global state, so it is remembered here and put back in TearDown for the
        // tests that follow.
        previous = engine::Application::platform();
        engine::Application::SetPersistentDataPath(TempDir());
        SaveController::Init(0.0f);
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        engine::Application::SetPlatform(previous);
        EngineTest::TearDown();
    }
    // A phone of that API level, the service started on it.
    void StartOnAndroid(int sdk) {
        auto device = std::make_unique<engine::DeviceSettings>();
        device->SetIdentity("DeviceSettings", "TestDevice");
        device->platform = engine::RuntimePlatform::Android;
        device->androidSdkVersion = sdk;
        // The settings and the platform must both be in place before Init, which chooses its back
        // end from the platform and its calls from the API level.
        engine::AssetDatabase::Add(std::move(device));
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        Haptic::Init();
    }
    static const std::vector<engine::Vibration>& Calls() { return engine::Vibrator::history(); }

    engine::RuntimePlatform previous{};
};

TEST_F(HapticTest, PresetsAndTheLightPatternHaveTheirValues) {
    EXPECT_FLOAT_EQ(Haptic::HAPTIC_LIGHT.Duration, 0.05f);
    EXPECT_FLOAT_EQ(Haptic::HAPTIC_LIGHT.Intensity, 0.0f);
    EXPECT_FLOAT_EQ(Haptic::HAPTIC_MEDIUM.Duration, 0.08f);
    EXPECT_FLOAT_EQ(Haptic::HAPTIC_MEDIUM.Intensity, 0.4f);
    EXPECT_FLOAT_EQ(Haptic::HAPTIC_HARD.Duration, 0.12f);
    EXPECT_FLOAT_EQ(Haptic::HAPTIC_HARD.Intensity, 0.6f);
    EXPECT_EQ(Haptic::PATTERN_LIGHT.ID, "light");
    ASSERT_EQ(Haptic::PATTERN_LIGHT.Pattern.size(), 1u);
    EXPECT_FLOAT_EQ(Haptic::PATTERN_LIGHT.Pattern[0].Duration, 0.3f);
}

TEST_F(HapticTest, LightPresetOnAndroid8VibratesFiftyMillisecondsAtAmplitudeOne) {
    StartOnAndroid(26);
    EXPECT_TRUE(Haptic::IsInitialized());
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].call, "oneShot");
    EXPECT_EQ(Calls()[0].timings, std::vector<int64_t>{50});
    // Intensity 0 does not mean silence: it maps to 1, the lowest amplitude, so the light preset
    // can still be felt.
    EXPECT_EQ(Calls()[0].amplitudes, std::vector<int>{1});

    // Every preset keeps its whole milliseconds in single precision (0.08 s is 80 ms, not 79).
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_EQ(Calls()[1].timings, std::vector<int64_t>{80});
    // 0.4 * 255 = 102, and 0.6 * 255 = 153 for the hard preset.
    EXPECT_EQ(Calls()[1].amplitudes, std::vector<int>{102});
    EXPECT_EQ(Calls()[2].timings, std::vector<int64_t>{120});
    EXPECT_EQ(Calls()[2].amplitudes, std::vector<int>{153});
}

TEST_F(HapticTest, BeforeAndroid8OnlyThePlainCallsAreUsed) {
    StartOnAndroid(25);
    // The plain call has no amplitude, so the full intensity is dropped and only 0.1 s = 100 ms
    // remains.
    Haptic::Play(0.1f, 1.0f);
    // The test never registers this ID; starting the service already makes the light pattern
    // known.
    Haptic::Play("light");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].call, "vibrate");
    EXPECT_EQ(Calls()[0].timings, std::vector<int64_t>{100});
    // The plain pattern call reads off first: the light pattern must not come out inverted.
    EXPECT_EQ(Calls()[1].call, "pattern");
    // The leading 0 is an off time of no length, which makes the 300 ms an on time.
    EXPECT_EQ(Calls()[1].timings, (std::vector<int64_t>{0, 300}));
    EXPECT_FALSE(engine::Log::Contains("[Haptic]", engine::LogLevel::Error));
}

TEST_F(HapticTest, NothingReachesTheVibratorWhileSwitchedOffOrForNoDuration) {
    StartOnAndroid(33);
    std::vector<bool> states;
    Haptic::StateChanged().Add([&](bool s) { states.push_back(s); });
    Haptic::SetIsActive(false);
    Haptic::Play(Haptic::HAPTIC_HARD);
    // Presets, pattern objects and pattern IDs are tried in turn, since each way in has to respect
    // the switch.
    Haptic::Play(Haptic::PATTERN_LIGHT);
    Haptic::Play("light");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(states, std::vector<bool>{false});

    Haptic::SetIsActive(true);
    // Zero and negative durations are dropped before they reach the vibrator.
    Haptic::Play(0.0f, 1.0f);
    Haptic::Play(-1.0f, 1.0f);
    EXPECT_TRUE(Calls().empty());
    Haptic::Play(Haptic::PATTERN_LIGHT);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].call, "waveform");
    // The light pattern runs at full amplitude, unlike the light preset, which plays at 1.
    EXPECT_EQ(Calls()[0].amplitudes, std::vector<int>{255});
}

TEST_F(HapticTest, StateChangesAreLoggedOnlyWhenVerbose) {
    StartOnAndroid(33);
    Haptic::SetIsActive(false);
    EXPECT_FALSE(engine::Log::Contains("[Haptic]: Haptic state changed"));
    Haptic::EnableVerboseLogging();
    // The switch is already off here, yet the Disabled line is expected: setting the same state
    // again is still reported.
    Haptic::SetIsActive(false);
    Haptic::SetIsActive(true);
    EXPECT_TRUE(engine::Log::Contains("[Haptic]: Haptic state changed: Disabled"));
    EXPECT_TRUE(engine::Log::Contains("[Haptic]: Haptic state changed: Active"));
}

TEST_F(HapticTest, APlatformWithoutABackEndWarnsOnceAndPlaysNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Haptic::Init();
    EXPECT_TRUE(engine::Log::Contains("[Haptic]: Unsupported platform", engine::LogLevel::Warning));
    EXPECT_FALSE(Haptic::IsInitialized());
    EXPECT_EQ(Haptic::Wrapper(), nullptr);
    // There is no wrapper on this platform, so a play must get past the null pointer without doing
    // anything.
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play("light");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(HapticTest, PlaysBeforeInitFindNoVibratorService) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The platform is supported but the service was never started, so the call simply has no
    // effect.
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(HapticTest, PatternsGetPausesBeforeLateStepsAndTheFirstRegistrationStays) {
    StartOnAndroid(33);
    // The first number is the intensity, the third the start and the fourth the length, both in
    // seconds. Starting at 0.2 s gives a 200 ms pause with amplitude 0, followed by 100 ms of
    // vibration.
    HapticPattern late{"late", {HapticEvent{0.5f, 0, 0.2f, 0.1f}}};
    Haptic::RegisterPattern(late);
    // The same ID with other values: had it replaced the first one, the stored pattern would start
    // without a pause.
    Haptic::RegisterPattern(HapticPattern{"late", {HapticEvent{1.0f, 0, 0.0f, 1.0f}}});
    // The cast holds because the service was started on Android just above.
    auto* wrapper = static_cast<AndroidHapticWrapper*>(Haptic::Wrapper());
    const AndroidHapticPattern* stored = wrapper->registeredPattern("late");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Pattern, (std::vector<int64_t>{200, 100}));
    EXPECT_EQ(stored->Amplitudes, (std::vector<int32_t>{0, AndroidHapticWrapper::Amplitude(0.5f)}));

    Haptic::Play("late");
    Haptic::Play("unknown");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].timings, (std::vector<int64_t>{200, 100}));
}

TEST_F(HapticTest, ConversionLaysStepsEndToEndAndTheLegacyFormAlternatesFromOff) {
    struct Row {
        std::vector<HapticEvent> events;
        std::vector<int64_t> timings;
        std::vector<int32_t> amplitudes;
        std::vector<int64_t> legacy;
    };
    // In the last row the first step runs from 0.5 s to 1.0 s and the second wants to start at 0.6
    // s. It is not mixed in but appended with its full 200 ms. Intensity 2 is clamped to 255 and
    // -1 to 1, since 0 is kept for pauses.
    const Row rows[] = {
        // back to back: no pause; the plain form merges both steps into one on time
        {{{1.0f, 0, 0.0f, 0.1f}, {0.0f, 0, 0.1f, 0.2f}}, {100, 200}, {255, 1}, {0, 300}},
        // a gap between steps
        {{{1.0f, 0, 0.0f, 0.1f}, {1.0f, 0, 0.3f, 0.1f}}, {100, 200, 100}, {255, 0, 255}, {0, 100, 200, 100}},
        // overlapping steps follow one another; intensity is clamped
        {{{2.0f, 0, 0.5f, 0.5f}, {-1.0f, 0, 0.6f, 0.2f}}, {500, 500, 200}, {0, 255, 1}, {500, 700}},
    };
    for (const Row& r : rows) {
        AndroidHapticPattern p = AndroidHapticWrapper::Convert(HapticPattern{"p", r.events});
        EXPECT_EQ(p.Pattern, r.timings);
        EXPECT_EQ(p.Amplitudes, r.amplitudes);
        // The plain form must alternate off and on. Neighbouring on times are added up, 100 + 200
        // = 300, and a pattern that begins with vibration gets a 0 in front; the last row begins
        // with a pause and needs none.
        EXPECT_EQ(AndroidHapticWrapper::LegacyTimings(p), r.legacy);
    }
}

TEST_F(HapticTest, TheSwitchIsKeptInTheSaveObjectHapticAcrossRuns) {
    StartOnAndroid(33);
    EXPECT_TRUE(Haptic::IsActive());  // a first run vibrates
    // Saves first, so that the request checked below comes from the switch.
    SaveController::Save(true, false);
    Haptic::SetIsActive(false);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    // The object name and this JSON key are what a player's saved setting is found by, so renaming
    // either would lose it.
    EXPECT_EQ(nlohmann::json(*SaveController::GetSaveObject<HapticSave>("haptic")),
              nlohmann::json::parse(R"({"IsActive":false})"));
    SaveController::Save(true, false);

    engine::Loop::Reset();
    engine::Application::SetPersistentDataPath(TempDir());
    SaveController::Init(0.0f);
    // Cleared because StartOnAndroid adds its device settings again for the second run.
    engine::AssetDatabase::Clear();
    StartOnAndroid(33);
    EXPECT_FALSE(Haptic::IsActive());
    Haptic::Play(Haptic::HAPTIC_HARD);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace

namespace {

// Shares the haptic fixture and only gives the handler tests a suite name of their own.
class HapticHandlerTest : public HapticTest {};

TEST_F(HapticHandlerTest, APlainHandlerPlaysItsDurationAndIntensity) {
    StartOnAndroid(33);
    HapticHandler handler;
    handler.intensity = 1.0f;
    handler.Play();
    ASSERT_EQ(Calls().size(), 1u);
    // The duration is left at the handler's default, which comes out as 100 ms.
    EXPECT_EQ(Calls()[0].timings, std::vector<int64_t>{100});
    EXPECT_EQ(Calls()[0].amplitudes, std::vector<int>{255});
}

TEST_F(HapticHandlerTest, RepeatsClimbTheIntensityRangeWithinTheMinimumDelay) {
    StartOnAndroid(33);
    HapticHandler handler;
    handler.advancedSettings = true;
    handler.dynamicIntensity = true;
    handler.minDelay = 0.1f;
    handler.intensityRange = DuoFloat(0.0f, 1.0f);
    handler.intensitySteps = 2;
    engine::Loop::RunFrames(1);

    handler.Play();
    // No time has passed since the first play, so this one is dropped and does not move the
    // intensity up a step.
    handler.Play();  // within the minimum delay
    for (int i = 0; i < 3; ++i) {
        // 12 frames are 0.2 s, beyond the minimum delay of 0.1 s.
        engine::Loop::RunFrames(12);
        handler.Play();
    }
    std::vector<int> amplitudes;
    for (const auto& c : Calls()) amplitudes.push_back(c.amplitudes[0]);
    // Two steps over the range 0 to 1 give intensities 0, 0.5 and 1, so amplitudes 1, 128 and 255.
    // Further repeats stay at the top.
    EXPECT_EQ(amplitudes, (std::vector<int>{1, 128, 255, 255}));

    engine::Loop::RunFrames(70);  // past the reset time
    handler.Play();
    // After a long enough break the climb starts again from the bottom of the range.
    EXPECT_EQ(Calls().back().amplitudes, std::vector<int>{1});
}

}  // namespace

namespace {

TEST_F(HapticTest, TheModuleTurnsOnVerboseLoggingBeforeStarting) {
    HapticInitModule module;
    module.verboseLogging = true;
    EXPECT_STREQ(module.ModuleName(), "Haptic");
    // Only the platform is set and no device settings are loaded, so the service has to start
    // without them.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    module.CreateComponent();
    EXPECT_TRUE(Haptic::VerboseLogging());
    EXPECT_TRUE(Haptic::IsInitialized());
}

}  // namespace
