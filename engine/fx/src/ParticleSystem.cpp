/*
 * Emits particles over a timed cycle, moves them and drops the expired ones. Play puts a system
 * into the shared list, the frame pass then calls Simulate, and Simulate takes it out once
 * emission has ended and no particle is left. The emitting flag says whether the cycle still runs;
 * the playing flag outlasts it until the last particle is gone, unless Stop ends it sooner.
 */
#include "engine/fx/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "FxSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kMinCycle = 0.01f;  // a looping cycle shorter than this would never end a step
constexpr float kTwoPi = 6.28318531f;
}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    fx::S().particles.Remove(this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // A system that has finished emitting but still holds particles counts as playing, so Play
        // does not restart it.
        if (p->playing_ || !p->isActiveAndEnabled()) continue;
        p->playing_ = p->emitting_ = true;
        p->time_ = 0;
        p->rateCarry_ = 0;
        p->freshCycle_ = true;
        // Xorshift never leaves a state of zero, so a zero seed is replaced by 1.
        p->rng_ = p->randomSeed ? p->randomSeed : 1;
        fx::NeedFramePass();
        fx::S().particles.Add(p);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        // Living particles keep the system in the frame pass until they are gone.
        p->playing_ = p->emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->particles_.clear();
        if (!p->emitting_) p->playing_ = false;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* p : Family(withChildren))
        if (p->emitting_ || !p->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    if (!isActiveAndEnabled()) return;
    for (int i = 0; i < count; ++i) EmitOne();
    if (particles_.empty()) return;
    fx::NeedFramePass();
    fx::S().particles.Add(this);
}

float ParticleSystem::NextFloat() {
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::EmitOne() {
    if (int(particles_.size()) >= maxParticles) return;
    // An even height z and an even angle spread directions evenly over the sphere; z = 0.6 gives a
    // ring of radius 0.8.
    const float z = NextFloat() * 2.0f - 1.0f, phi = NextFloat() * kTwoPi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector3 dir(r * std::cos(phi), z, r * std::sin(phi));
    Particle p;
    // The cube root fills the sphere evenly: a draw of 0.125 lands at half the radius, which
    // encloses an eighth of the volume.
    p.position = transform()->position() + dir * (shapeRadius * std::cbrt(NextFloat()));
    p.velocity = dir * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 1e-4f);
    particles_.push_back(p);
}

// Covers the time after `from` up to and including `to`, so a burst on the border of two steps
// fires once; `includeFrom` admits a burst at time 0 when a cycle starts.
void ParticleSystem::EmitUntil(float from, float to, bool includeFrom) {
    for (const ParticleBurst& b : bursts)
        if ((b.time > from || (includeFrom && b.time >= from)) && b.time <= to)
            for (int i = 0; i < b.count; ++i) EmitOne();
    // At 10 per second and steps of 0.016 s each step owes 0.16; the seventh reaches 1.12, emits
    // one particle and carries 0.12.
    rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
    const int n = int(rateCarry_);
    rateCarry_ -= float(n);
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    const Vector3 gravity(0, -kGravity * gravityModifier, 0);
    // Ageing runs before emission, so particles born in this step start at age 0 and first move in
    // the next.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission runs cycle by cycle: a step that crosses the end of a cycle finishes it (all its bursts)
    // and, when looping, goes on in the next one from its start.
    const float cycle = looping ? std::max(duration, kMinCycle) : std::max(duration, 0.0f);
    float remaining = dt;
    // Looping over 1 s from 0.9 s, a step of 0.3 s emits for the last 0.1 s, then for the first
    // 0.2 s of the next cycle.
    for (int guard = 0; emitting_ && guard < 1000; ++guard) {
        const float step = std::min(remaining, std::max(cycle - time_, 0.0f));
        EmitUntil(time_, time_ + step, freshCycle_);
        freshCycle_ = false;
        time_ += step;
        remaining -= step;
        if (time_ < cycle) break;
        if (!looping) {
            emitting_ = false;
            break;
        }
        time_ = 0;
        freshCycle_ = true;
        if (remaining <= 0) break;
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        fx::S().particles.Remove(this);
    }
}

std::vector<ParticleSystem*> ParticleSystem::Live() {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* p : fx::S().particles.Items())
        if (p->emitting_ || !p->particles_.empty()) out.push_back(p);
    return out;
}

}  // namespace engine
