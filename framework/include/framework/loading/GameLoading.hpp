#pragma once
// The loading pipeline (a static service). It waits for the item data library, runs the loading tasks one
// after another, loads the next scene of the build list with its activation held until the load reaches
// 0.9, keeps loading for at least MINIMUM_LOADING_TIME seconds of real time, optionally waits for a scene
// to mark itself ready, and then raises OnLoadingFinished once. Its routine runs on the tween engine's
// object, so it outlives scene 0.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/loading/LoadingTask.hpp"

namespace Corvane {

using LoadingCallback = std::function<void(float state, const std::string& message)>;

class GameLoading {
public:
    static constexpr float MINIMUM_LOADING_TIME = 2.0f;

    // Shows "末日加载中..." and starts loading the next scene; `onSceneLoaded` (may be null) runs just
    // before OnLoadingFinished.
    static void LoadGameScene(SimpleCallback onSceneLoaded);
    // Runs the tasks and finishes without loading a scene.
    static void SimpleLoad(SimpleCallback onSceneLoaded);

    // Stores the message and raises OnLoading with the load's progress (0 before it starts).
    static void SetLoadingMessage(const std::string& message);
    static void AddTask(std::shared_ptr<LoadingTask> task);
    // A scene is ready: ends loading in manual mode. Before a load starts it has no effect.
    static void MarkAsReadyToHide();
    static void EnableManualControlMode();

    static engine::Event<float, const std::string&>& OnLoading();
    static engine::Event<>& OnLoadingFinished();

    static const std::shared_ptr<engine::AsyncOperation>& loadingOperation();
    static bool isReadyToHide();
    static bool manualControlMode();
    static const std::string& loadingMessage();
    static const std::vector<std::shared_ptr<LoadingTask>>& loadingTasks();

    static void Reset();
};

}  // namespace Corvane
