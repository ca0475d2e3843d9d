/*
 * Plays particle effects by name, hash or direct reference and lets go of them once they have died
 * out. A play call ends in Activate, which puts the effect's case in the active list or, with a
 * delay, in the delayed list until a tween moves it across. WatchParticles goes over the active
 * list once a frame and drops what has finished. Init comes first, as it fills the registry and
 * starts that watch.
 */
#include "framework/particles/ParticlesController.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {
namespace {

// The tween handle is kept beside the waiting case so that OnDestroy and Reset can kill the call
// before it fires.
struct DelayedStart {
    TweenCasePtr call;
    ParticleCasePtr particleCase;
};

// The registry is keyed by name hash, so play calls by name and by hash meet in the same lookup.
struct State {
    engine::Ref<ParticlesController> controller;
    std::unordered_map<int32_t, std::shared_ptr<Particle>> registerParticles;
    std::vector<ParticleCasePtr> activeParticles;
    std::vector<DelayedStart> delayedParticles;
};

// Never destroyed: the pools it holds leave the pool registry, which may be gone at exit.
State& S() {
    static State& s = *new State;
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { ParticlesController::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

// The answer of a play call that failed: an empty case instead of null, so a caller can
// dereference the result without a check.
ParticleCasePtr Nothing() { return std::make_shared<ParticleCase>(); }

// The object goes active at once, even when the start is delayed: the pool takes an inactive
// object for a free one, so a waiting effect that was switched off could be handed out twice. A
// delay of 0 or less skips the tween.
ParticleCasePtr Activate(engine::ParticleSystem* particleSystem, float delay, bool resetParent) {
    particleSystem->gameObject()->SetActive(true);
    auto particleCase = std::make_shared<ParticleCase>(particleSystem, delay > 0, resetParent);
    State& s = S();
    if (delay <= 0) {
        s.activeParticles.push_back(particleCase);
        return particleCase;
    }
    // Held weakly, so the pending tween doesn't keep the case alive by itself. If the case is gone
    // when the call fires, lock() gives null, no entry matches and the start ends there.
    std::weak_ptr<ParticleCase> weak = particleCase;
    auto start = [weak] {
        ParticleCasePtr started = weak.lock();
        State& state = S();
        std::erase_if(state.delayedParticles, [&](const DelayedStart& d) { return d.particleCase == started; });
        if (!started) return;
        // Stopped while it waited: it stays stopped, and the watch hands it back.
        if (auto* system = started->ParticleSystem(); system && !started->IsForceStopped()) system->Play(true);
        state.activeParticles.push_back(started);
    };
    // Bound to the controller: a start that was still waiting dies with the scene.
    TweenCasePtr call =
        s.controller ? Tween::DelayedCall(s.controller.get(), delay, start) : Tween::DelayedCall(delay, start);
    s.delayedParticles.push_back({call, particleCase});
    return particleCase;
}

}  // namespace

void ParticlesController::Init() {
    S().controller = this;
    for (const auto& particle : particles) RegisterParticle(particle);
    StartCoroutine(WatchParticles());
}

void ParticlesController::OnDestroy() {
    State& s = S();
    // A controller that dies after a newer one has taken over leaves the shared state to its
    // successor. If the stored reference is already empty, the clean-up still runs.
    if (s.controller.get() != this && s.controller) return;
    for (auto& delayed : s.delayedParticles)
        if (delayed.call) delayed.call->Kill();
    s.delayedParticles.clear();
    s.activeParticles.clear();
    for (auto& [hash, particle] : s.registerParticles) particle->Destroy();
    s.registerParticles.clear();
}

// Rejected entries are logged, except null, which is skipped silently. On a duplicate the first
// registration stays in force, and Init runs only for an entry that passed the checks.
void ParticlesController::RegisterParticle(const std::shared_ptr<Particle>& particle) {
    if (!particle) return;
    if (particle->particleName.empty()) {
        engine::Log::Error("[Particle Controller]: Particle can't be initialized with empty name!");
        return;
    }
    if (!particle->particlePrefab) {
        engine::Log::Error("[Particle Controller]: Particle can't be initialized without linked prefab!");
        return;
    }
    const int32_t hash = NameHash(particle->particleName);
    auto& registry = S().registerParticles;
    if (registry.contains(hash)) {
        engine::Log::Error("[Particle Controller]: Particle with name " + particle->particleName +
                           " already register!");
        return;
    }
    particle->Init();
    registry.emplace(hash, particle);
}

void ParticlesController::RegisterParticle(std::string particleName, engine::ObjectTemplate particlePrefab) {
    RegisterParticle(std::make_shared<Particle>(std::move(particleName), std::move(particlePrefab)));
}

ParticleCasePtr ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    auto& registry = S().registerParticles;
    if (auto it = registry.find(NameHash(particleName)); it != registry.end())
        return PlayParticle(it->second.get(), delay);
    engine::Log::Error("[Particles System]: Particle with type " + std::string(particleName) + " is missing!");
    return Nothing();
}

ParticleCasePtr ParticlesController::PlayParticle(int32_t particleHash, float delay) {
    auto& registry = S().registerParticles;
    if (auto it = registry.find(particleHash); it != registry.end()) return PlayParticle(it->second.get(), delay);
    engine::Log::Error("[Particles System]: Particle with hash " + std::to_string(particleHash) + " is missing!");
    return Nothing();
}

ParticleCasePtr ParticlesController::PlayParticle(Particle* particle, float delay) {
    if (!particle) {
        engine::Log::Error("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
        return Nothing();
    }
    Pool* pool = particle->ParticlePool();
    engine::GameObject* instance = pool ? pool->GetPooledObject() : nullptr;
    if (!instance) return Nothing();
    auto* system = instance->GetComponent<engine::ParticleSystem>();
    if (!system) {
        // Switching the instance off gives it back: GetPooledObject had just activated it, and an
        // inactive object counts as free.
        instance->SetActive(false);  // logged when the particle was registered
        return Nothing();
    }
    return Activate(system, delay, true);
}

ParticleCasePtr ParticlesController::PlayParticle(engine::ParticleSystem* particleSystem, float delay) {
    if (!particleSystem) {
        engine::Log::Error(
            "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem instance.");
        return Nothing();
    }
    return Activate(particleSystem, delay, false);
}

bool ParticlesController::HasParticle(std::string_view particleName) { return HasParticle(NameHash(particleName)); }
bool ParticlesController::HasParticle(int32_t particleHash) { return S().registerParticles.contains(particleHash); }

size_t ParticlesController::ActiveCount() { return S().activeParticles.size(); }
size_t ParticlesController::DelayedCount() { return S().delayedParticles.size(); }

// Makes one pass per frame. A case whose system no longer exists is dropped without OnDisable;
// otherwise the case leaves through OnDisable once its system is no longer alive.
engine::Routine ParticlesController::WatchParticles() {
    while (true) {
        auto& active = S().activeParticles;
        // Going backwards means an erased case doesn't shift the ones still to be visited: three
        // cases are seen as 2, 1, 0. A case that a handler adds lands at the end and waits for the
        // next frame.
        for (size_t i = active.size(); i-- > 0;) {
            ParticleCasePtr particleCase = active[i];  // a copy: a Disabled handler may play another effect
            engine::ParticleSystem* system = particleCase->ParticleSystem();
            bool drop = false;
            if (!system) {
                drop = true;
            } else {
                // Stopped early: no more emission, and handed back once the emitted particles are gone.
                if (particleCase->ShouldStop()) particleCase->StopEmission();
                if (!system->IsAlive(true)) {
                    particleCase->OnDisable();
                    drop = true;
                }
            }
            if (drop) {
                auto& list = S().activeParticles;
                // Looked up again instead of erased at i, because OnDisable may have changed the
                // list in the meantime.
                if (auto it = std::find(list.begin(), list.end(), particleCase); it != list.end()) list.erase(it);
            }
        }
        co_await engine::NextFrame{};
    }
}

void ParticlesController::Reset() {
    State& s = S();
    for (auto& delayed : s.delayedParticles)
        if (delayed.call) delayed.call->Kill();
    for (auto& [hash, particle] : s.registerParticles) particle->Destroy();
    s = State{};
}

}  // namespace Corvane
