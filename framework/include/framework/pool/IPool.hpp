#pragma once
// What the pool registry holds. A pool leaves the registry when it is destroyed, so the registry never
// points at a pool that is gone.
#include <string>

#include "engine/core/GameObject.hpp"

namespace Corvane {

class IPool {
public:
    IPool() = default;
    IPool(const IPool&) = delete;
    IPool& operator=(const IPool&) = delete;
    virtual ~IPool();

    virtual const std::string& Name() const = 0;
    // Registers the pool; nothing more once it is registered.
    virtual void Init() = 0;
    // An active instance, or null (a capped pool with every instance in use, a pool that can't register).
    virtual engine::GameObject* GetPooledObject() = 0;
    // Tops the pool up to `count` instances, the new ones inactive.
    virtual void CreatePoolObjects(int count) = 0;
    // Deactivates every instance; with `resetParent` first moves each back under the pool's container.
    virtual void ReturnToPoolEverything(bool resetParent) = 0;
    // Destroys every instance still alive and forgets them; the pool stays registered.
    virtual void Clear() = 0;
};

}  // namespace Corvane
