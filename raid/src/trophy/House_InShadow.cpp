/*
 * Hides a set of shadow objects while the player is inside the trigger and shows them again once
 * the player has left.
 */
#include "raid/trophy/House_InShadow.hpp"

#include "engine/physics/Collider.hpp"

void House_InShadow::Start() { SetShown(true); }

void House_InShadow::SetShown(bool shown) {
    for (const auto& ref : Shadows)
        if (engine::GameObject* shadow = ref.get()) shadow->SetActive(shown);
}

void House_InShadow::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // Counts colliders, not visits: two player colliders give 1, 2 on entering and 1, 0 on
    // leaving, so only the first and the last change anything.
    if (++TriggerIndex == 1) SetShown(false);
}

void House_InShadow::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player") || TriggerIndex <= 0) return;
    if (--TriggerIndex == 0) SetShown(true);
}
