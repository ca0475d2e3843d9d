#pragma once
// One navigation build on its worker thread, landed on the main thread once it is done.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "Mesh.hpp"
#include "engine/core/Ref.hpp"
#include "engine/nav/NavMeshSurface.hpp"

namespace engine::nav {

struct BuildJob {
    std::thread thread;
    std::atomic<bool> finished{false};
    std::shared_ptr<Mesh> result;  // written by the worker before `finished`
    std::string error;
    Ref<NavMeshSurface> surface;
    bool applied = false;
    int requestedFrame = 0;
    // Main thread: lands the result once the worker is done. True when nothing is left to wait for.
    // A fixed-step loop lands it at the frame after the request and only there (`frameStart`: called
    // from the frame's poll, which then waits for the worker), so a build takes the same frames on
    // every run however long the worker takes.
    bool Poll(bool frameStart = false);
    ~BuildJob();
};

}  // namespace engine::nav
