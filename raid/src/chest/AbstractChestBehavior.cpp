/*
 * Common base for chests: Init loads the drop and returns the chest to idle, and OpenChest plays
 * the opening and releases the drop after DropDelay. Subclasses decide when to call OpenChest and
 * use the opened flag to ignore later approaches. Listeners hear of the opening through one event
 * shared by all chests.
 */
#include "raid/chest/AbstractChestBehavior.hpp"

#include "KillCase.hpp"
#include "ServiceState.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/level/LevelController.hpp"

const int AbstractChestBehavior::IDLE_HASH = engine::Animator::Hash("Idle");
const int AbstractChestBehavior::SHAKE_HASH = engine::Animator::Hash("Shake");
const int AbstractChestBehavior::OPEN_HASH = engine::Animator::Hash("Open");

namespace {
struct Events {
    engine::Event<AbstractChestBehavior*> opened;
};
}  // namespace

engine::Event<AbstractChestBehavior*>& AbstractChestBehavior::OnChestOpenedEvent() {
    return ServiceState<Events>().opened;
}

// The delayed call captures this, so it must not outlive the chest.
void AbstractChestBehavior::OnDestroy() { KillCase(dropCase); }

void AbstractChestBehavior::Init(std::vector<::DropData> drop) {
    dropData = std::move(drop);
    opened = false;
    if (engine::GameObject* p = particle.get()) p->SetActive(true);
    SetTrigger(IDLE_HASH);
    itemsAmountRange = {9, 11};
}

void AbstractChestBehavior::SetTrigger(int hash) {
    if (engine::Animator* a = animatorRef.get()) a->SetTrigger(hash);
}

void AbstractChestBehavior::OpenChest() {
    // Set before the delay, so the chest already counts as open while the drop is pending.
    opened = true;
    SetTrigger(OPEN_HASH);
    // A repeated call restarts the delay instead of queuing a second drop.
    KillCase(dropCase);
    dropCase = Corvane::Tween::DelayedCall(this, DropDelay, [this] {
        DropResources();
        if (engine::GameObject* p = particle.get()) p->SetActive(false);
        Corvane::Haptic::Play(Corvane::Haptic::HAPTIC_LIGHT);
    });
}

void AbstractChestBehavior::DropResources() {
    // If gameplay ends during the delay, nothing is spawned and the event is not raised; the
    // particle and haptic steps in OpenChest still follow.
    if (!LevelController::IsGameplayActive()) return;
    const engine::Vector3 spawn = transform()->position() - engine::Vector3(0.0f, 0.0f, 1.0f);
    if (!dropData.empty()) {
        for (const ::DropData& drop : dropData)
            Drop::SpawnDropItem(drop, spawn, engine::Vector3(0.0f), isRewarded, Drop::ThrowItem);
        if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips(); clips && clips->chestOpen)
            Corvane::AudioController::PlaySound(clips->chestOpen, 1.0f, 1.0f);
    }
    // Raised for an empty chest too, which drops nothing and plays no sound.
    OnChestOpenedEvent().Invoke(this);
}
