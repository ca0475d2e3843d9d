#pragma once
// The instance list behind every registered pool.
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"

namespace Corvane::pool_detail {

using Instances = std::vector<engine::Ref<engine::GameObject>>;

// Reports and drops instances that were destroyed from outside.
void Prune(Instances& instances, const std::string& poolName);
// The first inactive instance, activated; null when every one is in use.
engine::GameObject* TakeFree(Instances& instances);
// A new instance "{poolName} e{made}" under `container`, active or not, appended. `made` counts the
// instances made since the list was last cleared: lost instances are dropped from the list, so its size
// would hand out a name still in use.
engine::GameObject* Add(Instances& instances, int& made, const engine::ObjectTemplate& prefab,
                        engine::Transform* container, const std::string& poolName, bool state);
void ReturnAll(Instances& instances, bool resetParent, engine::Transform* container);
// Destroys the live instances and starts the names from 0 again.
void DestroyAll(Instances& instances, int& made);
std::vector<engine::GameObject*> Live(const Instances& instances);

// The error of a pool asked for objects that has no template.
void LogMissingPrefab(const std::string& poolName);

}  // namespace Corvane::pool_detail
