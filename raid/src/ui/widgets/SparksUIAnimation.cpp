/*
 * Pops sparks up at random free positions for as long as the animation runs. A coroutine takes a
 * spark from the pool, parents it to a position and chains a grow tween to a shrink tween. The
 * active flag of a position's object is the shared record of use: active means taken, inactive
 * means free.
 */
#include "raid/ui/widgets/SparksUIAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "framework/pool/PoolManager.hpp"
#include "framework/tween/TransformTweenCases.hpp"

void SparksUIAnimation::Start() {
    // The positions are hidden next, which marks all of them free.
    EnsurePool();
    for (const auto& position : sparkPositions)
        if (position) position->gameObject()->SetActive(false);
}

void SparksUIAnimation::OnDestroy() {
    // The pool manager is handed the raw pointer, so this must happen before reset frees the pool.
    if (sparkPool) Corvane::PoolManager::DestroyPool(sparkPool.get());
    sparkPool.reset();
}

void SparksUIAnimation::EnsurePool() {
    if (!sparkPool) sparkPool = std::make_unique<Corvane::Pool>(sparkPrefab, "UI Spark", transform());
}

void SparksUIAnimation::StartAnimation() {
    if (sparkPositions.empty()) return;
    // Ends a running loop first; otherwise a second call would leave two coroutines spawning, with
    // only the latest one stoppable.
    StopAnimation();
    EnsurePool();
    isAnimating = true;
    sparksCoroutine = StartCoroutine(Sparks());
}

void SparksUIAnimation::StopAnimation() {
    if (!isAnimating) return;
    // Only spawning ends here. Sparks already on screen finish their tweens and free their
    // positions through the callbacks.
    StopCoroutine(sparksCoroutine);
    isAnimating = false;
}

engine::Routine SparksUIAnimation::Sparks() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.2f, 0.5f)};
        std::vector<engine::ui::RectTransform*> free;
        for (const auto& position : sparkPositions)
            if (position && !position->gameObject()->activeSelf()) free.push_back(position.get());
        // Every position in use: no spark this pass.
        if (free.empty() || !sparkPool) continue;
        engine::ui::RectTransform* place = free[size_t(engine::Random::Range(0, int(free.size())))];
        engine::GameObject* spark = sparkPool->GetPooledObject();
        if (!spark) continue;
        // Claimed only once a spark is in hand, so a failed fetch does not leave the position
        // taken. The two tweens then hold it for about 0.5 + 0.4 = 0.9 seconds.
        place->gameObject()->SetActive(true);
        engine::Transform* t = spark->transform();
        t->SetParent(place, false);
        // A reused spark still carries the transform of its last run, so position, scale and
        // rotation are all reset.
        t->SetLocalPosition(engine::Vector3(0.0f));
        t->SetLocalScale(engine::Vector3(0.0f));
        t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // The callbacks run later, when the spark, its position or this component may be gone, so
        // they hold refs and check each one.
        engine::Ref<engine::Transform> sparkRef(t), placeRef(place);
        engine::Ref<SparksUIAnimation> self(this);
        Corvane::TransformTweenCases::DOScale(t, engine::Random::Range(0.4f, 1.2f), 0.5f)
            ->SetEasing(Corvane::Ease::Type::CircOut)
            ->OnComplete([sparkRef, placeRef, self] {
                engine::Transform* s = sparkRef.get();
                if (!s) return;
                Corvane::TransformTweenCases::DOScale(s, 0.0f, 0.4f)
                    ->SetEasing(Corvane::Ease::Type::CircIn)
                    ->OnComplete([sparkRef, placeRef, self] {
                        if (engine::Transform* done = sparkRef.get()) {
                            done->gameObject()->SetActive(false);
                            SparksUIAnimation* owner = self.get();
                            // Moves the spark out of the position, back under this component, or
                            // to no parent if the component is gone.
                            done->SetParent(owner ? owner->transform() : nullptr, false);
                        }
                        if (engine::Transform* p = placeRef.get()) p->gameObject()->SetActive(false);
                    });
            });
    }
}
