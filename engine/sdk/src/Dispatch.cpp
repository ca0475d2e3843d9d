/*
 * Queues callbacks with a due time and runs them from a system in the loop's input phase. RunAfter
 * adds that system on its first call and again after a reset, which also empties the queue. RunDue
 * takes out what is due and calls it by time, then by sequence number.
 */
#include "Dispatch.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"

namespace engine::detail {
namespace {

struct Pending {
    double due;
    uint64_t seq;
    std::function<void()> fn;
};

struct DispatchState {
    std::vector<Pending> pending;
    uint64_t nextSeq = 0;
    bool installed = false;
};

DispatchState& S() {
    static DispatchState s;
    static bool hooked = [] {
        Loop::AddResetHook([] {
            S().pending.clear();
            S().installed = false;
        });
        return true;
    }();
    (void)hooked;
    return s;
}

void RunDue() {
    DispatchState& s = S();
    const double now = Time::realtimeSinceStartupAsDouble();
    auto split = std::stable_partition(s.pending.begin(), s.pending.end(),
                                       [&](const Pending& p) { return p.due > now + 1e-9; });
    // The due entries leave the queue before any of them runs, because a callback may call
    // RunAfter and grow the vector. What it adds waits for the next RunDue, even with a delay of
    // 0.
    std::vector<Pending> due(std::make_move_iterator(split), std::make_move_iterator(s.pending.end()));
    s.pending.erase(split, s.pending.end());
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& p : due) p.fn();
}

}  // namespace

void RunAfter(float realSeconds, std::function<void()> fn) {
    DispatchState& s = S();
    if (!s.installed) {
        s.installed = true;
        Loop::AddSystem(LoopPhase::Input, "sdk answers", RunDue);
    }
    s.pending.push_back(
        Pending{Time::realtimeSinceStartupAsDouble() + std::max(0.0f, realSeconds), s.nextSeq++, std::move(fn)});
}

}  // namespace engine::detail
