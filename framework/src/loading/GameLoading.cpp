/*
 * Runs the loading sequence as a coroutine on the tween engine: wait for the data library, run the
 * tasks in order, load the next scene and hold the loading screen for a minimum time. In manual
 * mode it then waits for MarkAsReadyToHide as well, before the callback and the finished event.
 * SimpleLoad only runs the tasks and finishes. Progress and message reach listeners through
 * onLoading, and the routines share one static state that Reset replaces.
 */
#include "framework/loading/GameLoading.hpp"

#include <cstdio>

#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {
namespace {

constexpr float kDataPollSeconds = 0.5f;
// Once the operation's progress gets this far, the loop lets the scene activate.
constexpr float kActivationProgress = 0.9f;
constexpr float kReadyWarningSeconds = 10.0f;

struct LoadingState {
    std::shared_ptr<engine::AsyncOperation> loadingOperation;
    bool isReadyToHide = false;
    bool manualControlMode = false;
    std::string loadingMessage;
    // Finished tasks stay in the list until Reset, and a later load walks it again from the start.
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
    engine::Event<float, const std::string&> onLoading;
    engine::Event<> onLoadingFinished;
};

LoadingState& S() {
    static LoadingState s;
    static const bool hooked = (engine::Loop::AddResetHook([] { GameLoading::Reset(); }), true);
    (void)hooked;
    return s;
}

double RealTime() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Each task is activated, then waited for frame by frame; every finished task costs one frame.
engine::Routine RunTasks() {
    size_t index = 0;
    // The size is read anew on each pass, so a task added while others run is still picked up.
    while (index < S().loadingTasks.size()) {
        // The copy keeps the task alive and valid even if Activate adds tasks and the vector moves
        // its storage.
        std::shared_ptr<LoadingTask> task = S().loadingTasks[index];
        if (!task->IsActive()) task->Activate();
        if (task->IsFinished()) ++index;
        co_await engine::NextFrame{};
    }
}

void Finish(const SimpleCallback& onSceneLoaded) {
    // The caller's own callback runs before the listeners of the finished event.
    if (onSceneLoaded) onSceneLoaded();
    S().onLoadingFinished.Invoke();
}

// Waits in scaled time until the initializer's data library is ready; false when it never can be.
engine::Routine WaitForData(bool& ready) {
    // Set first, so the early returns below report failure. The reference stays valid because the
    // caller's coroutine frame holds the variable while it waits.
    ready = false;
    while (true) {
        // Looked up again on each poll, since the initializer can go away during the wait.
        Initializer* initializer = Initializer::initializer();
        if (!initializer) {
            engine::Log::Error("[Loading]: There's no Initializer, so loading can't go on.");
            co_return;
        }
        if (!initializer->MainData) {
            engine::Log::Error("[Loading]: The Initializer has no data library (MainData), so loading can't go on.");
            co_return;
        }
        if (initializer->MainData->IsInitialized()) break;
        co_await engine::WaitForSeconds{kDataPollSeconds};
    }
    ready = true;
}

engine::Routine LoadRoutine(SimpleCallback onSceneLoaded) {
    bool ready = false;
    co_await WaitForData(ready);
    if (!ready) co_return;

    // Cleared before the tasks, so a task may call MarkAsReadyToHide itself. A call made before
    // this point doesn't count.
    S().isReadyToHide = false;
    // Taken after the data wait, so that wait counts neither towards the minimum time nor in the
    // logged duration.
    const double start = RealTime();

    co_await RunTasks();

    // The next scene is the one after the active scene in build order: from index 0 it loads index
    // 1.
    const int next = engine::SceneManager::GetActiveScene()->buildIndex() + 1;
    if (next >= engine::SceneManager::sceneCountInBuildSettings())
        engine::Log::Error("[Loading]: First scene is missing!");

    const double end = start + GameLoading::MINIMUM_LOADING_TIME;
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(next);
    // Stored so that SetLoadingMessage can report this operation's progress.
    S().loadingOperation = operation;
    if (!operation) {
        // Nothing to show the player but the loading screen: it stays, and nothing claims success.
        engine::Log::Error("[Loading]: The next scene couldn't be loaded. Loading stopped.");
        co_return;
    }
    // Keeps the scene from activating by itself; the loop below allows it.
    operation->allowSceneActivation = false;
    engine::Log::Info("[Loading]: Loading scene " + std::to_string(next) + " (" +
                      engine::SceneManager::GetSceneNameByBuildIndex(next) + ").");

    while (true) {
        const double now = RealTime();
        // Both are needed: a scene that is done early still waits for the minimum time, and a slow
        // one runs past it.
        if (operation->isDone() && now >= end) break;
        S().onLoading.Invoke(1.0f, S().loadingMessage);
        if (operation->progress() >= kActivationProgress) operation->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }

    if (S().manualControlMode) {
        // The timer only logs a reminder after ten seconds; the wait below goes on until the flag
        // is set.
        Tween::DelayedCall(kReadyWarningSeconds, [] {
            if (!S().isReadyToHide)
                engine::Log::Error(
                    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
        });
        while (!S().isReadyToHide) co_await engine::NextFrame{};
    }

    S().onLoading.Invoke(1.0f, "已进入营地！");
    // Gives listeners one frame with the final message before the finished event.
    co_await engine::NextFrame{};

    char took[32];
    std::snprintf(took, sizeof took, "%.2f", RealTime() - start);
    engine::Log::Info(std::string("[Loading]: Loading finished after ") + took + " s.");
    Finish(onSceneLoaded);
}

engine::Routine SimpleLoadRoutine(SimpleCallback onSceneLoaded) {
    // Needs no data library and leaves the scene alone.
    co_await RunTasks();
    Finish(onSceneLoaded);
}

void Run(engine::Routine routine) {
    // When the routine can't be started, neither the callback nor the finished event comes.
    if (!Tween::InvokeCoroutine(std::move(routine)))
        engine::Log::Error("[Loading]: The tween engine isn't initialized, so loading can't start.");
}

}  // namespace

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
    // Set before the routine starts, so listeners have a message during the data wait and the
    // tasks.
    SetLoadingMessage("末日加载中...");
    Run(LoadRoutine(std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) { Run(SimpleLoadRoutine(std::move(onSceneLoaded))); }

void GameLoading::SetLoadingMessage(const std::string& message) {
    LoadingState& s = S();
    s.loadingMessage = message;
    // Before a scene operation exists, the progress is reported as 0.
    s.onLoading.Invoke(s.loadingOperation ? s.loadingOperation->progress() : 0.0f, s.loadingMessage);
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    // Null tasks are left out here, which lets RunTasks use each entry without a check.
    if (task) S().loadingTasks.push_back(std::move(task));
}

void GameLoading::MarkAsReadyToHide() { S().isReadyToHide = true; }
// Stays on for later loads as well, until Reset.
void GameLoading::EnableManualControlMode() { S().manualControlMode = true; }

engine::Event<float, const std::string&>& GameLoading::OnLoading() { return S().onLoading; }
engine::Event<>& GameLoading::OnLoadingFinished() { return S().onLoadingFinished; }

const std::shared_ptr<engine::AsyncOperation>& GameLoading::loadingOperation() { return S().loadingOperation; }
bool GameLoading::isReadyToHide() { return S().isReadyToHide; }
bool GameLoading::manualControlMode() { return S().manualControlMode; }
const std::string& GameLoading::loadingMessage() { return S().loadingMessage; }
const std::vector<std::shared_ptr<LoadingTask>>& GameLoading::loadingTasks() { return S().loadingTasks; }

// Drops tasks, listeners and the manual mode together, so they have to be set up again.
void GameLoading::Reset() { S() = LoadingState{}; }

}  // namespace Corvane
