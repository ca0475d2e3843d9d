#pragma once
// The one player character of a raid scene, reached through its static instance. It is dressed and armed
// from the inventory's equipment lists (the worn costume's body with its head and backpack models; the
// gun of the active slot in the wear tier its durability gives), moves by the control input relative to
// the camera, turns towards the enemy its detector reports and marks it with the target ring, drives its
// gun every physics step and picks up what it touches. The magazines of both gun slots live here.
//
// The level spawns it (SetStats, Init, SetGraphics, SetGun), activates it once the navigation mesh is
// ready, places and disables it. Health, armour, medicine, death and revive are the block "health" below
// (src/characters/CharacterHealth.cpp); the HUD hears of them through PlayerHealthHud.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/characters/IEnemyDetector.hpp"
#include "raid/characters/IHealth.hpp"
#include "raid/characters/MovementSettings.hpp"
#include "raid/navigation/INavMeshAgent.hpp"

namespace engine {
class NavMeshAgent;
class ParticleSystem;
class Renderer;
}  // namespace engine

class AimRingBehavior;
class BaseCharacterGraphics;
class HealthbarBehaviour;
class BaseGunBehavior;
class EnemyDetector;
class InventoryItem_Weapon;
class Inventory_Item;
class WeaponData;
struct WeaponUpgrade;

class CharacterBehaviour : public engine::Component, public IEnemyDetector, public IHealth, public INavMeshAgent {
public:
    // Wear tiers by durability share: at or above each bound the better entry (0 new .. 3 worn).
    static constexpr float kTierBounds[3] = {0.9f, 0.6f, 0.2f};
    static constexpr float kMovementDeadZone = 0.1f;  // squared input length that still counts as rest
    static constexpr float kTargetLead = 5.0f;         // the aim point starts this far ahead

