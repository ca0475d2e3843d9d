/*
 * Tests the static AudioController from start to finish: its source pool, volumes per audio type,
 * the listener and the saved volumes. Most tests call InitAudio with a pool size, play through the
 * controller and read the result from Pool(). Volume changes go to the pooled sources, to the
 * VolumeChanged listeners and to the save object, so several tests follow a single SetVolume into
 * more than one place. Sounds end only as frames are run.
 */
#include "AudioFixture.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Scene.hpp"
#include "framework/audio/AudioSave.hpp"
#include "framework/save/SaveController.hpp"

using namespace Corvane;

namespace {

TEST_F(AudioTest, InitWithoutClipsLogsAndLeavesTheServiceUninitialised) {
    // The group and pool size are valid here, so the null clip set alone is what stops the start.
    AudioController::Init(soundGroup, nullptr, 4);
    EXPECT_TRUE(engine::Log::Contains(
        "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script.",
        engine::LogLevel::Error));
    EXPECT_FALSE(AudioController::IsInitialized());
    EXPECT_TRUE(Pool().empty());
    EXPECT_EQ(AudioController::AudioClips(), nullptr);
}

TEST_F(AudioTest, PooledSourcesSurviveSceneLoadsWithTheModulesSettings) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    // Called before InitAudio, so that the sources are created with these values and not with the
    // defaults.
    AudioController::OverrideDefault3DAudioSettings(12.0f, 90.0f, curve);
    InitAudio(3);
    ASSERT_EQ(Pool().size(), 3u);
    EXPECT_EQ(AudioController::AudioClips(), clips.get());

