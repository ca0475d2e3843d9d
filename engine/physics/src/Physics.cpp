/*
 * Answers ray and sphere queries against the physics world and passes global settings on to it.
 * Each query first brings the world in step with the transforms, takes candidates from its grid,
 * filters them by layer and trigger rule, and then runs an exact shape test. Queries and
 * SyncTransforms use a world only if one exists, so asking about an empty scene creates nothing,
 * while the settings calls create it on demand. Results at equal distance follow enable order,
 * which keeps them repeatable.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "PhysicsWorld.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

using physics::ColliderState;
using physics::PhysicsWorld;

// Rays longer than this are cut: no map is that large, and the broadphase wants finite ends.
constexpr float kLongestRay = 1e6f;

// The shift binds tighter than the &, so this picks the layer's own bit: mask 5 (binary 101)
// accepts layers 0 and 2 and rejects layer 1.
bool Wanted(const PhysicsWorld& w, const ColliderState* s, uint32_t mask, QueryTriggerInteraction q) {
    return (mask >> s->layer() & 1u) && (!s->trigger() || w.HitsTriggers(q));
}

template <class OnHit>
void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t mask,
             QueryTriggerInteraction q, OnHit&& onHit) {
    PhysicsWorld* w = PhysicsWorld::Existing();
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN fails too; a zero direction could not be
    // normalized below.
    if (!w || !(len > 1e-12f) || !(maxDistance > 0)) return;
    w->Sync();
    const Vector3 dir = direction / len;
    const float limit = std::min(maxDistance, kLongestRay);
    float reach = limit;
    // The callback gets reach by reference, so a shorter value set there narrows the rest of this
    // same walk.
    w->ForEachOnRay(origin, dir, reach, [&](ColliderState* s) {
        if (!Wanted(*w, s, mask, q)) return;
        // The exact test uses the full limit, not the shortened reach, so choosing between hits is
        // left entirely to onHit.
        if (auto h = physics::RayTest(s->shape, origin, dir, limit))
            onHit(RaycastHit{h->point, h->normal, h->distance, s->owner}, s->seq, reach);
    });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::optional<RaycastHit> best;
    uint64_t bestSeq = 0;
    CastRay(origin, direction, maxDistance, layerMask, triggers, [&](const RaycastHit& h, uint64_t seq, float& reach) {
        // The grid's visiting order must not show in the result: for two hits at distance 4 with
        // seq 7 and 3, seq 3 wins whichever comes first.
        if (!best || h.distance < best->distance || (h.distance == best->distance && seq < bestSeq)) {
            best = h;
            bestSeq = seq;
            reach = h.distance;  // nothing farther can win
        }
    });
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<std::pair<uint64_t, RaycastHit>> hits;
    // Leaves reach alone, because a near hit must not hide the ones behind it.
    CastRay(origin, direction, maxDistance, layerMask, triggers,
            [&](const RaycastHit& h, uint64_t seq, float&) { hits.emplace_back(seq, h); });
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& [seq, h] : hits) out.push_back(h);
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = PhysicsWorld::Existing();
    // Radius 0 is allowed and probes a single point; negative and NaN radii give an empty result.
    if (!w || !(radius >= 0)) return {};
    w->Sync();
    const physics::WorldShape probe = physics::MakeSphere(center, radius);
    std::vector<std::pair<uint64_t, Collider*>> found;
    w->ForEachCandidate(probe.aabbMin, probe.aabbMax, [&](ColliderState* s) {
        if (Wanted(*w, s, layerMask, triggers) && physics::Overlap(probe, s->shape)) found.emplace_back(s->seq, s->owner);
    });
    // The pairs compare by seq first, and each state gets its own number, so the colliders come
    // out in enable order.
    std::sort(found.begin(), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (auto& [seq, c] : found) out.push_back(c);
    return out;
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers_; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers_ = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world indexes a 32-entry table and shifts by these numbers, so they must be checked
    // before SetIgnore.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layer numbers must be between 0 and 31, got " +
                   std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    PhysicsWorld::Get().SetIgnore(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers outside the table count as not ignored, without a log entry.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Sync();
}

}  // namespace engine
