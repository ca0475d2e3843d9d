#pragma once
// The save container's content: its records and play-time bookkeeping, as the file "save" holds them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/storage/Nrbf.hpp"
#include "framework/save/SavedDataContainer.hpp"

namespace Corvane {

class GlobalSave {
public:
    using Record = std::shared_ptr<SavedDataContainer>;

    // Prepares a root read from the file (or new) for this run: the live list becomes the stored
    // records (empty places dropped), none of them restored, and the clock starts at `time`.
    void Init(float time);
    // Brings the stored records up to date with the live ones: each live object flushes and, when
    // restored, gives its JSON; records not used this run keep their text. Play time is accumulated;
    // `updateLastExitTime` also stamps the wall-clock time.
    void Flush(bool updateLastExitTime);

    // The live object of the first record with `hash`; a new record with a fresh T when there is none
    // (written at the next flush). Null when the record holds another type (logged).
    template <SaveObject T>
    std::shared_ptr<T> GetSaveObject(int32_t hash);
    SavedDataContainer* Find(int32_t hash) const;

    // The stored part only (hash, JSON and flag of each record, and the times), sharing nothing with
    // this root: what a worker may write while the main thread goes on.
    GlobalSave Snapshot() const;

    // How the run-time's list keeps the live records: the length of its storage and its change count.
    int32_t listCapacity() const { return listCapacity_; }
    int32_t listVersion() const { return listVersion_; }

    std::vector<Record> saveObjects;      // the records as of the last flush; what a load reads back
    std::vector<Record> saveObjectsList;  // the live records
    float gameTime = 0;                   // seconds of play up to the last flush
    engine::nrbf::DateTime lastExitTime;  // local wall-clock time of the last regular save
    float lastFlushTime = 0;              // engine time of the last flush
    float Time = 0;                       // engine time as last given to the container
    // Not stored: a record's text was given up (it did not read), so the file this root came from
    // holds what the next write of it would lose. That write keeps a copy of the file first.
    bool keepFileBeforeWrite = false;

private:
    void Append(Record record);

    int32_t listCapacity_ = 0;
    int32_t listVersion_ = 0;
};

template <SaveObject T>
std::shared_ptr<T> GlobalSave::GetSaveObject(int32_t hash) {
    if (SavedDataContainer* record = Find(hash)) {
        bool gaveUp = false;
        std::shared_ptr<T> object = record->Get<T>(&gaveUp);
        if (gaveUp) keepFileBeforeWrite = true;  // the next write replaces the text given up
        return object;
    }
    auto record = std::make_shared<SavedDataContainer>(hash, std::nullopt, true);
    auto object = std::make_shared<T>();
    record->Set(object);
    Append(std::move(record));
    return object;
}

}  // namespace Corvane
