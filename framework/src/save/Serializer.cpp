/*
 * Loads and writes save files in the persistent data folder, with SaveFile doing the conversion.
 * Deserialize gives an empty GlobalSave when nothing could be loaded; Serialize returns false
 * rather than write over a file that has to be kept. The two are linked by a shared set of kept
 * paths: a load adds to it, a write checks it, and a delete or Reset clears it.
 */
#include "framework/save/Serializer.hpp"

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/LoadOrSetAside.hpp"
#include "framework/save/SaveFile.hpp"

namespace Corvane {
namespace {

constexpr const char* kPrefix = "[Serializer]: ";

// The mutex covers the folder and the set only; file work is done without it.
struct State {
    std::mutex mutex;
    std::string folder;         // empty until first use
    // Paths are compared as text, so one file spelled in two ways counts as two.
    std::set<std::string> kept;  // files that could not be read: never written over this run
};

State& S() {
    static State s;
    return s;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void Keep(const std::string& path) {
    std::lock_guard lock(S().mutex);
    S().kept.insert(path);
}

bool IsKept(const std::string& path) {
    std::lock_guard lock(S().mutex);
    return S().kept.count(path) > 0;
}

}  // namespace

void Serializer::Init() {
    std::string folder = engine::Application::persistentDataPath();
    std::lock_guard lock(S().mutex);
    S().folder = std::move(folder);
}

// The first lock has to be released before Init, which takes the same mutex and would otherwise
// deadlock.
std::string Serializer::PersistentDataPath() {
    {
        std::lock_guard lock(S().mutex);
        if (!S().folder.empty()) return S().folder;
    }
    Init();
    std::lock_guard lock(S().mutex);
    return S().folder;
}

std::string Serializer::PathOf(const std::string& fileName) {
    return engine::Files::Join(PersistentDataPath(), fileName);
}

GlobalSave Serializer::Deserialize(const std::string& fileName, bool logIfFileNotExists) {
    std::string path = PathOf(fileName);
    std::optional<GlobalSave> save;
    // `save` is filled by the callback, and the Loaded case dereferences it, relying on the
    // callback having returned true.
    const engine::LoadOutcome outcome = engine::LoadOrSetAside(
        path, kMaxFileBytes, kPrefix, "an empty save", [&](const std::string& bytes, std::string& why) {
            save = SaveFile::Decode(bytes, &why);
            return save.has_value();
        });
    switch (outcome) {
        case engine::LoadOutcome::Loaded: return std::move(*save);
        case engine::LoadOutcome::Missing:
            if (logIfFileNotExists) engine::Log::Warning("File at path : " + Quoted(path) + " does not exist.");
            break;
        case engine::LoadOutcome::Kept: Keep(path); break;
        // The path is not added to the kept set, so the next Serialize may write there.
        case engine::LoadOutcome::SetAside: break;
    }
    return GlobalSave();
}

bool Serializer::Serialize(const GlobalSave& globalSave, const std::string& fileName) {
    std::string path = PathOf(fileName);
    if (IsKept(path)) {
        // The parentheses join a literal to a std::string first; without them two character
        // pointers would be added, which does not compile.
        engine::Log::Error(kPrefix + ("not written: " + Quoted(path)) + " could not be read and is kept as it is");
        return false;
    }
    std::string error;
    std::string bytes = SaveFile::Encode(globalSave, &error);
    // Encode signals failure with an empty result.
    if (bytes.empty()) {
        engine::Log::Error(kPrefix + ("not written: " + Quoted(path)) + ": " + error);
        return false;
    }
    if (bytes.size() > kMaxFileBytes) {  // the next load would refuse it and set it aside
        engine::Log::Error(kPrefix + ("not written: " + Quoted(path)) + " would be " + std::to_string(bytes.size()) +
                           " bytes, more than the " + std::to_string(kMaxFileBytes) + " a load reads");
        return false;
    }
    // With no file there is nothing to copy. The copy has to come before WriteAtomic replaces the
    // contents, and if it fails the write is given up. The flag is not cleared here, as globalSave
    // is const.
    if (globalSave.keepFileBeforeWrite && FileExistsAtPath(path)) {
        // A record of this root gave up its text; the file still holds it. Never lose it unkept.
        std::string copy = engine::Files::CopyAside(path, "before-repair", kMaxFileBytes);
        if (copy.empty()) {
            engine::Log::Error(kPrefix + ("not written: " + Quoted(path)) +
                               " holds a record that could not be read, and no copy of it could be kept");
            return false;
        }
        engine::Log::Error(kPrefix + ("kept " + Quoted(path)) + " as it was in " + Quoted(copy) +
                           ": a record in it could not be read and starts from its defaults");
    }
    return engine::Files::WriteAtomic(path, bytes);
}

bool Serializer::FileExistsAtPDP(const std::string& fileName) { return FileExistsAtPath(PathOf(fileName)); }

bool Serializer::FileExistsAtPath(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as no file,
    // and so does a directory.
    return std::filesystem::is_regular_file(path, ec);
}

bool Serializer::FileExistsAtPath(const std::string& folder, const std::string& fileName) {
    return FileExistsAtPath(engine::Files::Join(folder, fileName));
}

bool Serializer::DeleteFileAtPDP(const std::string& fileName) { return DeleteFileAtPath(PathOf(fileName)); }

bool Serializer::DeleteFileAtPath(const std::string& path) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so it counts as a success.
    std::filesystem::remove(path, ec);
    if (ec) {
        engine::Log::Error(kPrefix + ("cannot delete " + Quoted(path)) + ": " + ec.message());
        return false;
    }
    // Deleting is a decision about the file: what was kept no longer needs keeping.
    std::lock_guard lock(S().mutex);
    S().kept.erase(path);
    return true;
}

bool Serializer::DeleteFileAtPath(const std::string& folder, const std::string& fileName) {
    return DeleteFileAtPath(engine::Files::Join(folder, fileName));
}

// The next use asks for the folder again, and paths that were kept may be written again.
void Serializer::Reset() {
    std::lock_guard lock(S().mutex);
    S().folder.clear();
    S().kept.clear();
}

}  // namespace Corvane
