#pragma once
// Answers of the SDK stand-ins: calls run later on the main thread, in the frame loop, once so many seconds of real time have passed (a paused game still gets them). Same-time calls keep order.
#include <functional>
#include <memory>

namespace engine::detail {

void RunAfter(float realSeconds, std::function<void()> fn);

// The same, as fn(*state), and only if `state` still lives by then (its SDK may have been replaced).
template <class State, class Fn>
void RunAfter(const std::shared_ptr<State>& state, float realSeconds, Fn fn) {
    RunAfter(realSeconds, [weak = std::weak_ptr<State>(state), fn = std::move(fn)]() mutable {
        if (auto s = weak.lock()) fn(*s);
    });
}

}  // namespace engine::detail
