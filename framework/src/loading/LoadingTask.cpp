/*
 * Runs one loading task and reports its end once. Returning from OnTaskActivated does not finish
 * the task; it must call CompleteTask, while an exception ends it as Failed.
 */
#include "framework/loading/LoadingTask.hpp"

#include <exception>
#include <string>

#include "engine/core/Log.hpp"

namespace Corvane {

void LoadingTask::Activate() {
    isActive_ = true;
    try {
        OnTaskActivated();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Loading]: A loading task failed: ") + e.what());
        if (!isFinished_) CompleteTask(CompleteStatus::Failed);
    } catch (...) {
        engine::Log::Error("[Loading]: A loading task failed.");
        if (!isFinished_) CompleteTask(CompleteStatus::Failed);
    }
}

void LoadingTask::CompleteTask(CompleteStatus status) {
    if (isFinished_) return;
    status_ = status;
    // Set before the listeners run, so a nested or repeated call returns early.
    isFinished_ = true;
    OnTaskCompleted.Invoke(status);
}

}  // namespace Corvane
