#include "engine/storage/FolderLock.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"

namespace engine {
namespace {

using FileId = std::pair<uint64_t, uint64_t>;  // device, inode of a lock file

// The lock files this process holds. flock() locks belong to one open file, so a second open of our
// own lock file would look like another run: the question "is it ours" is answered from here.
struct Held {
    std::mutex mutex;
    std::vector<FileId> files;
};

Held& H() {
    static Held held;
    return held;
}

bool IsOurs(const FileId& id) {
    std::lock_guard lock(H().mutex);
    return std::find(H().files.begin(), H().files.end(), id) != H().files.end();
}

}  // namespace

FolderLock::Status FolderLock::Acquire(const std::string& folder, std::string* error) {
    Release();
    const std::string path = Files::Join(folder, FileName);
    // Never follows a link nor waits on a FIFO: the lock file is ours to make, a plain file.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return Status::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = "\"" + path + "\" is not a regular file";
        ::close(fd);
        return Status::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool busy = errno == EWOULDBLOCK;
        if (error) *error = busy ? "another run holds it" : std::strerror(errno);
        ::close(fd);
        return busy ? Status::Busy : Status::Failed;
    }
    fd_ = fd;
    device_ = uint64_t(st.st_dev);
    inode_ = uint64_t(st.st_ino);
    std::lock_guard lock(H().mutex);
    H().files.emplace_back(device_, inode_);
    return Status::Held;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    {
        std::lock_guard lock(H().mutex);
        auto& files = H().files;
        if (auto it = std::find(files.begin(), files.end(), FileId{device_, inode_}); it != files.end()) files.erase(it);
    }
    ::close(fd_);  // drops the lock
    fd_ = -1;
}

bool FolderLock::NoOtherRun(const std::string& folder) {
    const std::string path = Files::Join(folder, FileName);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;  // every run makes the file: none ran here
    if (IsOurs({uint64_t(st.st_dev), uint64_t(st.st_ino)})) return true;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    int locked;
    while ((locked = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    ::close(fd);
    return locked == 0;
}

}  // namespace engine
