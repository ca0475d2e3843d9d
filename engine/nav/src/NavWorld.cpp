/*
 * Runs the crowd of agents on the active mesh and lands finished builds, through two systems in
 * the frame loop. Activate makes a new query and crowd for a mesh and places the registered agents
 * in it; an agent's index_ is its seat in the crowd, or -1 without one. Each Update feeds outside
 * moves and changed settings to the crowd, steps it, then writes positions and headings back to
 * the transforms. writtenVersion_ tells the world's own transform writes from those of other code,
 * so it must be refreshed after every write here.
 */
#include "NavWorld.hpp"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/SubsystemState.hpp"
#include "engine/core/Time.hpp"
#include "engine/nav/NavMeshData.hpp"

namespace engine::nav {
namespace {

// How far from the mesh an agent, a destination or a path end may be and still be put on it.
const Vector3 kPlaceExtents{2.0f, 3.0f, 2.0f};

Vector3 V(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace

void NavWorld::PollJobs() {
    // Poll may activate a mesh, which touches nothing in this list; copy anyway for safety.
    auto jobs = jobs_;
    // Looping over the copy lets finished jobs be erased from jobs_ without upsetting the
    // iteration.
    for (auto& j : jobs)
        if (j->Poll(/*frameStart=*/true)) std::erase(jobs_, j);
}

// ---------------------------------------------------------------- life of the world

NavWorld& NavWorld::Get() {
    return SubsystemState<NavWorld>::Get([] {
        std::unique_ptr<NavWorld> w(new NavWorld());
        // Finished builds land before anything of the frame runs; agents move after Update.
        w->pollSystem_ = Loop::AddSystem(LoopPhase::Input, "navigation builds", [] {
            // Looked up on each run rather than captured, so the callback holds no pointer that
            // could outlive the world.
            if (NavWorld* world = Existing()) world->PollJobs();
        }, 100);
        w->crowdSystem_ = Loop::AddSystem(LoopPhase::AfterUpdate, "navigation agents", [] {
            if (NavWorld* world = Existing()) world->Update(Time::deltaTime());
        });
        return w;
    });
}

NavWorld* NavWorld::Existing() { return SubsystemState<NavWorld>::Existing(); }

NavWorld::NavWorld() {
    // Detour accepts a polygon that shares at least one flag with the include mask, so one with no
    // flags set is still refused.
    filter_.setIncludeFlags(0xffff);
    filter_.setExcludeFlags(0);
}

NavWorld::~NavWorld() {
    Loop::RemoveSystem(pollSystem_);
    Loop::RemoveSystem(crowdSystem_);
    // Agents can outlive the world; -1 keeps them from using a seat in a crowd that is gone.
    for (NavMeshAgent* a : agents_) a->index_ = -1;
    agents_.clear();
    jobs_.clear();  // waits for running builds
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
}

// ---------------------------------------------------------------- the active mesh

void NavWorld::Activate(const std::shared_ptr<NavMeshData>& data) {
    // Data without a Detour mesh counts as none, so activating an empty build clears the world.
    active_ = data && data->mesh_ && data->mesh_->navMesh ? data : nullptr;
    // A share of its own: a rebuild swaps the mesh inside the data before calling Activate, and
    // the old mesh must live on while the query and crowd point to it.
    activeMesh_ = active_ ? active_->mesh_ : nullptr;
    dtFreeNavMeshQuery(query_);
    query_ = nullptr;
    if (activeMesh_) {
        query_ = dtAllocNavMeshQuery();
        if (dtStatusFailed(query_->init(activeMesh_->navMesh, 4096))) {
            dtFreeNavMeshQuery(query_);
            // With no query, RebuildCrowd makes no crowd either, and the agents stay registered
            // but unplaced.
            query_ = nullptr;
        }
    }
    // The crowd's neighbour grid has cells of three times this: cells larger than one agent needs make
    // the neighbour search cheaper.
    float radius = 1.0f;
    for (NavMeshAgent* a : agents_) radius = std::max(radius, a->radius_);
    // Leaves room to grow without another rebuild: 10 agents get 64 seats, 40 get 80.
    RebuildCrowd(std::max(64, int(agents_.size()) * 2), radius);
}

void NavWorld::Deactivate(const NavMeshData* data) {
    // Goes by identity, so a surface being disabled can't switch off a mesh that another one has
    // activated since.
    if (data && active_.get() == data) Activate(nullptr);
}

std::optional<Vector3> NavWorld::Nearest(const Vector3& p, const Vector3& extents, dtPolyRef* ref) const {
    if (!query_) return std::nullopt;
    const float c[3] = {p.x, p.y, p.z}, e[3] = {extents.x, extents.y, extents.z};
    float out[3];
    dtPolyRef r = 0;
    // Detour reports success with a zero reference when the box holds no polygon, hence the second
    // test.
    if (dtStatusFailed(query_->findNearestPoly(c, e, &filter_, &r, out)) || !r) return std::nullopt;
    if (ref) *ref = r;
    return V(out);
}

void NavWorld::RebuildCrowd(int capacity, float maxRadius) {
    // Seats belong to the old crowd, so they are dropped before it is freed; Place hands out new
    // ones below.
    for (NavMeshAgent* a : agents_) a->index_ = -1;
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    capacity_ = 0;
    if (!query_) return;
    crowd_ = dtAllocCrowd();
    if (!crowd_->init(capacity, maxRadius, activeMesh_->navMesh)) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        Log::Error("Navigation: the crowd could not be made for " + std::to_string(capacity) + " agents");
        return;
    }
    capacity_ = capacity;
    maxRadius_ = maxRadius;
    // Coarse velocity sampling: two hundred agents steer in well under a millisecond a frame.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    // Slot 0 is the one that Params selects with obstacleAvoidanceType.
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    for (NavMeshAgent* a : agents_) {
        if (!Place(a, a->transform()->position())) continue;
        // A new crowd knows no targets, so the walk is requested again from the destination the
        // agent kept.
        if (a->hasDestination_) {
            dtPolyRef ref = 0;
            if (auto n = Nearest(a->destination_, kPlaceExtents, &ref)) crowd_->requestMoveTarget(a->index_, ref, &n->x);
        }
    }
}

// ---------------------------------------------------------------- agents

dtCrowdAgentParams NavWorld::Params(const NavMeshAgent* a) const {
    dtCrowdAgentParams p{};
    p.radius = a->radius_;
    p.height = a->height_;
    p.maxAcceleration = a->acceleration_;
    // Stopped and arrived agents keep their seat and their target; a top speed of zero is what
    // holds them.
    p.maxSpeed = (a->isStopped_ || a->arrived_) ? 0.0f : a->speed_;
    // Ranges scale with the agent: a radius of 0.5 looks for neighbours within 4 and shortens its
    // path over 15.
    p.collisionQueryRange = a->radius_ * 8.0f;
    p.pathOptimizationRange = a->radius_ * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.0f;
    p.queryFilterType = 0;
    return p;
}

bool NavWorld::Place(NavMeshAgent* a, const Vector3& p) {
    if (!crowd_) return false;
    int placed = 0;
    for (NavMeshAgent* other : agents_) placed += other->index_ >= 0;
    // A crowd's size and largest radius are fixed at init, so a full crowd or a wider agent needs
    // a new one: with 64 of 64 seats taken, the next has 128. The agent must already be in
    // agents_, since the rebuild places only those; adding it again afterwards would give it two
    // seats.
    if (placed >= capacity_ || a->radius_ > maxRadius_) {
        // Re-makes the crowd bigger and places everyone, this agent too.
        RebuildCrowd(std::max(capacity_ * 2, placed + 1), std::max(maxRadius_, a->radius_));
        return a->index_ >= 0;
    }
    auto n = Nearest(p, kPlaceExtents);
    if (!n) return false;
    const dtCrowdAgentParams params = Params(a);
    const int idx = crowd_->addAgent(&n->x, &params);
    if (idx < 0) return false;
    a->index_ = idx;
    a->paramsDirty_ = false;
    // Snaps the object onto the mesh and notes the version, or the next Update would take this for
    // a move by other code.
    a->transform()->SetPosition(*n);
    a->writtenVersion_ = a->transform()->version();
    return true;
}

void NavWorld::Unplace(NavMeshAgent* a) {
    if (a->index_ >= 0 && crowd_) crowd_->removeAgent(a->index_);
    a->index_ = -1;
}

void NavWorld::Add(NavMeshAgent* a) {
    if (std::find(agents_.begin(), agents_.end(), a) != agents_.end()) return;
    // Listed before placing, because Place may rebuild the crowd from this list. An agent too far
    // from the mesh stays listed and gets another try at the next rebuild.
    agents_.push_back(a);
    Place(a, a->transform()->position());
}

void NavWorld::Remove(NavMeshAgent* a) {
    Unplace(a);
    std::erase(agents_, a);
}

bool NavWorld::Warp(NavMeshAgent* a, const Vector3& p) {
    if (!crowd_ || std::find(agents_.begin(), agents_.end(), a) == agents_.end()) return false;
    // Checked before the seat is given up, so a warp to a point off the mesh leaves the agent and
    // its destination as they were.
    if (!Nearest(p, kPlaceExtents)) return false;
    Unplace(a);
    // Cleared before Place, which may rebuild the crowd and would then request the old destination
    // again.
    a->hasDestination_ = false;
    a->arrived_ = false;
    return Place(a, p);
}

bool NavWorld::SetDestination(NavMeshAgent* a, const Vector3& target) {
    if (a->index_ < 0 || !crowd_) {
        // Logged once, then silent until a call finds the agent on a mesh, so calling every frame
        // doesn't flood the log.
        if (!a->warnedOffMesh_) {
            Log::Error("NavMeshAgent '" + a->name() + "': SetDestination needs an enabled agent on a navigation mesh");
            a->warnedOffMesh_ = true;
        }
        return false;
    }
    a->warnedOffMesh_ = false;
    dtPolyRef ref = 0;
    auto n = Nearest(target, kPlaceExtents, &ref);
    if (!n || !crowd_->requestMoveTarget(a->index_, ref, &n->x)) return false;
    a->hasDestination_ = true;
    a->destination_ = *n;
    // An arrived agent has a top speed of zero in the crowd; the dirty flag gives it its speed
    // back at the next Update.
    if (a->arrived_) a->paramsDirty_ = true;
    a->arrived_ = false;
    // No path exists yet, so the straight line stands in, marked as not exact.
    a->remainingLow_ = glm::length(*n - V(crowd_->getAgent(a->index_)->npos));
    a->remainingExact_ = false;
    return true;
}

void NavWorld::ResetPath(NavMeshAgent* a) {
    if (a->index_ >= 0 && crowd_) crowd_->resetMoveTarget(a->index_);
    a->hasDestination_ = false;
    if (a->arrived_) a->paramsDirty_ = true;
    a->arrived_ = false;
    a->remainingLow_ = 0;
    a->remainingExact_ = true;
}

void NavWorld::ConstrainedMove(NavMeshAgent* a, const Vector3& to) {
    if (a->index_ < 0 || !crowd_) return;
    dtCrowdAgent* ag = crowd_->getEditableAgent(a->index_);
    if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    const float target[3] = {to.x, to.y, to.z};
    // Slides the corridor along the mesh towards the target, stopping at its edges, so the agent
    // may end short of `to`. The crowd steers from npos, which therefore has to follow the
    // corridor.
    ag->corridor.movePosition(target, query_, &filter_);
    dtVcopy(ag->npos, ag->corridor.getPos());
    Transform* t = a->transform();
    t->SetPosition(V(ag->npos));
    a->writtenVersion_ = t->version();
}

const dtCrowdAgent* NavWorld::CrowdAgent(const NavMeshAgent* a) const {
    if (a->index_ < 0 || !crowd_) return nullptr;
    const dtCrowdAgent* ag = crowd_->getAgent(a->index_);
    return ag && ag->active ? ag : nullptr;
}

void NavWorld::UpdateRemaining(NavMeshAgent* a, const dtCrowdAgent* ag) {
    if (!a->hasDestination_) {
        a->remainingLow_ = 0;
        a->remainingExact_ = true;
        return;
    }
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        // The path is still being searched for: as the crow flies.
        a->remainingLow_ = glm::length(a->destination_ - V(ag->npos));
        a->remainingExact_ = false;
        return;
    }
    float sum = 0;
    Vector3 prev = V(ag->npos);
    // The crowd keeps just the next few corners, so the sum is a lower bound unless the last one
    // is the path's end. Corners 3 and then 4 further on give 7, exact only with the end flag.
    for (int i = 0; i < ag->ncorners; ++i) {
        Vector3 c = V(&ag->cornerVerts[i * 3]);
        sum += glm::length(c - prev);
        prev = c;
    }
    a->remainingLow_ = sum;
    a->remainingExact_ = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
}

float NavWorld::RemainingDistance(const NavMeshAgent* a) const {
    // The cached value serves when it is exact. Otherwise the whole corridor is pulled straight
    // and measured, which costs more; if that can't be done, the cached estimate is returned.
    if (a->remainingExact_) return a->remainingLow_;
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag || ag->targetState != DT_CROWDAGENT_TARGET_VALID || !query_) return a->remainingLow_;
    constexpr int kMax = 256;
    float straight[kMax * 3];
    int n = 0;
    const dtPathCorridor& c = ag->corridor;
    if (dtStatusFailed(query_->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), straight,
                                                nullptr, nullptr, &n, kMax)))
        return a->remainingLow_;
    float sum = 0;
    for (int i = 1; i < n; ++i) sum += glm::length(V(&straight[i * 3]) - V(&straight[(i - 1) * 3]));
    return sum;
}

