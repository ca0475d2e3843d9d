/*
 * Controls one playing effect, from its start to the disabled callbacks. The constructor plays or
 * holds the particle system, the setters adjust it and can be chained, and ShouldStop tells when
 * its time is over. StopEmission lets it die out, while OnDisable clears it and switches its
 * object off. The system is held by a Ref, so calls tolerate its destruction.
 */
#include "framework/particles/ParticleCase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "framework/particles/ParticleBehaviour.hpp"

namespace Corvane {

ParticleCase::ParticleCase(engine::ParticleSystem* particleSystem, bool isDelayed, bool resetParent)
    : particleSystem_(particleSystem), resetParent_(resetParent) {
    if (!particleSystem) return;
    // A delayed effect is stopped and cleared, so nothing shows before its start.
    if (isDelayed)
        particleSystem->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    else
        particleSystem->Play(true);
    // The behaviour is told of activation here even when the effect is delayed.
    if (auto* behaviour = particleSystem->GetComponent<ParticleBehaviour>()) {
        specialBehavior_ = behaviour;
        behaviour->OnParticleActivated();
    }
}

ParticleBehaviour* ParticleCase::SpecialBehavior() const {
    return static_cast<ParticleBehaviour*>(specialBehavior_.get());
}

ParticleCasePtr ParticleCase::SetPosition(const engine::Vector3& position) {
    if (auto* s = particleSystem_.get()) s->transform()->SetPosition(position);
    // The case must be owned by a shared pointer for this to work, so it can't be chained from a
    // plain local object.
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetScale(const engine::Vector3& scale) {
    if (auto* s = particleSystem_.get()) s->transform()->SetLocalScale(scale);
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetRotation(const engine::Quaternion& rotation) {
    if (auto* s = particleSystem_.get()) s->transform()->SetRotation(rotation);
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetDuration(float duration) {
    // Counted from this call, not from the start of the effect: a duration of 2 set at time 10
    // ends after 12.
    if (particleSystem_) disableTime_ = engine::Time::time() + duration;
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetTarget(engine::Transform* followTarget, const engine::Vector3& localPosition) {
    if (auto* s = particleSystem_.get()) {
        // The parent comes first, because the local position is relative to it.
        s->transform()->SetParent(followTarget);
        s->transform()->SetLocalPosition(localPosition);
    }
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetOnDisabled(SimpleCallback onDisabled) {
    if (onDisabled) disabled_.Add(std::move(onDisabled));
    return shared_from_this();
}

void ParticleCase::ApplyToParticles(const std::function<void(engine::ParticleSystem&)>& action) {
    engine::ParticleSystem* s = particleSystem_.get();
    if (!s || !action) return;
    // The system itself comes first.
    for (engine::ParticleSystem* each : s->GetComponentsInChildren<engine::ParticleSystem>(true)) action(*each);
}

// Stops the effect now and raises the callbacks, but leaves the object active; OnDisable switches
// it off. The flag is set even when the system is gone, so ShouldStop still turns true.
void ParticleCase::ForceDisable(engine::ParticleStopBehavior stopBehavior) {
    isForceStopped_ = true;
    engine::ParticleSystem* s = particleSystem_.get();
    if (!s) return;
    if (resetParent_) s->transform()->SetParent(nullptr);
    s->Stop(true, stopBehavior);
    emissionStopped_ = true;
    RaiseDisabled();
}

bool ParticleCase::ShouldStop() const {
    // A disableTime_ of -1 means no time limit, so the effect is not stopped by the clock.
    return isForceStopped_ || (disableTime_ != -1.0f && engine::Time::time() > disableTime_);
}

void ParticleCase::StopEmission() {
    if (emissionStopped_) return;
    emissionStopped_ = true;
    // Particles already in the air live out their time; only new ones stop.
    if (auto* s = particleSystem_.get()) s->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

void ParticleCase::OnDisable() {
    engine::ParticleSystem* s = particleSystem_.get();
    if (!s) return;
    // Detached first, so a pooled object doesn't stay under a target that may be destroyed.
    if (resetParent_) s->transform()->SetParent(nullptr);
    s->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    s->gameObject()->SetActive(false);
    if (ParticleBehaviour* behaviour = SpecialBehavior()) behaviour->OnParticleDisabled();
    RaiseDisabled();
}

void ParticleCase::RaiseDisabled() {
    // ForceDisable and OnDisable can both run for one effect; the flag lets the callbacks fire
    // once, even if one of them leads back here.
    if (disabledRaised_) return;
    disabledRaised_ = true;
    disabled_.Invoke();
}

}  // namespace Corvane
