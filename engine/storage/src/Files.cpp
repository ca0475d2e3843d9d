#include "engine/storage/Files.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.hpp"
#include "engine/storage/FolderLock.hpp"

namespace engine {
namespace {

std::atomic<Files::WriteStepHook> writeStepHook{nullptr};

void Step(std::string_view step, const std::string& path) {
    if (Files::WriteStepHook hook = writeStepHook.load()) hook(step, path);
}

std::string Errno() { return std::strerror(errno); }

std::string Folder(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        Log::Warning("[Files]: could not sync the folder \"" + folder + "\": " + Errno());
    if (fd >= 0) ::close(fd);
}

// A writer killed mid-write leaves its temporary file behind; the next good write clears such leftovers,
// unless another run holds the folder: those may be its writes in progress.
void RemoveLeftovers(const std::string& path) {
    std::filesystem::path target(path);
    std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    if (!FolderLock::NoOtherRun(Folder(path))) return;
    for (auto it = std::filesystem::directory_iterator(Folder(path), ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            std::filesystem::remove(it->path(), ec);
    }
}

// The file a write to `path` replaces: the end of its chain of symbolic links, so that a link the
// player made (to a synced folder, say) is written through and kept. Empty (errno set) on a loop.
std::string Target(const std::string& path) {
    std::filesystem::path p(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p.string();
        std::filesystem::path next = std::filesystem::read_symlink(p, ec);
        if (ec) return p.string();
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    errno = ELOOP;
    return "";
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

struct Failure {
    const char* step = nullptr;  // none: no failure
    std::string why;
};

// `bytes` in a new temporary file beside `path`, flushed and synced; its name, or "" with `failed`
// set (the temporary removed).
std::string WriteTemp(const std::string& path, std::string_view bytes, Failure& failed) {
    std::string temp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        failed = {"create", Errno()};
        return "";
    }
    Step("created", path);
    if (!WriteAll(fd, bytes)) {
        failed = {"write", Errno()};
    } else {
        Step("written", path);
        if (::fsync(fd) != 0)
            failed = {"sync", Errno()};
        else
            Step("synced", path);
    }
    if (::close(fd) != 0 && !failed.step) failed = {"close", Errno()};
    if (failed.step) {
        ::unlink(temp.c_str());
        return "";
    }
    return temp;
}

// Renames `from` to "<path>.<tag>-YYYYMMDD-HHMMSS" ("-2", "-3", ... added when that name is taken),
// never replacing a file set aside earlier. The new name, or "" (errno set).
std::string RenameDated(const std::string& from, const std::string& path, std::string_view tag) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + "." + std::string(tag) + "-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        int moved = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {  // a file system without that flag
            if (std::filesystem::exists(target))
                errno = EEXIST;
            else
                moved = ::rename(from.c_str(), target.c_str());
        }
        if (moved == 0) {
            SyncFolder(Folder(path));
            return target;
        }
        if (errno != EEXIST) break;
    }
    return "";
}

}  // namespace

void Files::SetWriteStepHook(WriteStepHook hook) { writeStepHook.store(hook); }

std::string Files::Join(const std::string& folder, std::string_view name) {
    return (std::filesystem::path(folder) / std::filesystem::path(name)).string();
}

bool Files::WriteAtomic(const std::string& link, std::string_view bytes) {
    const std::string path = Target(link);
    if (path.empty()) {
        Log::Error("[Files]: cannot write \"" + link + "\": " + Errno());
        return false;
    }
    const bool hadFile = Exists(path);
    Failure failed;
    std::string temp = WriteTemp(path, bytes, failed);
    if (!temp.empty() && ::rename(temp.c_str(), path.c_str()) != 0) failed = {"rename", Errno()};
    if (failed.step) {
        if (!temp.empty()) ::unlink(temp.c_str());
        Log::Error("[Files]: cannot write \"" + link + "\" (" + failed.step + "): " + failed.why +
                   (hadFile ? "; the old file is kept" : "; there was no earlier file"));
        return false;
    }
    Step("renamed", path);
    SyncFolder(Folder(path));
    RemoveLeftovers(path);
    Step("done", path);
    return true;
}

Files::ReadResult Files::Read(const std::string& path, size_t maxBytes) {
    ReadResult result;
    // Opening a FIFO for reading waits for a writer: open without waiting, then refuse what is not a
    // plain file. (Without O_NONBLOCK a "save" made a FIFO hangs the game at start.)
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = Errno();
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file";
        ::close(fd);
        return result;
    }
    if (uint64_t(st.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
        ::close(fd);
        return result;
    }
    // The size is only a hint (the file may grow meanwhile): read to the end, never past the cap.
    const size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    size_t got = 0;
    result.bytes.resize(size_t(st.st_size) + 1);
    for (;;) {
        if (got == result.bytes.size()) result.bytes.resize(std::min(cap, got * 2 + 4096));
        ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) result.error = Errno();
            break;
        }
        got += size_t(n);
        if (got > maxBytes) break;
    }
    ::close(fd);
    if (!result.error.empty()) {
        result.bytes.clear();
    } else if (got > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = "more than the " + std::to_string(maxBytes) + " bytes allowed";
        result.bytes.clear();
    } else {
        result.bytes.resize(got);
        result.status = ReadStatus::Ok;
    }
    return result;
}

std::string Files::MoveAside(const std::string& link, std::string_view tag) {
    // A link's target is set aside in its own folder; the link stays, for the next write to go through.
    const std::string path = Target(link);
    std::string target = path.empty() ? "" : RenameDated(path, path, tag);
    if (target.empty()) Log::Error("[Files]: cannot move \"" + link + "\" aside: " + Errno());
    return target;
}

std::string Files::CopyAside(const std::string& link, std::string_view tag, size_t maxBytes) {
    const std::string path = Target(link);
    if (path.empty()) {
        Log::Error("[Files]: cannot copy \"" + link + "\" aside: " + Errno());
        return "";
    }
    ReadResult read = Read(path, maxBytes);
    if (read.status != ReadStatus::Ok) {
        Log::Error("[Files]: cannot copy \"" + link + "\" aside: " + read.error);
        return "";
    }
    Failure failed;
    std::string temp = WriteTemp(path, read.bytes, failed);
    std::string target = temp.empty() ? "" : RenameDated(temp, path, tag);
    if (target.empty()) {
        if (!temp.empty()) {
            failed = {"rename", Errno()};
            ::unlink(temp.c_str());
        }
        Log::Error("[Files]: cannot copy \"" + link + "\" aside (" + failed.step + "): " + failed.why);
    }
    return target;
}

}  // namespace engine
