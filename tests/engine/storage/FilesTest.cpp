/*
 * Checks how saves are written, read and set aside on a real file system, and how one process
 * claims a folder. Each test works in its own temporary folder, prepares files with plain streams
 * or system calls, runs the Files or FolderLock call and then looks at both the contents and the
 * folder's listing, where a forgotten temporary file would show. Writes that fail or die halfway
 * run in a forked child under a file size limit. The child shares the folder but not the memory,
 * so its results come back through the disk and its exit status.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EngineTest.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/FolderLock.hpp"

using engine::Files;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that bytes compare exactly. A missing file gives an empty string just as an
// empty file does, so a test that must tell them apart also checks that the file exists.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes in place, without the code under test. The stream is a temporary that closes at the end
// of the statement, so the file is complete before the next line runs.
void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sorted because a directory is listed in no fixed order. Hidden files are included, so leftovers
// show whatever their name.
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
        // The size limit applies to a whole process, so it is set in a child and the test itself
        // can go on writing large files. The child leaves through _exit, which skips the exit
        // handlers and buffers it inherited from the test program.
        pid_t pid = ::fork();
        if (pid == 0) {
            // By default this signal kills the process at the limit. When it is ignored, the write
            // returns an error instead, as it would on a full disk.
            if (ignoreSignal) ::signal(SIGXFSZ, SIG_IGN);
            rlimit rl{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &rl);
            ::_exit(body());
        }
        // The raw status is returned because callers need to tell an exit code from death by a
        // signal.
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

}  // namespace

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNothingBeside) {
    std::string path = Path("progress.json");
    // The contents get shorter each time, so bytes left over from an earlier one would show. The
    // listing check also proves that the empty file exists.
    for (const std::string& content : {std::string("first, longer content"), std::string("short"), std::string()}) {
        ASSERT_TRUE(Files::WriteAtomic(path, content));
        EXPECT_EQ(Slurp(path), content);
        EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"progress.json"});
    }
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    // The target is a folder: every step but the rename succeeds.
    std::string blocked = Path("blocked");
    // A file cannot be renamed over a folder, so the failure comes at the last step, when the
    // temporary file has already been written and must be cleaned up.
    fs::create_directories(blocked + "/inside");
    EXPECT_FALSE(Files::WriteAtomic(blocked, "new"));
    EXPECT_TRUE(fs::is_directory(blocked + "/inside"));
    EXPECT_TRUE(engine::Log::Contains("(rename)", engine::LogLevel::Error));
    EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"blocked"}) << "the temporary file is removed";

    // Here the parent folder is missing, so the write fails earlier and does not create the
    // folder.
    EXPECT_FALSE(Files::WriteAtomic(Path("missing/folder/file"), "new"));
    EXPECT_TRUE(engine::Log::Contains("cannot write", engine::LogLevel::Error));
}

TEST_F(FilesTest, FullDiskMidWriteKeepsTheOldFile) {
    std::string path = Path("save");
    Put(path, "old content");
    std::string big(64 * 1024, 'n');
    // 64 KiB against a limit of 4 KiB, so the write is cut off after it has begun. The child
    // returns 1 if WriteAtomic claims success, which is why 0 is the good result below.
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
    // The child must have died from the signal; a normal exit would mean the write was never
    // interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Slurp(path), "old content");
    // A killed process cannot clean up, so its half-written file stays beside the untouched save
    // until a later write removes it.
    EXPECT_EQ(Names(TempDir()).size(), 2u) << "the dead writer's temporary file";
    ASSERT_TRUE(Files::WriteAtomic(path, big)) << "a later write goes through";
    EXPECT_EQ(Slurp(path), big);
    EXPECT_EQ(Names(TempDir()), std::vector<std::string>{"save"}) << "and clears the leftover";
}

TEST_F(FilesTest, ReadTellsMissingTooLargeAndUnreadableApart) {
    std::string path = Path("f");
    Put(path, "12345");
    // The limit is inclusive: 5 bytes fit a limit of 5, and a limit of 4 gives TooLarge with no
    // partial content.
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
    // The two moves usually fall within the same second, so the time in the name alone cannot keep
    // them apart and the second must not overwrite the first.
    EXPECT_NE(a, b);
    EXPECT_EQ(Slurp(a), "first");
    EXPECT_EQ(Slurp(b), "second");
    EXPECT_FALSE(fs::exists(path));
    // progress.json.corrupt-YYYYMMDD-HHMMSS
    std::string name = fs::path(a).filename().string();
    // The prefix has 22 characters and the time 15: eight digits, a hyphen and six digits. That
    // puts the hyphen at index 22 + 8 = 30.
    ASSERT_EQ(name.size(), std::string("progress.json.corrupt-").size() + 15) << name;
    EXPECT_EQ(name.substr(0, 22), "progress.json.corrupt-");
    EXPECT_EQ(name[30], '-');

    EXPECT_EQ(Files::MoveAside(Path("none"), "corrupt"), "");
    EXPECT_TRUE(engine::Log::Contains("cannot move", engine::LogLevel::Error));
}

TEST_F(FilesTest, ReadRefusesAFifoWithoutWaitingForAWriter) {
    // No process ever writes to this FIFO: a blocking open would hang here for good.
    std::string path = Path("save");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    Files::ReadResult read = Files::Read(path, 1024);
    EXPECT_EQ(read.status, Files::ReadStatus::Failed);
    EXPECT_EQ(read.error, "not a regular file");
    EXPECT_TRUE(fs::is_fifo(path)) << "left as it is";
}

TEST_F(FilesTest, SymbolicLinksAreWrittenThroughAndKept) {
    fs::create_directories(Path("synced"));
    std::string target = Path("synced/save");
    std::string link = Path("save");
    Put(target, "old");
    // A relative target is resolved from the link's folder, not from the working directory.
    fs::create_symlink("synced/save", link);  // relative, as a player would make it
    ASSERT_TRUE(Files::WriteAtomic(link, "new"));
    // Renaming over the link itself would replace it with a plain file and leave the target old,
    // so the path has to be resolved first.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Slurp(target), "new");
    EXPECT_EQ(Names(Path("synced")), std::vector<std::string>{"save"}) << "the temporary file was made beside the target";

    // A link to a file not made yet makes it.
    std::string dangling = Path("progress.json");
    fs::create_symlink(Path("synced/progress.json"), dangling);
    ASSERT_TRUE(Files::WriteAtomic(dangling, "first"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Slurp(Path("synced/progress.json")), "first");

    // Setting a broken file aside moves the target and leaves the link for the next write.
    std::string aside = Files::MoveAside(link, "corrupt");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(fs::path(aside).parent_path(), fs::path(Path("synced")));
    EXPECT_EQ(Slurp(aside), "new");
    EXPECT_TRUE(fs::is_symlink(link));
    // The link points to nothing after the move, so this write creates its target again.
    ASSERT_TRUE(Files::WriteAtomic(link, "fresh"));
    EXPECT_EQ(Slurp(target), "fresh");

    // Two links that point at each other never reach a file. The write must give up with a failure
    // and leave both links alone.
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    EXPECT_FALSE(Files::WriteAtomic(Path("loop-a"), "x"));
    EXPECT_TRUE(fs::is_symlink(Path("loop-a")));
}

TEST_F(FilesTest, AFailedWriteClaimsTheOldFileIsKeptOnlyWhenThereWasOne) {
    std::string big(64 * 1024, 'n');
    for (bool hadFile : {true, false}) {
        SCOPED_TRACE(hadFile ? "an earlier file" : "no earlier file");
        // The second round uses another name, so the file from the first one does not count as an
        // earlier save.
        std::string path = Path(hadFile ? "save" : "first-save");
        if (hadFile) Put(path, "old content");
        // The disk fills up mid-write; the child reports what its log line said.
        int status = InChildWithSizeLimit(4096, true, [&] {
            // 3 means the write succeeded, 1 that the log promised the old file was kept, and 0
            // that it failed without that promise. The log is read here because the child's lines
            // never reach the parent's memory.
            if (Files::WriteAtomic(path, big)) return 3;
            return engine::Log::Contains("the old file is kept", engine::LogLevel::Error) ? 1 : 0;
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), hadFile ? 1 : 0);
        EXPECT_EQ(fs::exists(path), hadFile);
    }
}

TEST_F(FilesTest, LeftoversStayWhileAnotherRunHoldsTheFolder) {
    std::string path = Path("save");
    Put(path + ".tmp-abc123", "another run's write in progress");
    // Another run's lock: a lock file opened and locked apart from this process's FolderLock.
    int other = ::open(Path(std::string(engine::FolderLock::FileName)).c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    // Such a lock belongs to the opened file, not to the process, so a second open in this same
    // process conflicts as another run's would. LOCK_NB makes the test fail rather than hang if
    // the lock is taken.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(Files::WriteAtomic(path, "ours"));
    EXPECT_TRUE(fs::exists(path + ".tmp-abc123"));
    ::close(other);  // that run ended
    // Closing the descriptor released the lock, so this write may remove what the other run left.
    ASSERT_TRUE(Files::WriteAtomic(path, "ours again"));
    EXPECT_FALSE(fs::exists(path + ".tmp-abc123"));

    // Our own lock does not count as another run.
    Put(path + ".tmp-def456", "left by a run that died");
    engine::FolderLock lock;
    ASSERT_EQ(lock.Acquire(TempDir()), engine::FolderLock::Status::Held);
    ASSERT_TRUE(Files::WriteAtomic(path, "held"));
    EXPECT_FALSE(fs::exists(path + ".tmp-def456"));
}

TEST_F(FilesTest, OneRunPerFolder) {
    engine::FolderLock first, second;
    ASSERT_EQ(first.Acquire(TempDir()), engine::FolderLock::Status::Held);
    std::string error;
    // Two locks in one process still exclude each other, while NoOtherRun only asks about other
    // processes. That is why the folder is busy here and yet has no other run.
    EXPECT_EQ(second.Acquire(TempDir(), &error), engine::FolderLock::Status::Busy);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(engine::FolderLock::NoOtherRun(TempDir())) << "the holder is this process";
    first.Release();
    EXPECT_EQ(second.Acquire(TempDir()), engine::FolderLock::Status::Held);

    fs::create_directories(Path("elsewhere"));
    // A link stands where the lock file would be. Acquire has to report Failed, not Busy, since no
    // one holds the folder.
    fs::create_symlink(Path("elsewhere/x"), Path("elsewhere/holdout.lock"));
    engine::FolderLock linked;
    EXPECT_EQ(linked.Acquire(Path("elsewhere"), &error), engine::FolderLock::Status::Failed) << "a link is never followed";
}
