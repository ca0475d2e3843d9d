// The built game on small data folders made for each case: what it does with the player's files
// before and after the frames it runs.
#include <filesystem>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "ChildProcess.hpp"
#include "EngineTest.hpp"
#include "engine/storage/FolderLock.hpp"

namespace fs = std::filesystem;

namespace {

class RunTest : public EngineTest {
protected:
    std::string Data() {
        std::string data = TempDir() + "/data";
        fs::create_directories(data);
        return data;
    }
    std::string LogText() { return childprocess::ReadAll(TempDir() + "/run.log"); }
    childprocess::Run Holdout(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {HOLDOUT_EXE, "--headless", "--data-dir", Data(), "--log-file",
                                         TempDir() + "/run.log"};
        args.insert(args.end(), extra.begin(), extra.end());
        return childprocess::Execute(args, TempDir());
    }
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(RunTest, AFreshFolderRunsAndKeepsOnlyTheSaveAndTheLock) {
    childprocess::Run run = Holdout({"--frames", "120"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Names(Data()), (std::vector<std::string>{"holdout.lock", "save"}));
}

TEST_F(RunTest, ASecondGameOnTheSameFolderRefusesToStart) {
    // This test plays the first game: it holds the folder as a running game does.
    engine::FolderLock first;
    ASSERT_EQ(first.Acquire(Data()), engine::FolderLock::Status::Held);
    childprocess::Run run = Holdout({"--frames", "120"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("another game is running on the data folder " + Data()), std::string::npos) << run.err;
    EXPECT_EQ(Names(Data()), std::vector<std::string>{"holdout.lock"}) << "nothing else was touched";
    EXPECT_FALSE(fs::exists(TempDir() + "/run.log")) << "not even the log file";

    first.Release();
    run = Holdout({"--frames", "120"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(RunTest, AFifoNamedSaveIsRefusedAndTheGameGoesOn) {
    ASSERT_EQ(::mkfifo((Data() + "/save").c_str(), 0600), 0);
    const std::string report = TempDir() + "/report.json";
    childprocess::Run run = Holdout({"--frames", "120", "--report", report});
    EXPECT_NE(LogText().find("/save\": not a regular file"), std::string::npos) << LogText();
    EXPECT_TRUE(fs::is_fifo(Data() + "/save"));
    EXPECT_EQ(nlohmann::json::parse(childprocess::ReadAll(report), nullptr, false).value("frames", 0), 121)
        << "every frame ran, and the quit";
    // Nothing is ever written over it, so the save at quit fails, and the exit says so.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("holdout: the game could not be saved at quit (see the log)"), std::string::npos) << run.err;
}

TEST_F(RunTest, ASaveThatFailsAtQuitIsAnError) {
    // A folder where the file should be: it can be neither read nor replaced.
    fs::create_directories(Data() + "/save/inside");
    childprocess::Run run = Holdout({"--frames", "10"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("could not be saved at quit"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(Data() + "/save/inside"));
}
