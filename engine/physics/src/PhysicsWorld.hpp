#pragma once
// The physics world: every enabled collider and body, kept in step with their transforms, over a Bullet
// dynamics world. Bullet does the broadphase and the simulation; queries and triggers use the exact
// primitive tests of Shapes.hpp on each collider's world shape.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Grid.hpp"
#include "Shapes.hpp"
#include "Triggers.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {
class RangeSensor;
}

namespace engine::physics {

struct BodyState;

struct ColliderState {
    Collider* owner = nullptr;
    uint64_t seq = 0;  // enable order: queries and triggers report in this order
    WorldShape shape;
    uint64_t version = ~uint64_t(0);  // transform version of the last sync
    std::unique_ptr<btCollisionShape> btShape;
    Vector3 builtDims{-1.0f};  // the sizes btShape was made with
    std::unique_ptr<btCollisionObject> object;  // a collider of its own: static or trigger
    BodyState* body = nullptr;  // a part of this body's compound
    bool needsAttach = true;
    GridSlot slot;

    int layer() const;
    bool trigger() const { return owner->isTrigger(); }
};

struct BodyState {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // stands in for the shape of a body without colliders
    std::vector<ColliderState*> children;
    uint64_t version = ~uint64_t(0);
    int depth = 0;  // transform depth: parents write their pose before children
    bool rebuild = true;
    bool inWorld = false;
};

// Kinds stored in btCollisionObject::getUserIndex.
enum : int { kProxyCollider = 1, kProxyBody = 2 };

class PhysicsWorld {
public:
    static PhysicsWorld& Get();       // made on first use, with its loop system and reset hook
    static PhysicsWorld* Existing();  // null before first use and after a reset
    ~PhysicsWorld();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Reattach(Collider* c);    // trigger flag or parent changed
    void ShapeChanged(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void BodySettingsChanged(Rigidbody* rb);

    void Sync();
    void Step(float dt);

    // fn(ColliderState*) for each enabled collider that may meet the box (callers test exactly).
    template <class F>
    void ForEachCandidate(const Vector3& min, const Vector3& max, F&& fn) {
        grid_.Query(min, max, fn);
    }
    // fn(ColliderState*) for each enabled collider that may lie on the ray within `reach`, which fn may
    // shorten as it finds hits.
    template <class F>
    void ForEachOnRay(const Vector3& origin, const Vector3& unitDir, float& reach, F&& fn) {
        grid_.Ray(origin, unitDir, reach, fn);
    }
    bool LayersCollide(int a, int b) const { return !(ignore_[a & 31] & (1u << (b & 31))); }
    bool HitsTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    }

    // The world shape of a collider at its transform's current pose.
    static WorldShape ComputeShape(const Collider& c);
    static Rigidbody* AttachedBody(const Collider& c);

    const std::vector<std::unique_ptr<ColliderState>>& colliders() const { return colliders_; }
    void AddSensor(RangeSensor* s);
    void RemoveSensor(RangeSensor* s);

    // Settings.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    void SetGravity(const Vector3& g);
    void SetIgnore(int a, int b, bool ignore);

private:
    PhysicsWorld();
    void Resolve(ColliderState& s);
    void Detach(ColliderState& s);
    // Wakes the sleeping bodies near a static collider that moves or goes.
    void WakeAround(const ColliderState& s, const WorldShape& where);
    void UpdateCollider(ColliderState& s);
    void RebuildBody(BodyState& b);
    void ApplyBodySettings(BodyState& b);
    void MarkSubtree(Rigidbody* rb);
    void WriteBack();
    void SortBodies();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderState>> colliders_;  // in enable order
    std::vector<std::unique_ptr<BodyState>> bodies_;        // parents before children once sorted
    std::vector<RangeSensor*> sensors_;
    std::vector<std::unique_ptr<btCollisionShape>> retired_;  // freed once compounds stop using them
    uint32_t ignore_[32] = {};
    Triggers triggers_;
    Grid<ColliderState> grid_;
    uint64_t nextSeq_ = 1;
    size_t insertsSinceOptimize_ = 0;
    uint64_t syncedChanges_ = ~uint64_t(0);
    bool structureDirty_ = true;
    bool bodiesUnsorted_ = false;
    int systemId_ = 0;
};

}  // namespace engine::physics
