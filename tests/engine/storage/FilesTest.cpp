#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EngineTest.hpp"
#include "engine/storage/Files.hpp"

using engine::Files;
namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public EngineTest {
protected:
    std::string Path(const std::string& name) { return Files::Join(TempDir(), name); }

    // Runs `body` in a child process with the file size capped at `limit` bytes; returns its wait status.
    static int InChildWithSizeLimit(rlim_t limit, bool ignoreSignal, const std::function<int()>& body) {
        pid_t pid = ::fork();
        if (pid == 0) {
            if (ignoreSignal) ::signal(SIGXFSZ, SIG_IGN);
            rlimit rl{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &rl);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

}  // namespace

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNothingBeside) {
    std::string path = Path("progress.json");
    for (const std::string& content : {std::string("first, longer content"), std::string("short"), std::string()}) {
        ASSERT_TRUE(Files::WriteAtomic(path, content));
        EXPECT_EQ(Slurp(path), content);
        EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"progress.json"});
    }
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    // The target is a folder: every step but the rename succeeds.
    std::string blocked = Path("blocked");
    fs::create_directories(blocked + "/inside");
    EXPECT_FALSE(Files::WriteAtomic(blocked, "new"));
    EXPECT_TRUE(fs::is_directory(blocked + "/inside"));
    EXPECT_TRUE(engine::Log::Contains("(rename)", engine::LogLevel::Error));
    EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"blocked"}) << "the temporary file is removed";

    EXPECT_FALSE(Files::WriteAtomic(Path("missing/folder/file"), "new"));
    EXPECT_TRUE(engine::Log::Contains("cannot write", engine::LogLevel::Error));
}

TEST_F(FilesTest, FullDiskMidWriteKeepsTheOldFile) {
    std::string path = Path("save");
    Put(path, "old content");
    std::string big(64 * 1024, 'n');
    int status = InChildWithSizeLimit(4096, true, [&] { return Files::WriteAtomic(path, big) ? 1 : 0; });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reports its failure";
    EXPECT_EQ(Slurp(path), "old content");
    EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"save"});
}

TEST_F(FilesTest, CrashMidWriteKeepsTheOldFile) {
    // The size limit's signal kills the writer in the middle of its write, as a crash would.
    std::string path = Path("save");
    Put(path, "old content");
    std::string big(64 * 1024, 'n');
    int status = InChildWithSizeLimit(4096, false, [&] { return Files::WriteAtomic(path, big) ? 1 : 0; });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Slurp(path), "old content");
    EXPECT_EQ(Names(TempDir()).size(), 2u) << "the dead writer's temporary file";
    ASSERT_TRUE(Files::WriteAtomic(path, big)) << "a later write goes through";
    EXPECT_EQ(Slurp(path), big);
    EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"save"}) << "and clears the leftover";
}

TEST_F(FilesTest, ReadTellsMissingTooLargeAndUnreadableApart) {
    std::string path = Path("f");
    Put(path, "12345");
    EXPECT_EQ(Files::Read(path, 5).status, Files::ReadStatus::Ok);
    EXPECT_EQ(Files::Read(path, 5).bytes, "12345");
    EXPECT_EQ(Files::Read(path, 4).status, Files::ReadStatus::TooLarge);
    EXPECT_TRUE(Files::Read(path, 4).bytes.empty());
    EXPECT_EQ(Files::Read(Path("none"), 5).status, Files::ReadStatus::Missing);
    fs::create_directories(Path("folder"));
    EXPECT_EQ(Files::Read(Path("folder"), 5).status, Files::ReadStatus::Failed);
}

TEST_F(FilesTest, MoveAsideNeverReplacesAnEarlierCopy) {
    std::string path = Path("progress.json");
    Put(path, "first");
    std::string a = Files::MoveAside(path, "corrupt");
    Put(path, "second");
    std::string b = Files::MoveAside(path, "corrupt");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(Slurp(a), "first");
    EXPECT_EQ(Slurp(b), "second");
    EXPECT_FALSE(fs::exists(path));
    // progress.json.corrupt-YYYYMMDD-HHMMSS
    std::string name = fs::path(a).filename().string();
    ASSERT_EQ(name.size(), std::string("progress.json.corrupt-").size() + 15) << name;
    EXPECT_EQ(name.substr(0, 22), "progress.json.corrupt-");
    EXPECT_EQ(name[30], '-');

    EXPECT_EQ(Files::MoveAside(Path("none"), "corrupt"), "");
    EXPECT_TRUE(engine::Log::Contains("cannot move", engine::LogLevel::Error));
}
