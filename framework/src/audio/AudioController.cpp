/*
 * Plays sound effects through a growing pool of engine audio sources and keeps one volume per
 * audio type. The static methods share a single state object, so a call made before Init works on
 * default values. Init stores the mixer group, clips and saved volumes, then fills the pool. A
 * sound request takes an idle source, configures it and starts it, while SetVolume rescales what
 * is playing, records the value and notifies listeners.
 */
#include "framework/audio/AudioController.hpp"

#include <map>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/audio/AudioSave.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/ui/FloatingCloud.hpp"

namespace Corvane {
namespace {

// The volumes map holds just the types that were loaded or set; GetVolume treats a missing one as
// 1.
struct State {
    std::vector<AudioSourceCase> pool;
    engine::Ref<engine::AudioMixerGroup> mixerGroup;
    engine::Ref<Corvane::AudioClips> clips;
    engine::Ref<engine::AudioListener> listener;
    std::shared_ptr<AudioSave> save;
    std::map<AudioType, float> volumes;
    engine::Event<AudioType, float> volumeChanged;
    float maxDistance = AudioController::kDefaultMaxDistance;
    float spread = AudioController::kDefaultSpread;
    engine::AnimationCurve rolloffCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    bool initialized = false;
};

// The reset hook is registered inside a static initialiser, so it is added once however often this
// is called. Reset clears the same object in place, so references to it stay valid.
State& S() {
    static State s;
    static bool hooked = [] {
        engine::Loop::AddResetHook([] { AudioController::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

engine::AudioSource* CreateSource() {
    State& s = S();
    engine::GameObject* go = engine::GameObject::Create("[AUDIO SOURCE OBJECT]");
    // The pool lives in static state and not in a scene, so its objects have to outlast a scene
    // change.
    engine::DontDestroyOnLoad(go);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = s.mixerGroup;
    source->maxDistance = s.maxDistance;
    source->spread = s.spread;
    source->rolloffMode = engine::AudioRolloffMode::Custom;
    source->customRolloffCurve = s.rolloffCurve;
    return source;
}

// The first idle pooled source; a new one when all are busy. A source destroyed from outside is
// replaced where it stood.
AudioSourceCase& GetSource() {
    State& s = S();
    for (AudioSourceCase& c : s.pool) {
        if (!c.audioSource) c.audioSource = CreateSource();
        if (!c.audioSource->isPlaying()) return c;
    }
    // Growing the vector can move its elements, so a reference returned by an earlier call must
    // not be used after this one.
    s.pool.push_back(AudioSourceCase{CreateSource()});
    return s.pool.back();
}

// Both PlaySound overloads end here; a null position means a sound without a place in the world. A
// null clip is refused before a source is taken, so it cannot grow the pool.
void Play(const engine::AudioClipPtr& clip, const engine::Vector3* position, float volumePercentage, float pitch) {
    if (!clip) {
        engine::Log::Error("[AudioController]: Audio clip is null");
        return;
    }
    AudioSourceCase& c = GetSource();
    engine::AudioSource* source = c.audioSource.get();
    if (position) source->transform()->SetPosition(*position);
    // A pooled source keeps the settings of its last use, so blend and pitch are written on each
    // play.
    source->spatialBlend = position ? 1.0f : 0.0f;
    source->pitch = pitch;
    c.audioType = AudioType::Sound;
    // Kept apart from the type volume so that SetVolume can rescale a running sound: clipVolume
    // 0.5 with a new type volume of 0.4 gives 0.2.
    c.clipVolume = volumePercentage;
    source->clip = clip;
    source->volume = AudioController::GetVolume(AudioType::Sound) * volumePercentage;
    source->Play();
}

}  // namespace

// CreateSource reads these values, so they reach sources made afterwards and leave those already
// pooled unchanged.
void AudioController::OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                                     engine::AnimationCurve rolloffCurve) {
    State& s = S();
    s.maxDistance = maxDistance;
    s.spread = spread;
    s.rolloffCurve = std::move(rolloffCurve);
}

void AudioController::Init(engine::AudioMixerGroup* mixerGroup, Corvane::AudioClips* audioClips, int poolSize) {
    State& s = S();
    // Checked before anything is stored, so a refused Init leaves the earlier state intact.
    if (!audioClips) {
        engine::Log::Error(
            "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio Controller script.");
        return;
    }
    s.mixerGroup = mixerGroup;
    s.save = SaveController::GetSaveObject<AudioSave>(AudioSave::kSaveName);
    if (s.save) {
        for (const VolumeData& v : s.save->VolumeDatas) s.volumes[v.AudioType] = v.Volume;
    }
    s.clips = audioClips;
    // Sources are appended to whatever the pool already holds. With a size of zero none are made
    // here, and GetSource creates them on demand.
    for (int i = 0; i < poolSize; ++i) s.pool.push_back(AudioSourceCase{CreateSource()});
    s.initialized = true;
    // FloatingCloud gets playback as a callback, so its sounds use this pool and follow the Sound
    // volume.
    FloatingCloud::SetSoundPlayer([](const engine::AudioClipPtr& clip, float volume, float pitch) {
        AudioController::PlaySound(clip, volume, pitch);
    });
}

void AudioController::PlaySound(const engine::AudioClipPtr& clip, float volumePercentage, float pitch, float) {
    Play(clip, nullptr, volumePercentage, pitch);
}

void AudioController::PlaySound(const engine::AudioClipPtr& clip, const engine::Vector3& position,
                                float volumePercentage, float pitch, float) {
    Play(clip, &position, volumePercentage, pitch);
}

float AudioController::GetVolume(AudioType type) {
    // Uses find because operator[] would insert 0 for a type that was never set, where full volume
    // is wanted.
    const auto& volumes = S().volumes;
    auto it = volumes.find(type);
    return it == volumes.end() ? 1.0f : it->second;
}

void AudioController::SetVolume(AudioType type, float volume) {
    State& s = S();
    // Idle sources can be skipped, since Play computes the volume afresh at the next start.
    for (AudioSourceCase& c : s.pool)
        if (c.audioSource && c.audioSource->isPlaying() && c.audioType == type)
            c.audioSource->volume = c.clipVolume * volume;
    // Stored before the event fires, so a listener that calls GetVolume already sees the new
    // value.
    s.volumes[type] = volume;
    SaveController::MarkAsSaveIsRequired();
    s.volumeChanged.Invoke(type, volume);
}

bool AudioController::IsAudioTypeActive(AudioType type) { return GetVolume(type) == 1.0f; }

engine::Event<AudioType, float>& AudioController::VolumeChanged() { return S().volumeChanged; }

// Creates the listener on first request, and again if the stored reference has become empty.
engine::AudioListener* AudioController::AudioListener() {
    State& s = S();
    if (!s.listener) {
        engine::GameObject* go = engine::GameObject::Create("[AUDIO LISTENER]");
        engine::DontDestroyOnLoad(go);
        s.listener = go->AddComponent<engine::AudioListener>();
    }
    return s.listener.get();
}

void AudioController::AttachAudioListener(engine::Transform* target) {
    if (!target) return;
    engine::Transform* t = AudioListener()->transform();
    t->SetParent(target, false);
    // The local pose is zeroed after parenting, so the listener sits exactly on the target and
    // turns with it.
    t->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
}

void AudioController::ResetAudioLisenerParent() {
    engine::Transform* t = AudioListener()->transform();
    t->SetParent(nullptr);
    // Once detached, the object is marked to persist as it was at creation, so it no longer
    // depends on its former parent.
    engine::DontDestroyOnLoad(t->gameObject());
}

// Stops playback but keeps the sources pooled, ready for GetSource to hand out again.
void AudioController::ReleaseSources() {
    for (AudioSourceCase& c : S().pool)
        if (c.audioSource) c.audioSource->Stop();
}

Corvane::AudioClips* AudioController::AudioClips() { return S().clips.get(); }
bool AudioController::IsInitialized() { return S().initialized; }
const std::vector<AudioSourceCase>& AudioController::audioSourcesPool() { return S().pool; }
engine::AudioMixerGroup* AudioController::audioMixerGroup() { return S().mixerGroup.get(); }

// Returns each field of State to its initial value. Event listeners are dropped too, so
// subscribers have to add themselves again, and a default changed in State must be changed here as
// well.
void AudioController::Reset() {
    State& s = S();
    s.pool.clear();
    s.mixerGroup.reset();
    s.clips.reset();
    s.listener.reset();
    s.save.reset();
    s.volumes.clear();
    s.volumeChanged.Clear();
    s.maxDistance = kDefaultMaxDistance;
    s.spread = kDefaultSpread;
    s.rolloffCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    s.initialized = false;
}

}  // namespace Corvane
