#pragma once
// One step that the loading pipeline runs before it loads the next scene. A task is activated once and
// reports its end through CompleteTask; the pipeline waits for it before the next one starts.
#include "engine/core/Event.hpp"

namespace Corvane {

enum class CompleteStatus { Skipped = 0, Completed = 1, Failed = 2 };

class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    // Sets IsActive and starts the work. A task whose work throws is completed as Failed (unless it
    // had finished already) and logged.
    void Activate();
    // The first call wins: stores the status, marks the task finished and raises OnTaskCompleted.
    void CompleteTask(CompleteStatus status);

    bool IsActive() const { return isActive_; }
    bool IsFinished() const { return isFinished_; }
    CompleteStatus Status() const { return status_; }

    engine::Event<CompleteStatus> OnTaskCompleted;

protected:
    virtual void OnTaskActivated() = 0;

private:
    bool isActive_ = false;
    bool isFinished_ = false;
    CompleteStatus status_ = CompleteStatus::Skipped;
};

}  // namespace Corvane