    // An empty scene is enough: loading it removes whatever is not marked to outlive a scene.
    engine::SceneManager::AddToBuildList("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    engine::Loop::RunFrames(2);
    for (const auto& c : Pool()) {
        ASSERT_TRUE(c.audioSource) << "a pooled source did not survive the scene load";
        engine::AudioSource* s = c.audioSource.get();
        EXPECT_EQ(s->gameObject()->name(), "[AUDIO SOURCE OBJECT]");
        EXPECT_FALSE(s->playOnAwake);
        EXPECT_EQ(s->outputAudioMixerGroup.get(), soundGroup);
        EXPECT_FLOAT_EQ(s->maxDistance, 12.0f);
        EXPECT_FLOAT_EQ(s->spread, 90.0f);
        EXPECT_EQ(s->rolloffMode, engine::AudioRolloffMode::Custom);
        // The curve runs from 1 at 0 to 0.5 at 1, so its end value tells it from the default
        // curve, which ends at 0.
        EXPECT_FLOAT_EQ(s->customRolloffCurve.Evaluate(1.0f), 0.5f);
    }
}

TEST_F(AudioTest, DefaultPlacedSettingsAreThirtyMetresAndHalfSpread) {
    InitAudio(1);
    engine::AudioSource* s = Pool()[0].audioSource.get();
    EXPECT_FLOAT_EQ(s->maxDistance, 30.0f);
    EXPECT_FLOAT_EQ(s->spread, 180.0f);
    EXPECT_FLOAT_EQ(s->customRolloffCurve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(s->customRolloffCurve.Evaluate(1.0f), 0.0f);
}

TEST_F(AudioTest, FlatAndPlacedOneShotsSetBlendPitchAndVolume) {
    InitAudio(2);
    AudioController::SetVolume(AudioType::Sound, 0.5f);

    AudioController::PlaySound(clips->buttonSound, 0.8f, 1.2f);
    const AudioSourceCase& flat = Pool()[0];
    EXPECT_TRUE(flat.audioSource->isPlaying());
    EXPECT_EQ(flat.audioSource->clip, clips->buttonSound);
    EXPECT_FLOAT_EQ(flat.audioSource->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(flat.audioSource->pitch, 1.2f);
    // Type volume times clip volume: 0.5 x 0.8 = 0.4. The clip volume is also kept unscaled in the
    // case, so the source can be levelled again later.
    EXPECT_FLOAT_EQ(flat.audioSource->volume, 0.4f);
    EXPECT_FLOAT_EQ(flat.clipVolume, 0.8f);
    EXPECT_EQ(flat.audioType, AudioType::Sound);

    // The first sound still plays, so this one gets the second source. With no clip volume given
    // it plays at the type's 0.5.
    AudioController::PlaySound(clips->错误, engine::Vector3(3, 0, 4));
    const AudioSourceCase& placed = Pool()[1];
    EXPECT_EQ(placed.audioSource->clip, clips->错误);
    EXPECT_FLOAT_EQ(placed.audioSource->spatialBlend, 1.0f);
    EXPECT_EQ(placed.audioSource->transform()->position(), engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(placed.audioSource->volume, 0.5f);
}

TEST_F(AudioTest, AMissingClipIsLoggedAndPlaysNothing) {
    InitAudio(1);
    AudioController::PlaySound(nullptr);
    AudioController::PlaySound(nullptr, engine::Vector3(1, 0, 0));
    // One message from the flat overload and one from the placed one.
    EXPECT_EQ(engine::Log::Count("[AudioController]: Audio clip is null"), 2);
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(AudioTest, ThePoolGrowsWhenEverySourceIsBusyAndReusesIdleOnes) {
    InitAudio(2);
    // Nothing has ended between these calls, as no frame runs, so the third and fourth sounds each
    // need a new source.
    for (int i = 0; i < 4; ++i) AudioController::PlaySound(clips->upgrade);
    EXPECT_EQ(Pool().size(), 4u);
    EXPECT_EQ(PlayingCount(), 4);

    // Once they have ended the grown pool stays and serves new sounds without growing.
    engine::Loop::RunFrames(90);
    EXPECT_EQ(PlayingCount(), 0);
    for (int i = 0; i < 3; ++i) AudioController::PlaySound(clips->buttonSound);
    EXPECT_EQ(Pool().size(), 4u);
    EXPECT_EQ(PlayingCount(), 3);
}

TEST_F(AudioTest, ASourceDestroyedFromOutsideIsReplacedInThePool) {
    InitAudio(1);
    // Leaves a pool entry whose source is gone. The next play must refill that entry, so the
    // pool's size stays at 1.
    engine::DestroyImmediate(Pool()[0].audioSource->gameObject());
    AudioController::PlaySound(clips->buttonSound);
    ASSERT_EQ(Pool().size(), 1u);
    ASSERT_TRUE(Pool()[0].audioSource);
    EXPECT_TRUE(Pool()[0].audioSource->isPlaying());
}

TEST_F(AudioTest, AFirstRunPlaysBothTypesAtFullVolume) {
    InitAudio(1);
    for (AudioType t : {AudioType::Music, AudioType::Sound}) {
        EXPECT_FLOAT_EQ(AudioController::GetVolume(t), 1.0f);
        EXPECT_TRUE(AudioController::IsAudioTypeActive(t));
    }
    // A type counts as active only at full volume; even 0.99 makes it inactive.
    AudioController::SetVolume(AudioType::Music, 0.99f);
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Music));
}

TEST_F(AudioTest, SilencingSoundsReachesPlayingAndLaterSoundsAndIsAnnounced) {
    InitAudio(2);
    std::vector<std::pair<AudioType, float>> heard;
    // The lambda refers to a local vector, which is fine because the volume changes of this test
    // happen while that vector is alive.
    AudioController::VolumeChanged().Add([&](AudioType t, float v) { heard.emplace_back(t, v); });

    AudioController::PlaySound(clips->upgrade, 0.5f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    // The change reaches a sound that is already playing, not just the ones started later.
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->volume, 0.0f);
    AudioController::PlaySound(clips->upgrade);
    EXPECT_FLOAT_EQ(Pool()[1].audioSource->volume, 0.0f);

    // Turned back up, a playing sound returns to its own share of the volume.
    AudioController::SetVolume(AudioType::Sound, 1.0f);
    // Back to 1.0 x 0.5. The 0.5 comes from the stored clip volume, since the source's own volume
    // had been zero and could not give it back.
    EXPECT_FLOAT_EQ(Pool()[0].audioSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    // One announcement for each of the two SetVolume calls; playing a sound announces nothing.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(AudioType::Sound, 0.0f));
}

TEST_F(AudioTest, ReleaseSourcesStopsEveryPooledSource) {
    InitAudio(2);
    AudioController::PlaySound(clips->upgrade);
    AudioController::PlaySound(clips->upgrade);
    AudioController::ReleaseSources();
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(AudioTest, TheListenerFollowsItsParentAndIsKeptWhenReleased) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    // Moved away from the origin, so that a listener placed at the parent differs from one left at
    // (0, 0, 0).
    player->transform()->SetPosition(engine::Vector3(5, 0, 2));
    AudioController::AttachAudioListener(player->transform());
    engine::AudioListener* listener = AudioController::AudioListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject()->name(), "[AUDIO LISTENER]");
    EXPECT_EQ(listener->transform()->parent(), player->transform());
    // The local position is zero, so the world position below is the player's.
    EXPECT_EQ(listener->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(listener->transform()->position(), engine::Vector3(5, 0, 2));

    // Detaching comes before the scene load; a listener still under the player would be lost with
    // it, as the next test shows.
    AudioController::ResetAudioLisenerParent();
    EXPECT_EQ(listener->transform()->parent(), nullptr);
    engine::SceneManager::AddToBuildList("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    engine::Loop::RunFrames(2);
    EXPECT_EQ(AudioController::AudioListener(), listener);
}

TEST_F(AudioTest, AListenerLostWithItsSceneIsMadeAgainOnDemand) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    AudioController::AttachAudioListener(player->transform());
    engine::SceneManager::AddToBuildList("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    engine::Loop::RunFrames(2);
    // The old listener went with the player's scene, so this call makes a new one, with no parent
    // and at the origin.
    engine::AudioListener* again = AudioController::AudioListener();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_EQ(again->transform()->position(), engine::Vector3(0.0f));
}

// Ends the run with a save, as the quit does, and starts the next one on the same folder.
void NextRun(const std::string& folder) {
    // The save must be written before the reset, and the data path set again before Init, so that
    // the new run reads what the old one wrote.
    SaveController::Save(true, false);
    engine::Loop::Reset();
    engine::Application::SetPersistentDataPath(folder);
    SaveController::Init(0.0f);
}

TEST_F(AudioTest, VolumesAreKeptInTheSaveObjectAudioAcrossRuns) {
    InitAudio(1);
    // Clears the save-required flag first, so that the check after SetVolume shows that this call
    // alone raises it.
    SaveController::Save(true, false);
    EXPECT_FALSE(SaveController::IsSaveRequired());
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_TRUE(SaveController::IsSaveRequired());

    NextRun(TempDir());
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);  // not read before Init
    // Reading the stored volumes is part of Init, which is why the value changes from 1 to 0
    // between the two checks.
    AudioController::Init(nullptr, clips.get(), 1);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Sound));
}

TEST_F(AudioTest, TheSaveHoldsOneEntryPerTypeInEnumerationOrder) {
    InitAudio(1);
    AudioController::SetVolume(AudioType::Sound, 0.25f);
    auto save = SaveController::GetSaveObject<AudioSave>("audio");
    ASSERT_TRUE(save);
    // Flush brings the current volumes into the save object before it is turned into JSON. Music
    // was not set in this test, yet it has its entry at 1.0.
    save->Flush();
    EXPECT_EQ(nlohmann::json(*save),
              nlohmann::json::parse(R"({"VolumeDatas":[{"AudioType":0,"Volume":1.0},{"AudioType":1,"Volume":0.25}]})"));
}

TEST_F(AudioTest, StoredEntriesThatAreNotVolumesAreDroppedOrKeptInRange) {
    // Of the six entries two remain: 7.5 is brought down to 1 and -1 up to 0. The unknown type 5,
    // the type given as text, the entry without a type and the bare number are dropped.
    const auto stored = nlohmann::json::parse(R"({"VolumeDatas":[
        {"AudioType":0,"Volume":7.5}, {"AudioType":1,"Volume":-1}, {"AudioType":5,"Volume":0.5},
        {"AudioType":"Music","Volume":0.5}, {"Volume":0.5}, 3]})");
    AudioSave save = stored.get<AudioSave>();
    ASSERT_EQ(save.VolumeDatas.size(), 2u);
    EXPECT_FLOAT_EQ(save.VolumeDatas[0].Volume, 1.0f);
    EXPECT_FLOAT_EQ(save.VolumeDatas[1].Volume, 0.0f);
    // An object where the array belongs gives an empty list and does not throw.
    EXPECT_TRUE(nlohmann::json::parse(R"({"VolumeDatas":{}})").get<AudioSave>().VolumeDatas.empty());
}

}  // namespace
