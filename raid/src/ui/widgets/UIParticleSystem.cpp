/*
 * Emits canvas particles from a steady stream and from timed bursts. Init sizes the pool and sets
 * the clocks, and LateUpdate does nothing before that. Each late frame steps the live particles,
 * then lets the stream and the due bursts call Spawn, which takes a particle from the pool,
 * initializes it and adds it to the live list.
 */
#include "raid/ui/widgets/UIParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "UIParticleSteps.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace {

// Loops of one burst that can be alive at once. An interval of 0 or less would divide by zero: such
// a burst fires once a frame, so it counts its loops, or one loop when endless (the pool grows).
int LoopsAlive(const BurstSettings& burst, float maxLifetime) {
    if (burst.interval <= 0.0f) return burst.loopsCount >= 0 ? burst.loopsCount : 1;
    // For a lifetime of 2 and an interval of 0.75 this is 2.67, so 3 loops overlap; a burst
    // limited to 2 loops counts 2.
    const float perLifetime = maxLifetime / burst.interval;
    if (burst.loopsCount >= 0 && float(burst.loopsCount) < perLifetime) return burst.loopsCount;
    return int(std::ceil(perLifetime));
}

}  // namespace

void UIParticleSystem::Awake() { Init(); }

void UIParticleSystem::Init() {
    rectTransform = engine::ui::RectOf(gameObject());
    spawnRate = ui_particles::SpawnRate(settings.emissionPerSecond);
    const float maxLifetime = std::max(settings.lifetime.firstValue, settings.lifetime.secondValue);
    // Particles alive at once in the steady stream, with a fifth to spare: 10 a second living up
    // to 2 seconds give 24.
    long total =
        settings.emissionPerSecond >= 1 ? long(std::ceil(float(settings.emissionPerSecond) * maxLifetime * 1.2f)) : 0;
    for (const BurstSettings& burst : settings.bursts) total += long(burst.count) * LoopsAlive(burst, maxLifetime);
    if (total <= 0) total = 1;
    // The cap bounds what extreme settings can request and keeps the value within int.
    poolSize = int(std::min<long>(total, 100000));
    engine::Log::Info(std::to_string(poolSize));
    particlesPool =
        std::make_unique<Corvane::RuntimeGenericPool<UIParticle>>(settings.uiParticlePrefab, poolSize, transform());

    const float now = engine::Time::time();
    // A clock set in the future holds the stream back, as no time is owed until it has passed.
    lastSpawnTime = now + settings.startDelay;
    burstsData.clear();
    for (const BurstSettings& burst : settings.bursts)
        burstsData.push_back(BurstData{burst.loopsCount != 0, burst, 0, now + burst.delay});
    isInited = true;
}

void UIParticleSystem::OnEnable() {
    if (!settings.playOnAwake) return;
    IsPlaying = true;
    DisableWhenReady = false;
    lastSpawnTime = engine::Time::time() + settings.startDelay;
}

void UIParticleSystem::LateUpdate() {
    if (!isInited) return;
    // Old particles are stepped before new ones spawn, so a new particle, already placed by its
    // age, does not also move in its first frame.
    ui_particles::TickLive(particles, DisableWhenReady, gameObject());
    ui_particles::Stream(IsPlaying, spawnRate, lastSpawnTime, [this](float age) { Spawn(age); });
    if (!IsPlaying) return;
    const float now = engine::Time::time();
    for (BurstData& burst : burstsData) {
        if (burst.timeToSpawn > now) continue;
        if (!burst.isActive) break;
        for (int i = 0; i < burst.burstSettings.count; ++i) Spawn(now - burst.timeToSpawn);
        // Each burst fires at most one loop a frame. The next time is counted from the planned
        // time, not from now, so a late frame does not shift the rhythm.
        burst.counter += 1;
        if (burst.counter >= burst.burstSettings.loopsCount && burst.burstSettings.loopsCount >= 0)
            burst.isActive = false;
        else
            burst.timeToSpawn += burst.burstSettings.interval;
    }
}

engine::Vector2 UIParticleSystem::SpawnPosition() const {
    switch (settings.shape) {
        case UIParticleSettings::Shape::Point: return engine::Vector2(0.0f);
        case UIParticleSettings::Shape::Circle: return engine::Random::insideUnitCircle() * settings.circleRadius;
        case UIParticleSettings::Shape::Rect: {
            // Centred on the emitter: a width of 100 gives x from -50 to 50.
            const float x = engine::Random::Range(-settings.rectSize.x * 0.5f, settings.rectSize.x * 0.5f);
            const float y = engine::Random::Range(-settings.rectSize.y * 0.5f, settings.rectSize.y * 0.5f);
            return engine::Vector2(x, y);
        }
    }
    return engine::Vector2(0.0f);
}

void UIParticleSystem::Spawn(float ageOffset) {
    if (!particlesPool) return;
    UIParticle* particle = particlesPool->GetComponent();
    if (!particle) return;
    // The particle keeps a pointer to this component's settings, so later edits to them reach live
    // particles.
    particle->Init(settings, ageOffset, SpawnPosition());
    particles.emplace_back(particle);
}
