/*
 * Offers chained placement of pooled objects and finds a pool by its prefab. The setters run
 * through With and return the object they were given, so they can be wrapped around
 * GetPooledObject even when that gives null. GetPool looks in PoolManager first and otherwise
 * makes a pool that lives in a list here until the reset hook empties it.
 */
#include "framework/pool/PoolExtensions.hpp"

#include <memory>
#include <vector>

#include "engine/core/Loop.hpp"
#include "engine/core/Transform.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"

namespace Corvane {
namespace {

// Pools made on demand by GetPool: nothing else owns them.
std::vector<std::unique_ptr<Pool>>& MadeOnDemand() {
    static std::vector<std::unique_ptr<Pool>> pools;
    // Emptying the list destroys the pools, and their destructors take them out of PoolManager.
    static const bool hooked = (engine::Loop::AddResetHook([] { MadeOnDemand().clear(); }), true);
    (void)hooked;
    return pools;
}

// Null passes straight through: an exhausted pool's answer is returned unchanged and fn isn't
// called.
template <class Fn>
engine::GameObject* With(engine::GameObject* go, Fn&& fn) {
    if (go) fn(*go->transform());
    return go;
}

}  // namespace

engine::GameObject* PoolExtensions::SetPosition(engine::GameObject* go, const engine::Vector3& position) {
    return With(go, [&](engine::Transform& t) { t.SetPosition(position); });
}
engine::GameObject* PoolExtensions::SetPositionAndRotation(engine::GameObject* go, const engine::Vector3& position,
                                                           const engine::Quaternion& rotation) {
    return With(go, [&](engine::Transform& t) { t.SetPositionAndRotation(position, rotation); });
}
engine::GameObject* PoolExtensions::SetLocalPosition(engine::GameObject* go, const engine::Vector3& position) {
    return With(go, [&](engine::Transform& t) { t.SetLocalPosition(position); });
}
engine::GameObject* PoolExtensions::SetScale(engine::GameObject* go, const engine::Vector3& localScale) {
    return With(go, [&](engine::Transform& t) { t.SetLocalScale(localScale); });
}
engine::GameObject* PoolExtensions::SetEulerAngles(engine::GameObject* go, const engine::Vector3& degrees) {
    return With(go, [&](engine::Transform& t) { t.SetEulerAngles(degrees); });
}
engine::GameObject* PoolExtensions::SetLocalEulerAngles(engine::GameObject* go, const engine::Vector3& degrees) {
    return With(go, [&](engine::Transform& t) { t.SetLocalEulerAngles(degrees); });
}
engine::GameObject* PoolExtensions::SetRotation(engine::GameObject* go, const engine::Quaternion& rotation) {
    return With(go, [&](engine::Transform& t) { t.SetRotation(rotation); });
}
engine::GameObject* PoolExtensions::SetLocalRotation(engine::GameObject* go, const engine::Quaternion& rotation) {
    return With(go, [&](engine::Transform& t) { t.SetLocalRotation(rotation); });
}
engine::GameObject* PoolExtensions::SetParent(engine::GameObject* go, engine::Transform* parent) {
    return With(go, [&](engine::Transform& t) { t.SetParent(parent); });
}

// The lookup goes by the prefab's name, which is also the name a Pool made from a prefab alone
// gets, so a second call with the same prefab finds the pool the first one registered.
IPool* PoolExtensions::GetPool(const engine::ObjectTemplate& prefab) {
    if (PoolManager::HasPool(prefab.name)) return PoolManager::GetPoolByName(prefab.name);
    MadeOnDemand().push_back(std::make_unique<Pool>(prefab));
    return MadeOnDemand().back().get();
}

// The Pool object stays with its owner; this clears it and takes it out of the registry.
void PoolExtensions::Destroy(IPool* pool) { PoolManager::DestroyPool(pool); }

}  // namespace Corvane
