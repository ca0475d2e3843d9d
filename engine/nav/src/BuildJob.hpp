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
    // Main thread: lands the result once the worker is done. True when nothing is left to wait for.
    bool Poll();
    ~BuildJob();
};

}  // namespace engine::nav
