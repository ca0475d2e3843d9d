/*
 * Adds a compile-time component type to Pool: the type is checked against the template during
 * registration, and again used to look up the component on each object taken.
 */
#pragma once
// A pool whose callers want one component of each instance; it registers only when the template's root
// carries that component.
#include <string>
#include <typeinfo>

#include "framework/core/TemplateCopy.hpp"
#include "framework/pool/Pool.hpp"

namespace Corvane {

namespace pool_detail {
void LogMissingComponent(const std::type_info& type, const std::string& poolName);
}

template <class T>
class PoolGeneric final : public Pool {
public:
    explicit PoolGeneric(PoolSettings settings) : Pool(std::move(settings)) {}
    // Goes through the PoolSettings constructor, which leaves registration to later, and calls
    // Init from this body. Inside a Pool constructor the virtual CheckTemplates would still
    // resolve to Pool's version and skip the component check.
    explicit PoolGeneric(const engine::ObjectTemplate& prefab) : Pool(PoolSettings{.prefab = prefab}) { Init(); }
    PoolGeneric(const engine::ObjectTemplate& prefab, std::string name)
        : Pool(PoolSettings{.prefab = prefab, .name = std::move(name)}) {
        Init();
    }
    PoolGeneric(const engine::ObjectTemplate& prefab, engine::Transform* container)
        : Pool(PoolSettings{.prefab = prefab, .objectsContainer = container}) {
        Init();
    }
    PoolGeneric(const engine::ObjectTemplate& prefab, std::string name, engine::Transform* container)
        : Pool(PoolSettings{.prefab = prefab, .name = std::move(name), .objectsContainer = container}) {
        Init();
    }

    // Hides the base template of the same name, hence the qualified call; null when the pool gives
    // no object.
    T* GetPooledComponent() { return Pool::GetPooledComponent<T>(); }

protected:
    bool CheckTemplates() override {
        // The base check goes first, so Prefab() is searched for T only once it has passed.
        if (!Pool::CheckTemplates()) return false;
        if (TemplateCarries<T>(Prefab())) return true;
        pool_detail::LogMissingComponent(typeid(T), Name());
        return false;
    }
};

}  // namespace Corvane
