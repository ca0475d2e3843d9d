#pragma once
// Base of a state driving an enemy component of type T. The state lives in its machine, which lives on
// the enemy's own object, so the enemy outlives it.
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "raid/states/IStateBehavior.hpp"

template <class T>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(T* target) : Target(target) {}

    void OnUpdate() override {}
    void OnEnd() override {}
    void OnStart() override {}
    engine::ListenerId SubscribeOnFinish(Corvane::SimpleCallback callback) override {
        return OnFinished.Add(std::move(callback));
    }
    void UnsubscribeFromFinish(engine::ListenerId id) override { OnFinished.Remove(id); }

    engine::Vector3 Position() const { return Target->transform()->position(); }
    void InvokeOnFinished() { OnFinished.Invoke(); }

    T* const Target;
    engine::Event<> OnFinished;
};
