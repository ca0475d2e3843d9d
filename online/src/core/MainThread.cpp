/*
 * Queues calls from other threads under a lock and runs them on the main thread in the Input
 * phase; a call already on the main thread runs at once, ahead of those waiting. Nothing queued
 * runs until InstallMainThreadQueue has added Drain to the loop.
 */
#include "core/MainThread.hpp"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Loop.hpp"

namespace online {
namespace {

// Static initialisation runs on the main thread, before the frame loop exists.
const std::thread::id kMainThread = std::this_thread::get_id();

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    bool installed = false;  // main thread only
};

Queue& Q() {
    static Queue q;
    static const bool hooked = (engine::Loop::AddResetHook([] {
                                    std::lock_guard lock(Q().mutex);
                                    Q().calls.clear();
                                    // Cleared so that the next run adds Drain again.
                                    Q().installed = false;
                                }),
                                true);
    (void)hooked;
    return q;
}

void Drain() {
    std::vector<std::function<void()>> calls;
    {
        // The list is swapped out so that the calls run without the lock held; one queued
        // meanwhile by another thread waits for the next drain.
        std::lock_guard lock(Q().mutex);
        calls.swap(Q().calls);
    }
    for (auto& fn : calls) fn();
}

}  // namespace

void OnMainThread(std::function<void()> fn) {
    if (std::this_thread::get_id() == kMainThread) {
        fn();
        return;
    }
    std::lock_guard lock(Q().mutex);
    Q().calls.push_back(std::move(fn));
}

void InstallMainThreadQueue() {
    Queue& q = Q();
    if (q.installed) return;
    q.installed = true;
    engine::Loop::AddSystem(engine::LoopPhase::Input, "online main-thread hand-over", Drain);
}

}  // namespace online
