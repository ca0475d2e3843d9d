#pragma once
// Files of the save container in the persistent data folder. Thread-safe: the save writer uses it from
// its worker.
//
// A file that is there but cannot be loaded is never lost: one that does not decode is moved aside
// ("<name>.corrupt-YYYYMMDD-HHMMSS") and logged; one that cannot even be read (or moved) is left where
// it is, and Serialize refuses to write over it for the rest of the run.
#include <cstddef>
#include <string>

#include "framework/save/GlobalSave.hpp"

namespace Corvane {

class Serializer {
public:
    static constexpr size_t kMaxFileBytes = size_t{16} << 20;  // a real file is a few kilobytes

    // Caches the persistent data folder (also done on first use).
    static void Init();
    static std::string PersistentDataPath();
    // `fileName` inside the persistent data folder.
    static std::string PathOf(const std::string& fileName);

    // The root stored in the file, or an empty one when it is missing (a warning when
    // `logIfFileNotExists`) or cannot be loaded (an error, see above).
    static GlobalSave Deserialize(const std::string& fileName, bool logIfFileNotExists = true);
    // Replaces the file atomically; false (logged) when it could not be written, or when the next load
    // would refuse what it would write. A root marked keepFileBeforeWrite has the file copied aside
    // first ("<name>.before-repair-YYYYMMDD-HHMMSS"); without that copy nothing is written.
    static bool Serialize(const GlobalSave& globalSave, const std::string& fileName);

    static bool FileExistsAtPDP(const std::string& fileName);
    static bool FileExistsAtPath(const std::string& path);
    static bool FileExistsAtPath(const std::string& folder, const std::string& fileName);
    // True when the file is gone afterwards (also when it was never there).
    static bool DeleteFileAtPDP(const std::string& fileName);
    static bool DeleteFileAtPath(const std::string& path);
    static bool DeleteFileAtPath(const std::string& folder, const std::string& fileName);

    // Forgets the cached folder and the files it must not write over.
    static void Reset();
};

}  // namespace Corvane
