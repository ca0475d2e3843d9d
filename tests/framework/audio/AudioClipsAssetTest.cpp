// The AudioClips asset as shipped: every field names a clip the content has, Chinese names included,
// and the asset reads arrays, single names and gaps.
#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "framework/audio/AudioClips.hpp"

using namespace Corvane;

namespace {

// Starts each test from an empty asset database that knows the AudioClips type, with the clip
// library pointed at the project's own audio folder. The type has to be registered before a test
// loads an asset of it, and FinishLoading comes before the asset is fetched.
class AudioClipsAssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::RegisterType<AudioClips>("AudioClips");
        engine::ClipLibrary::SetFolder(std::string(HOLDOUT_SOURCE_DIR) + "/content/audio");
    }
    void TearDown() override {
        // Empties the database so that assets loaded here do not reach the next test.
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
};

TEST_F(AudioClipsAssetTest, EveryShippedFieldIsAnAudibleClipOfTheContent) {
    ASSERT_EQ(engine::AssetDatabase::LoadFile(std::string(HOLDOUT_SOURCE_DIR) + "/content/data/audio/AudioClips.json"), 1);
    engine::AssetDatabase::FinishLoading();
    AudioClips* clips = engine::AssetDatabase::Get<AudioClips>("AudioClips");
    ASSERT_NE(clips, nullptr);
    for (std::string_view field : AudioClips::FieldNames()) {
        // These two fields are arrays, for which Get returns null, so their elements are checked
        // separately below.
        if (field == "characterHit" || field == "enemyScreems") continue;
        AudioClips::Clip clip = clips->Get(field);
        ASSERT_TRUE(clip) << field;
        // A name without a file still yields a clip, but a silent one, so a null check alone would
        // not notice a missing file.
        EXPECT_FALSE(clip->silent()) << field;
        EXPECT_EQ(clip->name(), field) << "the clip of a field has the field's name";
    }
    ASSERT_EQ(clips->characterHit.size(), 3u);
    ASSERT_EQ(clips->enemyScreems.size(), 3u);
    for (const auto& clip : clips->characterHit) EXPECT_FALSE(clip->silent());
    for (const auto& clip : clips->enemyScreems) EXPECT_FALSE(clip->silent());
    // The member and the lookup by its UTF-8 name must lead to the same clip.
    EXPECT_EQ(clips->错误, clips->Get("错误"));
    EXPECT_FALSE(engine::Log::Contains("Audio clip", engine::LogLevel::Error));
}

TEST_F(AudioClipsAssetTest, AFieldLeftOutHasNoClipAndANameWithoutAFileIsSilent) {
    // Covers one case per field: a name with a file, a name without one, an explicit null, a value
    // of the wrong type, and an array. Fields such as upgrade are left out altogether.
    engine::AssetDatabase::LoadText(R"({"type": "AudioClips", "name": "Sparse",
        "buttonSound": "buttonSound", "选中": "no-such-clip", "door": null, "shotPistol": 3,
        "characterHit": ["characterHit_1"]})",
                                    "sparse.json");
    engine::AssetDatabase::FinishLoading();
    AudioClips* clips = engine::AssetDatabase::Get<AudioClips>("Sparse");
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->buttonSound && !clips->buttonSound->silent());
    EXPECT_EQ(clips->door, nullptr);
    EXPECT_EQ(clips->upgrade, nullptr);
    EXPECT_EQ(clips->shotPistol, nullptr);
    // The number given for shotPistol is reported with file, asset and field, and the field stays
    // null; loading goes on with the other fields.
    EXPECT_TRUE(engine::Log::Contains("sparse.json: Sparse.shotPistol", engine::LogLevel::Error));
    ASSERT_TRUE(clips->选中);
    EXPECT_TRUE(clips->选中->silent());
    ASSERT_EQ(clips->characterHit.size(), 1u);
    EXPECT_EQ(clips->Get("characterHit"), nullptr);  // arrays are not single clips
    EXPECT_EQ(clips->Get("nothing"), nullptr);
}

}  // namespace
