/*
 * Checks how an AudioClipHandler turns Play calls into sound, either through the controller's
 * shared pool or through a source of its own. Each test sets the handler's fields first, then
 * calls Init, then plays and inspects the pool or the source. Delays, pitch resets and fades are
 * timed by running frames at 60 per second.
 */
#include "AudioFixture.hpp"
#include "framework/audio/AudioClipHandler.hpp"

using namespace Corvane;

namespace {

TEST_F(AudioTest, APlainHandlerPlaysAPooledOneShotAtItsVolumeAndPitchOne) {
    InitAudio(2);
    AudioClipHandler handler;
    handler.clipVolume = 0.6f;
    handler.Init();
    handler.Play(clips->buttonSound);
    // The overload with a position makes a placed sound, seen below as a spatial blend of 1
    // against 0 for the flat one.
    handler.Play(clips->buttonSound, engine::Vector3(1, 2, 3));
    ASSERT_EQ(PlayingCount(), 2);
    EXPECT_FLOAT_EQ(Pool()[0].clipVolume, 0.6f);
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->pitch, 1.0f);
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(Pool()[1].audioSource->spatialBlend, 1.0f);
    EXPECT_EQ(handler.DoVolume(0.0f, 1.0f), nullptr);  // no source of its own
}

TEST_F(AudioTest, AHandlerHoldsBackPlaysWithinItsMinimumDelay) {
    InitAudio(4);
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.minDelay = 0.5f;
    handler.Init();
    handler.Play(clips->buttonSound);
    engine::Loop::RunFrames(10);
    handler.Play(clips->buttonSound);  // 1/6 s later: held back
    EXPECT_EQ(PlayingCount(), 0);      // the first has ended (0.1 s)
    engine::Loop::RunFrames(30);
    // 40 frames, or 0.67 s, have passed since the first play, which is more than the 0.5 s
    // minimum.
    handler.Play(clips->buttonSound);
    EXPECT_EQ(PlayingCount(), 1);
}

TEST_F(AudioTest, QuickRepeatsClimbThePitchRangeAndAPauseStartsItAgain) {
    InitAudio(1);
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.dynamicPitch = true;
    handler.pitchRange = DuoFloat(1.0f, 2.0f);
    // Four steps over the range 1 to 2 raise the pitch by 0.25 each.
    handler.pitchSteps = 4;
    handler.pitchResetTime = 1.0f;
    handler.Init();
    engine::Loop::RunFrames(1);  // time is past the first reset mark (0)

    std::vector<float> pitches;
    for (int i = 0; i < 6; ++i) {
        // The 0.1 s tone is over before the next round 0.2 s later, so the pool's one source is
        // idle again and index 0 is the one that played.
        handler.Play(clips->buttonSound);
        pitches.push_back(Pool()[0].audioSource->pitch);
        engine::Loop::RunFrames(12);  // 0.2 s: within the reset time
    }
    // Steps 0..4 then saturated at the top of the range.
    EXPECT_EQ(pitches, (std::vector<float>{1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f}));

    // 1.5 s without a play exceeds the 1 s reset time, so the climb starts again from step 0.
    engine::Loop::RunFrames(90);
    handler.Play(clips->buttonSound);
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->pitch, 1.0f);
    EXPECT_EQ(handler.currentPitchStep(), 0);
}

TEST_F(AudioTest, ACustomSourceFollowsItsTypesVolumeAndFadesWithDoVolume) {
    engine::GameObject* go = engine::GameObject::Create("Engine hum");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    AudioController::SetVolume(AudioType::Music, 0.5f);

    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.audioType = AudioType::Music;
    handler.clipVolume = 0.8f;
    handler.customAudioSource = source;
    handler.Init();
    handler.Play(clips->upgrade);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, clips->upgrade);
    // Type volume times clip volume: 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_TRUE(Pool().empty());  // the pool is not used

    AudioController::SetVolume(AudioType::Music, 1.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);  // another type: ignored
    EXPECT_FLOAT_EQ(source->volume, 0.8f);

    ASSERT_NE(handler.DoVolume(0.2f, 0.5f), nullptr);
    // 40 frames cover the 0.5 s fade, which takes 30. The music volume is 1 by now, so the source
    // ends at the clip volume itself.
    engine::Loop::RunFrames(40);
    EXPECT_FLOAT_EQ(handler.clipVolume, 0.2f);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);

    handler.StopPlaying();
    EXPECT_FALSE(source->isPlaying());

    handler.Unload();
    // A handler still listening would bring the source down to 0.2 x 0.5 = 0.1.
    AudioController::SetVolume(AudioType::Music, 0.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.2f);
}

TEST_F(AudioTest, AHandlerGoneMidFadeLeavesNothingBehind) {
    engine::GameObject* go = engine::GameObject::Create("Engine hum");
    auto* source = go->AddComponent<engine::AudioSource>();
    {
        AudioClipHandler handler;
        handler.advancedSettings = true;
        handler.customAudioSource = source;
        handler.Init();
        // The handler goes out of scope right after starting a 1 s fade, so its destruction has to
        // end both the fade and the volume subscription.
        handler.DoVolume(0.0f, 1.0f);
    }
    EXPECT_EQ(AudioController::VolumeChanged().Count(), 0u);
    // Runs past the fade's full length and then changes the volume, the two moments at which a
    // leftover tween or listener would touch the destroyed handler.
    engine::Loop::RunFrames(70);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
}

}  // namespace
