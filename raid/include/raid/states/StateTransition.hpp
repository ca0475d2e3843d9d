#pragma once
// A way out of a state: Evaluate answers true with the next state written to `nextState`.
#include <functional>

#include "raid/states/StateTransitionType.hpp"

template <class T>
struct StateTransition {
    using Evaluator = std::function<bool(T& nextState)>;

    StateTransition(Evaluator evaluate, StateTransitionType type = StateTransitionType::Independent)
        : transitionType(type), Evaluate(std::move(evaluate)) {}

    StateTransitionType transitionType = StateTransitionType::Independent;
    Evaluator Evaluate;
};
