#pragma once
// The raid scene's pooled one-shot effects. Effects are registered by name (their registry key is the
// name hash) and played by name, hash, entry or directly on a particle system, optionally after a delay
// in scaled time. A routine on the controller watches the playing effects every frame and hands each
// back to its pool once its particles have died, or once it was stopped early (`SetDuration`,
// `ForceDisable`) and the particles it had emitted have died.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "framework/particles/Particle.hpp"
#include "framework/particles/ParticleCase.hpp"

namespace engine {
class ParticleSystem;
}

namespace Corvane {

class ParticlesController : public engine::Component {
public:
    void OnDestroy() override;

    // Registers every editor entry, then starts watching (called by the raid bootstrap).
    void Init();

    static void RegisterParticle(const std::shared_ptr<Particle>& particle);
    static void RegisterParticle(std::string particleName, engine::ObjectTemplate particlePrefab);

    // Each logs and answers a case without system when there is nothing to play.
    static ParticleCasePtr PlayParticle(std::string_view particleName, float delay = 0.0f);
    static ParticleCasePtr PlayParticle(int32_t particleHash, float delay = 0.0f);
    static ParticleCasePtr PlayParticle(Particle* particle, float delay = 0.0f);
    // Plays a scene's own system in place: no pool, no re-parenting.
    static ParticleCasePtr PlayParticle(engine::ParticleSystem* particleSystem, float delay = 0.0f);

    static bool HasParticle(std::string_view particleName);
    static bool HasParticle(int32_t particleHash);

    // Effects being watched, and delayed starts still waiting.
    static size_t ActiveCount();
    static size_t DelayedCount();

    static void Reset();

    // Editor field.
    std::vector<std::shared_ptr<Particle>> particles;

private:
    engine::Routine WatchParticles();
};

class ParticlesExtensions {
public:
    static ParticleCasePtr PlayCase(engine::ParticleSystem* particleSystem, float delay = 0.0f) {
        return ParticlesController::PlayParticle(particleSystem, delay);
    }
};

}  // namespace Corvane
