#pragma once
// A trail of canvas particles behind a moving UI element: while playing it emits emissionPerSecond
// particles at the element's position, from a pool it is given (SetPool), so several trails can
// share one. With DisableWhenReady it hides itself once its last particle has died.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/pool/RuntimeGenericPool.hpp"
#include "raid/ui/widgets/UIParticle.hpp"
#include "raid/ui/widgets/UIParticleSettings.hpp"

class UIParticleTrail : public engine::Component {
public:
    using ParticlePool = Corvane::RuntimeGenericPool<UIParticle>;

    // The spawn rate and the spawn clock.
    void Awake() override;
    void LateUpdate() override;

    // Ready for a new flight: DisableWhenReady cleared, the spawn clock restarted.
    void Init();
    void SetPool(const std::shared_ptr<ParticlePool>& pool) { particlePool = pool; }
    // The followed element's position as an anchored position of `particle`; zero without an element.
    engine::Vector2 AnchoredPos(UIParticle& particle) const;

    const std::vector<engine::Ref<UIParticle>>& Particles() const { return particles; }

    UIParticleSettings settings;  // editor
    engine::Ref<engine::ui::RectTransform> targetRect;
    bool IsPlaying = false;
    bool DisableWhenReady = false;
    engine::Vector2 NormalizedVelocity{0.0f};  // the followed element's direction of motion

private:
    std::weak_ptr<ParticlePool> particlePool;
    std::vector<engine::Ref<UIParticle>> particles;
    float spawnRate = 0.0f;
    float lastSpawnTime = 0.0f;
};
