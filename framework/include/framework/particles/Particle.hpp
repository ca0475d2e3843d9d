#pragma once
// A named particle effect of a scene: a template with a particle system, pooled as "Particle_" + name.
#include <memory>
#include <string>

#include "engine/core/Templates.hpp"
#include "framework/particles/ParticleCase.hpp"

namespace Corvane {

class Pool;

class Particle {
public:
    Particle() = default;
    Particle(std::string particleName, engine::ObjectTemplate particlePrefab);
    ~Particle();

    // Creates the pool and notes whether the template carries a ParticleBehaviour.
    void Init();
    // Destroys the pool.
    void Destroy();
    // ParticlesController::PlayParticle(this, delay).
    ParticleCasePtr Play(float delay = 0.0f);

    bool SpecialBehaviour() const { return specialBehaviour_; }
    bool IsInitialized() const { return isInitialized_; }
    Pool* ParticlePool() const { return particlePool_.get(); }

    // Editor fields.
    std::string particleName;
    engine::ObjectTemplate particlePrefab;

private:
    bool specialBehaviour_ = false;
    bool isInitialized_ = false;
    std::unique_ptr<Pool> particlePool_;
};

}  // namespace Corvane
