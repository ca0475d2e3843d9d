#pragma once
// The suicide bomber: aggro lights its fuse; in reach it stops, a ground circle grows to its blast
// radius, and the attack's end blows it up, hurting the player and the other living enemies in reach.
// Shot dead before that, it falls like any enemy and leaves its body; once it exploded it is gone.
#include "framework/tween/TweenCase.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

class DemoEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float CircleGrowTime = 1.66f;

    void Awake() override;
    void Update() override;
    void Init() override;
    void OnDeath() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType type) override;

    // Shows the fuse (on aggro).
    void LightUpFuse();
    bool Exploded() const { return exploded; }

    // Editor fields.
    float explosionRadius = 4.0f;
    engine::Ref<engine::Transform> explosionCircle;
    engine::Ref<engine::Transform> bombBone;
    engine::Ref<engine::GameObject> bombObj;
    engine::Ref<engine::GameObject> fuseObj;
    engine::Ref<WeaponRigBehavior> weaponRigBehavior;

protected:
    bool LeavesBody() const override { return !exploded; }

private:
    void Explode();

    Corvane::TweenCasePtr explosionRadiusScaleCase;
    bool exploded = false;
    int explosionParticleHash = 0;
    int explosionDecalParticleHash = 0;
};
