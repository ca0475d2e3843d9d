/*
 * Ties a named effect to the pool its copies come from. Init checks the name and prefab and builds
 * the pool, Play hands over to ParticlesController, and Destroy gives the pool up.
 */
#include "framework/particles/Particle.hpp"

#include "engine/core/Log.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/core/TemplateCopy.hpp"
#include "framework/particles/ParticleBehaviour.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"

namespace Corvane {

Particle::Particle(std::string name, engine::ObjectTemplate prefab)
    : particleName(std::move(name)), particlePrefab(std::move(prefab)) {}

Particle::~Particle() = default;

void Particle::Init() {
    if (particleName.empty()) {
        engine::Log::Error("[Particles]: Particle name can't be empty!");
        return;
    }
    if (!particlePrefab) {
        engine::Log::Error("[Particles]: Prefab isn't linked for " + particleName + " particle");
        return;
    }
    // Repeated calls keep the existing pool.
    if (isInitialized_) return;
    isInitialized_ = true;
    particlePool_ = std::make_unique<Pool>(particlePrefab, "Particle_" + particleName);
    // Read from the template, so the answer is known before a copy exists.
    specialBehaviour_ = TemplateCarries<ParticleBehaviour>(particlePrefab);
    // On the root: the pooled object is the one a play switches on and the end of the effect switches off.
    if (!TemplateCarries<engine::ParticleSystem>(particlePrefab))
        engine::Log::Error("[Particles]: Particle (" + particleName +
                           ") prefab doesn't contain a ParticleSystem component!");
}

void Particle::Destroy() {
    isInitialized_ = false;
    // PoolManager still needs the pool here, so it is freed only afterwards. With the flag
    // cleared, a later Init can build a new one.
    if (particlePool_) PoolManager::DestroyPool(particlePool_.get());
    particlePool_.reset();
}

ParticleCasePtr Particle::Play(float delay) { return ParticlesController::PlayParticle(this, delay); }

}  // namespace Corvane
