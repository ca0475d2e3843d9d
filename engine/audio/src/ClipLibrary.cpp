/*
 * Caches clips by name in one shared state. Get looks in the cache first, then checks the name,
 * then the file, and stores whatever it ends up with, so a name is resolved once until SetFolder
 * or Clear empties the cache. Exists asks the disk each time and leaves the cache alone.
 */
#include "engine/audio/ClipLibrary.hpp"

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"

namespace engine {
namespace {

struct LibraryState {
    std::string folder;  // empty: the content folder's audio/
    std::map<std::string, AudioClipPtr> clips;
    std::set<std::string> reported;
};

LibraryState& L() {
    static LibraryState s;
    // A static is initialised once, so the hook is registered on first use and not repeated.
    static bool hooked = [] {
        Loop::AddResetHook([] { ClipLibrary::Clear(); });
        return true;
    }();
    (void)hooked;
    return s;
}

// Clip names come from data; they name a file inside the clip folder and nothing outside it.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string PathOf(const std::string& name) { return ClipLibrary::folder() + "/" + name + ".wav"; }

}  // namespace

AudioClipPtr ClipLibrary::Get(const std::string& name) {
    LibraryState& s = L();
    if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    AudioClipPtr clip;
    // Passing an error_code makes a file system error read as no file rather than throw.
    std::error_code ec;
    if (!PlainName(name)) {
        if (s.reported.insert(name).second) Log::Error("Audio clip name \"" + name + "\" is not a plain name; playing silence");
    } else if (!std::filesystem::is_regular_file(PathOf(name), ec)) {
        if (s.reported.insert(name).second) Log::Error("Audio clip \"" + name + "\" has no file " + PathOf(name) + "; playing silence");
    } else {
        clip = AudioClip::LoadWav(PathOf(name), name);
        if (!clip) s.reported.insert(name);  // LoadWav logged why
    }
    // Failures are cached too, as a clip with no frames, so a file added later is picked up only
    // after the cache is emptied.
    if (!clip) clip = AudioClip::Create(name, 1, 44100, {});
    s.clips.emplace(name, clip);
    return clip;
}

bool ClipLibrary::Exists(const std::string& name) {
    std::error_code ec;
    return PlainName(name) && std::filesystem::is_regular_file(PathOf(name), ec);
}

void ClipLibrary::SetFolder(const std::string& folder) {
    L().folder = folder;
    // Clips and reports from the previous folder say nothing about the new one.
    L().clips.clear();
    L().reported.clear();
}

std::string ClipLibrary::folder() {
    const std::string& f = L().folder;
    return f.empty() ? Application::contentPath() + "/audio" : f;
}

void ClipLibrary::Clear() {
    LibraryState& s = L();
    s.folder.clear();
    s.clips.clear();
    s.reported.clear();
}

}  // namespace engine
