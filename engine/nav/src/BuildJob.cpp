#include "BuildJob.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace engine::nav {

bool BuildJob::Poll() {
    if (applied) return true;
    if (!finished.load(std::memory_order_acquire)) return false;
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
    if (thread.joinable()) thread.join();
}

}  // namespace engine::nav
