#pragma once
// A running or finished asynchronous build of a NavMeshSurface.
#include <memory>

namespace engine {

namespace nav {
struct BuildJob;
}

class NavMeshBuildOperation {
public:
    // True once the mesh is in place (swapping it in when the worker has just finished).
    bool isDone();

private:
    friend class NavMeshSurface;
    friend struct nav::BuildJob;
    std::shared_ptr<nav::BuildJob> job_;
};

}  // namespace engine
