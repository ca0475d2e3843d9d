#pragma once
// Chainable setters on pooled objects (each returns the object; null passes through), and pools found or
// made by template.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Templates.hpp"
#include "framework/pool/IPool.hpp"

namespace Corvane {

class PoolExtensions {
public:
    static engine::GameObject* SetPosition(engine::GameObject* go, const engine::Vector3& position);
    static engine::GameObject* SetPositionAndRotation(engine::GameObject* go, const engine::Vector3& position,
                                                      const engine::Quaternion& rotation);
    static engine::GameObject* SetLocalPosition(engine::GameObject* go, const engine::Vector3& position);
    static engine::GameObject* SetScale(engine::GameObject* go, const engine::Vector3& localScale);
    static engine::GameObject* SetEulerAngles(engine::GameObject* go, const engine::Vector3& degrees);
    static engine::GameObject* SetLocalEulerAngles(engine::GameObject* go, const engine::Vector3& degrees);
    static engine::GameObject* SetRotation(engine::GameObject* go, const engine::Quaternion& rotation);
    static engine::GameObject* SetLocalRotation(engine::GameObject* go, const engine::Quaternion& rotation);
    static engine::GameObject* SetParent(engine::GameObject* go, engine::Transform* parent);

    // The registered pool named like the template, else a new pool over it (which registers itself and
    // lives until the engine is reset).
    static IPool* GetPool(const engine::ObjectTemplate& prefab);
    static void Destroy(IPool* pool);
};

}  // namespace Corvane
