#pragma once
// Waits for an asynchronous navigation-mesh build and completes when the mesh is in place. It lasts as
// long as it must (its duration is the largest float); only completion ends it. Bound to the surface:
// once the surface is gone (its scene unloaded), the case ends without completing.
#include <memory>

#include "engine/nav/NavMeshBuildOperation.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "framework/tween/TweenCase.hpp"

class NavMeshSurfaceTweenCase final : public Corvane::TweenCase {
public:
    explicit NavMeshSurfaceTweenCase(engine::NavMeshSurface* surface);

    bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override {}

    std::shared_ptr<engine::NavMeshBuildOperation> asyncOperation;

private:
    engine::Ref<engine::NavMeshSurface> surface_;
};
