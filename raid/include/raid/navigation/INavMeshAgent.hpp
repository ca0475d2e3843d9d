#pragma once
// Anything that waits for the room's navigation mesh: the player, every enemy and NavMeshCallback.
// Registered through NavMeshController::InvokeOrSubscribe; told once the mesh is ready.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshUpdated() = 0;
};
