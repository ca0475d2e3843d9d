/*
 * Flies stars from a start point to an icon and reports when they have all arrived.
 * PlayXpGainedAnimation takes stars from a pool and gives each a random two-stage flight; Update
 * moves them through Place and passes the finished ones to Land, which hides the star and tells
 * the bar. Once none are left in the air, the stored callback runs. Init has to come first,
 * because it builds the pools.
 */
#include "raid/experience/ExperienceStarsManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "framework/core/Bezier.hpp"
#include "framework/pool/PoolManager.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/experience/ExperienceUIController.hpp"

namespace {

// Off the default flight data when the editor left none.
const ExperienceStarsFlightData& Flight(const engine::Ref<ExperienceStarsFlightData>& data) {
    static const ExperienceStarsFlightData fallback;
    return data ? *data : fallback;
}

}  // namespace

void ExperienceStarsManager::OnDestroy() {
    // DestroyPool works on the live pool, so it has to run before the reset.
    if (starsPool) Corvane::PoolManager::DestroyPool(starsPool.get());
    starsPool.reset();
    starIconBounce.Clear();
}

void ExperienceStarsManager::Init(ExperienceUIController* controller) {
    experienceUIController = controller;
    engine::Transform* parent = particlesParent ? particlesParent.get() : transform();
    trailPool = std::make_shared<Corvane::RuntimeGenericPool<UIParticleTrail>>(trailPrefab, 0, parent);
    particlePool = std::make_shared<Corvane::RuntimeGenericPool<UIParticle>>(particlePrefab, 0, parent);
    // A repeated Init replaces the pool, so the old one is destroyed first.
    if (starsPool) Corvane::PoolManager::DestroyPool(starsPool.get());
    starsPool = std::make_unique<Corvane::Pool>(starUIPrefab, starUIPrefab.name, transform());
    starIconBounce.Init(starIconTransform.get());
}

void ExperienceStarsManager::PlayXpGainedAnimation(int starsAmount, engine::Vector3 startPosition,
                                                   std::function<void()> onComplete) {
    // There is a single callback slot and a single list of stars, so this callback also waits for
    // stars of an earlier call that are still flying.
    OnComplete = std::move(onComplete);
    const ExperienceStarsFlightData& flight = Flight(starsData);
    // A missing pool skips the loop, and a null star ends it early; the stars made so far still
    // fly.
    for (int i = 0; i < starsAmount && starsPool; ++i) {
        engine::GameObject* star = starsPool->GetPooledObject();
        if (!star) break;
        StarInfo info;
        info.star = star->transform();
        star->transform()->SetParent(starsHolder ? starsHolder.get() : transform(), true);
        info.startPosition = startPosition + engine::Vector3(engine::Random::Range(-25.0f, 25.0f),
                                                             engine::Random::Range(-25.0f, 25.0f), 0.0f);
        star->transform()->SetPosition(info.startPosition);
        engine::Vector2 direction = engine::Random::insideUnitCircle();
        // A random point too close to the centre has no usable direction, so straight up takes its
        // place.
        info.direction = glm::length(direction) > 1e-5f ? engine::Vector3(glm::normalize(direction), 0.0f)
                                                        : engine::Vector3(0.0f, 1.0f, 0.0f);
        info.firstStageDistance = flight.firstStageDistance.Random();
        info.firstStageDuration = flight.firstStageDuration.Random();
        info.secondStageDuration = flight.secondStageDuration.Random();
        info.key1 = flight.key1.Random();
        info.key2 = flight.key2.Random();
        info.startTime = engine::Time::time();
        info.lastPosition = info.startPosition;
        // The trail is optional: if the pool yields none, the star flies without it.
        if (UIParticleTrail* trail = trailPool ? trailPool->GetComponent() : nullptr) {
            trail->targetRect = engine::ui::RectOf(star);
            trail->SetPool(particlePool);
            trail->Init();
            trail->IsPlaying = true;
            info.trail = trail;
        }
        starsInfo.push_back(info);
    }
    // Nothing flies (no stars asked for, no star template): the bar must not wait for landings.
    if (starsInfo.empty() && OnComplete) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts a new animation does not have its new OnComplete wiped here.
        auto done = std::move(OnComplete);
        OnComplete = nullptr;
        done();
    }
}

