#pragma once
// The stars that fly from the middle of the screen into the experience bar's star icon when points are
// applied, each with a canvas particle trail. Every landing bounces the icon and tells the bar; the
// last one runs the completion. The stars, trails and trail particles come from pools of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/RuntimeGenericPool.hpp"
#include "framework/tween/JuicyBounce.hpp"
#include "raid/experience/ExperienceStarsFlightData.hpp"
#include "raid/ui/widgets/UIParticle.hpp"
#include "raid/ui/widgets/UIParticleTrail.hpp"

class ExperienceUIController;

class ExperienceStarsManager : public engine::Component {
public:
    void Update() override;
    void OnDestroy() override;

    // Makes the pools and readies the icon's bounce.
    void Init(ExperienceUIController* controller);
    // `starsAmount` stars from `startPosition` (world); `onComplete` once the last has landed, at once
    // when none could fly.
    void PlayXpGainedAnimation(int starsAmount, engine::Vector3 startPosition, std::function<void()> onComplete);

    // Development commands: experience of 2, 5 or 10.
    static void Spawn2Stars();
    static void Spawn5Stars();
    static void Spawn10Stars();

    size_t FlyingStars() const { return starsInfo.size(); }

    const std::string TRAIL_POOL_NAME = "Custom UI Trail";
    const std::string PARTICLE_POOL_NAME = "Custom UI Particle";

    // Editor fields.
    engine::Ref<ExperienceStarsFlightData> starsData;
    engine::Ref<engine::ui::RectTransform> starsHolder;
    engine::ObjectTemplate starUIPrefab;
    engine::Ref<engine::ui::RectTransform> starIconTransform;
    Corvane::JuicyBounce starIconBounce;
    engine::Ref<engine::Transform> particlesParent;
    engine::ObjectTemplate trailPrefab;     // its root carries a UIParticleTrail
    engine::ObjectTemplate particlePrefab;  // its root carries a UIParticle

private:
    struct StarInfo {
        engine::Ref<engine::Transform> star;
        engine::Ref<UIParticleTrail> trail;
        engine::Vector3 startPosition{0.0f};
        engine::Vector3 direction{0.0f, 1.0f, 0.0f};
        float firstStageDistance = 0.0f;
        float firstStageDuration = 0.0f;
        float secondStageDuration = 0.0f;
        float key1 = 0.0f;
        engine::Vector3 key2{0.0f};
        float startTime = 0.0f;
        engine::Vector3 lastPosition{0.0f};
    };
    // Where the star is at `t` seconds into its flight; false once it has landed.
    bool Place(StarInfo& info, float t) const;
    void Land(StarInfo& info);

    std::shared_ptr<Corvane::RuntimeGenericPool<UIParticleTrail>> trailPool;
    std::shared_ptr<Corvane::RuntimeGenericPool<UIParticle>> particlePool;
    std::unique_ptr<Corvane::Pool> starsPool;
    std::vector<StarInfo> starsInfo;
    std::function<void()> OnComplete;
    engine::Ref<ExperienceUIController> experienceUIController;
};
