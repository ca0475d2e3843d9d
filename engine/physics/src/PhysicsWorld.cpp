/*
 * Keeps Bullet objects matched to the engine's colliders and bodies, and runs the simulation step.
 * Registration calls mostly just set dirty flags; Sync later does the work in a fixed order:
 * attach colliders, move bodies, refresh shapes, rebuild bodies, then free replaced shapes. A
 * solid collider under a registered body becomes a part of that body's compound, and any other
 * collider gets a static object of its own. Step syncs, simulates, writes poses back to the
 * transforms, syncs again and updates triggers. Transform version numbers tell Sync what moved, so
 * WriteBack records them to keep simulated motion from looking like a teleport.
 */
#include "PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include "Convert.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/SubsystemState.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace engine::physics {
namespace {

// The user index says what the untyped user pointer holds, so it must be checked before the cast.
BodyState* BodyOf(const btCollisionObject* o) {
    return o->getUserIndex() == kProxyBody ? static_cast<BodyState*>(o->getUserPointer()) : nullptr;
}
ColliderState* ColliderOf(const btCollisionObject* o) {
    return o->getUserIndex() == kProxyCollider ? static_cast<ColliderState*>(o->getUserPointer()) : nullptr;
}

// Counts the ancestors: a root gives 0, its grandchild 2.
int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

// Only dynamic bodies with real parts pair up in the broadphase, and only with solid colliders and bodies
// their layers allow. Bodies nested in one another (ragdoll bones) leave each other alone.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        BodyState* b0 = BodyOf(o0);
        BodyState* b1 = BodyOf(o1);
        ColliderState* c0 = ColliderOf(o0);
        ColliderState* c1 = ColliderOf(o1);
        if ((c0 && c0->trigger()) || (c1 && c1->trigger())) return false;
        // A body without colliders carries only a placeholder sphere, which must not touch
        // anything.
        if ((b0 && b0->children.empty()) || (b1 && b1->children.empty())) return false;
        // Static colliders and kinematic bodies are both fixed as far as the solver goes, so a
        // pair needs at least one non-kinematic body.
        bool dyn0 = b0 && !b0->owner->isKinematic(), dyn1 = b1 && !b1->owner->isKinematic();
        if (!dyn0 && !dyn1) return false;
        if (b0 && b1) {
            const Transform *t0 = b0->owner->transform(), *t1 = b1->owner->transform();
            if (t0->IsChildOf(t1) || t1->IsChildOf(t0)) return false;
        }
        // An object that is not a body is a collider here, so c0 and c1 are set where they are
        // used. A body counts with its own object's layer, whatever layers its child colliders are
        // on.
        int l0 = b0 ? b0->owner->gameObject()->layer() : c0->layer();
        int l1 = b1 ? b1->owner->gameObject()->layer() : c1->layer();
        return world_.LayersCollide(l0, l1);
    }

private:
    const PhysicsWorld& world_;
};

// The sizes a Bullet shape is made from; a change of any of them needs a new shape.
Vector3 ShapeDims(const WorldShape& s, int capsuleAxis) {
    // The floor of 0.001 keeps flat or zero-scaled colliders from giving Bullet a shape without
    // thickness.
    if (s.kind == ShapeKind::Box) return glm::max(s.halfExtents, Vector3(1e-3f));
    // The third slot carries the capsule axis, so turning a capsule from y to z counts as a change
    // even when its sizes stay the same.
    return {std::max(s.radius, 1e-3f), s.halfSegment, float(capsuleAxis)};
}

std::unique_ptr<btCollisionShape> MakeBtShape(const WorldShape& s, const Vector3& dims) {
    if (s.kind == ShapeKind::Box) {
        auto box = std::make_unique<btBoxShape>(Bt(dims));
        float smallest = std::min({dims.x, dims.y, dims.z});
        // Bullet's default margin is 0.04, half of 0.08. Thinner boxes get a margin in proportion:
        // a smallest half extent of 0.02 gives 0.01, which leaves a core inside the margin.
        if (smallest < 0.08f) box->setMargin(smallest * 0.5f);
        return box;
    }
    // A capsule no taller than its two caps has no segment left and becomes a sphere.
    if (dims.y <= 0) return std::make_unique<btSphereShape>(dims.x);
    switch (int(dims.z)) {
        // Bullet takes the length between the cap centres, not the full height. Radius 0.5 and
        // height 2 give a half segment of 0.5, so 1 is passed.
        case 0: return std::make_unique<btCapsuleShapeX>(dims.x, 2 * dims.y);
        case 2: return std::make_unique<btCapsuleShapeZ>(dims.x, 2 * dims.y);
        default: return std::make_unique<btCapsuleShape>(dims.x, 2 * dims.y);
    }
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    // Compares squared distance, so the position tolerance is 1e-6 units. The outer fabs on the
    // dot product is needed because q and -q are the same rotation.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

}  // namespace

