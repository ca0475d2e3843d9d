#pragma once
// A 40 x 40 m floor split by a 30 m wall along z = 0, with a 5 m gap at each end, built from colliders.
#include <thread>

#include "EngineTest.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"

namespace nav_test {

using namespace engine;

constexpr int kObstacle = 6, kGround = 8;

inline GameObject* Block(const char* name, Transform* parent, Vector3 pos, Vector3 size, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

struct Arena : EngineTest {
    GameObject* level = nullptr;
    GameObject* wall = nullptr;
    NavMeshSurface* surface = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        level = GameObject::Create("[LEVEL]");
        Block("floor", level->transform(), {0, -0.5f, 0}, {40, 1, 40}, kGround);
        wall = Block("wall", level->transform(), {0, 1.5f, 0}, {30, 3, 1}, kObstacle);
        surface = level->AddComponent<NavMeshSurface>();
        surface->collectObjects = CollectObjects::Children;
        surface->layerMask = 1u << kGround | 1u << kObstacle;
        surface->settings.voxelSize = 0.2f;
        surface->settings.minRegionArea = 2.0f;
    }

    // Runs frames until `done`, letting the build thread have the processor between them.
    template <class Done>
    static void FramesUntil(Done&& done) {
        Loop::RunUntil([&] {
            std::this_thread::yield();
            return done();
        }, 5'000'000);
    }

    NavMeshAgent* Walker(Vector3 at) {
        GameObject* go = GameObject::Create("walker");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
};

}  // namespace nav_test
