#pragma once
// A persistent data folder of the test's own, a save object with a few kinds of fields, the file's
// contents read back, and a back end that counts, fails or holds its writes on demand.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.hpp"
#include "engine/storage/Files.hpp"
#include "framework/save/BaseSaveWrapper.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/save/SaveFile.hpp"
#include "framework/save/Serializer.hpp"

namespace savetest {

// Flush copies the "live" value in, as a component's save object copies its live state.
class LevelSave : public Corvane::ISaveObject {
public:
    void Flush() override {
        ++flushes;
        if (live) level = live;
    }
    int level = 1;
    std::vector<int> stars;
    std::string title = "新手";
    int live = 0;
    int flushes = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelSave, level, stars, title)
};

// Writes through the default back end unless told to fail; `Hold` keeps the next writes waiting until
// `Release`, so a test can act while a write is under way. Records what each write held.
class TestWrapper : public Corvane::DefaultSaveWrapper {
public:
    bool Save(const Corvane::GlobalSave& globalSave, const std::string& fileName) override {
        std::unique_lock lock(mutex_);
        ++inFlight_;
        maxInFlight_ = std::max(maxInFlight_, inFlight_);
        cv_.wait(lock, [this] { return !held_; });
        lock.unlock();
        bool ok = !fail && DefaultSaveWrapper::Save(globalSave, fileName);
        lock.lock();
        --inFlight_;
        written_.push_back(globalSave.Snapshot());
        return ok;
    }
    bool UseThreads() const override { return threads; }

    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        cv_.notify_all();
    }
    int saves() {
        std::lock_guard lock(mutex_);
        return int(written_.size());
    }
    int maxInFlight() {
        std::lock_guard lock(mutex_);
        return maxInFlight_;
    }
    std::vector<Corvane::GlobalSave> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

    std::atomic<bool> fail{false};
    bool threads = true;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool held_ = false;
    int inFlight_ = 0, maxInFlight_ = 0;
    std::vector<Corvane::GlobalSave> written_;
};

class SaveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
    }

    std::string SavePath() { return engine::Files::Join(TempDir(), "save"); }
    std::string FileBytes() { return engine::Files::Read(SavePath(), 1 << 24).bytes; }
    // The file as it is now (nullopt when missing or not a save).
    std::optional<Corvane::GlobalSave> File() { return Corvane::SaveFile::Decode(FileBytes()); }
    void WriteFile(const Corvane::GlobalSave& root) {
        ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), Corvane::SaveFile::Encode(root)));
    }
    static Corvane::GlobalSave::Record Record(int32_t hash, std::optional<std::string> json, bool restored = false) {
        return std::make_shared<Corvane::SavedDataContainer>(hash, std::move(json), restored);
    }
    // A stored root holding these records in its array and its list.
    static Corvane::GlobalSave Stored(std::vector<Corvane::GlobalSave::Record> records) {
        Corvane::GlobalSave root;
        root.saveObjects = records;
        root.saveObjectsList = records;
        return root;
    }
    static const Corvane::SavedDataContainer* FindIn(const Corvane::GlobalSave& root, int32_t hash) {
        for (const auto& r : root.saveObjects)
            if (r && r->hash == hash) return r.get();
        return nullptr;
    }
    std::shared_ptr<TestWrapper> UseTestWrapper() {
        auto wrapper = std::make_shared<TestWrapper>();
        Corvane::BaseSaveWrapper::SetActiveWrapper(wrapper);
        return wrapper;
    }
    // Ends this run as the engine would between two launches; the data folder stays.
    void Restart() {
        engine::Loop::Reset();
        engine::Log::Clear();
        engine::Application::SetPersistentDataPath(TempDir());
    }
};

}  // namespace savetest