// Puts a star where it belongs t seconds after its start. False means that the flight is over or
// the star is gone, and tells Update to land it. With stages of 0.5 and 1 seconds, t = 1 is
// halfway through the second stage.
bool ExperienceStarsManager::Place(StarInfo& info, float t) const {
    engine::Transform* star = info.star.get();
    if (!star) return false;
    const ExperienceStarsFlightData& flight = Flight(starsData);
    engine::Vector3 position;
    float scale;
    const engine::Vector3 firstEnd = info.startPosition + info.direction * info.firstStageDistance;
    // A first stage of 0 seconds fails this test from t = 0 on, so the division below does not
    // meet a zero.
    if (t < info.firstStageDuration) {
        const float p = t / info.firstStageDuration;
        position = info.startPosition + info.direction * info.firstStageDistance * flight.pathCurve1.Evaluate(p);
        scale = flight.starsScale1.Evaluate(p);
    } else {
        // A second stage without a duration counts as finished, which lands the star at once.
        const float p2 =
            info.secondStageDuration > 0.0f ? (t - info.firstStageDuration) / info.secondStageDuration : 1.0f;
        if (p2 >= 1.0f) return false;
        // The icon's position is read on each call, so the path still ends on it if it moves.
        // Without an icon the star returns to the point where the first stage ended.
        const engine::Vector3 icon = starIconTransform ? starIconTransform->position() : firstEnd;
        // The first control point lies on the line of the first stage, so with a positive key1 the
        // star leaves the join in its old direction and does not turn sharply.
        position = Corvane::Bezier::EvaluateCubic(firstEnd, firstEnd + info.direction * info.key1, icon + info.key2,
                                                  icon, flight.pathCurve2.Evaluate(p2));
        scale = flight.starsScale2.Evaluate(p2);
    }
    star->SetPosition(position);
    star->SetLocalScale(engine::Vector3(scale));
    if (UIParticleTrail* trail = info.trail.get()) {
        // A star that has hardly moved gives the trail zero velocity, since a zero vector cannot
        // be normalised.
        const engine::Vector3 motion = position - info.lastPosition;
        trail->NormalizedVelocity =
            glm::length(motion) < 0.00001f ? engine::Vector2(0.0f) : engine::Vector2(glm::normalize(motion));
    }
    info.lastPosition = position;
    return true;
}

void ExperienceStarsManager::Land(StarInfo& info) {
    if (engine::Transform* star = info.star.get()) {
        star->gameObject()->SetActive(false);
        star->SetParent(transform(), true);
    }
    // The trail stops and hides itself (back to its pool) once its last particle has faded.
    if (UIParticleTrail* trail = info.trail.get()) {
        trail->IsPlaying = false;
        trail->DisableWhenReady = true;
    }
    starIconBounce.Bounce();
    if (ExperienceUIController* bar = experienceUIController.get()) bar->OnStarHitted();
}

void ExperienceStarsManager::Update() {
    if (starsInfo.empty()) return;
    const float now = engine::Time::time();
    // The index advances only past a star that stays; after an erase the next star already sits at
    // the same index.
    for (size_t i = 0; i < starsInfo.size();) {
        if (Place(starsInfo[i], now - starsInfo[i].startTime)) {
            ++i;
            continue;
        }
        // Copied and erased before Land runs, because Land calls into the bar. If that led to new
        // stars, the vector could reallocate and a reference into it would dangle.
        StarInfo landed = starsInfo[i];
        starsInfo.erase(starsInfo.begin() + long(i));
        Land(landed);
    }
    if (starsInfo.empty() && OnComplete) {
        // Cleared before the call for the same reason as in PlayXpGainedAnimation: the callback
        // may start the next flight.
        auto done = std::move(OnComplete);
        OnComplete = nullptr;
        done();
    }
}

// Starts no star itself; it only adds 2 points to the collected counter through
// ExperienceController.
void ExperienceStarsManager::Spawn2Stars() { ExperienceController::GainExperience(2); }
void ExperienceStarsManager::Spawn5Stars() { ExperienceController::GainExperience(5); }
void ExperienceStarsManager::Spawn10Stars() { ExperienceController::GainExperience(10); }
