/*
 * Implements the promise side of a coroutine: each co_await fills `wait` with the condition for
 * resuming, and the driver in Routines.cpp reads it after the coroutine suspends.
 */
#include "engine/core/Routine.hpp"

#include <exception>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {
using Handle = Routine::Handle;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrowing with no operand recovers the exception in flight, so the handlers below can
        // tell its type and the error ends here.
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("Routine stopped by an exception: ") + ex.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
}

void Routine::promise_type::Stamp() {
    wait.frame = Time::frameCount();
    wait.fixedStep = Time::fixedStepCount();
}

std::suspend_always Routine::promise_type::Set(detail::WaitKind kind, float seconds) {
    wait = {};
    wait.kind = kind;
    if (kind == detail::WaitKind::Seconds) wait.deadline = Time::timeAsDouble() + double(seconds);
    if (kind == detail::WaitKind::Realtime) wait.deadline = Time::realtimeSinceStartupAsDouble() + double(seconds);
    Stamp();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
    wait = {};
    Stamp();
    Handle h = child.Release();
    // The frame has been taken from `child` by now; an empty routine has nothing to run, so the
    // parent just waits a frame.
    if (h) {
        wait.kind = detail::WaitKind::Child;
        wait.child = h;
    } else {
        wait.kind = detail::WaitKind::NextFrame;
    }
    return {};
}

}  // namespace engine
