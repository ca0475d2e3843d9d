/*
 * Lands a navigation build on its surface once: joins the worker, logs its error and hands over
 * the mesh if the surface still exists.
 */
#include "BuildJob.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"

namespace engine::nav {

bool BuildJob::Poll(bool frameStart) {
    if (applied) return true;
    if (Loop::config().headless) {
        if (!frameStart || Time::frameCount() == requestedFrame) return false;
    } else if (!finished.load(std::memory_order_acquire)) {
        return false;
    }
    // In the headless case `finished` was not checked, so this join is what makes `error` and
    // `result` ready to read.
    if (thread.joinable()) thread.join();
    applied = true;
    NavMeshSurface* s = surface.get();
    if (!error.empty()) Log::Error("NavMeshSurface '" + (s ? s->name() : std::string("?")) + "': " + error);
    if (s) {
        s->running_.reset();
        if (result) s->Apply(result);
    }
    return true;
}

BuildJob::~BuildJob() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (thread.joinable()) thread.join();
}

}  // namespace engine::nav