int ColliderState::layer() const { return owner->gameObject()->layer(); }

// ---------------------------------------------------------------- life of the world

PhysicsWorld& PhysicsWorld::Get() {
    return SubsystemState<PhysicsWorld>::Get([] {
        // The constructor is private, so make_unique cannot call it.
        std::unique_ptr<PhysicsWorld> w(new PhysicsWorld());
        w->systemId_ = Loop::AddSystem(LoopPhase::PhysicsStep, "physics", [] {
            // Looks the world up on each call instead of capturing a pointer, so the callback does
            // nothing once the world is gone.
            if (PhysicsWorld* world = Existing()) world->Step(Time::fixedDeltaTime());
        });
        return w;
    });
}

PhysicsWorld* PhysicsWorld::Existing() { return SubsystemState<PhysicsWorld>::Existing(); }

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    // This callback replaces Bullet's own group and mask test, so the group 1 and mask -1 given
    // when objects are added decide nothing.
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(Bt(gravity));
    // Static colliders sleep and are updated by hand when their transform moves.
    dynamics_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The step must stop being called before anything is torn down. Bullet objects then leave the
    // dynamics world before their owners free them, and each component's state_ is cleared so that
    // a later Remove returns early instead of following a dead pointer.
    Loop::RemoveSystem(systemId_);
    for (auto& s : colliders_) {
        if (s->object) dynamics_->removeCollisionObject(s->object.get());
        s->owner->state_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) dynamics_->removeRigidBody(b->body.get());
        b->owner->state_ = nullptr;
    }
    for (RangeSensor* s : sensors_) s->registered_ = false;
    colliders_.clear();
    bodies_.clear();
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider* c) {
    // A collider that already has a state is left as it is, so adding twice is harmless.
    if (c->state_) return;
    auto s = std::make_unique<ColliderState>();
    s->owner = c;
    s->seq = nextSeq_++;
    c->state_ = s.get();
    colliders_.push_back(std::move(s));
    // Nothing reaches Bullet yet; needsAttach starts out true, so the next Sync resolves the new
    // collider.
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
    ColliderState* raw = c->state_;
    if (!raw) return;
    auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == raw; });
    // Ownership moves to a local so that the state outlives its place in the list; the grid and
    // the triggers below still need the pointer.
    std::unique_ptr<ColliderState> owned = std::move(*it);
    colliders_.erase(it);
    Detach(*owned);
    grid_.Erase(owned.get());
    c->state_ = nullptr;
    structureDirty_ = true;
    // Out of the world first, so that exit handlers no longer find it; its pairs still name it.
    triggers_.Forget(owned.get());
    // Works on a copy, since a handler may change sensors_ while the loop runs.
    std::vector<Ref<RangeSensor>> sensors(sensors_.begin(), sensors_.end());
    for (auto& s : sensors)
        if (s) s->ColliderRemoved(c);
}

void PhysicsWorld::Reattach(Collider* c) {
    if (!c->state_) return;
    c->state_->needsAttach = true;
    structureDirty_ = true;
}

