/*
 * Holds the save's records and play time between load and write. Init copies the stored records
 * from saveObjects to the working list saveObjectsList, where Find and Append work; Flush copies
 * them back and brings the play time up to date. Snapshot makes a copy with records of its own, so
 * it can be written out while the original changes.
 */
#include "framework/save/GlobalSave.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

namespace Corvane {
namespace {

// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

engine::nrbf::DateTime LocalNow() {
    auto now = std::chrono::system_clock::now();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds and a second has 10,000,000 ticks, so an offset of two hours adds
    // 72,000,000,000 ticks.
    return {kUnixEpochTicks + ticks + int64_t(local.tm_gmtoff) * 10000000, engine::nrbf::DateTimeKind::Local};
}

}  // namespace

void GlobalSave::Init(float time) {
    saveObjectsList.clear();
    for (const Record& record : saveObjects)
        if (record) saveObjectsList.push_back(record);  // an empty place holds nothing to keep
    for (const Record& record : saveObjectsList) record->Restored = false;
    listCapacity_ = int32_t(saveObjectsList.size());
    listVersion_ = 0;
    lastFlushTime = Time = time;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    saveObjects = saveObjectsList;
    for (const Record& record : saveObjectsList) record->Flush();
    // Moving lastFlushTime along keeps a span from being counted twice: with lastFlushTime 20 and
    // Time 50, 30 is added, and a second flush at the same Time adds 0.
    gameTime += Time - lastFlushTime;
    lastFlushTime = Time;
    if (updateLastExitTime) lastExitTime = LocalNow();
}

SavedDataContainer* GlobalSave::Find(int32_t hash) const {
    for (const Record& record : saveObjectsList)
        if (record && record->hash == hash) return record.get();
    return nullptr;
}

// A list loaded with 3 records starts at capacity 3 and the fourth raises it to 6, while an empty
// list goes to 4.
void GlobalSave::Append(Record record) {
    // The run-time's list doubles its storage when full, starting at four.
    if (int32_t(saveObjectsList.size()) == listCapacity_) listCapacity_ = std::max(4, listCapacity_ * 2);
    saveObjectsList.push_back(std::move(record));
    ++listVersion_;
}

GlobalSave GlobalSave::Snapshot() const {
    GlobalSave copy;
    std::map<const SavedDataContainer*, Record> copies;  // a record in both lists stays one record
    auto copyOf = [&](const Record& record) -> Record {
        if (!record) return nullptr;
        Record& c = copies[record.get()];
        if (!c) c = std::make_shared<SavedDataContainer>(record->hash, record->json, record->Restored);
        return c;
    };
    for (const Record& record : saveObjects) copy.saveObjects.push_back(copyOf(record));
    for (const Record& record : saveObjectsList) copy.saveObjectsList.push_back(copyOf(record));
    copy.gameTime = gameTime;
    copy.lastExitTime = lastExitTime;
    copy.lastFlushTime = lastFlushTime;
    copy.Time = Time;
    copy.keepFileBeforeWrite = keepFileBeforeWrite;
    copy.listCapacity_ = listCapacity_;
    copy.listVersion_ = listVersion_;
    return copy;
}

}  // namespace Corvane
