#pragma once
// A small pool of one component's objects that registers nowhere (the emitters of canvas particles own
// one each). It starts with `maxCount` inactive instances and grows when all are in use.
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "framework/core/TemplateCopy.hpp"

namespace Corvane {

template <class T>
class RuntimeGenericPool {
public:
    RuntimeGenericPool(engine::ObjectTemplate prefab, int maxCount, engine::Transform* parent)
        : prefab_(std::move(prefab)), parent_(parent) {
        for (int i = 0; i < maxCount; ++i) InstantiateComponent(prefab_, parent, true);
    }

    // The first inactive instance, activated; else a new active one. Null when the template has no T.
    T* GetComponent() {
        std::erase_if(pooledComponents_, [](const engine::Ref<T>& c) { return !c; });
        for (const auto& c : pooledComponents_)
            if (!c->gameObject()->activeSelf()) {
                c->gameObject()->SetActive(true);
                return c.get();
            }
        return InstantiateComponent(prefab_, parent_.get(), false);
    }

    // Makes one instance under `parent`, inactive when `reset`, and appends it.
    T* InstantiateComponent(const engine::ObjectTemplate& prefab, engine::Transform* parent, bool reset) {
        T* c = InstantiateWith<T>(prefab, parent);
        if (!c) {
            engine::Log::Error("[Pool] The template '" + prefab.name + "' can't make the pooled component.");
            return nullptr;
        }
        if (reset) c->gameObject()->SetActive(false);
        pooledComponents_.emplace_back(c);
        return c;
    }

    const std::vector<engine::Ref<T>>& pooledComponents() const { return pooledComponents_; }

private:
    engine::ObjectTemplate prefab_;
    engine::Ref<engine::Transform> parent_;
    std::vector<engine::Ref<T>> pooledComponents_;
};

}  // namespace Corvane