    // --- hooks
    void Awake() override;  // agent off; listens to the scene's inventory
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // --- listener interfaces
    // The detector's closest enemy (null: none); ignored while inactive.
    void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) override;
    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return float(stats.health); }
    void OnNavMeshUpdated() override;

    // --- set-up by the level
    void SetStats(const CharacterStats& value);
    // Becomes the static instance; inactive until the level activates it; makes the aiming point, the
    // detector's listener, the aim ring and the target ring; IsDead false.
    void Init();
    // The model from an object template; nothing when it is the current one. The animator's state and
    // the mounted gun carry over to the new model.
    void SetGraphics(const engine::ObjectTemplate* graphicsTemplate, bool playParticle, bool playAnimation);
    // Mounts `upgrade` of `weapon`. A gun of another template replaces the gun object (an upgrade without
    // a template leaves no gun); a gun of the same template keeps its object and is set up again. The
    // detector and aim ring take the entry's range.
    void SetGun(WeaponData* weapon, const WeaponUpgrade* upgrade, bool playBounceAnimation, bool playAnimation,
                bool playParticle);
    void SetGun(WeaponData* weapon);  // its first upgrade, no effects

    // --- dressing and arming from the equipment lists
    // The worn costume's body (the selected character's model, with a log line, when the costume is
    // missing or has no body), its head and backpack models, and the gun of slot GunIndex.
    void CreateCharacter();
    // Fills both magazines from backpack ammunition, each up to its gun's capacity.
    void InitGun();
    // The inventory changed: everything again with `IsRefreshAll` (or without a model yet), else only
    // the head and backpack models.
    void RefreshCharacter(bool IsRefreshAll);
    // Mounts the gun of slot GunIndex in its wear tier, or the empty hands.
    void CreateGun();
    // The HUD's gun buttons must redraw.
    void RefreshGun();

    // --- level flow
    // Active (unless `check` and already active) and registered for the navigation-mesh notice.
    void Activate(bool check);
    void ActivateAgent();
    void ActivateMovement();
    void Disable();
    void DisableAgent();
    // Agent off, a walk of `duration` seconds straight ahead (world forward), then Disable.
    void MoveForwardAndDisable(float duration);
    // At `position` with no rotation; the agent, when on the mesh, jumps there too.
    void SetPosition(engine::Vector3 position);
    void Unload();
    void OnLevelLoaded();

    // --- targeting and the gun's calls
    void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    // The target ring in the disabled colour (the template guns' line of fire failed).
    void SetTargetUnreachable();
    // The guns see their target: the ring takes its own colour back.
    void SetTargetActive();
    void OnGunShooted();
    // The template character page: the model jumps with the gun hidden, SpawnWeapon brings it back.
    void Jump();
    void SpawnWeapon();

    // --- magazines and guns of the equipment lists
    // Rounds loaded in gun slot `slot` (0 or 1); null for another slot.
    int* Magazine(int slot);
    int MagazineRounds(int slot) const;
    // The gun in WeaponItems[slot], or null.
    const InventoryItem_Weapon* GunItem(int slot) const;
    // The wear tier (0 new .. 3 worn) of a gun at `health` out of `maxHealth`; 0 for a full durability of
    // 0 or below.
    static int WearTier(int health, int maxHealth);

    // --- health (src/characters/CharacterHealth.cpp)
    // True when the damage was applied: refused while dead, inactive or invulnerable; a negative damage
    // counts as 0. The worn helmet and armour absorb their LoseDamage per cent each and wear by one
    // point per applied hit; a piece at 0 or below breaks (its cell emptied, a toast).
    virtual bool TakeDamage(float damage);
    // Health up by `healAmount` (kept within 0..maximum); refused while dead.
    void Heal(int healAmount);
    // The HUD's medicine button: a use of the medicine slot over its AddTime (scaled time), unless the
    // slot is empty, the health full, the player dead or a use already runs.
    void StartOnHealth();
    // Ends a running medicine use without using the item (a shot interrupts it; death too).
    void StopOnHealth();
    // Back to life: full health with `resetHealth`, IsDead false, the health bar back, the detector
    // emptied and off, the model out of its ragdoll, the gun reset, the object active.
    void Reload(bool resetHealth);
    // The raid revive: only a dead player; the enemies its death stopped start again.
    void Resurrection();
    // Hits are refused for `duration` seconds of scaled time; a new call replaces a running one.
    void MakeInvulnerable(float duration);
    void HitEffect();

    // --- read-only
    static CharacterBehaviour* GetBehaviour();
    static engine::Transform* Transform();
    static bool IsDead();
    static BaseEnemyBehavior* GetClosestEnemy();
    static void DisableNavmeshAgent();
    bool IsActive() const { return isActive; }
    bool IsMovementActive() const { return isMovementActive; }
    bool IsInvulnerable() const { return isInvulnerable; }
    bool IsAttackingAllowed() const { return isAttackingAllowed; }
    bool IsMoving() const { return isMoving; }
    bool FullHealth() const { return currentHealth >= float(stats.health); }
    const CharacterStats& Stats() const { return stats; }
    engine::NavMeshAgent* Agent() const;
    ::EnemyDetector* EnemyDetector() const;
    AimRingBehavior* AimRing() const;
    BaseCharacterGraphics* Graphics() const;
    const engine::ObjectTemplate* GraphicsPrefab() const { return graphicsPrefab; }
    // The weapon asset and entry of the mounted gun.
    WeaponData* Weapon() const { return weapon; }
    const WeaponUpgrade* MountedUpgrade() const { return weaponUpgrade; }
    // The mounted gun, or null.
    BaseGunBehavior* Gun() const;
    BaseEnemyBehavior* ClosestEnemyBehaviour() const;
    bool IsCloseEnemyFound() const { return ClosestEnemyBehaviour() != nullptr; }
    const ::MovementSettings& MovementSettings() const { return activeMovementSettings; }
    engine::Vector3 MovementVelocity() const { return movementVelocity; }
    float Speed() const { return speed; }
    engine::Transform* PlayerTarget() const;
    engine::GameObject* TargetRing() const;

    // --- editor fields and state
    engine::Ref<::EnemyDetector> enemyDetector;
    engine::Ref<AimRingBehavior> aimRingBehavior;
    engine::ObjectTemplate targetRingPrefab;
    engine::Color targetRingActiveColor{1.0f, 0.3f, 0.25f, 1.0f};
    engine::Color targetRingDisabledColor{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Color targetRingSpecialColor{1.0f, 0.8f, 0.2f, 1.0f};
    WeaponData* GunNullData = nullptr;  // the empty hands
    engine::Vector3 SpawnPos{0.0f};     // where the raid revive puts the character
    int GunIndex = 0;                   // active gun slot, 0 or 1
    std::vector<int> GunBulletQuantity{0, 0};  // rounds loaded per gun slot
    bool OnHealth = false;              // a medicine use runs
    engine::RoutineHandle OnHealthCoroutine;
    engine::Ref<HealthbarBehaviour> healthbarBehaviour;  // the bar over the player (editor)
    engine::Ref<engine::ParticleSystem> godModeParticle;  // plays while invulnerable (editor)

protected:
    void Move();
    void AimAtTarget();
    void FollowTarget();
    void DressHeadAndBackpack();
    void SetActiveMovementSettings(const ::MovementSettings& settings) { activeMovementSettings = settings; }
    void HideTargetRing();
    void SubscribeInventory();

    CharacterStats stats;
    float currentHealth = 0.0f;
    bool isActive = false;
    bool isMovementActive = false;
    bool isInvulnerable = false;
    bool isAttackingAllowed = true;
    const engine::ObjectTemplate* graphicsPrefab = nullptr;
    engine::Ref<BaseCharacterGraphics> graphics;
    engine::Ref<engine::Renderer> characterMeshRenderer;
    WeaponData* weapon = nullptr;
    const WeaponUpgrade* weaponUpgrade = nullptr;
    engine::Ref<BaseGunBehavior> gunBehaviour;
    std::string gunPrefabGraphics;  // template name of the mounted gun
    engine::Ref<BaseEnemyBehavior> closestEnemyBehaviour;
    ::MovementSettings movementSettings;
    ::MovementSettings movementAimingSettings;
    ::MovementSettings activeMovementSettings;
    bool isMoving = false;
    float speed = 0.0f;
    engine::Vector3 movementVelocity{0.0f};
    engine::Ref<engine::Transform> playerTarget;
    engine::Ref<engine::GameObject> targetRing;
    engine::Ref<engine::Renderer> targetRingRenderer;
    engine::Color targetRingColor = engine::Color::white();
    Corvane::TweenCasePtr ringTweenCase;
    float ringScale = 1.0f;  // the ring's size under the current target
    engine::ListenerId attackListener = 0;
    bool inventoryHooked = false;

    // --- health state
    static void MarkDead(bool dead);
    void OnDeath();
    engine::Routine MedicineUse(std::shared_ptr<Inventory_Item> cell);
    void StopOnHealthState();
    engine::MaterialPropertyBlock hitShinePropertyBlock;
    Corvane::TweenCasePtr hitShineTweenCase;
    Corvane::TweenCasePtr invulnerableCase;
    std::vector<engine::Ref<BaseEnemyBehavior>> stoppedEnemies;  // the enemies the death stopped
};
