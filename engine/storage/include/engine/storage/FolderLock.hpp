#pragma once
// One game per data folder. A run holds an advisory lock on the file "holdout.lock" in its data folder
// for as long as it runs, so that a second run on the same folder refuses to start instead of writing
// over the first one's files, and so that no run clears temporary files another run is still writing.
// The lock goes with the process: a run that dies leaves nothing to clean up.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class FolderLock {
public:
    static constexpr std::string_view FileName = "holdout.lock";

    enum class Status { Held, Busy, Failed };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `folder` without waiting. Busy: another run holds it. Failed: the lock file
    // could not be made or locked; `error` says why.
    Status Acquire(const std::string& folder, std::string* error = nullptr);
    void Release();
    bool held() const { return fd_ >= 0; }

    // False only when another run holds `folder`: true when this process holds it or nobody does.
    // Thread-safe.
    static bool NoOtherRun(const std::string& folder);

private:
    int fd_ = -1;
    uint64_t device_ = 0, inode_ = 0;
};

}  // namespace engine
