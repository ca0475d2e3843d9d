#pragma once
// A named pool of instances of one object template. Taking an object activates the first inactive
// instance, or makes a new one ("{name} e{index}") unless the pool is capped and full; giving it back is
// deactivating it. An instance destroyed from outside is reported and dropped from the pool.
#include <string>
#include <vector>

#include "engine/core/Templates.hpp"
#include "framework/pool/PoolBase.hpp"

namespace Corvane {

struct PoolSettings {
    engine::ObjectTemplate prefab;
    std::string name{};  // empty: the template's name
    engine::Transform* objectsContainer = nullptr;
    bool capSize = false;
    int maxSize = 10;
};

class Pool : public PoolBase {
public:
    // The form a scene fills in: registered when its holder wakes (or on first use).
    explicit Pool(PoolSettings settings);
    // Pools made in code register at once.
    explicit Pool(const engine::ObjectTemplate& prefab);
    Pool(const engine::ObjectTemplate& prefab, std::string name);
    Pool(const engine::ObjectTemplate& prefab, engine::Transform* container);
    Pool(const engine::ObjectTemplate& prefab, std::string name, engine::Transform* container);

    engine::GameObject* GetPooledObject() override;
    template <class T>
    T* GetPooledComponent() {
        engine::GameObject* go = GetPooledObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Makes one instance under the container, active or not, and appends it.
    engine::GameObject* AddObjectToPool(bool state);
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent) override;
    void Clear() override;

    const engine::ObjectTemplate& Prefab() const { return prefab_; }
    // The instances still alive, in creation order.
    std::vector<engine::GameObject*> pooledObjects() const;

protected:
    bool CheckTemplates() override;

private:
    engine::ObjectTemplate prefab_;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects_;
    int made_ = 0;  // instances made since the last Clear; the next one's index
};

}  // namespace Corvane
