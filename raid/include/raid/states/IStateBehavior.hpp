#pragma once
// One state of a machine. The machine subscribes to the finish event while the state is current.
#include "engine/core/Event.hpp"
#include "framework/core/Callbacks.hpp"

class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;
    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual engine::ListenerId SubscribeOnFinish(Corvane::SimpleCallback callback) = 0;
    virtual void UnsubscribeFromFinish(engine::ListenerId id) = 0;
};
