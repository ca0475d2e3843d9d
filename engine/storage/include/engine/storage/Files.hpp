#pragma once
// The files the game keeps: read with a size cap, replaced atomically, and set aside when broken.
// Safe to call from any thread (the save container writes from a worker); failures are logged.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // Replaces the file at `path` with `bytes`: writes a temporary file beside it, flushes and syncs
    // it, renames it over the old one and syncs the folder. A crash at any moment leaves either the
    // old or the new file whole; on failure the old file is untouched and the temporary removed.
    // A symbolic link is written through: its target is replaced, the link kept. Temporary files
    // left by a writer that died are cleared, unless another run holds the folder (FolderLock).
    static bool WriteAtomic(const std::string& path, std::string_view bytes);

    enum class ReadStatus { Ok, Missing, TooLarge, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string bytes;
        std::string error;  // why it failed, for the caller's log line
    };
    // The whole file, unless it is missing, larger than `maxBytes` or unreadable. Anything but a
    // regular file (a folder, a FIFO, a device) is Failed, found without waiting on it. Logs nothing:
    // what a missing or broken file means is the caller's business.
    static ReadResult Read(const std::string& path, size_t maxBytes);

    // Renames the file out of the way as "<path>.<tag>-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ...
    // added when that name is taken). Returns the new path, or "" (logged) when it could not. For a
    // symbolic link, its target is renamed beside itself and the link left in place.
    static std::string MoveAside(const std::string& path, std::string_view tag);

    // A copy of the file as it stands, made as a write is (synced, whole or not at all) under the name
    // MoveAside would give it; the original is left as it is. Returns the copy's path, or "" (logged).
    // For a file about to be repaired: the player's data in it can still be recovered by hand.
    static std::string CopyAside(const std::string& path, std::string_view tag, size_t maxBytes);

    // `name` inside `folder`.
    static std::string Join(const std::string& folder, std::string_view name);

    // Fault hook for durability tests: called at every step of WriteAtomic ("created", "written",
    // "synced", "renamed", "done") with the file being replaced, on the writing thread. A test ends the
    // process there to play a crash. None by default.
    using WriteStepHook = void (*)(std::string_view step, const std::string& path);
    static void SetWriteStepHook(WriteStepHook hook);
};

}  // namespace engine
