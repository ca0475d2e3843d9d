#pragma once
// The room's navigation mesh (a static service): one surface on the level object, rebuilt after each
// room is built; agents that register before the mesh is ready wait and are told once it is.
//
//   not calculated (agents queue) -> recalculating -> calculated (queued agents told, new ones told at
//   once) -> Reset (back to not calculated, queue emptied)
//
// Agents are held weakly: a component agent is dropped once its object is destroyed, a callback agent
// is owned by the queue. Reset also runs when the raid scene unloads, so the next raid never inherits
// this one's flags, queue or running build; a build started for a surface that is gone never counts.
#include <memory>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/nav/NavMeshData.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/navigation/INavMeshAgent.hpp"

class NavMeshController {
public:
    // Voxel size and island size of the room meshes.
    static constexpr float VoxelSize = 0.2f;
    static constexpr float MinRegionArea = 2.0f;

    // Adds the surface to `parent` (the level object): the solid colliders of the Ground and Obstacle
    // layers under it and under every extra build source, built into `navMeshData` (a fresh one when
    // null). Empties the agent queue.
    static void Init(engine::GameObject* parent, std::shared_ptr<engine::NavMeshData> navMeshData = nullptr);
    // The map's own ground and walls: another root whose children the surface builds from.
    static void AddBuildSource(engine::GameObject* root);

    // `agent` must be an engine object (a component) so the queue can tell when it is gone.
    static void InvokeOrSubscribe(INavMeshAgent* agent);
    static void InvokeOrSubscribe(std::shared_ptr<INavMeshAgent> agent);
    // Starts the asynchronous rebuild; ignored while one runs. `callback` runs after the agents are told.
    static void RecalculateNavMesh(Corvane::SimpleCallback callback = {});
    static void Reset();
    static void ClearAgents();
    // Treats the mesh as ready now (no caller in the game).
    static void ForceActivation();

    static engine::NavMeshSurface* NavMeshSurface();
    static bool IsNavMeshCalculated();
    static bool IsRecalculating();
    static engine::Event<>& OnNavMeshRecalculated();
    // Agents waiting or told, alive ones only.
    static size_t AgentsCount();
};
