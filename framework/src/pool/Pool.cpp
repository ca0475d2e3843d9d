/*
 * Hands out instances of one prefab, reusing inactive ones before it makes new ones. Taking and
 * filling first pass Ready, which registers the pool if that hasn't happened yet, then drop lost
 * instances; the pool_detail functions do the work on the list.
 */
#include "framework/pool/Pool.hpp"

#include <algorithm>

#include "PooledObjects.hpp"

namespace Corvane {

// Leaves registration to a later Init or to the first use through Ready; the shorter constructors
// call Init themselves. The base takes its name before the prefab is moved away.
Pool::Pool(PoolSettings settings)
    : PoolBase(settings.name.empty() ? settings.prefab.name : settings.name, settings.objectsContainer,
               settings.capSize, settings.maxSize),
      prefab_(std::move(settings.prefab)) {}

Pool::Pool(const engine::ObjectTemplate& prefab) : Pool(PoolSettings{.prefab = prefab}) { Init(); }
Pool::Pool(const engine::ObjectTemplate& prefab, std::string name) : Pool(PoolSettings{.prefab = prefab, .name = std::move(name)}) {
    Init();
}
Pool::Pool(const engine::ObjectTemplate& prefab, engine::Transform* container)
    : Pool(PoolSettings{.prefab = prefab, .objectsContainer = container}) {
    Init();
}
Pool::Pool(const engine::ObjectTemplate& prefab, std::string name, engine::Transform* container)
    : Pool(PoolSettings{.prefab = prefab, .name = std::move(name), .objectsContainer = container}) {
    Init();
}

bool Pool::CheckTemplates() {
    if (prefab_) return true;
    pool_detail::LogMissingPrefab(Name());
    return false;
}

engine::GameObject* Pool::GetPooledObject() {
    if (!Ready()) return nullptr;
    // Pruning comes first because TakeFree dereferences the entries.
    pool_detail::Prune(pooledObjects_, Name());
    if (engine::GameObject* free = pool_detail::TakeFree(pooledObjects_)) return free;
    if (Full(pooledObjects_.size())) return nullptr;
    return AddObjectToPool(true);
}

engine::GameObject* Pool::AddObjectToPool(bool state) {
    return pool_detail::Add(pooledObjects_, made_, prefab_, ObjectsContainer(), Name(), state);
}

// The count is a total, not an addition: with 3 instances, a count of 5 makes 2 more. A negative
// count is raised to 0, as the cast to size_t would turn it into a huge number.
void Pool::CreatePoolObjects(int count) {
    if (!Ready()) return;
    pool_detail::Prune(pooledObjects_, Name());
    // A capped pool never grows past its cap, not even here.
    while (pooledObjects_.size() < size_t(std::max(count, 0)) && !Full(pooledObjects_.size()))
        if (!AddObjectToPool(false)) return;
}

void Pool::ReturnToPoolEverything(bool resetParent) {
    pool_detail::Prune(pooledObjects_, Name());
    pool_detail::ReturnAll(pooledObjects_, resetParent, ObjectsContainer());
}

void Pool::Clear() { pool_detail::DestroyAll(pooledObjects_, made_); }

std::vector<engine::GameObject*> Pool::pooledObjects() const { return pool_detail::Live(pooledObjects_); }

}  // namespace Corvane
