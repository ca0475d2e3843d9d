#pragma once
// An asynchronous scene load (SceneManager::LoadSceneAsync). Progress reaches 0.9 and holds there until
// activation is allowed; activation happens at the end of a frame, then progress is 1 and isDone is set.
#include "engine/core/Event.hpp"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int sceneIndex_ = -1;
    int framesLoading_ = 0;
};

}  // namespace engine
