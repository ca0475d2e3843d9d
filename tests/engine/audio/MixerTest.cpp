/*
 * Plays generated clips through audio sources and compares the mixed stereo output with values
 * worked out by hand. Clips of a constant value show the gain directly, while ramps show which
 * clip frame is being read. Playback moves on in three ways: Mix renders a block, Audio::Advance
 * skips ahead without output, and the frame loop drives it in real time. Sources add up in one
 * shared mixer, so tests that run several cases reset the scene between them.
 */
#include <cmath>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"

using namespace engine;

namespace {

// The output sample then equals the total gain times this value. At the default rate and pitch 1,
// one clip frame lasts one output frame.
AudioClipPtr Constant(float value, int frames, int rate = Audio::kOutputRate) {
    return AudioClip::Create("constant", 1, rate, std::vector<float>(size_t(frames), value));
}

// Frame i holds i / 1000, so an output sample tells the position in the clip, fractions included.
AudioClipPtr Ramp(int frames, int rate) {
    std::vector<float> v(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) v[size_t(i)] = float(i) / 1000.0f;
    return AudioClip::Create("ramp", 1, rate, std::move(v));
}

struct MixerTest : EngineTest {
    // Switches playOnAwake off, so sound starts only when a test calls Play.
    AudioSource* Source(AudioClipPtr clip, Vector3 at = Vector3(0.0f)) {
        GameObject* go = GameObject::Create("speaker");
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    // Left and right of the first frame of a fresh block of `frames`.
    std::vector<float> Mix(int frames) {
        // Two interleaved floats per frame. Rendering also moves playback on, so successive calls
        // hear successive parts of a clip.
        std::vector<float> out(size_t(frames) * 2);
        Audio::Mix(out.data(), frames);
        return out;
    }
};

TEST_F(MixerTest, AFlatSourceIsScaledByVolumeAndSilencedByMute) {
    AudioSource* s = Source(Constant(0.8f, 1000));
    s->volume = 0.5f;
    s->Play();
    auto out = Mix(4);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.4f);

    s->mute = true;
    const float before = s->time();
    out = Mix(4);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(s->time(), before);  // muted sources keep their place
}

TEST_F(MixerTest, PitchResamplesByInterpolatingBetweenClipFrames) {
    // A 24 kHz clip at pitch 1 moves half a clip frame per output frame; at pitch 2, one.
    AudioSource* s = Source(Ramp(1000, 24000));
    s->Play();
    auto out = Mix(8);
    // Output runs at 48 kHz: half a clip frame per step on a ramp rising by 0.001 gives 0.0005
    // each.
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(out[2 * k], 0.0005f * k, 1e-6f) << k;

    s->pitch = 2.0f;
    // Playing again starts from the beginning, so the first sample is 0 once more.
    s->Play();
    out = Mix(8);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(out[2 * k], 0.001f * k, 1e-6f) << k;
    EXPECT_NEAR(s->time(), 8.0f / 24000.0f, 1e-7f);
}

// At pitch 2 a 24 kHz clip moves one frame per output frame, so its 1000 frames end exactly with
// the 1000th output frame. The looped source has then gone round once, and 500 more frames bring
// it to frame 500.
TEST_F(MixerTest, ClipsEndWhenTheirFramesRunOutAndLoopsWrap) {
    AudioSource* once = Source(Ramp(1000, 24000));
    AudioSource* looped = Source(Ramp(1000, 24000));
    once->pitch = looped->pitch = 2.0f;
    looped->loop = true;
    once->Play();
    looped->Play();
    Mix(999);
    EXPECT_TRUE(once->isPlaying());
    Mix(1);
    EXPECT_FALSE(once->isPlaying());
    Mix(500);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 500.0f / 24000.0f, 1e-6f);
    // Moving on without rendering keeps the same place as rendering does.
    Audio::Advance(250);
    EXPECT_NEAR(looped->time(), 750.0f / 24000.0f, 1e-6f);
}

