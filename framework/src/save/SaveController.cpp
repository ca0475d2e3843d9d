/*
 * Owns the live save root and decides when and on which thread it is written. Init loads or
 * creates the root, MarkAsSaveIsRequired notes a change, and Save flushes the root and writes it
 * through the active wrapper, either as a snapshot on the writer or directly on the calling
 * thread. The result comes back through Written, which asks for another save after a failure.
 * Direct reads, writes and the delete go through the writer's RunExclusive, which orders them with
 * queued writes.
 */
#include "framework/save/SaveController.hpp"

#include <optional>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "SaveCallbackReceiver.hpp"
#include "SaveWriter.hpp"
#include "framework/save/BaseSaveWrapper.hpp"
#include "framework/save/Serializer.hpp"

namespace Corvane {
namespace {

constexpr const char* kSaved = "[Save Controller]: Game is saved!";

struct State {
    std::optional<GlobalSave> globalSave;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
    engine::Event<> onSaveLoaded;
    engine::Ref<SaveCallbackReceiver> receiver;
    bool lastWriteFailed = false;  // the last write reported
    int pollSystem = 0;  // the frame-loop system that reports finished writes; 0: none
};

State& S() {
    static State s;
    static const bool hooked = (engine::Loop::AddResetHook([] { SaveController::Reset(); }), true);
    (void)hooked;
    return s;
}

SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

// Both write paths of Save report here, the threaded one through its completion callback.
void Written(bool ok) {
    S().lastWriteFailed = !ok;
    if (ok) {
        engine::Log::Info(kSaved);
        return;
    }
    // Nothing reached the file: keep the change for the next save.
    S().isSaveRequired = true;
    engine::Log::Error("[Save Controller]: Game is not saved! The next save tries again.");
}

// Stores `root` as `fileName` through the active back end, on this thread, after every earlier write.
bool WriteNow(const GlobalSave& root, const std::string& fileName) {
    auto wrapper = BaseSaveWrapper::ActiveWrapper();
    return Writer().RunExclusive([&] { return wrapper->Save(root, fileName); });
}

GlobalSave LoadNow() {
    auto wrapper = BaseSaveWrapper::ActiveWrapper();
    return Writer().RunExclusive([&] { return wrapper->Load(SaveController::SAVE_FILE_NAME); });
}

// -1 is the mark for no override; it has an exact float form, so the equality test is reliable.
float StartTime(float overrideTime) { return overrideTime == -1.0f ? engine::Time::time() : overrideTime; }

}  // namespace

// May be called again: the poll system and the receiver are reused while they exist, and a loaded
// root is kept unless cleanSaveStart asks for a new one. A clean start reads nothing and doesn't
// raise onSaveLoaded.
void SaveController::Init(float autoSaveDelay, bool cleanSaveStart, float overrideTime) {
    State& s = S();
    Serializer::Init();
    if (!s.pollSystem)
        s.pollSystem = engine::Loop::AddSystem(engine::LoopPhase::EndOfFrame, "save writer", [] { Writer().Poll(); });
    if (!s.receiver) {
        engine::GameObject* object = engine::GameObject::Create("[SAVE CALLBACK RECIEVER]");
        engine::DontDestroyOnLoad(object);
        s.receiver = object->AddComponent<SaveCallbackReceiver>();
    }
    float time = StartTime(overrideTime);
    if (cleanSaveStart) {
        s.globalSave.emplace();
        s.globalSave->Init(time);
        engine::Log::Info("[Save Controller]: Created clear save!");
        s.isSaveLoaded = true;
    } else if (!s.isSaveLoaded) {
        s.globalSave = LoadNow();
        s.globalSave->Init(time);
        engine::Log::Info("[Save Controller]: Save is loaded!");
        // Set before the event so that handlers can already reach the root through LiveRoot.
        s.isSaveLoaded = true;
        s.onSaveLoaded.Invoke();
    }
    if (autoSaveDelay > 0.0f) s.receiver->StartAutoSave(autoSaveDelay);
}

GlobalSave* SaveController::LiveRoot() {
    State& s = S();
    if (!s.isSaveLoaded || !s.globalSave) {
        engine::Log::Error("Save controller has not been initialized");
        return nullptr;
    }
    return &*s.globalSave;
}

void SaveController::MarkAsSaveIsRequired() { S().isSaveRequired = true; }

// forceSave writes even without a marked change. With no root it returns before the mark is
// cleared, so the request stays.
void SaveController::Save(bool forceSave, bool useThreads) {
    State& s = S();
    if (!forceSave && !s.isSaveRequired) return;
    if (!s.globalSave) return;
    s.globalSave->Flush(true);
    // Cleared before the write, because Written sets it again on failure and a later clear would
    // wipe that out.
    s.isSaveRequired = false;
    auto wrapper = BaseSaveWrapper::ActiveWrapper();
    if (useThreads && wrapper->UseThreads()) {
        // The worker gets a copy of the stored part: the main thread may change the live root at once.
        auto snapshot = std::make_shared<const GlobalSave>(s.globalSave->Snapshot());
        // That write keeps the file first if it must; a later one need not, unless this one fails.
        s.globalSave->keepFileBeforeWrite = false;
        Writer().Post([wrapper, snapshot] { return wrapper->Save(*snapshot, SAVE_FILE_NAME); },
                      [keep = snapshot->keepFileBeforeWrite](bool ok) {
                          // The flag was lowered when this write was queued; a failure raises it
                          // again if this was the write meant to keep the file and a root still
                          // exists.
                          if (!ok && keep && S().globalSave) S().globalSave->keepFileBeforeWrite = true;
                          Written(ok);
                      });
    } else {
        const bool ok = WriteNow(*s.globalSave, SAVE_FILE_NAME);
        if (ok) s.globalSave->keepFileBeforeWrite = false;
        Written(ok);
    }
}

// Writes the given root to the usual file. The save mark stays as it is, and the result doesn't go
// through Written.
void SaveController::SaveCustom(GlobalSave& globalSave) {
    globalSave.Flush(false);
    if (WriteNow(globalSave, SAVE_FILE_NAME)) globalSave.keepFileBeforeWrite = false;
}

// keepFileBeforeWrite is left alone here, since this write goes to the file the caller names.
void SaveController::PresetsSave(const std::string& fileName) {
    GlobalSave* root = LiveRoot();
    if (!root) return;
    root->Flush(false);
    WriteNow(*root, fileName);
}

// Reads a separate root from storage; the live one and its unsaved changes aren't involved.
GlobalSave SaveController::GetGlobalSave() {
    GlobalSave root = LoadNow();
    root.Init(engine::Time::time());
    return root;
}

void SaveController::DeleteSaveFile() {
    auto wrapper = BaseSaveWrapper::ActiveWrapper();
    Writer().RunExclusive([&] {
        wrapper->Delete(SAVE_FILE_NAME);
        return true;
    });
}

void SaveController::Info() {
    GlobalSave* root = LiveRoot();
    if (!root) return;
    for (const GlobalSave::Record& record : root->saveObjectsList) {
        engine::Log::Info("Hash: " + std::to_string(record->hash));
        engine::Log::Info("Save Object: " + record->LiveJson());
    }
}

void SaveController::UpdateTime(float time) {
    if (S().globalSave) S().globalSave->Time = time;
}

void SaveController::WaitForWrites() { Writer().Finish(); }

engine::Event<>& SaveController::OnSaveLoaded() { return S().onSaveLoaded; }
bool SaveController::IsSaveLoaded() { return S().isSaveLoaded; }
bool SaveController::IsSaveRequired() { return S().isSaveRequired; }

// Adds the time since the last flush without changing the root: 100 stored, lastFlushTime 20 and
// Time 50 give 130.
float SaveController::GameTime() {
    const auto& root = S().globalSave;
    return root ? root->gameTime + root->Time - root->lastFlushTime : 0.0f;
}

engine::nrbf::DateTime SaveController::LastExitTime() {
    const auto& root = S().globalSave;
    return root ? root->lastExitTime : engine::nrbf::DateTime{};
}

void SaveController::OnQuit() {
    // The last state reaches the disk before the run ends, whatever the writer still had queued.
    S().lastWriteFailed = false;
    Save(true, false);
    // Read right after the direct save, so it tells about that one; without a root nothing is
    // written and it stays false.
    const bool failed = S().lastWriteFailed;
    Writer().Stop();
    if (failed) engine::Application::ReportExitFailure("the game could not be saved at quit (see the log)");
}

void SaveController::Reset() {
    // The writer stops first, while the state its callbacks use is still in place.
    Writer().Stop();
    State& s = S();
    s.globalSave.reset();
    s.isSaveLoaded = false;
    s.isSaveRequired = false;
    s.onSaveLoaded.Clear();
    s.receiver.reset();
    if (s.pollSystem) engine::Loop::RemoveSystem(s.pollSystem);
    s.pollSystem = 0;
    BaseSaveWrapper::SetActiveWrapper(nullptr);
    Serializer::Reset();
}

}  // namespace Corvane
