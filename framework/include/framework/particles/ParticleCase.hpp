#pragma once
// One playing effect: its particle system, placement setters that chain, an optional end time and the
// `Disabled` event, raised once when the effect ends. A case whose play failed has no system; its
// setters do nothing, so chained calls stay harmless. Cases are shared: the setters hand back the shared
// case, so what a chain ends with may be kept across frames.
#include <functional>
#include <memory>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/core/Callbacks.hpp"

namespace engine {
class Transform;
}

namespace Corvane {

class ParticleBehaviour;
class ParticleCase;
using ParticleCasePtr = std::shared_ptr<ParticleCase>;

class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
public:
    // Stops (delayed) or plays the system and tells its behaviour it was activated.
    ParticleCase(engine::ParticleSystem* particleSystem, bool isDelayed, bool resetParent);
    // A case without a system.
    ParticleCase() = default;

    ParticleCasePtr SetPosition(const engine::Vector3& position);
    ParticleCasePtr SetScale(const engine::Vector3& scale);
    ParticleCasePtr SetRotation(const engine::Quaternion& rotation);
    // Stopped `duration` seconds (scaled time) from now.
    ParticleCasePtr SetDuration(float duration);
    // Follows `followTarget` at `localPosition` (parented to it).
    ParticleCasePtr SetTarget(engine::Transform* followTarget, const engine::Vector3& localPosition);
    ParticleCasePtr SetOnDisabled(SimpleCallback onDisabled);

    // Calls `action` on the system and every particle system below it.
    void ApplyToParticles(const std::function<void(engine::ParticleSystem&)>& action);
    // Stops the effect now; it goes back to its pool once its last particles have died.
    void ForceDisable(engine::ParticleStopBehavior stopBehavior = engine::ParticleStopBehavior::StopEmittingAndClear);

    engine::ParticleSystem* ParticleSystem() const { return particleSystem_.get(); }
    ParticleBehaviour* SpecialBehavior() const;
    bool ResetParent() const { return resetParent_; }
    bool IsForceStopped() const { return isForceStopped_; }
    // Time::time() at which it is stopped; -1 for none.
    float DisableTime() const { return disableTime_; }
    engine::Event<>& Disabled() { return disabled_; }

    // The watching routine's steps (ParticlesController).
    bool ShouldStop() const;
    // Ends emission once; what was emitted lives out its lifetime.
    void StopEmission();
    // Hands the effect back: detached to the scene root when it resets its parent, stopped, deactivated.
    void OnDisable();

private:
    void RaiseDisabled();

    engine::Ref<engine::ParticleSystem> particleSystem_;
    engine::Ref<engine::Component> specialBehavior_;
    float disableTime_ = -1.0f;
    bool resetParent_ = false;
    bool isForceStopped_ = false;
    bool emissionStopped_ = false;
    bool disabledRaised_ = false;
    engine::Event<> disabled_;
};

}  // namespace Corvane
