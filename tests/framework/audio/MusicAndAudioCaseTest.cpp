/*
 * Tests the two users of audio sources outside the pool. A MusicSource follows the music volume,
 * loops and shares a single active slot with the other music sources, while an AudioCase wraps one
 * source and one clip with an end callback and fades. Both depend on the tween engine set up by
 * AudioTest, so callbacks and volume changes over time appear only after enough frames have run.
 */
#include "AudioFixture.hpp"
#include "framework/audio/AudioCase.hpp"
#include "framework/audio/MusicSource.hpp"

using namespace Corvane;

namespace {

class MusicTest : public AudioTest {
protected:
    // A music object as a scene builder makes it: the source's editor volume, then the music component.
    MusicSource* MakeMusic(const std::string& name, float editorVolume, bool automatic = false) {
        // The scope stays open until the function returns, so the editor volume and
        // activateAutomatically are set before it closes. The automatic test relies on this: it
        // finds the source active with no frame run in between.
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = Tone(name, 2.0f);
        source->volume = editorVolume;
        source->playOnAwake = false;
        auto* music = go->AddComponent<MusicSource>();
        music->activateAutomatically = automatic;
        return music;
    }
};

TEST_F(MusicTest, InitLoopsTheSourceAtTheMusicVolumeTimesItsEditorVolume) {
    // Set before the music source exists, so Init has to read the current volume and cannot wait
    // for a change.
    AudioController::SetVolume(AudioType::Music, 0.5f);
    MusicSource* music = MakeMusic("Camp", 0.8f);
    music->Init();
    engine::AudioSource* s = music->audioSource();
    EXPECT_TRUE(s->loop);
    EXPECT_FALSE(s->playOnAwake);
    EXPECT_FLOAT_EQ(music->volumeMultiplier(), 0.8f);
    // Music volume times editor volume: 0.5 x 0.8 = 0.4.
    EXPECT_FLOAT_EQ(s->volume, 0.4f);

    // Music changes re-level it; sound changes do not.
    AudioController::SetVolume(AudioType::Music, 1.0f);
    EXPECT_FLOAT_EQ(s->volume, 0.8f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(s->volume, 0.8f);
    // Setting the sound volume leaves music sources alone even while one-shots are playing.
    InitAudio(1);
    AudioController::PlaySound(clips->upgrade);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(s->volume, 0.8f);
}

TEST_F(MusicTest, AutomaticActivationPlaysAndFadesInToItsFullLevel) {
    MusicSource* music = MakeMusic("Camp", 0.6f, true);
    EXPECT_TRUE(music->IsActive());
    EXPECT_EQ(MusicSource::ActiveMusicSource(), music);
    EXPECT_TRUE(music->audioSource()->isPlaying());
    engine::Loop::RunFrames(30);  // past the 0.3 s fade
    EXPECT_FLOAT_EQ(music->audioSource()->volume, 0.6f);
}

TEST_F(MusicTest, ActivatingAnotherSourceSilencesAndStopsTheOneBefore) {
    MusicSource* camp = MakeMusic("Camp", 1.0f);
    MusicSource* raid = MakeMusic("Raid", 1.0f);
    camp->Init();
    raid->Init();
    camp->Activate();
    // Lets the fade-in end, so camp is at full level when the other source takes over.
    engine::Loop::RunFrames(30);

    raid->Activate();
    // No frame has run since Activate, so the old source is cut at once and not faded out.
    EXPECT_FALSE(camp->audioSource()->isPlaying());
    EXPECT_FLOAT_EQ(camp->audioSource()->volume, 0.0f);
    EXPECT_TRUE(raid->audioSource()->isPlaying());
    EXPECT_FALSE(camp->IsActive());
    EXPECT_TRUE(raid->IsActive());

    // Activating the active one again restarts nothing.
    engine::Loop::RunFrames(30);
    // The playback position shows a restart, which would take it back to the beginning.
    const float before = raid->audioSource()->time();
    raid->Activate();
    EXPECT_FLOAT_EQ(raid->audioSource()->time(), before);
}

TEST_F(MusicTest, ActivateDefaultSwitchesBackToTheDefaultSourceOnly) {
    MusicSource* camp = MakeMusic("Camp", 1.0f);
    MusicSource* boss = MakeMusic("Boss", 1.0f);
    camp->Init();
    boss->Init();
    MusicSource::ActivateDefault();  // no default yet: nothing
    EXPECT_EQ(MusicSource::ActiveMusicSource(), nullptr);

    camp->SetAsDefault();
    // Setting a default does not matter to boss, which becomes active as usual; camp returns only
    // through ActivateDefault.
    boss->Activate();
    MusicSource::ActivateDefault();
    EXPECT_EQ(MusicSource::ActiveMusicSource(), camp);
    EXPECT_FALSE(boss->audioSource()->isPlaying());
}

TEST_F(MusicTest, FadeRunsInScaledTimeFromTheCurrentVolumeAndCallsBack) {
    MusicSource* music = MakeMusic("Camp", 1.0f);
    music->Init();
    int done = 0;
    music->Fade(0.0f, 0.5f, 0.1f, [&] { ++done; });
    engine::Time::SetTimeScale(0.0f);
    // A full second of frames at time scale 0 must neither move the volume nor use up any of the
    // fade's time.
    engine::Loop::RunFrames(60);
    EXPECT_FLOAT_EQ(music->audioSource()->volume, 1.0f);
    engine::Time::SetTimeScale(1.0f);
    // The 0.1 s and 0.5 s together take 36 frames, so 40 are enough for the fade and its callback.
    engine::Loop::RunFrames(40);
    EXPECT_FLOAT_EQ(music->audioSource()->volume, 0.0f);
    EXPECT_EQ(done, 1);

    // A new fade replaces the running one, whose callback then never runs.
    int first = 0;
    music->Fade(1.0f, 1.0f, 0.0f, [&] { ++first; });
    music->Fade(0.5f, 0.2f);
    // 1.5 s is longer than either fade, so the first callback would have run by now had its fade
    // gone on.
    engine::Loop::RunFrames(90);
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(music->audioSource()->volume, 0.5f);
}

TEST_F(MusicTest, AnUnloadedOrDestroyedSourceStopsFollowingTheVolume) {
    MusicSource* music = MakeMusic("Camp", 1.0f);
    music->Init();
    MusicSource* other = MakeMusic("Other", 1.0f);
    other->Init();
    // One subscription for each Init call.
    EXPECT_EQ(AudioController::VolumeChanged().Count(), 2u);

    music->Unload();
    AudioController::SetVolume(AudioType::Music, 0.3f);
    // A source still following would be at 0.3.
    EXPECT_FLOAT_EQ(music->audioSource()->volume, 1.0f);
    engine::Destroy(other->gameObject());
    // Destroy takes effect with the next frame, so the subscription is counted only after one has
    // run.
    engine::Loop::RunFrames(1);
    EXPECT_EQ(AudioController::VolumeChanged().Count(), 0u);
    AudioController::SetVolume(AudioType::Music, 0.6f);  // nothing dangling is called
}

TEST_F(AudioTest, AnAudioCaseCallsBackAfterItsClipInScaledTime) {
    engine::GameObject* go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<engine::AudioSource>();
    AudioCase audioCase(clips->错误, source, AudioType::Sound);  // 0.25 s
    EXPECT_EQ(source->clip, clips->错误);
    int ended = 0;
    audioCase.OnComplete([&] { ++ended; }).Play();
    EXPECT_TRUE(source->isPlaying());
    // The 0.25 s clip lasts 15 frames: after 10 the callback is still due, after 20 it has run.
    engine::Loop::RunFrames(10);
    EXPECT_EQ(ended, 0);
    engine::Loop::RunFrames(10);
    EXPECT_EQ(ended, 1);

    // Stopping ends the end routine too.
    audioCase.OnComplete([&] { ++ended; }).Play();
    audioCase.Stop();
    EXPECT_FALSE(source->isPlaying());
    // Twice the clip's length, so a callback that survived Stop would have raised the count to 2.
    engine::Loop::RunFrames(30);
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioTest, AudioCaseFadesAndAFadeOutCanStopTheSource) {
    engine::GameObject* go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<engine::AudioSource>();
    AudioCase audioCase(clips->upgrade, source, AudioType::Music);
    // Starts from silence, so that the 0.8 reached below comes from the fade.
    source->volume = 0.0f;
    audioCase.Play();
    audioCase.FadeIn(0.8f, 0.2f);
    engine::Loop::RunFrames(20);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_TRUE(source->isPlaying());

    // With true as the last argument the source stops once the fade is over. Only 30 frames, or
    // 0.5 s, of the 1 s clip have passed by the check, so the clip cannot have ended by itself.
    audioCase.FadeOut(0.0f, 0.1f, true);
    engine::Loop::RunFrames(10);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
