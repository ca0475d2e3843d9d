#pragma once
// The state machine component: a map from the machine's state enumeration to a state with its ways
// out. Every frame the current state updates, then the first Independent transition that fires moves
// the machine; a state's finish event runs the same walk over its OnFinish transitions. A transition
// may lead back to the current state: it is then ended and started again.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "raid/states/IStateBehavior.hpp"
#include "raid/states/IStateMachine.hpp"
#include "raid/states/StateTransition.hpp"

template <class T>
class AbstractStateMachine : public engine::Component, public IStateMachine {
public:
    struct StateCase {
        std::unique_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions;
    };

    void Update() override {
        if (!playing_) return;
        StateCase* current = Find(currentState_);
        if (!current) return;
        current->state->OnUpdate();
        // OnUpdate may stop the machine (an explosion kills the enemy).
        if (playing_) Walk(StateTransitionType::Independent);
    }

    void StartMachine() override {
        if (playing_) EndState();
        playing_ = true;
        currentState_ = startState;
        BeginState();
    }
    void StopMachine() override {
        if (!playing_) return;
        playing_ = false;
        EndState();
    }
    int GetCurentState() const override { return int(currentState_); }
    bool IsPlaying() const override { return playing_; }

    T CurrentState() const { return currentState_; }
    // The state object kept for `state`, or null.
    IStateBehavior* State(T state) {
        StateCase* c = Find(state);
        return c ? c->state.get() : nullptr;
    }

    // Filled by the concrete machine when it is created.
    void AddState(T key, std::unique_ptr<IStateBehavior> state, std::vector<StateTransition<T>> transitions) {
        states_[key] = StateCase{std::move(state), std::move(transitions)};
    }

    T startState{};  // editor

private:
    StateCase* Find(T key) {
        auto it = states_.find(key);
        return it == states_.end() ? nullptr : &it->second;
    }
    void BeginState() {
        StateCase* c = Find(currentState_);
        if (!c) {
            engine::Log::Error("[State Machine] " + name() + " has no state " + std::to_string(int(currentState_)));
            playing_ = false;
            return;
        }
        IStateBehavior* state = c->state.get();
        finishListener_ = state->SubscribeOnFinish([this] { OnStateFinished(); });
        state->OnStart();
    }
    void EndState() {
        StateCase* c = Find(currentState_);
        if (!c) return;
        c->state->UnsubscribeFromFinish(finishListener_);
        c->state->OnEnd();
    }
    void OnStateFinished() {
        if (playing_) Walk(StateTransitionType::OnFinish);
    }
    void Walk(StateTransitionType type) {
        StateCase* c = Find(currentState_);
        if (!c) return;
        for (StateTransition<T>& transition : c->transitions) {
            if (transition.transitionType != type) continue;
            T next = currentState_;
            if (!transition.Evaluate(next)) continue;
            EndState();
            currentState_ = next;
            BeginState();
            return;
        }
    }

    std::map<T, StateCase> states_;
    T currentState_{};
    bool playing_ = false;
    engine::ListenerId finishListener_ = 0;
};
