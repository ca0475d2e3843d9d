#pragma once
// The walkable surface the agents move on, and queries on it. One mesh is active at a time: the one its
// surface built or enabled last. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/nav/NavMeshData.hpp"

namespace engine {

struct NavMeshHit {
    Vector3 position{0.0f};
    float distance = 0.0f;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;  // start, turns, end
    float Length() const;
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within `maxDistance` of `point`.
    static std::optional<NavMeshHit> SamplePosition(const Vector3& point, float maxDistance, int areaMask = AllAreas);
    // A path between the mesh points nearest to both ends. Partial when `target` cannot be reached: it then
    // ends at the nearest reachable point. Invalid when either end is off the mesh.
    static NavMeshPath CalculatePath(const Vector3& source, const Vector3& target, int areaMask = AllAreas);
    // The active mesh, or null.
    static std::shared_ptr<NavMeshData> active();
    static void RemoveAllNavMeshData();
};

}  // namespace engine
