#pragma once
// A particle emitter stand-in: it emits, ages and moves simple particles that the renderer draws as
// camera-facing quads (position, colour, size). Emission follows a duration, an optional loop, a rate
// and bursts; every operation can reach the particle systems below this one ("children"). Particles live
// in world space and use scaled time. Each system draws from its own seeded generator, so effects never
// disturb the game's random sequence.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    Color color;
    float size = 1;
    float age = 0;  // seconds since it was emitted
    float lifetime = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Settings, read when particles are emitted.
    float duration = 1.0f;       // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;     // plays whenever the component becomes enabled and active
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;     // along a random direction
    float startSize = 0.25f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times 9.81 m/s^2 downwards
    float rateOverTime = 10.0f;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0.0f;      // particles start inside this sphere around the object
    int maxParticles = 200;
    uint32_t randomSeed = 1;       // reseeded each time the system starts from stopped

    // Starts emitting (from the beginning of the cycle unless it is already playing).
    void Play(bool withChildren = true);
    // Ends emission; StopEmitting lets the living particles finish their lives.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the living particles; emission goes on if it was on.
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Emitting, or holding living particles (this one, and with children any system below it).
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Steps emission and particles by `deltaSeconds`; the frame loop does this after Update.
    void Simulate(float deltaSeconds);

    // The systems that hold particles or emit now, for the renderer.
    static std::vector<ParticleSystem*> Live();

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    float NextFloat();  // 0..1
    void EmitOne();
    void EmitUntil(float from, float to, bool includeFrom);

    std::vector<Particle> particles_;
    float time_ = 0;
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool freshCycle_ = false;  // bursts at the start of the cycle have not fired yet
    uint32_t rng_ = 1;
};

}  // namespace engine
