#include "raid/navigation/NavMeshSurfaceTweenCase.hpp"

#include <limits>

NavMeshSurfaceTweenCase::NavMeshSurfaceTweenCase(engine::NavMeshSurface* surface) : surface_(surface) {
    SetParentObject(surface);
    SetDuration(std::numeric_limits<float>::max());
    if (surface) asyncOperation = surface->UpdateNavMesh();
}

bool NavMeshSurfaceTweenCase::Validate() { return surface_.get() != nullptr && asyncOperation != nullptr; }

void NavMeshSurfaceTweenCase::Invoke(float) {
    if (asyncOperation && asyncOperation->isDone()) Complete();
}
