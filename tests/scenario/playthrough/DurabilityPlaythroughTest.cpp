// A crash at any moment of the economy play-through, inside every kind of write step of either player
// file, leaves both files readable, old or new, never torn; the next start reads them without setting
// anything aside and clears the temporary files the crash left. The crash is played in a forked copy of
// this process that runs the game in-process and ends itself from the storage layer's fault hook.
#include <atomic>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "Playthrough.hpp"
#include "content/Game.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace {

using playthrough::Playthrough;

constexpr int kCrashed = 42;
std::atomic<long> steps{0};
long crashAt = -1;  // the step the forked game ends at; -1 plays to the end

void CountOrCrash(std::string_view, const std::string&) {
    if (++steps == crashAt) ::_exit(kCrashed);
}

struct DurabilityPlaythrough : Playthrough {
    // Forks; the child plays economy.json for `seconds` the way the game's executable does and ends at
    // write step `at` (or exits 0 at the end, its step count in the file "steps"). The child's status.
    int PlayInFork(long at, double seconds) {
        const std::string data = Data();  // made here: the child's copy of the fixture must not make it again
        const pid_t pid = ::fork();
        if (pid == 0) {
            crashAt = at;
            engine::Loop::Reset();
            engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});
            engine::Application::SetPersistentDataPath(data);
            engine::Random::InitState(kSeed);
            engine::Screen::SetSize(720, 1280);
            content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
            engine::ui::RectTransformUtility::InstallScriptTargets();
            engine::Files::SetWriteStepHook(CountOrCrash);
            if (!engine::InputScript::LoadFile(std::string(HOLDOUT_PLAYTHROUGH_DIR) + "/economy.json")) ::_exit(3);
            engine::SceneManager::LoadScene(0);
            engine::Loop::RunSeconds(seconds);
            engine::Application::Quit();
            engine::Loop::Frame();
            engine::Loop::Reset();
            std::ofstream(TempDir() + "/steps") << steps.load();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> Temporaries() { return FilesWith(".tmp-"); }
};

TEST_F(DurabilityPlaythrough, ACrashAtAnyWriteStepLeavesBothFilesWholeAndTheNextStartClearsUp) {
    ASSERT_EQ(PlayInFork(-1, 32), 0);
    const long total = std::stol(childprocess::ReadAll(TempDir() + "/steps"));
    ASSERT_GT(total, 20) << "the play-through writes the player's files many times";

    // Points spread over the whole run; consecutive ones cover every step kind of one write.
    std::vector<long> points = {1, 2, 3, 4, 5};
    for (int i = 1; i <= 8; ++i) points.push_back(total * i / 9);
    points.push_back(total - 1);
    bool leftTemporaries = false;
    for (long at : points) {
        SCOPED_TRACE("crash at write step " + std::to_string(at) + " of " + std::to_string(total));
        std::filesystem::remove_all(Data());
        ASSERT_EQ(PlayInFork(at, 32), kCrashed);
        // The first writes hold the camp's flags alone: whole is all a file can promise.
        if (std::filesystem::exists(Data() + "/progress.json"))
            EXPECT_TRUE(Progress().is_object()) << "progress.json is whole";
        if (std::filesystem::exists(Data() + "/save")) {
            SaveContainer();
            EXPECT_TRUE(SetAside().empty()) << "save is whole";
        }
        leftTemporaries |= !Temporaries().empty();
        Play("../login.json", 6);
        ASSERT_EQ(last.status, 0) << last.err;
        EXPECT_TRUE(SetAside().empty()) << "the next start read both files";
        EXPECT_TRUE(Temporaries().empty()) << "the next start cleared the crash's temporary files";
        EXPECT_TRUE(Progress().is_object());
    }
    EXPECT_TRUE(leftTemporaries) << "some crash came between a temporary file and its rename";
}

}  // namespace
