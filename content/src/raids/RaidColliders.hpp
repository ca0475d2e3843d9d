#pragma once
// Colliders for the raid builders, kept apart from the rendering headers: the physics and render faces
// each define an engine::Bounds of their own, so no source may include both.
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace content::RaidColliders {

void Box(engine::GameObject* go, engine::Vector3 size, bool trigger = false,
         engine::Vector3 center = engine::Vector3(0.0f));
void Sphere(engine::GameObject* go, float radius, bool trigger);
void Capsule(engine::GameObject* go, float radius, float height, engine::Vector3 center, bool trigger);

}  // namespace content::RaidColliders
