#pragma once
// The registry of pools by the hash of their names. It does not own the pools or their instances.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "framework/pool/IPool.hpp"

namespace Corvane {

class PoolManager {
public:
    static constexpr const char* OBJECT_NAME_FORMAT = "{0} e{1}";

    static void AddPool(IPool* pool);
    static bool HasPool(const std::string& name);
    static bool PoolExists(const std::string& name);
    // Null, with an error, for an unknown name.
    static IPool* GetPoolByName(const std::string& poolName);
    // Clears the pool, then unregisters it.
    static void DestroyPool(IPool* pool);
    // Every registered pool takes all its instances back, under their containers.
    static void ReturnToPool();
    static engine::Transform* GetContainer(engine::Transform* container) { return container; }
    // "{name} e{index}"
    static std::string FormatName(const std::string& name, int elementIndex);
    // Forgets every pool; pools and instances are left as they are.
    static void UnloadStatic();

    // Where pools without a container of their own return their instances; nothing sets it, so they
    // go to the scene root.
    static engine::Transform* DefaultContainer();
    static void SetDefaultContainer(engine::Transform* container);

    static const std::vector<IPool*>& Pools();

    static void Reset();

private:
    friend class IPool;
    // A pool that is going away: dropped when it is the one registered under its name.
    static void Forget(IPool* pool);
};

}  // namespace Corvane
