#pragma once
// What both canvas particle emitters do every late frame: step their live particles, and emit the
// particles a steady stream owes since the last spawn.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "raid/ui/widgets/UIParticle.hpp"

namespace ui_particles {

// Steps every live particle; the dead ones are hidden and dropped. With `disableWhenReady`, hides
// `emitter` once none is left.
inline void TickLive(std::vector<engine::Ref<UIParticle>>& particles, bool disableWhenReady,
                     engine::GameObject* emitter) {
    for (size_t i = 0; i < particles.size();) {
        UIParticle* particle = particles[i].get();
        if (!particle || particle->Tick()) {
            if (particle) particle->gameObject()->SetActive(false);
            particles.erase(particles.begin() + long(i));
            continue;
        }
        ++i;
    }
    if (particles.empty() && disableWhenReady) emitter->SetActive(false);
}

// Seconds per particle: infinite (no stream) below one a second.
inline float SpawnRate(int emissionPerSecond) {
    return emissionPerSecond >= 1 ? 1.0f / float(emissionPerSecond) : INFINITY;
}

// While stopped the clock follows the time, so no backlog builds up; while playing, one particle for
// every full spawn rate since the clock, each aged by how late it is, the rest carried.
template <class SpawnFn>
void Stream(bool isPlaying, float spawnRate, float& lastSpawnTime, SpawnFn&& spawn) {
    const float now = engine::Time::time();
    if (!isPlaying) {
        lastSpawnTime = now;
        return;
    }
    if (!std::isfinite(spawnRate) || spawnRate <= 0.0f) return;
    while (now - lastSpawnTime >= spawnRate) {
        lastSpawnTime += spawnRate;
        spawn(now - lastSpawnTime);
    }
}

}  // namespace ui_particles
