/*
 * Answers one-off questions about the active navigation mesh: the nearest point on it and a path
 * between two points. The queries look the world up with Existing, so asking never creates one,
 * and with no world or no mesh the answer is empty. CalculatePath snaps both ends to the mesh,
 * finds a chain of polygons between them and pulls it straight into corners, which Length adds up.
 */
#include "engine/nav/NavMesh.hpp"

#include "NavWorld.hpp"
#include "engine/nav/NavMeshData.hpp"

namespace engine {
namespace {

const Vector3 kPathEndExtents{2.0f, 3.0f, 2.0f};

}  // namespace

float NavMeshPath::Length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += glm::length(corners[i] - corners[i - 1]);
    return sum;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance, int areaMask) {
    nav::NavWorld* w = nav::NavWorld::Existing();
    // Every polygon is of the walkable area 0.
    if (!w || !(maxDistance >= 0) || !(areaMask & 1)) return std::nullopt;
    auto n = w->Nearest(point, Vector3(maxDistance));
    if (!n) return std::nullopt;
    // The search box is a cube, so its corners lie beyond maxDistance: with 1, a hit 0.9 off in
    // both x and y is inside the box but 1.27 away, and is refused here.
    const float d = glm::length(*n - point);
    if (d > maxDistance) return std::nullopt;
    return NavMeshHit{*n, d};
}

NavMeshPath NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask) {
    NavMeshPath path;
    nav::NavWorld* w = nav::NavWorld::Existing();
    if (!w || !w->query() || !(areaMask & 1)) return path;
    dtPolyRef startRef = 0, endRef = 0;
    auto start = w->Nearest(source, kPathEndExtents, &startRef);
    auto end = w->Nearest(target, kPathEndExtents, &endRef);
    if (!start || !end) return path;
    constexpr int kMaxPolys = 1024, kMaxCorners = 256;
    dtPolyRef polys[kMaxPolys];
    int npolys = 0;
    dtNavMeshQuery* q = w->query();
    const dtStatus found = q->findPath(startRef, endRef, &start->x, &end->x, &w->filter(), polys, &npolys, kMaxPolys);
    if (dtStatusFailed(found) || npolys == 0) return path;
    Vector3 goal = *end;
    bool partial = polys[npolys - 1] != endRef || dtStatusDetail(found, DT_PARTIAL_RESULT);
    // When the end polygon can't be reached, Detour gives the way to the polygon it found nearest
    // to it; the goal moves onto that last polygon so that the corners end on the path.
    if (polys[npolys - 1] != endRef) q->closestPointOnPoly(polys[npolys - 1], &end->x, &goal.x, nullptr);
    float straight[kMaxCorners * 3];
    int n = 0;
    if (dtStatusFailed(q->findStraightPath(&start->x, &goal.x, polys, npolys, straight, nullptr, nullptr, &n, kMaxCorners)))
        return path;
    for (int i = 0; i < n; ++i) path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return path;
}

std::shared_ptr<NavMeshData> NavMesh::active() {
    nav::NavWorld* w = nav::NavWorld::Existing();
    return w ? w->active() : nullptr;
}

void NavMesh::RemoveAllNavMeshData() {
    if (nav::NavWorld* w = nav::NavWorld::Existing()) w->Activate(nullptr);
}

}  // namespace engine
