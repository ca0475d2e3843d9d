/*
 * A pool that mixes several prefabs and picks one by weight for each take. Every prefab has an
 * instance list and a name counter of its own, at the same index as in prefabs_, and the
 * pool_detail functions work on one such list at a time.
 */
#include "framework/pool/PoolMultiple.hpp"

#include <algorithm>

#include "PooledObjects.hpp"
#include "engine/core/Random.hpp"

namespace Corvane {

PoolMultiple::PoolMultiple(std::vector<MultiPoolPrefab> prefabs, std::string name, engine::Transform* container,
                           bool capSize, int maxSize)
    : PoolBase(std::move(name), container, capSize, maxSize), prefabs_(std::move(prefabs)) {
    Init();
}

// The parallel lists get their size here, so an index into prefabs_ is valid in them once Ready
// has passed. An empty prefab list is accepted, which is why GetPooledObject tests for it.
bool PoolMultiple::CheckTemplates() {
    for (const auto& entry : prefabs_)
        if (!entry.Prefab) {
            pool_detail::LogMissingPrefab(Name());
            return false;
        }
    multiPooledObjects_.assign(prefabs_.size(), {});
    made_.assign(prefabs_.size(), 0);
    return true;
}

// Walks the running sum of weights until it reaches the draw. With weights 1 and 3 the sums are 1
// and 4: a draw of 1 picks index 0, and 2, 3 or 4 pick index 1.
size_t PoolMultiple::PickTemplate() const {
    int total = 0;
    for (const auto& entry : prefabs_) total += entry.Weight;
    const int r = engine::Random::Range(1, total + 1);
    int sum = 0;
    for (size_t i = 0; i < prefabs_.size(); ++i) {
        sum += prefabs_[i].Weight;
        if (sum >= r) return i;
    }
    return 0;
}

engine::GameObject* PoolMultiple::GetPooledObject() {
    if (!Ready() || prefabs_.empty()) return nullptr;
    // The choice falls before the lists are looked at, so a full template with nothing free gives
    // null even if another has a free instance.
    const size_t index = PickTemplate();
    auto& instances = multiPooledObjects_[index];
    pool_detail::Prune(instances, Name());
    if (engine::GameObject* free = pool_detail::TakeFree(instances)) return free;
    if (Full(instances.size())) return nullptr;
    return pool_detail::Add(instances, made_[index], prefabs_[index].Prefab, ObjectsContainer(), Name(), true);
}

void PoolMultiple::CreatePoolObjects(int count) {
    if (!Ready()) return;
    // The count and the cap hold per template, and a failed instantiation ends only that
    // template's loop.
    for (size_t i = 0; i < prefabs_.size(); ++i) {
        auto& instances = multiPooledObjects_[i];
        pool_detail::Prune(instances, Name());
        while (instances.size() < size_t(std::max(count, 0)) && !Full(instances.size()))
            if (!pool_detail::Add(instances, made_[i], prefabs_[i].Prefab, ObjectsContainer(), Name(), false)) break;
    }
}

void PoolMultiple::ReturnToPoolEverything(bool resetParent) {
    for (auto& instances : multiPooledObjects_) {
        pool_detail::Prune(instances, Name());
        pool_detail::ReturnAll(instances, resetParent, ObjectsContainer());
    }
}

void PoolMultiple::Clear() {
    for (size_t i = 0; i < multiPooledObjects_.size(); ++i) pool_detail::DestroyAll(multiPooledObjects_[i], made_[i]);
}

std::vector<engine::GameObject*> PoolMultiple::pooledObjects(size_t index) const {
    return index < multiPooledObjects_.size() ? pool_detail::Live(multiPooledObjects_[index])
                                              : std::vector<engine::GameObject*>{};
}

}  // namespace Corvane
