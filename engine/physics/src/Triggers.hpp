#pragma once
// Trigger contacts between fixed steps: which pairs touch, and the enter, stay and exit calls that follow.
// A pair is a trigger and any other collider of another object (and not of the same body) whose layers
// collide. Events go to every component of each object that is active and not being destroyed.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace engine::physics {

class PhysicsWorld;
struct ColliderState;

class Triggers {
public:
    // After a step: finds the pairs that touch now, then sends exits, enters and stays in pair order.
    void Update(PhysicsWorld& world);
    // A collider leaves the world (disabled, deactivated or destroyed): its pairs end now, with exits.
    void Forget(ColliderState* c);

private:
    enum class Kind { Enter, Stay, Exit };
    using Key = std::pair<uint64_t, uint64_t>;  // enable order of the two colliders, lower first
    struct Pair {
        ColliderState* a;
        ColliderState* b;
        uint64_t stamp;
        bool enteredA = false;  // each side hears its exit only if it heard the enter
        bool enteredB = false;
    };
    // An ended pair, held by references: exit handlers may free other pairs' colliders.
    struct Ending {
        Ref<Collider> a, b;
        bool enteredA, enteredB;
    };
    static Ending End(const Pair& p);
    static void Send(Kind kind, Collider* self, Collider* other);
    static void SendExits(const Ending& e);
    std::map<Key, Pair> pairs_;
    uint64_t stamp_ = 0;
};

}  // namespace engine::physics