void NavWorld::WriteTransform(NavMeshAgent* a, const dtCrowdAgent* ag, float dt) {
    Transform* t = a->transform();
    const Vector3 p = V(ag->npos);
    if (p != t->position()) t->SetPosition(p);
    const Vector3 flat(ag->vel[0], 0, ag->vel[2]);
    // Height is left out of the heading, and below 0.05 the direction is too unsteady to turn by,
    // so the agent keeps facing as it was.
    if (a->updateRotation_ && glm::length(flat) > 0.05f) {
        // Arguments are x, then z, so +z is 0 degrees and +x is 90.
        const float want = std::atan2(flat.x, flat.z) * math::Rad2Deg;
        const float now = t->eulerAngles().y;
        const float step = a->angularSpeed_ * dt;
        // Limits the turn to this frame's share: at 120 degrees a second and a dt of 0.02, an
        // agent facing 0 that wants 90 turns 2.4.
        const float turn = std::clamp(math::DeltaAngle(now, want), -step, step);
        t->SetRotation(math::Euler(0, now + turn, 0));
    }
    // Must come after both the position and the rotation are written.
    a->writtenVersion_ = t->version();
}

void NavWorld::Update(float dt) {
    // Also turns away a paused frame and a NaN time step.
    if (!crowd_ || !(dt > 0)) return;
    for (NavMeshAgent* a : agents_) {
        if (a->index_ < 0) continue;
        // Moved by code since the crowd last wrote it: slide there along the mesh.
        if (a->transform()->version() != a->writtenVersion_) ConstrainedMove(a, a->transform()->position());
        if (a->paramsDirty_) {
            const dtCrowdAgentParams p = Params(a);
            crowd_->updateAgentParameters(a->index_, &p);
            a->paramsDirty_ = false;
        }
    }
    // Moves and parameters must be in before this step, or they would act a frame late.
    crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        const dtCrowdAgent* ag = CrowdAgent(a);
        if (!ag) continue;
        WriteTransform(a, ag, dt);
        UpdateRemaining(a, ag);
        // Arrival is judged on a found path only; until then the distance is a straight line,
        // which may be short even when the way round is long.
        if (!a->hasDestination_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
        // Hold still within the stopping distance; walk again when pushed well out of it.
        const float stop = std::max(a->stoppingDistance_, 0.01f);
        // The cheap lower bound goes first, so the full measurement runs only near the goal. With
        // a stop of 2, a bound of 1.5 on a path of 6 passes the first test and fails the second.
        if (!a->arrived_ && a->remainingLow_ <= stop && RemainingDistance(a) <= stop) {
            a->arrived_ = true;
            a->paramsDirty_ = true;
        } else if (a->arrived_ && a->remainingLow_ > stop + 0.25f) {
            // The gap of 0.25 prevents flicker at the edge: with a stop of 0.5 the agent halts at
            // 0.5 and walks again only beyond 0.75.
            a->arrived_ = false;
            a->paramsDirty_ = true;
        }
    }
}

}  // namespace engine::nav