void PhysicsWorld::ShapeChanged(Collider* c) {
    if (!c->state_) return;
    // This value marks the shape as stale, so Sync recomputes it even though the transform did not
    // move. The dirty flag is needed as well, or Sync could return early.
    c->state_->version = ~uint64_t(0);
    structureDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->state_) return;
    auto b = std::make_unique<BodyState>();
    b->owner = rb;
    b->depth = Depth(rb->transform());
    rb->state_ = b.get();
    bodies_.push_back(std::move(b));
    bodiesUnsorted_ = true;
    // Colliders below may now belong to this body, so they are resolved again in the next Sync.
    MarkSubtree(rb);
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    BodyState* raw = rb->state_;
    if (!raw) return;
    // Saves the motion in the component, from which RebuildBody starts the new Bullet body if this
    // one is added again.
    if (raw->body) {
        rb->velocity_ = Gl(raw->body->getLinearVelocity());
        rb->angularVelocity_ = Gl(raw->body->getAngularVelocity());
        rb->sleeping_ = raw->body->getActivationState() == ISLAND_SLEEPING;
    }
    if (raw->inWorld) dynamics_->removeRigidBody(raw->body.get());
    // The state is about to be freed, so the children must drop their pointer to it now; otherwise
    // Detach would later follow it.
    for (ColliderState* c : raw->children) {
        c->body = nullptr;
        c->needsAttach = true;
    }
    rb->state_ = nullptr;
    std::erase_if(bodies_, [&](auto& p) { return p.get() == raw; });
    MarkSubtree(rb);
}

void PhysicsWorld::BodySettingsChanged(Rigidbody* rb) {
    BodyState* b = rb->state_;
    if (!b) return;
    // Compares the flag Bullet holds with the component's setting. If they agree, as after a
    // change of mass or drag, the body can be updated in place.
    bool kinematicNow = b->body && (b->body->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b->body && kinematicNow == rb->isKinematic()) {
        ApplyBodySettings(*b);
    } else {
        // The broadphase pairs depend on it: take the body out and put it back.
        b->rebuild = true;
        structureDirty_ = true;
    }
}

void PhysicsWorld::MarkSubtree(Rigidbody* rb) {
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->state_) c->state_->needsAttach = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddSensor(RangeSensor* s) {
    // Registering twice keeps a single entry.
    if (std::find(sensors_.begin(), sensors_.end(), s) == sensors_.end()) sensors_.push_back(s);
    s->registered_ = true;
}

void PhysicsWorld::RemoveSensor(RangeSensor* s) {
    std::erase(sensors_, s);
    s->registered_ = false;
}

// ---------------------------------------------------------------- shapes and attachment

Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) {
    Rigidbody* rb = c.GetComponentInParent<Rigidbody>();
    // A body that is not registered does not count, and the collider then gets a static object of
    // its own.
    return rb && rb->state_ ? rb : nullptr;
}

WorldShape PhysicsWorld::ComputeShape(const Collider& c) {
    const Transform* t = c.transform();
    // Mirrored scales are negative, while sizes must not be.
    const Vector3 ls = glm::abs(t->lossyScale());
    WorldShape s;
    s.rotation = t->rotation();
    s.center = t->TransformPoint(c.center_);
    switch (c.kind_) {
        case Collider::Kind::Box:
            s.kind = ShapeKind::Box;
            // Size 2 at scale 3 gives a half extent of 3.
            s.halfExtents = glm::abs(static_cast<const BoxCollider&>(c).size() * ls) * 0.5f;
            break;
        case Collider::Kind::Sphere:
            s.kind = ShapeKind::Round;
            // A sphere cannot become an ellipsoid, so the largest scale decides: radius 0.5 at
            // scale (1, 2, 4) gives 2.
            s.radius = static_cast<const SphereCollider&>(c).radius() * std::max({ls.x, ls.y, ls.z});
            s.halfSegment = 0;
            s.axis = s.rotation * Vector3(0, 1, 0);
            break;
        case Collider::Kind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            const int d = cap.direction();
            s.kind = ShapeKind::Round;
            // The radius follows the two axes across the capsule: for direction 1 these are 2 and
            // 0, so z and x.
            s.radius = cap.radius() * std::max(ls[(d + 1) % 3], ls[(d + 2) % 3]);
            // Height counts the caps. Height 2 and radius 0.5 leave 0.5 on each side of the
            // centre; height 0.8 would give -0.1 and is raised to 0.
            s.halfSegment = std::max(0.0f, cap.height() * ls[d] * 0.5f - s.radius);
            Vector3 e(0.0f);
            e[d] = 1.0f;
            s.axis = s.rotation * e;
            break;
        }
    }
    s.UpdateAabb();
    return s;
}

