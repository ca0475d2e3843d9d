#pragma once
// A fresh engine with a save container in a folder of its own, a live tween engine and a clip set made
// in code: each clip is a tone of its own length, so tests can tell what plays and let it end.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        auto* host = engine::GameObject::Create("[Initializer]");
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(300, 30, 0, false);
        clips = std::make_unique<Corvane::AudioClips>();
        clips->SetIdentity("AudioClips", "TestClips");
        clips->buttonSound = Tone("buttonSound", 0.1f);
        clips->错误 = Tone("错误", 0.25f);
        clips->upgrade = Tone("upgrade", 1.0f);
        mixer = engine::AudioMixer::Create("TestMixer");
        soundGroup = mixer->AddGroup("Sound");
    }

    static engine::AudioClipPtr Tone(const std::string& name, float seconds) {
        const int rate = 8000;
        std::vector<float> samples(size_t(seconds * rate), 0.25f);
        return engine::AudioClip::Create(name, 1, rate, std::move(samples));
    }
    void InitAudio(int poolSize) { Corvane::AudioController::Init(soundGroup, clips.get(), poolSize); }
    static const std::vector<Corvane::AudioSourceCase>& Pool() { return Corvane::AudioController::audioSourcesPool(); }
    static int PlayingCount() {
        int n = 0;
        for (const auto& c : Pool())
            if (c.audioSource && c.audioSource->isPlaying()) ++n;
        return n;
    }

    std::unique_ptr<Corvane::AudioClips> clips;
    std::unique_ptr<engine::AudioMixer> mixer;
    engine::AudioMixerGroup* soundGroup = nullptr;
};
