/*
 * Translates movement into animator parameters and shifts the weapon anchor to match. With a
 * target, the input is turned into the frame of the aim, so the legs can strafe or back up while
 * the body faces the enemy; without one, the character simply runs forward. The anchor moves a
 * little on each call, so the movement callbacks must keep coming for it to arrive.
 */
#include "raid/characters/CharacterGraphics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

void CharacterGraphics::OnMovingStarted() {
    if (engine::Animator* animator = characterAnimator.get()) animator->SetBool(IS_RUNNING, true);
}

void CharacterGraphics::OnMovingStoped() {
    if (engine::Animator* animator = characterAnimator.get()) animator->SetBool(IS_RUNNING, false);
}

void CharacterGraphics::OnMoving(float speedPercent, engine::Vector3 direction, bool isTargetFound) {
    engine::Animator* animator = characterAnimator.get();
    if (!animator) return;
    const ::MovementSettings& settings = Character() ? Character()->MovementSettings() : movementSettings;
    animator->SetFloat(SPEED, settings.AnimationMultiplier.Lerp(speedPercent));

    const BaseEnemyBehavior* enemy = Character() ? Character()->ClosestEnemyBehaviour() : nullptr;
    // With nobody to face, the blend is pinned to straight ahead, whatever the input direction.
    if (!isTargetFound || !enemy) {
        animator->SetFloat(MOVEMENT_X, 0.0f);
        animator->SetFloat(MOVEMENT_Y, 1.0f);
        EaseWeaponsTowards(engine::Vector3(0.0f, -0.1f, 0.2f));
        return;
    }
    enemyPosition = enemy->Position();
    const engine::Vector3 self = transform()->position();
    // With x before z the angle is measured from the +z axis: an enemy straight along +x gives 90
    // degrees.
    angle = std::atan2(enemyPosition.x - self.x, enemyPosition.z - self.z) * engine::math::Rad2Deg;
    // The input turned by the aim's angle: how the legs move relative to where the body looks.
    const float radians = angle * engine::math::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // With the enemy at 90 degrees, c is 0 and s is 1. Input (1, 0, 0) becomes (0, 1), running at
    // the enemy, and input (0, 0, 1) becomes (-1, 0), a sidestep.
    rotatedInput = {direction.x * c - direction.z * s, direction.x * s + direction.z * c};
    animator->SetFloat(MOVEMENT_X, rotatedInput.x);
    animator->SetFloat(MOVEMENT_Y, rotatedInput.y);
    EaseWeaponsTowards(direction.z <= direction.x ? engine::Vector3(0.0f) : engine::Vector3(0.0f, -0.1f, 0.2f));
}

void CharacterGraphics::NoOnMoveing() { EaseWeaponsTowards(engine::Vector3(0.0f)); }

void CharacterGraphics::EaseWeaponsTowards(engine::Vector3 target) {
    engine::Transform* anchor = weaponsTransform.get();
    if (!anchor) return;
    // A frame of 0.02 s covers 0.4 of the remaining way. From 0.05 s on the cap holds the factor
    // at 1, so a slow frame cannot overshoot the target.
    const float factor = std::min(20.0f * engine::Time::deltaTime(), 1.0f);
    anchor->SetLocalPosition(engine::math::Lerp(anchor->localPosition(), target, factor));
}

void CharacterGraphics::ResetBlend() {
    engine::Animator* animator = characterAnimator.get();
    if (!animator) return;
    animator->SetFloat(SPEED, 1.0f);
    animator->SetFloat(MOVEMENT_X, 0.0f);
    animator->SetFloat(MOVEMENT_Y, 0.0f);
}