TEST_F(MixerTest, TimeSetWhileStoppedIsWherePlayStarts) {
    AudioSource* s = Source(Constant(0.5f, 48000));
    s->SetTime(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    s->Play();
    Mix(12000);
    // Starting at 0.5 s, 12000 frames at 48 kHz add 0.25 s.
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    s->SetTime(5.0f);  // clamped to the end
    Mix(1);
    EXPECT_FALSE(s->isPlaying());
}

struct RolloffCase {
    AudioRolloffMode mode;
    float distance;
    // Share of the distance effect: 0 leaves the gain at 1, 1 applies the rolloff in full.
    float blend;
    float expected;
};

// Linear falls from 1 at minDistance to 0 at maxDistance: (10 - 5.5) / (10 - 1) = 0.5. A blend of
// 0.5 goes half the way from 1 to the rolloff: 1 - 0.5 * (1 - 0.25) = 0.625.
TEST_F(MixerTest, PlacedSourcesFallOffWithDistanceByTheirRolloff) {
    const RolloffCase cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1.0f, 1.0f},   // inside minDistance
        {AudioRolloffMode::Logarithmic, 4.0f, 1.0f, 0.25f},  // min / distance
        {AudioRolloffMode::Logarithmic, 40.0f, 1.0f, 0.1f},  // held from maxDistance on
        {AudioRolloffMode::Logarithmic, 4.0f, 0.5f, 0.625f},  // half placed: half way to 1
        {AudioRolloffMode::Linear, 5.5f, 1.0f, 0.5f},
        {AudioRolloffMode::Linear, 12.0f, 1.0f, 0.0f},
        {AudioRolloffMode::Custom, 2.5f, 1.0f, 0.5f},  // the curve at 0.25 of maxDistance
        {AudioRolloffMode::Custom, 7.5f, 1.0f, 0.0f},
        {AudioRolloffMode::Logarithmic, 400.0f, 0.0f, 1.0f},  // flat sources ignore distance
    };
    for (const RolloffCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " at " << c.distance << " blend " << c.blend);
        // A source still playing from the case before would add to the output and spoil the exact
        // values.
        Loop::Reset();
        AudioSource* s = Source(Constant(1.0f, 100), Vector3(0, 0, c.distance));
        s->spatialBlend = c.blend;
        s->rolloffMode = c.mode;
        s->minDistance = 1.0f;
        s->maxDistance = 10.0f;
        // The curve is read at distance / maxDistance, so 7.5 of 10 lies beyond the last key at
        // 0.5 and stays at 0.
        s->customRolloffCurve = AnimationCurve({{0.0f, 1.0f, 0, 0}, {0.25f, 0.5f, -2, -2}, {0.5f, 0.0f, 0, 0}});
        s->Play();
        auto out = Mix(1);
        EXPECT_NEAR(out[0], c.expected, 1e-5f);
        EXPECT_NEAR(out[1], c.expected, 1e-5f);  // straight ahead: no pan
    }
}

struct PanCase {
    Vector3 source;
    float listenerYaw;
    float spread;
    float left, right;
};

TEST_F(MixerTest, PlacedSourcesPanByTheirSideOfTheListenerAndSpread) {
    const PanCase cases[] = {
        {{3, 0, 0}, 0, 0, 0.0f, 1.0f},     // to the right
        {{-3, 0, 0}, 0, 0, 1.0f, 0.0f},    // to the left
        {{3, 0, 0}, 180, 0, 1.0f, 0.0f},   // the listener turned round
        {{3, 0, 0}, 0, 90, 0.5f, 1.0f},    // half spread pans half
        {{3, 0, 0}, 0, 180, 1.0f, 1.0f},   // full spread does not pan
        {{3, 0, 3}, 0, 0, 1.0f - std::sqrt(0.5f), 1.0f},  // ahead and right
    };
    for (const PanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.listenerYaw << " spread " << c.spread);
        Loop::Reset();
        GameObject* ears = GameObject::Create("ears");
        ears->AddComponent<AudioListener>();
        ears->transform()->SetEulerAngles(Vector3(0, c.listenerYaw, 0));
        AudioSource* s = Source(Constant(1.0f, 100), c.source);
        s->spatialBlend = 1.0f;
        s->minDistance = 100.0f;  // no fall-off: only the pan shows
        s->spread = c.spread;
        s->Play();
        auto out = Mix(1);
        EXPECT_NEAR(out[0], c.left, 1e-5f);
        EXPECT_NEAR(out[1], c.right, 1e-5f);
    }
}

