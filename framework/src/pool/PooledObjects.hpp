#pragma once
// The instance list behind every registered pool.
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"

namespace Corvane::pool_detail {

using Instances = std::vector<engine::Ref<engine::GameObject>>;

// Reports and drops instances that were destroyed from outside.
void Prune(Instances& instances, const std::string& poolName);
// The first inactive instance, activated; null when every one is in use.
engine::GameObject* TakeFree(Instances& instances);
// A new instance "{poolName} e{index}" under `container`, active or not, appended.
engine::GameObject* Add(Instances& instances, const engine::ObjectTemplate& prefab, engine::Transform* container,
                        const std::string& poolName, bool state);
void ReturnAll(Instances& instances, bool resetParent, engine::Transform* container);
void DestroyAll(Instances& instances);
std::vector<engine::GameObject*> Live(const Instances& instances);

// The error of a pool asked for objects that has no template.
void LogMissingPrefab(const std::string& poolName);

}  // namespace Corvane::pool_detail
