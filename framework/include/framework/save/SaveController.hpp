#pragma once
// The save container: named save objects kept as JSON records in the file "save" of the persistent
// data folder (see SaveFile for its format). A component asks for its save object by name, changes it
// and marks the container as changed; the file is written on the auto-save period, when the
// application loses focus and on a forced save. Records nobody asks for are written back as they were.
//
// Writes: a regular save snapshots the records on the main thread and hands the snapshot to the one
// save writer thread; every other call that touches the file (a save on the calling thread, a custom or
// preset save, a fresh read, a delete) waits for the writes before it and goes through the same writer,
// so no two ever overlap. A write that fails is logged as a failure and leaves the container marked as
// changed, so the next regular save tries again. The application's quit forces a last save and waits
// for it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/save/GlobalSave.hpp"

namespace Corvane {

class SaveController {
public:
    static constexpr const char* SAVE_FILE_NAME = "save";

    // Loads the file (or starts clean), puts the focus and quit receiver "[SAVE CALLBACK RECIEVER]" in
    // the persistent scene and, with a delay above 0, saves every `autoSaveDelay` seconds of scaled
    // time. `overrideTime` -1 starts the clock at the engine time.
    static void Init(float autoSaveDelay, bool cleanSaveStart = false, float overrideTime = -1.0f);

    // The save object of that name (or hash): restored from its record the first time, new with its
    // defaults when there is none. Null (logged) before Init, or when the name is used with another type.
    template <SaveObject T>
    static std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(NameHash(uniqueName));
    }
    template <SaveObject T>
    static std::shared_ptr<T> GetSaveObject(int32_t hash) {
        GlobalSave* root = LiveRoot();
        return root ? root->GetSaveObject<T>(hash) : nullptr;
    }

    // The next regular save writes the file.
    static void MarkAsSaveIsRequired();
    // Writes the file when marked as changed (or always, forced): on the save writer's thread when
    // `useThreads` and the back end allow it, else before returning.
    static void Save(bool forceSave = false, bool useThreads = true);
    // Flushes `globalSave` (keeping its exit time) and writes it as "save" before returning.
    static void SaveCustom(GlobalSave& globalSave);
    // Flushes the live root (keeping its exit time) and writes it as `fileName` before returning.
    static void PresetsSave(const std::string& fileName);
    // "save" read anew and prepared as a load would, without replacing the live root.
    static GlobalSave GetGlobalSave();
    static void DeleteSaveFile();
    // Logs each record's hash and live object.
    static void Info();
    // Sets the container's clock (play time grows by what it advances between flushes).
    static void UpdateTime(float time);
    // Blocks until every write asked for so far has finished, and reports them.
    static void WaitForWrites();

    // Raised after a load from the file (not after a clean start).
    static engine::Event<>& OnSaveLoaded();
    static bool IsSaveLoaded();
    // Whether something changed since the last save that went through.
    static bool IsSaveRequired();
    // Seconds of play: stored play time plus what the clock advanced since the last flush.
    static float GameTime();
    static engine::nrbf::DateTime LastExitTime();

    // Waits for the writer, stops it and forgets everything (tests, engine reset).
    static void Reset();

private:
    friend class SaveCallbackReceiver;
    static GlobalSave* LiveRoot();
    static void OnQuit();
};

}  // namespace Corvane
