#pragma once
// The static state of one of the raid's services: one value of T for the run, put back to a fresh T by
// every engine reset (tests reset between cases; the services also clear themselves when their scene ends).
#include "engine/core/Loop.hpp"

template <class T>
T& ServiceState() {
    static T state = [] {
        engine::Loop::AddResetHook([] { ServiceState<T>() = T{}; });
        return T{};
    }();
    return state;
}
