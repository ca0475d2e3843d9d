#pragma once
// A free emitter of canvas particles inside its own rectangle: a steady stream of emissionPerSecond
// and the bursts of its settings, from a point, a circle or a rectangle. Its particles come from a
// pool of its own, sized when it is created for the particles that can live at once.
//
// Bursts fire in list order and the walk stops at the first finished one, so a burst listed behind a
// finished (or zero-loop) burst never fires. Bursts and the stream run only while playing; while
// stopped no backlog builds up. With DisableWhenReady the emitter hides itself once its last
// particle has died.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/pool/RuntimeGenericPool.hpp"
#include "raid/ui/widgets/UIParticle.hpp"
#include "raid/ui/widgets/UIParticleSettings.hpp"

class UIParticleSystem : public engine::Component {
public:
    struct BurstData {
        bool isActive = true;
        BurstSettings burstSettings;
        int counter = 0;
        float timeToSpawn = 0.0f;
    };

    // Init.
    void Awake() override;
    // With playOnAwake: playing, and the start delay counted from now.
    void OnEnable() override;
    void LateUpdate() override;

    // Sizes and fills the pool, starts the spawn clock after the start delay and arms the bursts.
    void Init();

    const std::vector<engine::Ref<UIParticle>>& Particles() const { return particles; }
    const std::vector<BurstData>& BurstsData() const { return burstsData; }
    float SpawnRate() const { return spawnRate; }
    // Instances the pool was filled with.
    int PoolSize() const { return poolSize; }

    UIParticleSettings settings;  // editor
    bool IsPlaying = false;
    bool DisableWhenReady = false;

private:
    engine::Vector2 SpawnPosition() const;
    void Spawn(float ageOffset);

    engine::Ref<engine::ui::RectTransform> rectTransform;
    std::unique_ptr<Corvane::RuntimeGenericPool<UIParticle>> particlesPool;
    std::vector<engine::Ref<UIParticle>> particles;
    float spawnRate = 0.0f;
    float lastSpawnTime = 0.0f;
    std::vector<BurstData> burstsData;
    bool isInited = false;
    int poolSize = 0;
};