TEST_F(MixerTest, ListenerPositionIsWhereDistanceIsMeasuredFrom) {
    AudioSource* s = Source(Constant(1.0f, 100), Vector3(0, 0, 14));
    s->spatialBlend = 1.0f;
    s->rolloffMode = AudioRolloffMode::Linear;
    s->maxDistance = 11.0f;
    s->Play();
    EXPECT_EQ(Mix(1)[0], 0.0f);  // no listener: heard from the origin, out of range
    GameObject* ears = GameObject::Create("ears");
    ears->AddComponent<AudioListener>();
    ears->transform()->SetPosition(Vector3(0, 0, 8.0f));
    // The distance is now 14 - 8 = 6, and (11 - 6) / (11 - 1) = 0.5.
    EXPECT_NEAR(Mix(1)[0], 0.5f, 1e-5f);
    // An inactive listener no longer counts, so distance is measured from the origin again: 14,
    // beyond the range of 11.
    ears->SetActive(false);
    EXPECT_EQ(Mix(1)[0], 0.0f);
}

// A flat source passes left and right through. A placed one is treated as a single point, so both
// sides get the average (1 + 0) / 2 = 0.5.
TEST_F(MixerTest, StereoClipsKeepTheirSidesFlatAndFoldToAPointWhenPlaced) {
    AudioSource* s = Source(AudioClip::Create("lr", 2, Audio::kOutputRate, {1.0f, 0.0f, 1.0f, 0.0f}));
    s->Play();
    auto out = Mix(1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);
    s->spatialBlend = 1.0f;
    s->minDistance = 100.0f;
    s->Play();
    out = Mix(1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
}

TEST_F(MixerTest, OneShotsLayerOverTheClipAndStopEndsEverything) {
    AudioSource* s = Source(Constant(0.25f, 48000));
    s->Play();
    // The second argument scales this one-shot alone: 0.5 * 0.5 = 0.25.
    s->PlayOneShot(Constant(0.5f, 10), 0.5f);
    s->PlayOneShot(Constant(0.5f, 20));
    auto out = Mix(1);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f + 0.5f);
    // Brings the total to 15 frames, past the 10 of the first one-shot but within the 20 of the
    // second.
    Mix(14);
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f + 0.5f);  // the shorter one has ended
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Mix(1)[0], 0.0f);

    // A one-shot alone keeps the source playing until it ends.
    s->PlayOneShot(Constant(0.5f, 10));
    EXPECT_TRUE(s->isPlaying());
    Mix(10);
    EXPECT_FALSE(s->isPlaying());
}

// Assigning a clip ends playback of the old one and does not start the new one; that takes another
// Play.
TEST_F(MixerTest, SwappingTheClipStopsIt) {
    AudioSource* s = Source(Constant(0.5f, 1000));
    s->Play();
    s->clip = Constant(0.9f, 1000);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Mix(1)[0], 0.0f);
    s->Play();
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.9f);
}

TEST_F(MixerTest, OnlyAnActiveEnabledSourcePlaysAndDisablingOrDestroyingStopsIt) {
    AudioSource* s = Source(Constant(0.5f, 48000));
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Log::Contains("cannot play", LogLevel::Warning));
    s->SetEnabled(true);
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());

    AudioSource* other = Source(Constant(0.5f, 48000));
    other->Play();
    Destroy(other->gameObject());
    // Destroy has to be followed by a frame before its effect is checked; after it the source no
    // longer counts as playing.
    Loop::Frame();
    EXPECT_EQ(Audio::playingCount(), 0);
    EXPECT_EQ(Mix(1)[0], 0.0f);
}

TEST_F(MixerTest, PlayOnAwakePlaysWhenTheSourceWakes) {
    GameObject* go = GameObject::Create("music");
    {
        // Holds back waking until the scope closes, so clip and loop are already set when the
        // source decides whether to play. Without it the source could wake with no clip.
        BuildScope build;
        auto* s = go->AddComponent<AudioSource>();
        s->clip = Constant(0.5f, 100);
        s->loop = true;
    }
    EXPECT_TRUE(go->GetComponent<AudioSource>()->isPlaying());
}

