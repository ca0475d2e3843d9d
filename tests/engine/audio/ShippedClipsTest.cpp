// The clips the content ships: every sound the game names has one, each is a real sound, and the files
// are what their recipes render to.
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineTest.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ClipLibrary.hpp"

// POSIX leaves it to the program to declare this variable; passing it on gives the spawned
// generator the same environment as the test.
extern char** environ;

using namespace engine;

namespace {

const std::string kFolder = std::string(HOLDOUT_SOURCE_DIR) + "/content/audio";

// The clip names the game's code and data refer to.
const char* const kNamedByTheGame[] = {
    "characterHit_0", "characterHit_1", "characterHit_2", "shotMinigun", "shotShotgun", "shotLavagun", "shotTesla",
    "shotPistol", "enemyScreems_0", "enemyScreems_1", "enemyScreems_2", "enemyMeleeHit", "enemyShot",
    "enemySniperShoot", "jumpLanding", "bossScream", "punch1", "shoot2", "explode", "explode_s", "door", "complete",
    "chestOpen", "coinAppear", "coinPickUp", "cardPickUp", "buttonSound", "upgrade", "修复", "错误", "选中", "消费",
    "出售", "GameOverUI.撤离成功Audio", "GameOverUI.撤离失败Audio", "BackpackInventory_Item.GeneralAudioClip",
    "BackpackInventory_Item.RefineAudioClip", "BackpackInventory_Item.RareAudioClip",
    "BackpackInventory_Item.LegendaryAudioClip", "Trophy_Box.OpenAudio", "House_Door.Open", "House_Door.Open_Lock",
    "WorkshopBox.合成AudioClip", "WorkshopBox.合成_开AudioClip", "WorkshopBox.合成_关AudioClip",
    "WorkshopBox.合成_摇晃AudioClip", "GameFunctionUI.OpenMapAudio", "PlayAudioController.HitBodyAudios_0",
    "PlayAudioController.KillAudios_0", "MoveAudioControl.FootstepAudios_0", "PistolGunBehavior.ShotClip",
    "PistolGunBehavior.ReloadAmmoClip", "RangeEnemyBehaviour.bulletClip", "CowboyEnemyBehavior.bulletClip",
    "SniperEnemyBehavior.bulletClip", "ShotgunerEnemyBehavior.bulletClip", "BaseEnemyBehavior.StartClip_0",
    "InventoryItem_Medicine.AddSound", "Currency.appearAudioClip", "Currency.collectAudioClip",
    "CurrencyData.dropPickupSound", "Music.Camp", "Music.Raid_0",
};

// Takes the largest absolute sample, so a negative swing counts as much as a positive one; a clip
// without samples gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float v : clip.data()) peak = std::max(peak, std::fabs(v));
    return peak;
}

using ShippedClipsTest = EngineTest;

// A name passes when the library finds it, its clip lasts longer than 0.05 s and its peak lies
// above 0.3 but not beyond 1.0, which rules out near-silence as well as samples past full scale.
TEST_F(ShippedClipsTest, EverySoundTheGameNamesIsAnAudibleClip) {
    ClipLibrary::SetFolder(kFolder);
    for (const char* name : kNamedByTheGame) {
        SCOPED_TRACE(name);
        // A missing name ends the test here, because the clip is dereferenced below.
        ASSERT_TRUE(ClipLibrary::Exists(name));
        AudioClipPtr clip = ClipLibrary::Get(name);
        EXPECT_FALSE(clip->silent());
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_GT(Peak(*clip), 0.3f);
        EXPECT_LE(Peak(*clip), 1.0f);
    }
    // A lookup that logs anything fails the test, even if it came back with a usable clip.
    EXPECT_TRUE(Log::Lines().empty());
}

// Runs the generator into a temporary folder and compares its output, sample by sample, with the
// files in the content folder.
TEST_F(ShippedClipsTest, TheFilesAreWhatTheirRecipesRender) {
    const std::string out = TempDir();
    const std::string recipes = kFolder + "/clips.json";
    std::vector<std::string> argv{HOLDOUT_CLIPGEN, recipes, out};
    std::vector<char*> args;
    // The pointers lead into the strings of argv, so argv must stay unchanged until the child has
    // been spawned.
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // args[0] is taken as a path, without a search through PATH, and the result is an error number
    // with 0 for success.
    ASSERT_EQ(posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ), 0);
    int status = 0;
    // The rendered files are complete only once the child has ended, so nothing is loaded before
    // this.
    waitpid(pid, &status, 0);
    // The exit code has a meaning only for a child that exited normally, hence the order of the
    // two tests.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto doc = nlohmann::json::parse(std::ifstream(recipes));
    int compared = 0;
    for (const auto& recipe : doc["clips"]) {
        const std::string name = recipe["name"];
        SCOPED_TRACE(name);
        AudioClipPtr fresh = AudioClip::LoadWav(out + "/" + name + ".wav");
        AudioClipPtr shipped = AudioClip::LoadWav(kFolder + "/" + name + ".wav");
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(shipped, nullptr) << "run `ninja audio_clips` after changing the recipes";
        // The loop below indexes both clips by the length of the fresh one, so a difference in
        // length has to stop the test first.
        ASSERT_EQ(shipped->samples(), fresh->samples());
        ASSERT_EQ(shipped->frequency(), fresh->frequency());
        float worst = 0;
        for (size_t i = 0; i < fresh->data().size(); ++i)
            worst = std::max(worst, std::fabs(fresh->data()[i] - shipped->data()[i]));
        // Allows two steps of a 16-bit sample, about 0.00006, so small rounding differences still
        // pass.
        EXPECT_LE(worst, 2.0f / 32768.0f);
        ++compared;
    }
    // And nothing is shipped that no recipe makes.
    int files = 0;
    // Each .wav adds 1 and clips.json adds 0. Every recipe's file was loaded above, so with
    // distinct recipe names equal counts leave no room for an extra file.
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) files += entry.path().extension() == ".wav";
    EXPECT_EQ(files, compared);
}

}  // namespace
