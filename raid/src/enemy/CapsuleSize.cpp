/*
 * Copies a stored centre, radius and height onto a capsule collider, and ignores a null one.
 */
#include "raid/enemy/CapsuleSize.hpp"

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Collider.hpp"

void CapsuleSize::Apply(engine::CapsuleCollider* capsule) const {
    if (!capsule) return;
    capsule->SetCenter(center);
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
}
