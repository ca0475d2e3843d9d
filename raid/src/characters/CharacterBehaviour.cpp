#include "raid/characters/CharacterBehaviour.hpp"

#include <algorithm>

#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/weapons/WeaponData.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    engine::Ref<CharacterBehaviour> characterBehaviour;
    bool isDead = false;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void CharacterBehaviour::Awake() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

void CharacterBehaviour::OnDestroy() {
    if (S().characterBehaviour.get() == this) S() = State{};
}

void CharacterBehaviour::OnCloseEnemyChanged(BaseEnemyBehavior* enemy) {
    if (!isActive) return;
    closestEnemyBehaviour = enemy;
}

void CharacterBehaviour::OnNavMeshUpdated() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    agent->SetEnabled(true);
    if (agent->isOnNavMesh())
        agent->SetIsStopped(false);
    else
        agent->SetEnabled(false);
}

bool CharacterBehaviour::TakeDamage(float damage) {
    if (currentHealth <= 0.0f || isInvulnerable || !isActive) return false;
    currentHealth = std::clamp(currentHealth - damage, 0.0f, float(stats.health));
    if (currentHealth <= 0.0f) {
        S().isDead = true;
        closestEnemyBehaviour.reset();
        Disable();
    }
    return true;
}

void CharacterBehaviour::SetStats(const CharacterStats& value) {
    stats = value;
    currentHealth = float(stats.health);
}

void CharacterBehaviour::Init() {
    S().characterBehaviour = this;
    Zarn::CameraController::SetFollowTarget(transform());
    S().isDead = false;
    isActive = false;
    currentHealth = float(stats.health);
}

void CharacterBehaviour::SetGraphics(const engine::ObjectTemplate* graphicsTemplate, bool playParticle, bool playAnimation) {
    if (graphicsTemplate == graphicsPrefab && graphics) return;
    graphicsPrefab = graphicsTemplate;
    if (engine::GameObject* old = graphics.get()) engine::Destroy(old);
    graphics.reset();
    if (!graphicsTemplate) return;
    engine::GameObject* model = engine::Instantiate(*graphicsTemplate, transform());
    model->transform()->SetLocalPosition(engine::Vector3(0.0f));
    model->transform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    model->transform()->SetLocalScale(engine::Vector3(1.0f));
    model->SetActive(true);
    graphics = model;
}

void CharacterBehaviour::SetGun(WeaponData* data, const WeaponUpgrade* upgrade, bool, bool, bool) {
    weapon = data;
    weaponUpgrade = upgrade;
}

void CharacterBehaviour::SetGun(WeaponData* data) { SetGun(data, data ? data->GetUpgrade(0) : nullptr, false, false, false); }

void CharacterBehaviour::Activate(bool check) {
    if (check && isActive) return;
    isActive = true;
    NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(this));
}

void CharacterBehaviour::ActivateAgent() {
    if (engine::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
}

void CharacterBehaviour::ActivateMovement() { isMovementActive = true; }

void CharacterBehaviour::Disable() {
    if (!isActive) return;
    isActive = false;
    DisableAgent();
    closestEnemyBehaviour.reset();
}

void CharacterBehaviour::DisableAgent() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

void CharacterBehaviour::MoveForwardAndDisable(float duration) {
    DisableAgent();
    // The walking speed comes with the model's movement settings; until then the walk is a short step.
    constexpr float kWalkSpeed = 3.0f;
    const engine::Vector3 target = transform()->position() + engine::Vector3(0.0f, 0.0f, 1.0f) * kWalkSpeed * duration;
    engine::Ref<CharacterBehaviour> self(this);
    Corvane::TransformTweenCases::DOMove(transform(), target, duration)->OnComplete([self] {
        if (CharacterBehaviour* c = self.get()) c->Disable();
    });
}

void CharacterBehaviour::SetPosition(engine::Vector3 position) {
    transform()->SetPosition(position);
    transform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (engine::NavMeshAgent* agent = Agent(); agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->Warp(position);
}

void CharacterBehaviour::Reload(bool resetHealth) {
    if (resetHealth) currentHealth = float(stats.health);
    S().isDead = false;
    gameObject()->SetActive(true);
}

CharacterBehaviour* CharacterBehaviour::GetBehaviour() { return S().characterBehaviour.get(); }

engine::Transform* CharacterBehaviour::Transform() {
    CharacterBehaviour* c = GetBehaviour();
    return c ? c->transform() : nullptr;
}

bool CharacterBehaviour::IsDead() { return S().isDead; }

engine::NavMeshAgent* CharacterBehaviour::Agent() const { return GetComponent<engine::NavMeshAgent>(); }

BaseEnemyBehavior* CharacterBehaviour::ClosestEnemyBehaviour() const { return closestEnemyBehaviour.get(); }
