#pragma once
// Builds a navigation mesh from the solid colliders of chosen layers, under this object or in the whole
// scene. UpdateNavMesh builds on a worker thread from a snapshot of the colliders taken on the call;
// the finished mesh is swapped in on the main thread, when the operation is polled or at the start of
// the next frame, whichever comes first.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshBuildOperation.hpp"
#include "engine/nav/NavMeshData.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

namespace nav {
struct BuildJob;
}

enum class CollectObjects { All, Children };

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;    // highest step an agent walks up
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float voxelSize = 1.0f / 6.0f;
    float minRegionArea = 2.0f;  // islands smaller than this (square metres) are dropped
    int tileSize = 128;          // voxels along a tile side
};

class NavMeshSurface final : public Component {
public:
    ~NavMeshSurface() override;
    void OnEnable() override;
    void OnDisable() override;

    CollectObjects collectObjects = CollectObjects::All;
    uint32_t layerMask = Physics::AllLayers;
    NavMeshBuildSettings settings;
    // With CollectObjects::Children: further roots whose hierarchies are built from as well (a level's
    // rooms under the surface and the map's own ground beside it). Roots that are gone are skipped.
    void AddSource(GameObject* root);
    void ClearSources() { sources_.clear(); }
    const std::vector<Ref<GameObject>>& sources() const { return sources_; }

    // Builds now, on this thread.
    void BuildNavMesh();
    // Starts a build on a worker thread. While one runs a new request is dropped and the running
    // operation is returned.
    std::shared_ptr<NavMeshBuildOperation> UpdateNavMesh();
    bool isBuilding() const;

    const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }
    void SetNavMeshData(std::shared_ptr<NavMeshData> data);
    void RemoveData();

private:
    friend struct nav::BuildJob;
    void Apply(std::shared_ptr<nav::Mesh> mesh);
    std::shared_ptr<NavMeshData> data_;
    std::shared_ptr<NavMeshBuildOperation> running_;
    std::vector<Ref<GameObject>> sources_;
};

}  // namespace engine
