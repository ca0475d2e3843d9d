/*
 * Registers the pools set up on this holder when it awakes and destroys them together with it.
 */
#include "framework/pool/PoolSceneHolder.hpp"

#include "framework/pool/PoolManager.hpp"

namespace Corvane {

void PoolSceneHolder::Awake() {
    for (auto& pool : pools)
        if (pool) pool->Init();
}

void PoolSceneHolder::OnDestroy() {
    for (auto& pool : pools)
        if (pool) PoolManager::DestroyPool(pool.get());
}

}  // namespace Corvane
