#pragma once
// A named pool over several templates, each taken with a chance given by its weight; each template keeps
// its own instances (and its own cap).
#include <string>
#include <vector>

#include "engine/core/Templates.hpp"
#include "framework/pool/PoolBase.hpp"

namespace Corvane {

struct MultiPoolPrefab {
    engine::ObjectTemplate Prefab;
    int Weight = 0;
    bool isWeightLocked = false;  // an aid for editing the weights; no effect here
};

class PoolMultiple final : public PoolBase {
public:
    // Registers at once.
    PoolMultiple(std::vector<MultiPoolPrefab> prefabs, std::string name, engine::Transform* container = nullptr,
                 bool capSize = false, int maxSize = 10);

    // From a template chosen by weight: a uniform r in 1..total, the first template whose running sum
    // of weights reaches r (the first template when none does).
    engine::GameObject* GetPooledObject() override;
    void CreatePoolObjects(int count) override;  // per template
    void ReturnToPoolEverything(bool resetParent) override;
    void Clear() override;

    const std::vector<MultiPoolPrefab>& multiPoolPrefabsList() const { return prefabs_; }
    // The instances still alive of template `index`, in creation order.
    std::vector<engine::GameObject*> pooledObjects(size_t index) const;

protected:
    bool CheckTemplates() override;

private:
    size_t PickTemplate() const;

    std::vector<MultiPoolPrefab> prefabs_;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> multiPooledObjects_;
    std::vector<int> made_;  // per template: instances made since the last Clear
};

}  // namespace Corvane