void PhysicsWorld::WakeAround(const ColliderState& s, const WorldShape& where) {
    // Triggers hold nothing up, so their moves disturb no one.
    if (s.trigger()) return;
    // Resting bodies may sit a little apart from the surface, so the box is widened by 0.1 on each
    // side.
    const btVector3 lo = Bt(where.aabbMin) - btVector3(0.1f, 0.1f, 0.1f);
    const btVector3 hi = Bt(where.aabbMax) + btVector3(0.1f, 0.1f, 0.1f);
    for (auto& b : bodies_) {
        if (!b->inWorld || b->owner->isKinematic() || b->body->isActive()) continue;
        const btBroadphaseProxy* p = b->body->getBroadphaseHandle();
        if (p && TestAabbAgainstAabb2(lo, hi, p->m_aabbMin, p->m_aabbMax)) b->body->activate(true);
    }
}

void PhysicsWorld::Detach(ColliderState& s) {
    if (s.object) {
        // Whatever rested on it must notice it is gone.
        WakeAround(s, s.shape);
        // Bullet keeps a raw pointer to the object, so it has to be removed before the reset frees
        // it.
        dynamics_->removeCollisionObject(s.object.get());
        s.object.reset();
    }
    if (s.body) {
        std::erase(s.body->children, &s);
        // The compound still contains this shape; the rebuild in Sync makes one without it.
        s.body->rebuild = true;
        s.body = nullptr;
    }
}

void PhysicsWorld::Resolve(ColliderState& s) {
    // Starts from a detached state, so the same path serves a new collider and one that changes
    // its parent or trigger flag.
    Detach(s);
    s.needsAttach = false;
    s.version = ~uint64_t(0);
    // With neither object nor body set, this only refreshes the shape, the grid entry and btShape,
    // which the code below needs.
    UpdateCollider(s);
    // Triggers stay out of compounds, even under a body, and get an object of their own.
    Rigidbody* rb = s.trigger() ? nullptr : AttachedBody(*s.owner);
    if (rb) {
        BodyState* b = rb->state_;
        // Keeps the children in enable order, so the compound's layout does not depend on the
        // order of attachment.
        auto pos = std::upper_bound(b->children.begin(), b->children.end(), &s,
                                    [](ColliderState* x, ColliderState* y) { return x->seq < y->seq; });
        b->children.insert(pos, &s);
        s.body = b;
        b->rebuild = true;
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.btShape.get());
    s.object->setWorldTransform(Pose(s.shape.center, s.shape.rotation));
    s.object->setUserPointer(&s);
    s.object->setUserIndex(kProxyCollider);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (s.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    dynamics_->addCollisionObject(s.object.get(), 1, -1);
    // Since the world does not refresh the boxes of inactive objects, a sleeping static collider
    // costs nothing per step; UpdateCollider refreshes its box when it moves.
    s.object->forceActivationState(ISLAND_SLEEPING);
    ++insertsSinceOptimize_;
}

void PhysicsWorld::UpdateCollider(ColliderState& s) {
    // The old shape is kept so that bodies resting at the place being left can be woken.
    const WorldShape before = s.shape;
    s.shape = ComputeShape(*s.owner);
    s.version = s.owner->transform()->version();
    const int axis = s.owner->kind_ == Collider::Kind::Capsule
                         ? static_cast<const CapsuleCollider*>(s.owner)->direction()
                         : 1;
    const Vector3 dims = ShapeDims(s.shape, axis);
    // builtDims starts at -1, which no real size equals, so the first call builds a shape.
    const bool reshaped = dims != s.builtDims;
    grid_.Update(&s);
    if (reshaped) {
        s.builtDims = dims;
        // A body's compound still points at the old shape until it is rebuilt in this sync.
        if (s.btShape) retired_.push_back(std::move(s.btShape));
        s.btShape = MakeBtShape(s.shape, dims);
    }
    if (s.object) {
        WakeAround(s, before);
        WakeAround(s, s.shape);
        if (reshaped) s.object->setCollisionShape(s.btShape.get());
        s.object->setWorldTransform(Pose(s.shape.center, s.shape.rotation));
        dynamics_->updateSingleAabb(s.object.get());
    } else if (s.body) {
        BodyState& b = *s.body;
        // RebuildBody will place every child anew, so patching a single one would be wasted or
        // would touch an outdated compound.
        if (reshaped || !b.compound || b.rebuild) {
            b.rebuild = true;
            return;
        }
        const Transform* bt = b.owner->transform();
        // Turns the world pose into one relative to the body: unrotated, a body at x = 5 and a
        // collider at x = 7 give a local x of 2.
        btTransform local = Pose(bt->position(), bt->rotation()).inverse() * Pose(s.shape.center, s.shape.rotation);
        auto idx = size_t(std::find(b.children.begin(), b.children.end(), &s) - b.children.begin());
        // When the whole body moves, its colliders get new world poses but keep the same local
        // ones, so the compound is usually left alone.
        if (!SameTransform(local, b.compound->getChildTransform(int(idx)))) {
            b.compound->updateChildTransform(int(idx), local, true);
            if (b.inWorld) dynamics_->updateSingleAabb(b.body.get());
        }
    }
}

// Makes a new compound from the children's current shapes and files the body in the world again.
// Sync calls it after the collider updates, because it reads each child's shape and btShape.
void PhysicsWorld::RebuildBody(BodyState& b) {
    b.rebuild = false;
    Rigidbody* rb = b.owner;
    const Transform* t = rb->transform();
    const btTransform pose = Pose(t->position(), t->rotation());
    auto compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
    for (ColliderState* c : b.children)
        compound->addChildShape(pose.inverse() * Pose(c->shape.center, c->shape.rotation), c->btShape.get());
    // Bullet needs a shape even for a body without colliders; PairFilter keeps this one from
    // colliding.
    if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
    btCollisionShape* shape = b.children.empty() ? static_cast<btCollisionShape*>(b.placeholder.get()) : compound.get();
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        b.body = std::make_unique<btRigidBody>(info);
        // Slow but moving bodies keep going: sleep only below 0.15 m/s and 0.15 rad/s.
        b.body->setSleepingThresholds(0.15f, 0.15f);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kProxyBody);
        // Taken from the component only on creation; later rebuilds keep the velocities the Bullet
        // body already has.
        b.body->setLinearVelocity(Bt(rb->velocity_));
        b.body->setAngularVelocity(Bt(rb->angularVelocity_));
    } else {
        // Taking the body out also drops its broadphase pairs, so adding it again below filters
        // them afresh.
        if (b.inWorld) dynamics_->removeRigidBody(b.body.get());
        b.body->setCollisionShape(shape);
    }
    // The old compound is freed here, after the body has been pointed at the new shape.
    b.compound = std::move(compound);
    b.body->setWorldTransform(pose);
    // Sets the interpolation pose too, so that Bullet does not see a jump from the old one.
    b.body->setInterpolationWorldTransform(pose);
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb->isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    // The world files a body as moving or fixed by its mass when it is added, so set the mass first.
    ApplyBodySettings(b);
    // A body whose parts changed wakes, unless it was put to sleep on purpose.
    const bool sleeping = rb->sleeping_;
    dynamics_->addRigidBody(b.body.get(), 1, -1);
    b.inWorld = true;
    b.version = t->version();
    // Kinematic bodies must not fall asleep by themselves, since code moves them.
    b.body->forceActivationState(sleeping ? ISLAND_SLEEPING : rb->isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (!sleeping && !rb->isKinematic()) b.body->activate(true);  // and restart its count towards sleep
}

