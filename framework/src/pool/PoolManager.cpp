/*
 * Keeps the registry of pools, found by the hash of their name, and passes on requests that
 * concern them together. PoolBase::Init adds a pool, and the pool's destructor or DestroyPool
 * takes it out. The registry owns none of them, so clearing it forgets the pools but destroys
 * neither them nor their objects.
 */
#include "framework/pool/PoolManager.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/core/NameHash.hpp"

namespace Corvane {
namespace {

// The list and the map hold the same pools: AddPool and Remove change both, and UnloadStatic
// empties both.
struct Registry {
    std::vector<IPool*> poolsList;
    std::unordered_map<int32_t, IPool*> poolsDictionary;
    engine::Ref<engine::Transform> defaultContainer;
};

Registry& R() {
    static Registry r;
    static const bool hooked = (engine::Loop::AddResetHook([] { PoolManager::Reset(); }), true);
    (void)hooked;
    return r;
}

// By the pool's address, not its name: a pool on its way out can no longer be asked for it.
void Remove(Registry& r, IPool* pool) {
    std::erase_if(r.poolsDictionary, [pool](const auto& entry) { return entry.second == pool; });
    std::erase(r.poolsList, pool);
}

}  // namespace

// Names are compared by hash, so a different name with an equal hash is refused too, and the pool
// that came first stays.
void PoolManager::AddPool(IPool* pool) {
    if (!pool) {
        engine::Log::Error(
            "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
        return;
    }
    Registry& r = R();
    const int32_t hash = NameHash(pool->Name());
    if (r.poolsDictionary.count(hash)) {
        engine::Log::Error("[Pool] Adding a new pool failed. Name \"" + pool->Name() + "\" already exists.");
        return;
    }
    r.poolsDictionary.emplace(hash, pool);
    r.poolsList.push_back(pool);
}

bool PoolManager::HasPool(const std::string& name) { return R().poolsDictionary.count(NameHash(name)) > 0; }
bool PoolManager::PoolExists(const std::string& name) { return HasPool(name); }

// A miss is logged as an error, so a caller that merely wants to know asks HasPool first, as
// PoolExtensions::GetPool does.
IPool* PoolManager::GetPoolByName(const std::string& poolName) {
    auto it = R().poolsDictionary.find(NameHash(poolName));
    if (it != R().poolsDictionary.end()) return it->second;
    engine::Log::Error("[Pool] Not found pool with name: '" + poolName + "'");
    return nullptr;
}

// Destroys the pool's objects and unregisters it. The pool itself isn't deleted; that is left to
// its owner.
void PoolManager::DestroyPool(IPool* pool) {
    if (!pool) {
        engine::Log::Error(
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.");
        return;
    }
    pool->Clear();
    Remove(R(), pool);
}

void PoolManager::ReturnToPool() {
    const std::vector<IPool*> pools = R().poolsList;  // a pool may leave while it takes its objects back
    for (IPool* pool : pools) pool->ReturnToPoolEverything(true);
}

// The name "Coin" with index 3 gives "Coin e3".
std::string PoolManager::FormatName(const std::string& name, int elementIndex) {
    return name + " e" + std::to_string(elementIndex);
}

void PoolManager::UnloadStatic() {
    R().poolsList.clear();
    R().poolsDictionary.clear();
}

engine::Transform* PoolManager::DefaultContainer() { return R().defaultContainer.get(); }
void PoolManager::SetDefaultContainer(engine::Transform* container) { R().defaultContainer = container; }

const std::vector<IPool*>& PoolManager::Pools() { return R().poolsList; }

void PoolManager::Reset() {
    UnloadStatic();
    R().defaultContainer.reset();
}

void PoolManager::Forget(IPool* pool) { Remove(R(), pool); }

}  // namespace Corvane
