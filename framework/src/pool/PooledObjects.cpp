/*
 * Does the list work for the pools: finds a free instance, makes one, takes them back, destroys
 * them. An instance is free when it is inactive; no other mark is kept, so switching an object off
 * anywhere returns it to its pool. References turn empty when their object is destroyed from
 * outside, and Prune must drop those before TakeFree reads the list.
 */
#include "PooledObjects.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "framework/pool/PoolGeneric.hpp"
#include "framework/pool/PoolManager.hpp"

namespace Corvane::pool_detail {

void Prune(Instances& instances, const std::string& poolName) {
    std::erase_if(instances, [&](const engine::Ref<engine::GameObject>& go) {
        if (go) return false;
        engine::Log::Warning(
            "[Pool]: A pooled object (" + poolName +
            ") was destroyed externally. This may indicate that an object was not properly returned to the pool, "
            "or its parent object was destroyed. Please review your object management logic to prevent "
            "unintended object destruction.");
        return true;
    });
}

// Activating the instance is what marks it as taken, so the next call passes over it.
engine::GameObject* TakeFree(Instances& instances) {
    for (const auto& go : instances)
        if (!go->activeSelf()) {
            go->SetActive(true);
            return go.get();
        }
    return nullptr;
}

engine::GameObject* Add(Instances& instances, int& made, const engine::ObjectTemplate& prefab,
                        engine::Transform* container, const std::string& poolName, bool state) {
    engine::GameObject* go = engine::Instantiate(prefab, container);
    if (!go) return nullptr;
    // The counter moves only after a successful instantiation, so a failure uses up no name.
    go->SetName(PoolManager::FormatName(poolName, made++));
    go->SetActive(state);
    instances.emplace_back(go);
    return go;
}

void ReturnAll(Instances& instances, bool resetParent, engine::Transform* container) {
    for (const auto& go : instances) {
        if (!go) continue;
        // The pool's own container wins; without one the manager's default is used.
        if (resetParent) go->transform()->SetParent(container ? container : PoolManager::DefaultContainer());
        go->SetActive(false);
    }
}

void DestroyAll(Instances& instances, int& made) {
    for (const auto& go : instances)
        if (go) engine::Destroy(go.get());
    instances.clear();
    made = 0;
}

// Skips empty references, because a const list can't be pruned here.
std::vector<engine::GameObject*> Live(const Instances& instances) {
    std::vector<engine::GameObject*> out;
    for (const auto& go : instances)
        if (go) out.push_back(go.get());
    return out;
}

void LogMissingPrefab(const std::string& poolName) {
    engine::Log::Error("[Pool] Pool initialization failed. There's no attached prefab at pool: " + poolName + ".");
}

void LogMissingComponent(const std::type_info& type, const std::string& poolName) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails,
    // the raw type name goes into the message.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    const std::string typeName = status == 0 && readable ? readable.get() : type.name();
    engine::Log::Error("[Pool] Pool initialization failed. There's no attached component (" + typeName +
                       ") to prefab at pool: " + poolName + ".");
}

}  // namespace Corvane::pool_detail
