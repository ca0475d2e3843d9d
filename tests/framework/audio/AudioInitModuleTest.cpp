/*
 * Checks that an AudioInitModule read from JSON starts the AudioController with the module's own
 * data. The fixture registers the asset types and loads a mixer and a clip set; Load then adds the
 * module, which refers to both by name, and CreateComponent hands everything to the controller.
 */
#include "AudioFixture.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/Audio.hpp"
#include "framework/audio/AudioInitModule.hpp"

using namespace Corvane;

namespace {

class AudioInitModuleTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::AssetDatabase::Clear();
        // The types are registered before the text is loaded, because each entry is created by its
        // type name.
        engine::Audio::RegisterAssetTypes();
        engine::AssetDatabase::RegisterType<AudioClips>("AudioClips");
        engine::AssetDatabase::RegisterType<AudioInitModule>("AudioInitModule");
        engine::AssetDatabase::LoadText(R"([
            {"type": "AudioMixer", "name": "Mix", "groups": [{"name": "Master"}, {"name": "Sound", "parent": "Master"}]},
            {"type": "AudioClips", "name": "Clips"}])",
                                        "audio.json");
    }
    void TearDown() override {
        // The service and its sources still refer to the mixer group and clips of the database, so
        // the engine is reset before those assets are cleared.
        engine::Loop::Reset();
        engine::AssetDatabase::Clear();
        AudioTest::TearDown();
    }
    AudioInitModule* Load(const std::string& json) {
        engine::AssetDatabase::LoadText(json, "module.json");
        // References to other assets are settled before the module is used. The JSON has to name
        // its module "Audio", or the lookup below does not find it.
        engine::AssetDatabase::FinishLoading();
        return engine::AssetDatabase::Get<AudioInitModule>("Audio");
    }
};

TEST_F(AudioInitModuleTest, TheModuleStartsTheServiceWithItsEditorData) {
    AudioInitModule* module = Load(R"({"type": "AudioInitModule", "name": "Audio", "audioMixerGroup": "Mix/Sound",
        "audioSettings": "Clips", "audioSourcesPoolSize": 3, "maxDistance": 50, "spread": 0,
        "rolloffCurve": [[0, 1], [1, 0.25]]})");
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->ModuleName(), "Audio Controller");
    module->CreateComponent();
    EXPECT_TRUE(AudioController::IsInitialized());
    EXPECT_EQ(AudioController::AudioClips(), engine::AssetDatabase::Get<AudioClips>("Clips"));
    ASSERT_EQ(Pool().size(), 3u);
    engine::AudioSource* s = Pool()[0].audioSource.get();
    EXPECT_EQ(s->outputAudioMixerGroup->name(), "Sound");
    EXPECT_FLOAT_EQ(s->maxDistance, 50.0f);
    // A spread of 0 must be kept as given and not be taken for a missing value; the default is
    // 180.
    EXPECT_FLOAT_EQ(s->spread, 0.0f);
    EXPECT_FLOAT_EQ(s->customRolloffCurve.Evaluate(1.0f), 0.25f);
}

TEST_F(AudioInitModuleTest, AMissingGroupIsLoggedAndAMissingClipsAssetLeavesTheServiceDown) {
    // Two gaps in one module: the group does not exist in the mixer, and audioSettings is absent.
    // Only the missing clip set keeps the service down.
    AudioInitModule* module = Load(R"({"type": "AudioInitModule", "name": "Audio", "audioMixerGroup": "Mix/Voices"})");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(engine::Log::Contains("module.json: Audio.audioMixerGroup: no mixer group \"Mix/Voices\""));
    module->CreateComponent();
    EXPECT_FALSE(AudioController::IsInitialized());
    EXPECT_TRUE(engine::Log::Contains("[AudioController]: Audio Clips is NULL!", engine::LogLevel::Error));
}

}  // namespace
