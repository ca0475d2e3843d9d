/*
 * Shows a weapon until Activate hides it; Init and Reset both bring it back, and an unassigned
 * weapon is ignored.
 */
#include "raid/enemy/WeaponCase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace {
void Show(const engine::Ref<engine::Transform>& weapon, bool shown) {
    if (engine::Transform* t = weapon.get()) t->gameObject()->SetActive(shown);
}
}  // namespace

void WeaponCase::Init() { Show(weaponTransform, true); }
void WeaponCase::Reset() { Show(weaponTransform, true); }
void WeaponCase::Activate() { Show(weaponTransform, false); }