// Copies mass, drag, gravity and activation from the component. Bullet applies damping as (1 -
// damping)^dt: drag 1 gives 0.63, and after half a second 0.61 of the speed is left, which is
// exp(-0.5).
void PhysicsWorld::ApplyBodySettings(BodyState& b) {
    Rigidbody* rb = b.owner;
    btRigidBody* body = b.body.get();
    const bool kinematic = rb->isKinematic();
    btVector3 inertia(0, 0, 0);
    // Mass 0 is Bullet's mark for a body that forces cannot move.
    const float mass = kinematic ? 0.0f : rb->mass();
    if (!kinematic) body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    // Drag is a rate: velocity shrinks by exp(-drag) per second.
    body->setDamping(1.0f - std::exp(-rb->drag()), 1.0f - std::exp(-rb->angularDrag()));
    if (rb->useGravity() && !kinematic) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(Bt(gravity));
    } else {
        // Without this flag, Bullet would give the body the world's gravity when it is added.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    // A body that stops being kinematic must also lose DISABLE_DEACTIVATION, or it could never
    // sleep. A sleeping kinematic body stays asleep.
    const int state = body->getActivationState();
    if (kinematic && state != ISLAND_SLEEPING) {
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (!kinematic && state == DISABLE_DEACTIVATION) {
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Sync() {
    // Makes repeated queries cheap: with no transform change and no dirty flag since the last
    // sync, there is nothing to do.
    if (!structureDirty_ && Transform::changeCount() == syncedChanges_) return;
    for (auto& s : colliders_)
        if (s->needsAttach) Resolve(*s);
    for (auto& b : bodies_) {
        // Bodies due for a rebuild get their pose there.
        if (b->rebuild || !b->body) continue;
        const Transform* t = b->owner->transform();
        if (t->version() == b->version) continue;
        b->version = t->version();
        const btTransform pose = Pose(t->position(), t->rotation());
        b->body->setWorldTransform(pose);
        if (!b->owner->isKinematic()) {
            // Moved by code: a teleport.
            b->body->setInterpolationWorldTransform(pose);
            b->body->activate(true);
        }
        dynamics_->updateSingleAabb(b->body.get());
    }
    // Colliders resolved above already hold the current version and are skipped.
    for (auto& s : colliders_)
        if (s->owner->transform()->version() != s->version) UpdateCollider(*s);
    for (auto& b : bodies_)
        if (b->rebuild) RebuildBody(*b);
    // Compounds that used the replaced shapes have been rebuilt by now, so freeing them leaves no
    // dangling pointer.
    retired_.clear();
    // A burst of new colliders (a level being built) leaves the broadphase tree lopsided: rebalance it
    // once rather than waiting for the step's gradual repair.
    if (insertsSinceOptimize_ > 64 && insertsSinceOptimize_ * 10 > colliders_.size()) {
        // Needs more than 64 inserts that also exceed a tenth of all colliders: 100 inserts
        // qualify among 999 colliders but not among 1000.
        broadphase_->optimize();
        insertsSinceOptimize_ = 0;
    }
    syncedChanges_ = Transform::changeCount();
    structureDirty_ = false;
}

void PhysicsWorld::SortBodies() {
    // Depths are taken again here because parents may have changed since the bodies were added.
    for (auto& b : bodies_) b->depth = Depth(b->owner->transform());
    std::stable_sort(bodies_.begin(), bodies_.end(), [](auto& x, auto& y) { return x->depth < y->depth; });
    bodiesUnsorted_ = false;
}

void PhysicsWorld::WriteBack() {
    // Parents must be written first: moving a parent carries its children along, and each child's
    // own write then sets its simulated pose.
    if (bodiesUnsorted_) SortBodies();
    std::vector<BodyState*> written;
    for (auto& b : bodies_) {
        // Kinematic bodies are driven by their transforms, and sleeping ones have not moved.
        if (!b->inWorld || b->owner->isKinematic() || !b->body->isActive()) continue;
        const btTransform& t = b->body->getWorldTransform();
        b->owner->transform()->SetPositionAndRotation(Gl(t.getOrigin()), Gl(t.getRotation()));
        written.push_back(b.get());
    }
    // Read after all writes, so the next Sync sees these poses as known. A body left out keeps its
    // old version, so if its transform did change, Sync moves the body to match.
    for (BodyState* b : written) b->version = b->owner->transform()->version();
}

void PhysicsWorld::Step(float dt) {
    Sync();
    // With 0 as the substep limit, Bullet takes one step of exactly dt, so the caller sets the
    // step length.
    if (dt > 0) {
        // Also without bodies: the step keeps the broadphase tree in shape.
        dynamics_->stepSimulation(dt, 0);
        if (!bodies_.empty()) {
            dynamics_->updateAabbs();
            WriteBack();
            // Brings collider shapes and the grid to the new poses, so that the trigger update
            // below and later queries see the result of this step.
            Sync();
        }
    }
    // Runs even when dt is 0, so moves made by code still reach the triggers.
    triggers_.Update(*this);
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity = g;
    dynamics_->setGravity(Bt(g));
    // Bullet's own call passes over sleeping bodies, so the new value is set on each body here.
    for (auto& b : bodies_)
        if (b->body) ApplyBodySettings(*b);
}

// Both layers record the pair, so LayersCollide gives the same answer in either order. Ignoring 3
// and 8 sets bit 8 in entry 3 and bit 3 in entry 8. Both numbers must be 0 to 31.
void PhysicsWorld::SetIgnore(int a, int b, bool ignore) {
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
    // Existing broadphase pairs were made under the old matrix.
    for (auto& body : bodies_) body->rebuild = true;
    structureDirty_ = true;
}

}  // namespace engine::physics
