/*
 * Holds an agent's settings and passes its actions on to the navigation world, which manages its
 * place in the crowd. Enabling registers the agent; disabling or destroying it takes it out.
 * Setters whose values the crowd copies mark the parameters dirty, and the next world update sends
 * them together. Without a place in the crowd, velocity reads as zero and isOnNavMesh as false.
 */
#include "engine/nav/NavMeshAgent.hpp"

#include <algorithm>

#include "NavWorld.hpp"

namespace engine {
namespace {

Vector3 V(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // The world keeps raw pointers, so an agent must leave before it dies; Existing avoids making
    // a world just for that.
    if (nav::NavWorld* w = nav::NavWorld::Existing()) w->Remove(this);
}

void NavMeshAgent::OnEnable() { nav::NavWorld::Get().Add(this); }

void NavMeshAgent::OnDisable() {
    if (nav::NavWorld* w = nav::NavWorld::Existing()) w->Remove(this);
}

void NavMeshAgent::SetSpeed(float v) {
    speed_ = std::max(0.0f, v);
    paramsDirty_ = true;
}
// The world reads this from the agent whenever it turns it, so the crowd needs no update.
void NavMeshAgent::SetAngularSpeed(float v) { angularSpeed_ = std::max(0.0f, v); }
void NavMeshAgent::SetAcceleration(float v) {
    acceleration_ = std::max(0.0f, v);
    paramsDirty_ = true;
}
void NavMeshAgent::SetStoppingDistance(float v) { stoppingDistance_ = std::max(0.0f, v); }
void NavMeshAgent::SetRadius(float v) {
    radius_ = std::max(0.01f, v);
    paramsDirty_ = true;
}
void NavMeshAgent::SetHeight(float v) {
    height_ = std::max(0.01f, v);
    paramsDirty_ = true;
}
void NavMeshAgent::SetIsStopped(bool v) {
    if (isStopped_ == v) return;
    // Brings the crowd's top speed to zero but keeps the destination, so clearing it resumes the
    // walk.
    isStopped_ = v;
    paramsDirty_ = true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) { return nav::NavWorld::Get().SetDestination(this, target); }

void NavMeshAgent::ResetPath() {
    if (nav::NavWorld* w = nav::NavWorld::Existing())
        w->ResetPath(this);
    else
        hasDestination_ = false;
}

float NavMeshAgent::remainingDistance() const {
    nav::NavWorld* w = nav::NavWorld::Existing();
    return w && hasDestination_ ? w->RemainingDistance(this) : 0.0f;
}

Vector3 NavMeshAgent::velocity() const {
    nav::NavWorld* w = nav::NavWorld::Existing();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    return ag ? V(ag->vel) : Vector3(0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    nav::NavWorld* w = nav::NavWorld::Existing();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    nav::NavWorld* w = nav::NavWorld::Existing();
    return w && isActiveAndEnabled() && w->Warp(this, position);
}

void NavMeshAgent::Move(const Vector3& offset) {
    nav::NavWorld* w = nav::NavWorld::Existing();
    const dtCrowdAgent* ag = w ? w->CrowdAgent(this) : nullptr;
    // Starts from the crowd's position, so several moves in one frame add up; an agent outside the
    // crowd is moved freely, with no mesh to hold it.
    if (ag)
        w->ConstrainedMove(this, V(ag->npos) + offset);
    else
        transform()->Translate(offset, Space::World);
}

}  // namespace engine
