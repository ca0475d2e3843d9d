/*
 * Spawns expanding ring effects from a pool owned by the scene's registered controller. Awake
 * registers the controller and creates the pool if a prefab is set; the static SpawnEffect calls
 * then take a ring, prepare it and start a RingEffectCase on it. They return null when no ring can
 * be supplied, so callers must check the handle before using it.
 */
#include "raid/characters/RingEffectController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Transform.hpp"
#include "framework/pool/PoolManager.hpp"
#include "raid/characters/RingEffectCase.hpp"

namespace {

engine::Ref<RingEffectController>& InstanceRef() {
    static engine::Ref<RingEffectController> instance;
    // A static initializer runs once, so repeated calls do not add further reset hooks.
    static const bool hooked = (engine::Loop::AddResetHook([] { instance.reset(); }), true);
    (void)hooked;
    return instance;
}

}  // namespace

RingEffectController* RingEffectController::ringEffectController() { return InstanceRef().get(); }

void RingEffectController::Awake() {
    InstanceRef() = this;
    if (ringEffectPrefab) ringEffectPool = std::make_unique<Corvane::Pool>(ringEffectPrefab, ringEffectPrefab.name);
}

void RingEffectController::OnDestroy() {
    // Only the registered controller clears the reference; a newer one that has taken over stays
    // in place.
    if (InstanceRef() == this) InstanceRef().reset();
    // PoolManager needs the live pool pointer, so this must come before the reset that frees it.
    if (ringEffectPool) Corvane::PoolManager::DestroyPool(ringEffectPool.get());
    ringEffectPool.reset();
}

Corvane::TweenCasePtr RingEffectController::SpawnEffect(engine::Vector3 position, float targetSize, float duration,
                                                        Corvane::Ease::Type easing) {
    RingEffectController* controller = ringEffectController();
    if (!controller) {
        engine::Log::Warning("[Ring Effect] There is no ring effect controller in this scene");
        return nullptr;
    }
    // The gradient comes from the controller, so it has to be found here before the other overload
    // looks it up again.
    return SpawnEffect(position, targetSize, duration, easing, controller->defaultGradient);
}

Corvane::TweenCasePtr RingEffectController::SpawnEffect(engine::Vector3 position, float targetSize, float duration,
                                                        Corvane::Ease::Type easing, const engine::Gradient& gradient) {
    RingEffectController* controller = ringEffectController();
    if (!controller || !controller->ringEffectPool) {
        engine::Log::Warning("[Ring Effect] There is no ring effect controller in this scene");
        return nullptr;
    }
    engine::GameObject* ring = controller->ringEffectPool->GetPooledObject();
    if (!ring) return nullptr;
    ring->transform()->SetPosition(position);
    // A reused ring still has its last size, so it is shrunk to zero before it becomes visible.
    ring->transform()->SetLocalScale(engine::Vector3(0.0f));
    ring->SetActive(true);
    auto effect = std::make_shared<RingEffectCase>(ring, targetSize, gradient);
    effect->SetDuration(duration)->SetEasing(easing);
    return effect->StartTween();
}
