/*
 * Gives the pool tests a freshly set-up engine, two registered templates and a count of how often
 * a Marker woke. SetUp runs the base set-up first, then zeroes the count and registers the
 * templates, which Bullet and Plain look up again by name.
 */
#pragma once
// Templates to pool: "Bullet" (a root carrying a Marker) and "Plain" (a bare object).
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/core/Templates.hpp"
#include "framework/pool/PoolManager.hpp"

namespace pooltest {

class Marker : public engine::Component {
public:
    void Awake() override { ++Awakes(); }
    // The static outlives a single test, so without the reset in SetUp the wakes of one test would
    // add to the next.
    static int& Awakes() {
        static int n = 0;
        return n;
    }
};

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Marker::Awakes() = 0;
        engine::Templates::Register("Bullet", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Bullet", parent);
            go->AddComponent<Marker>();
            return go;
        });
        engine::Templates::Register("Plain", [](engine::Transform* parent) {
            return engine::GameObject::Create("Plain", parent);
        });
    }
    // Dereferences the lookup directly, so it relies on SetUp having registered the name.
    static const engine::ObjectTemplate& Bullet() { return *engine::Templates::Find("Bullet"); }
    static const engine::ObjectTemplate& Plain() { return *engine::Templates::Find("Plain"); }
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> names;
        for (auto* go : objects) names.push_back(go->name());
        return names;
    }
    static int ActiveCount(const std::vector<engine::GameObject*>& objects) {
        int n = 0;
        for (auto* go : objects) n += go->activeSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace pooltest
