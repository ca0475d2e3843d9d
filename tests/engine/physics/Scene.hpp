#pragma once
// Small builders for physics test scenes. Layers are the game's: Player 3, Obstacle 6, Enemy 7, Ground 8.
#include <string>

#include "EngineTest.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace physics_test {

using namespace engine;

constexpr int kPlayer = 3, kObstacle = 6, kEnemy = 7, kGround = 8, kRagdoll = 14;
constexpr uint32_t kSight = 0x148;  // Player | Obstacle | Ground

// An object at `pos` on `layer` with one collider of type C, shaped by `shape`.
template <class C, class Shape>
GameObject* WithCollider(const std::string& name, Vector3 pos, int layer, bool trigger, Shape&& shape) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<C>();
    shape(*c);
    c->SetIsTrigger(trigger);
    return go;
}

inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, int layer = 0, bool trigger = false) {
    return WithCollider<BoxCollider>(name, pos, layer, trigger, [&](BoxCollider& c) { c.SetSize(size); });
}

inline GameObject* Ball(const std::string& name, Vector3 pos, float radius, int layer = 0, bool trigger = false) {
    return WithCollider<SphereCollider>(name, pos, layer, trigger, [&](SphereCollider& c) { c.SetRadius(radius); });
}

inline GameObject* Capsule(const std::string& name, Vector3 pos, float radius, float height, int layer = 0,
                           bool trigger = false) {
    return WithCollider<CapsuleCollider>(name, pos, layer, trigger, [&](CapsuleCollider& c) {
        c.SetRadius(radius);
        c.SetHeight(height);
    });
}

// One fixed step per frame, so frames and physics steps line up in the tests.
struct PhysicsTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Loop::Configure(LoopConfig{true, 0.02});
        Time::SetFixedDeltaTime(0.02f);
    }
};

}  // namespace physics_test
