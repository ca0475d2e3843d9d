/*
 * Wraps an asynchronous mesh update as a tween case: construction starts the update, and Invoke
 * polls it and completes the case once it is done.
 */
#include "raid/navigation/NavMeshSurfaceTweenCase.hpp"

NavMeshSurfaceTweenCase::NavMeshSurfaceTweenCase(engine::NavMeshSurface* surface) : surface_(surface) {
    SetParentObject(surface);
    if (surface) asyncOperation = surface->UpdateNavMesh();
}

bool NavMeshSurfaceTweenCase::Validate() { return surface_.get() != nullptr && asyncOperation != nullptr; }

void NavMeshSurfaceTweenCase::Invoke(float) {
    if (asyncOperation && asyncOperation->isDone()) Complete();
}
