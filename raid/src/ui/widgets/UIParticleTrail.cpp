/*
 * Leaves a trail of particles at a target element, drawing them from a pool it does not own. Each
 * late frame steps the live ones, then spawns what the stream owes.
 */
#include "raid/ui/widgets/UIParticleTrail.hpp"

#include "UIParticleSteps.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

void UIParticleTrail::Awake() {
    spawnRate = ui_particles::SpawnRate(settings.emissionPerSecond);
    lastSpawnTime = engine::Time::time();
}

void UIParticleTrail::Init() {
    DisableWhenReady = false;
    // Restarts the clock so that time passed before this call does not come out as a burst of
    // particles.
    lastSpawnTime = engine::Time::time();
}

engine::Vector2 UIParticleTrail::AnchoredPos(UIParticle& particle) const {
    engine::ui::RectTransform* target = targetRect.get();
    if (!target) return engine::Vector2(0.0f);
    // Placed on the element, the particle's rect reads the matching anchored position.
    particle.transform()->SetPosition(target->position());
    return particle.AnchoredPosition();
}

void UIParticleTrail::LateUpdate() {
    ui_particles::TickLive(particles, DisableWhenReady, gameObject());
    ui_particles::Stream(IsPlaying, spawnRate, lastSpawnTime, [this](float age) {
        // Locked for each spawn: if the pool is gone, the particle is skipped while the clock
        // still advances.
        std::shared_ptr<ParticlePool> pool = particlePool.lock();
        UIParticle* particle = pool ? pool->GetComponent() : nullptr;
        if (!particle) return;
        // AnchoredPos moves the particle onto the target first; Init then sets its final position
        // from the result.
        particle->Init(settings, age, AnchoredPos(*particle));
        particles.emplace_back(particle);
    });
}
