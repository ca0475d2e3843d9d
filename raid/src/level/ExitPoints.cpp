// The room exits of the template level flow.
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/RingEffectController.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/GateExitPointBehaviour.hpp"
#include "raid/level/LevelController.hpp"

void ExitPointBehaviour::OnEnable() { ActiveRoom::RegisterExitPoint(this); }

// Both trigger callbacks run the same check. The stay callback matters when the exit opens while
// the player already stands inside the trigger: no new enter event comes then, so only the stay
// call can notice them.
void ExitPointBehaviour::OnTriggerEnter(engine::Collider* other) { CheckPlayer(other); }

void ExitPointBehaviour::OnTriggerStay(engine::Collider* other) { CheckPlayer(other); }

void ExitPointBehaviour::CheckPlayer(engine::Collider* other) {
    // Contacts count only between OnExitActivated, which sets the flag, and the first player
    // contact, which clears it again.
    if (!isExitActivated || !other) return;
    if (other->gameObject()->layer() == engine::LayerMask::NameToLayer("Player")) OnPlayerEnteredExit();
}

GateExitPointBehaviour::GateExitPointBehaviour()
    : IDLE_HASH(engine::AnimatorController::Hash("Idle")), OPEN_HASH(engine::AnimatorController::Hash("Open")) {}

void GateExitPointBehaviour::Init() {
    if (engine::Animator* animator = gatesAnimator.get()) animator->Play(IDLE_HASH);
}

void GateExitPointBehaviour::OnExitActivated() {
    isExitActivated = true;
    if (engine::Animator* animator = gatesAnimator.get()) animator->Play(OPEN_HASH);
    RingEffectController::SpawnEffect(transform()->position() + engine::Vector3(0.0f, 0.1f, 0.0f), 4.5f, 2.0f,
                                      Corvane::Ease::Type::Linear);
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips()) {
        if (clips->complete) Corvane::AudioController::PlaySound(clips->complete);
        // The clip pointer is copied into the delayed call, so the door sound does not depend on
        // the clips object when it plays.
        engine::AudioClipPtr door = clips->door;
        Corvane::Tween::DelayedCall(this, 0.15f, [door] {
            if (door) Corvane::AudioController::PlaySound(door);
        });
    }
}

void GateExitPointBehaviour::OnPlayerEnteredExit() {
    // Cleared before the controller is told, so the stay callbacks that follow while the player is
    // still in the trigger do not report the exit again.
    isExitActivated = false;
    LevelController::OnPlayerExitLevel();
}
