/*
 * Keeps one key-value file in memory and writes the whole of it back to disk after a change.
 * File() loads it on first use, or again when the path differs, and the stores, deletes and
 * lookups work on that copy. A change ends in Commit(), which writes at once or, while a Batch is
 * open, leaves a mark that the outermost Batch turns into a single write. All of this shares the
 * one State returned by S().
 */
#include "engine/storage/KeyValueSave.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/LoadOrSetAside.hpp"

namespace engine {
namespace {

constexpr const char* kPrefix = "[Key-Value Save]: ";

struct State {
    std::string path;  // the file `file` was read from; empty until first use
    KeyValueFile file;
    bool writable = true;  // false while an unreadable file sits on disk: it is never written over
    int batchDepth = 0;
    bool pending = false;  // a store waits for the outermost batch to close
};

State& S() {
    static State s;
    return s;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void LoadFrom(const std::string& path) {
    State& s = S();
    s.path = path;
    // Emptied first, so a missing, oversized or undecodable file leaves the defaults in place
    // rather than the previous path's entries.
    s.file = KeyValueFile();
    auto parse = [&](const std::string& bytes, std::string& why) {
        auto file = KeyValueFile::Parse(bytes, &why);
        if (file) s.file = std::move(*file);
        return file.has_value();
    };
    const LoadOutcome outcome = LoadOrSetAside(path, KeyValueSave::MaxFileBytes, kPrefix, "defaults", parse);
    // Kept is the one outcome that leaves unread data at this path. After the other three the file
    // was loaded, is absent or was moved away, so a write loses nothing.
    s.writable = outcome != LoadOutcome::Kept;
}

}  // namespace

std::string KeyValueSave::FilePath() { return Files::Join(Application::persistentDataPath(), FileName); }

KeyValueFile& KeyValueSave::File() {
    // The static initialiser adds the hook once per process; the comma expression merely gives it
    // a value to store.
    static const bool hooked = (Loop::AddResetHook([] { KeyValueSave::Reset(); }), true);
    (void)hooked;
    std::string path = FilePath();
    if (S().path != path) LoadFrom(path);  // first use, or the data folder moved
    return S().file;
}

bool KeyValueSave::HasKey(std::string_view key) { return File().HasKey(key); }

bool KeyValueSave::Save(std::string_view key, float value) {
    return File().Set(key, value) ? Commit() : Refuse(key, std::to_string(value));
}

bool KeyValueSave::Refuse(std::string_view key, const std::string& what) {
    Log::Error(kPrefix + ("refusing to store " + what) + " under " + Quoted(key));
    return false;
}

// When nothing was deleted the file is unchanged, so the write is skipped and the call still
// succeeds.
bool KeyValueSave::DeleteKey(std::string_view key) { return File().DeleteKey(key) ? Commit() : true; }

bool KeyValueSave::Commit() {
    State& s = S();
    if (s.batchDepth > 0) {
        // Inside a batch, true means the change is held in memory; the write comes later and its
        // result does not reach this caller.
        s.pending = true;
        return true;
    }
    if (!s.writable) {
        Log::Error(kPrefix + ("not written: " + Quoted(s.path)) + " could not be read and is kept as it is");
        return false;
    }
    const std::string text = s.file.Dump();
    if (text.size() > MaxFileBytes) {
        // The next start would refuse it and set it aside: keep the last file that can be read.
        Log::Error(kPrefix + ("not written: " + Quoted(s.path)) + " would be " + std::to_string(text.size()) +
                   " bytes, more than the " + std::to_string(MaxFileBytes) + " it may hold");
        return false;
    }
    return Files::WriteAtomic(s.path, text);
}

bool KeyValueSave::Found(KeyValueFile::Status status, std::string_view key, const char* type) {
    if (status == KeyValueFile::Status::WrongType)
        Log::Warning(kPrefix + Quoted(key) + " is not stored as " + type + "; reading the default");
    return status == KeyValueFile::Status::Found;
}

KeyValueSave::Batch::Batch() {
    File();
    ++S().batchDepth;
}

KeyValueSave::Batch::~Batch() {
    State& s = S();
    if (s.batchDepth > 0 && --s.batchDepth == 0 && s.pending) {
        // The depth is already 0 here, so Commit() writes instead of marking again. With two
        // nested batches the depth goes 2, 1, 0 and only the last step writes.
        s.pending = false;
        Commit();
    }
}

// Clears the path too, which makes the next File() call read the disk again. A Batch still open
// then finds depth 0 and its destructor does nothing.
void KeyValueSave::Reset() { S() = State{}; }

}  // namespace engine
