/*
 * Adds a box, sphere or capsule collider to an object the caller already owns, and sets its
 * dimensions and trigger flag. Each function works alone, keeps no state and returns nothing.
 */
#include "raids/RaidColliders.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace content::RaidColliders {

// Like the other two it uses `go` unchecked, so the object must exist.
void Box(engine::GameObject* go, engine::Vector3 size, bool trigger, engine::Vector3 center) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(trigger);
}

void Sphere(engine::GameObject* go, float radius, bool trigger) {
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
}

void Capsule(engine::GameObject* go, float radius, float height, engine::Vector3 center, bool trigger) {
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetCenter(center);
    capsule->SetIsTrigger(trigger);
}

}  // namespace content::RaidColliders
