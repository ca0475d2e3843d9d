#pragma once
// The navigation world: the active mesh with its query object and crowd, the enabled agents, and the
// builds running on worker threads. Main thread, except for the builds themselves.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "BuildJob.hpp"
#include "Mesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshData.hpp"
#include "engine/nav/NavMeshSurface.hpp"

namespace engine::nav {

class NavWorld {
public:
    static NavWorld& Get();  // made on first use, with its frame systems
    static NavWorld* Existing();
    ~NavWorld();

    // The mesh agents walk on: `data` becomes (or, rebuilt, stays) active, and every agent is placed again.
    void Activate(const std::shared_ptr<NavMeshData>& data);
    void Deactivate(const NavMeshData* data);
    const std::shared_ptr<NavMeshData>& active() const { return active_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return filter_; }
    // The nearest mesh point within the box of half size `extents` around `p`.
    std::optional<Vector3> Nearest(const Vector3& p, const Vector3& extents, dtPolyRef* ref = nullptr) const;

    void Add(NavMeshAgent* a);
    void Remove(NavMeshAgent* a);
    bool Warp(NavMeshAgent* a, const Vector3& p);
    bool SetDestination(NavMeshAgent* a, const Vector3& target);
    void ResetPath(NavMeshAgent* a);
    void ConstrainedMove(NavMeshAgent* a, const Vector3& to);
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent* a) const;
    float RemainingDistance(const NavMeshAgent* a) const;
    void ParamsChanged(NavMeshAgent* a) { a->paramsDirty_ = true; }

    void Track(std::shared_ptr<BuildJob> job) { jobs_.push_back(std::move(job)); }
    void PollJobs();
    void Update(float dt);

private:
    NavWorld();
    void RebuildCrowd(int capacity, float maxRadius);
    bool Place(NavMeshAgent* a, const Vector3& p);
    void Unplace(NavMeshAgent* a);
    dtCrowdAgentParams Params(const NavMeshAgent* a) const;
    void UpdateRemaining(NavMeshAgent* a, const dtCrowdAgent* ag);
    void WriteTransform(NavMeshAgent* a, const dtCrowdAgent* ag, float dt);

    std::shared_ptr<NavMeshData> active_;
    std::shared_ptr<Mesh> activeMesh_;  // the mesh the query and crowd were made for
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 0;
    float maxRadius_ = 0;
    dtQueryFilter filter_;
    std::vector<NavMeshAgent*> agents_;  // enabled, in enable order
    std::vector<std::shared_ptr<BuildJob>> jobs_;
    int pollSystem_ = 0, crowdSystem_ = 0;
};

}  // namespace engine::nav