// A half-second clip lasts 30 frames at 60 per second: still playing after 29, over after one
// more. A time scale of 0 has no influence on that.
TEST_F(MixerTest, PlaybackFollowsRealTimeInTheFrameLoopEvenWhilePaused) {
    AudioSource* s = Source(Constant(0.5f, Audio::kOutputRate / 2));  // half a second
    s->Play();
    Time::SetTimeScale(0.0f);
    Loop::RunFrames(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.0f / 60.0f, 1e-4f);
    Loop::Frame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(MixerTest, MixerGroupsScaleTheirSourcesInDecibelsDownTheChain) {
    auto mixer = AudioMixer::Create("mixer");
    AudioMixerGroup* sound = mixer->AddGroup("Sound");
    // Makes the master group's volume reachable under the name "volume", for SetFloat and
    // GetFloat.
    mixer->Expose("volume", mixer->master());
    AudioSource* s = Source(Constant(1.0f, 1000));
    s->outputAudioMixerGroup = sound;
    s->Play();

    sound->SetVolumeDb(-6.0f);
    EXPECT_TRUE(mixer->SetFloat("volume", -6.0f));
    // Decibels add down the chain: -6 for the group and -6 for the master make -12, a gain of
    // about 0.25.
    EXPECT_NEAR(Mix(1)[0], std::pow(10.0f, -12.0f / 20.0f), 1e-5f);
    EXPECT_TRUE(mixer->SetFloat("volume", -80.0f));
    EXPECT_EQ(Mix(1)[0], 0.0f);
    // Volumes are held at -80 dB or above, and -80 counts as full silence rather than a very small
    // gain.
    EXPECT_TRUE(mixer->SetFloat("volume", -200.0f));
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("volume", db));
    EXPECT_EQ(db, -80.0f);
    EXPECT_FALSE(mixer->SetFloat("loudness", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("loudness", db));

    // Once the mixer is gone its groups scale nothing.
    mixer.reset();
    EXPECT_FLOAT_EQ(Mix(1)[0], 1.0f);
}

// A group with an unknown parent is logged and placed under the master; a group without a name is
// logged too. An exposed name that points to a missing group is logged and stays unknown. The
// entry "Master" sets the volume of the mixer's own master group.
TEST_F(MixerTest, MixerAssetsDeclareGroupsAndExposedParameters) {
    Audio::RegisterAssetTypes();
    AssetDatabase::LoadText(R"({"type": "AudioMixer", "name": "Main",
        "groups": [{"name": "Master", "volume": -3}, {"name": "Sound", "parent": "Master"},
                   {"name": "Music", "parent": "Nowhere"}, {"parent": "Master"}],
        "exposed": {"volume": "Master", "ghost": "Missing"}})",
                            "mixer.json");
    AssetDatabase::FinishLoading();
    auto* mixer = AssetDatabase::Get<AudioMixer>("Main");
    ASSERT_NE(mixer, nullptr);
    ASSERT_NE(mixer->FindGroup("Sound"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Sound")->parent(), mixer->master());
    EXPECT_EQ(mixer->FindGroup("Music")->parent(), mixer->master());
    EXPECT_TRUE(Log::Contains("mixer.json: Main.groups[2].parent", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("mixer.json: Main.groups[3].name", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("exposed.ghost", LogLevel::Error));
    float db = 0;
    EXPECT_TRUE(mixer->GetFloat("volume", db));
    EXPECT_EQ(db, -3.0f);
    EXPECT_FALSE(mixer->GetFloat("ghost", db));
    // The fixture does not empty the asset database, so this test does it itself.
    AssetDatabase::Clear();
}

// With no device open, the frame loop itself moves playback on: one frame of 1/60 s is 800 output
// frames, exactly the length of this clip.
TEST_F(MixerTest, WithoutAnOutputDevicePlaybackStillMovesOn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_FALSE(Audio::deviceOpen());
    EXPECT_TRUE(Log::Contains("Audio:", LogLevel::Warning));
    AudioSource* s = Source(Constant(0.5f, 800));
    s->Play();
    Loop::Frame();
    EXPECT_FALSE(s->isPlaying());

    // The dummy driver stands for a real device: the mixer feeds it and closes it on reset.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    EXPECT_TRUE(Audio::deviceOpen());
    s->clip = Constant(0.5f, Audio::kOutputRate);
    s->Play();
    Loop::Frame();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->time(), 0.049f);  // the device is kept 50 ms ahead, more than one frame's 1/60 s
    Loop::Reset();
    EXPECT_FALSE(Audio::deviceOpen());
    // The variable belongs to the whole process, so leaving it set would carry over into tests
    // that run later.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
