/*
 * Runs the player's character: while active it moves by the control input, turns towards the
 * closest enemy and keeps a ring on that enemy. Init comes first, as it creates the aim point and
 * the ring and leaves the character inactive; Activate then starts the frame work and Disable
 * stops it. Body and gun follow the inventory, whose events lead through CreateCharacter to
 * SetGraphics and SetGun. Model, gun, detector and rings are held as refs and tested for null
 * before use, so any of them may be absent. A small shared state names the current character and
 * tells whether it is dead.
 */
#include "raid/characters/CharacterBehaviour.hpp"

#include <algorithm>
#include <optional>

#include "CharacterDressing.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/AimRingBehavior.hpp"
#include "raid/characters/AnimatorParameters.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/characters/IChest.hpp"
#include "raid/characters/IPickable.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/control/Control.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"
#include "raid/weapons/GunHud.hpp"
#include "raid/weapons/WeaponData.hpp"
#include "ServiceState.hpp"

namespace {

// Serves the static functions, which have no object of their own to ask. The dead flag belongs to
// the current character and is reset together with the ref.
struct State {
    engine::Ref<CharacterBehaviour> characterBehaviour;
    bool isDead = false;
};

State& S() { return ServiceState<State>(); }

constexpr const char* kLog = "[Character] ";

// Hidden at once, gone at the end of the frame.
void Discard(engine::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    engine::Destroy(go);
}

// The drop or chest behind a touching collider (on its object or a parent of it).
template <class T>
T* Find(const engine::Collider* other) {
    return other ? other->gameObject()->GetComponentInParent<T>() : nullptr;
}

// A worn cell whose item is not of the slot's kind is logged and taken as empty.
void CheckWornKind(const InventoryList& list, size_t index, const void* worn, const char* slot) {
    // A null worn alone is not enough for a warning: the cell must also hold an item, so a slot
    // that is simply empty stays silent.
    if (worn || index >= list.size() || !list[index] || list[index]->IsEmpty()) return;
    engine::Log::Warning(std::string(kLog) + "\"" + list[index]->ItemData->title() + "\" worn as the " + slot +
                         " is not one; nothing is shown there.");
}

}  // namespace

// ---------------------------------------------------------------- hooks

void CharacterBehaviour::Awake() {
    // The agent stays off until OnNavMeshUpdated or ActivateAgent switches it on.
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    SubscribeInventory();
}

void CharacterBehaviour::SubscribeInventory() {
    InventoryManager* inventory = InventoryManager::Instance();
    // Both Awake and Init come through here, so an inventory that did not exist at the first call
    // is hooked at the second. The flag keeps the listeners from being added twice, which would
    // dress the character twice per event.
    if (inventoryHooked || !inventory) return;
    inventoryHooked = true;
    // CreateCharacter dresses the body and makes the gun; InitGun then fills the magazines and has
    // the HUD redraw with the final counts.
    inventory->OnInitEvent.Add(this, [this] {
        CreateCharacter();
        InitGun();
    });
    inventory->OnRefreshEvent.Add(this, [this](bool all) { RefreshCharacter(all); });
}

void CharacterBehaviour::OnDestroy() {
    if (attackListener) AttackButtonBehavior::onStatusChanged().Remove(attackListener);
    // Only the character that is still current clears the shared state, so the late end of an
    // older one does not wipe out its successor's entry.
    if (S().characterBehaviour.get() == this) S() = State{};
    if (AimRingBehavior* ring = AimRing()) ring->OnPlayerDestroyed();
    // The aim point and the target ring were created without a parent, so they would outlive the
    // character if they were not destroyed here.
    if (engine::Transform* target = playerTarget.get()) engine::Destroy(target->gameObject());
    if (engine::GameObject* ring = targetRing.get()) engine::Destroy(ring);
}

void CharacterBehaviour::Update() {
    if (BaseGunBehavior* gun = Gun()) gun->UpdateHandRig();
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->FollowUpdate();
    if (!isActive) return;
    // Move goes first because AimAtTarget measures its look direction from the position that Move
    // has just set.
    Move();
    AimAtTarget();
    FollowTarget();
    if (AimRingBehavior* ring = AimRing()) ring->UpdatePosition();
}

void CharacterBehaviour::FixedUpdate() {
    if (BaseCharacterGraphics* model = Graphics()) model->CustomFixedUpdate();
    if (BaseGunBehavior* gun = Gun()) gun->GunUpdate();
}

// Speed climbs gradually towards the wanted value but drops to zero at once when the input ends.
// The model hears of the start and the stop once each, and of moving or standing still on every
// frame in between.
void CharacterBehaviour::Move() {
    BaseCharacterGraphics* model = Graphics();
    const engine::Vector3 input = Control::MovementInput();
    const float inputLength = glm::length(input);
    // The squared length is what is held against the dead zone, so an input of length 0.5 counts
    // as 0.25 here.
    const bool moving = Control::IsMovementInputNonZero() && glm::dot(input, input) > kMovementDeadZone;
    const float dt = engine::Time::deltaTime();
    if (!moving) {
        // Only the first frame without input gets in here; later idle frames go straight to
        // NoOnMoveing.
        if (isMoving) {
            isMoving = false;
            movementVelocity = engine::Vector3(0.0f);
            if (model) model->OnMovingStoped();
            speed = 0.0f;
        }
        if (model) model->NoOnMoveing();
        return;
    }
    if (!isMoving) {
        isMoving = true;
        speed = 0.0f;
        if (model) model->OnMovingStarted();
    }
    const ::MovementSettings& settings = activeMovementSettings;
    // The cap at 1 stops a diagonal input from being faster: (1, 0, 1) has length 1.41 but still
    // asks for plain MoveSpeed. An input of length 0.5 asks for half of it.
    const float wanted = settings.MoveSpeed * std::min(inputLength, 1.0f);
    // Acceleration times the frame time is the largest change in one frame: with 10 and 0.02 s,
    // speed moves by at most 0.2 and never past the wanted value.
    speed = engine::math::MoveTowards(speed, wanted, settings.Acceleration * dt);
    movementVelocity = transform()->forward() * speed;

    // The input is on the screen's ground plane: turn it by the camera's yaw into the world.
    const engine::Quaternion yaw = engine::math::AngleAxis(Zarn::CameraController::CameraYaw(), engine::math::Up());
    const engine::Vector3 direction = engine::math::Normalized(yaw * engine::Vector3(input.x, 0.0f, input.z));
    transform()->SetPosition(transform()->position() + direction * dt * speed);

    // Share of full speed for the model, from 0 to 1. A switch to slower settings can leave speed
    // above MoveSpeed for a while, hence the clamp, and a MoveSpeed of zero gives 0 instead of a
    // division by zero.
    const float percent = settings.MoveSpeed > 0.0f ? engine::math::Clamp01(speed / settings.MoveSpeed) : 0.0f;
    if (model) model->OnMoving(percent, direction, IsCloseEnemyFound());
    // The body turns to its walking direction only while no enemy is close. With one, AimAtTarget
    // decides the rotation, and turning here as well would pull against it.
    if (!IsCloseEnemyFound() && glm::length(direction) > 0.0f)
        transform()->SetRotation(engine::math::Lerp(transform()->rotation(), engine::math::LookRotation(direction),
                                                    engine::math::Clamp01(dt * settings.RotationSpeed)));
}

// The character looks at an aim point that slides after the enemy, not at the enemy itself, so a
// change of target becomes a smooth turn instead of a snap.
void CharacterBehaviour::AimAtTarget() {
    BaseEnemyBehavior* enemy = ClosestEnemyBehaviour();
    engine::Transform* aim = playerTarget.get();
    if (!enemy || !aim) return;
    const engine::Vector3 self = transform()->position();
    // The enemy's height is replaced by the character's own, which keeps the body upright when the
    // enemy stands higher or lower.
    const engine::Vector3 goal(enemy->Position().x, self.y, enemy->Position().z);
    // Share of the remaining distance covered in this frame: a RotationSpeed of 10 at 0.02 s gives
    // 0.2, so the point closes in fast at first and then ever more slowly. The clamp keeps a long
    // frame from overshooting the enemy.
    const float t = engine::math::Clamp01(engine::Time::deltaTime() * activeMovementSettings.RotationSpeed);
    aim->SetPosition(engine::math::Lerp(aim->position(), goal, t));
    const engine::Vector3 look(aim->position().x, self.y, aim->position().z);
    // An aim point right on top of the character gives no direction to look in, so the rotation is
    // then left as it is.
    if (glm::length(look - self) > 1e-4f) transform()->LookAt(look);
}

void CharacterBehaviour::FollowTarget() {
    engine::GameObject* ring = targetRing.get();
    if (!ring || !ring->activeSelf()) return;
    // The ring stays a root object that follows its enemy, so it never goes down with the enemy.
    if (BaseEnemyBehavior* enemy = ClosestEnemyBehaviour()) ring->transform()->SetPosition(enemy->Position());
    ring->transform()->SetRotation(engine::math::Identity());
}

void CharacterBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // A drop is tried at the first touch already. The stay calls repeat the try while contact
    // lasts, so a drop that could not be picked at first is taken once it can be.
    OnTriggerStay(other);
    if (other->gameObject()->CompareTag("Chest"))
        if (IChest* chest = Find<IChest>(other)) chest->ChestApproached();
}

void CharacterBehaviour::OnTriggerStay(engine::Collider* other) {
    // A body on the ground picks nothing up (disabled components still hear their triggers).
    if (!other || IsDead() || !other->gameObject()->CompareTag("Item")) return;
    IPickable* drop = Find<IPickable>(other);
    // The stay calls keep coming while the collider is touched, so IsPicked is needed to stop one
    // drop from being picked twice.
    if (drop && !drop->IsPicked() && drop->IsPickable(this)) drop->Pick(true);
}

void CharacterBehaviour::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Chest"))
        if (IChest* chest = Find<IChest>(other)) chest->ChestLeft();
}

// ---------------------------------------------------------------- listener interfaces

void CharacterBehaviour::OnCloseEnemyChanged(BaseEnemyBehavior* enemy) {
    if (!isActive) return;
    if (!enemy) {
        // Losing the target undoes all that finding it set up: the normal movement settings
        // return, the enemy is forgotten and the ring is hidden.
        activeMovementSettings = movementSettings;
        closestEnemyBehaviour.reset();
        HideTargetRing();
        return;
    }
    // Only a step from no target to a target moves the aim point, placing it kTargetLead ahead so
    // that the turn begins from the current facing. Between two enemies the point slides on from
    // where it is. The test has to come before closestEnemyBehaviour is overwritten below.
    if (!ClosestEnemyBehaviour())
        if (engine::Transform* aim = playerTarget.get())
            aim->SetPosition(transform()->position() + transform()->forward() * kTargetLead);
    activeMovementSettings = movementAimingSettings;
    closestEnemyBehaviour = enemy;
    engine::GameObject* ring = targetRing.get();
    if (!ring) return;
    ring->SetActive(true);
    // A scale tween still running for the previous enemy would go on writing over the scale set
    // below.
    if (ringTweenCase) ringTweenCase->Kill();
    ring->transform()->SetPositionAndRotation(enemy->Position(), engine::math::Identity());
    // The ring grows with the enemy's own scale: a targetRingSize of 1.5 on an enemy scaled by 2
    // gives 3. It then starts at 1.4 times that, 4.2, and shrinks to 3 within 0.2 s.
    ringScale = enemy->Stats().targetRingSize * enemy->transform()->lossyScale().x;
    ring->transform()->SetLocalScale(engine::Vector3(1.4f * ringScale));
    ringTweenCase = Corvane::TransformTweenCases::DOScale(ring->transform(), ringScale, 0.2f)
                        ->SetEasing(Corvane::Ease::Type::BackIn);
}

void CharacterBehaviour::HideTargetRing() {
    engine::GameObject* ring = targetRing.get();
    if (!ring) return;
    if (ringTweenCase) ringTweenCase->Kill();
    ring->transform()->SetParent(nullptr, true);
    ring->SetActive(false);
}

void CharacterBehaviour::OnNavMeshUpdated() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    // The agent is switched on first so that isOnNavMesh can be asked of a working agent. If it
    // turns out to stand off the mesh, it is switched off again.
    agent->SetEnabled(true);
    if (agent->isOnNavMesh())
        agent->SetIsStopped(false);
    else
        agent->SetEnabled(false);
}

// ---------------------------------------------------------------- set-up

void CharacterBehaviour::SetStats(const CharacterStats& value) {
    stats = value;
    // New stats also fill the health up to the new full value, whatever was left before.
    currentHealth = float(stats.health);
}

// Makes this the current, living character and readies its helpers. It may be called again:
// objects and the button listener that already exist are kept, while health, the dead flag and the
// inactive state are set anew.
void CharacterBehaviour::Init() {
    S().characterBehaviour = this;
    S().isDead = false;
    SubscribeInventory();
    Zarn::CameraController::SetFollowTarget(transform());
    isActive = false;
    SetEnabled(false);

    if (!playerTarget) {
        // A separate object rather than a child, so the aim point does not swing along when the
        // character turns.
        engine::GameObject* aim = engine::GameObject::Create("[TARGET]");
        aim->transform()->SetPosition(transform()->position());
        playerTarget = aim->transform();
    }
    if (!enemyDetector) enemyDetector = GetComponentInChildren<::EnemyDetector>(true);
    if (::EnemyDetector* detector = enemyDetector.get()) detector->Init(this);
    currentHealth = float(stats.health);
    if (!aimRingBehavior) aimRingBehavior = GetComponentInChildren<AimRingBehavior>(true);
    if (AimRingBehavior* ring = AimRing()) {
        ring->Init(transform());
        ring->Hide();
    }
    if (!targetRing && targetRingPrefab) {
        engine::GameObject* ring = engine::Instantiate(targetRingPrefab, engine::Vector3(0.0f, 0.0f, -999.0f),
                                                       engine::math::Identity());
        targetRing = ring;
        targetRingRenderer = ring->GetComponentInChildren<engine::Renderer>(true);
        // The ring's own colour is kept because SetTargetUnreachable paints over it and
        // SetTargetActive has to bring it back.
        if (engine::Renderer* renderer = targetRingRenderer.get(); renderer && renderer->sharedMaterial)
            targetRingColor = renderer->sharedMaterial->color();
        ring->SetActive(false);
    }

    // With the attack button in use the gun fires only while it is held.
    const GameSettings* settings = GameSettings::GetSettings();
    if (settings && settings->UseAttackButton()) {
        isAttackingAllowed = false;
        // OnDestroy can remove just the one listener stored here, so a repeated Init must not add
        // another.
        if (!attackListener)
            attackListener =
                AttackButtonBehavior::onStatusChanged().Add(this, [this](bool held) { isAttackingAllowed = held; });
    } else {
        isAttackingAllowed = true;
    }
}

// Swaps the body model. The gun is moved out of the old model, the old model is unloaded and
// discarded, and the new one is set up before the gun is attached to it. A null template, or the
// one already worn, changes nothing.
void CharacterBehaviour::SetGraphics(const engine::ObjectTemplate* graphicsTemplate, bool playParticle,
                                     bool playAnimation) {
    if (!graphicsTemplate || (graphicsTemplate == graphicsPrefab && graphics)) return;
    graphicsPrefab = graphicsTemplate;

    std::optional<AnimatorParameters> carried;
    if (BaseCharacterGraphics* old = Graphics()) {
        // The parameters are copied out while the old animator still exists, so that the new one
        // can carry on with them.
        if (engine::Animator* animator = old->Animator()) carried.emplace(*animator);
        // A gun hanging inside the old model would be destroyed along with it, so it moves to the
        // character first and keeps its place in the world.
        if (BaseGunBehavior* gun = Gun()) gun->transform()->SetParent(transform(), true);
        old->Unload();
        Discard(old->gameObject());
    }
    graphics.reset();
    characterMeshRenderer.reset();

    engine::GameObject* model = engine::Instantiate(*graphicsTemplate, transform());
    model->transform()->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::math::Identity());
    model->transform()->SetLocalScale(engine::Vector3(1.0f));
    model->SetActive(true);
    BaseCharacterGraphics* body = model->GetComponentInChildren<BaseCharacterGraphics>(true);
    if (!body) {
        engine::Log::Error(std::string(kLog) + "The model \"" + graphicsTemplate->name + "\" has no character graphics");
        Discard(model);
        // No model is worn at this point, and graphicsPrefab has to say the same as the graphics
        // ref that was reset above.
        graphicsPrefab = nullptr;
        return;
    }
    graphics = body;
    body->Init(this);
    movementSettings = body->MovementSettings();
    movementAimingSettings = body->MovementAimingSettings();
    // Both settings came fresh from the new model, so the copy in use must be chosen again. A swap
    // with an enemy close keeps the aiming set.
    activeMovementSettings = IsCloseEnemyFound() ? movementAimingSettings : movementSettings;
    characterMeshRenderer = body->MeshRenderer();

    // A kept gun still refers to the old body. It is bound to the new one, placed on it, and only
    // then is the hand rig updated.
    if (BaseGunBehavior* gun = Gun()) {
        gun->InitCharacter(body);
        gun->PlaceGun(body);
        gun->UpdateHandRig();
    }
    if (playParticle) body->PlayUpgradeParticle();
    if (playAnimation) body->PlayBounceAnimation();
    // Applied after the body's Init, so the carried values replace those the new animator started
    // with.
    if (carried)
        if (engine::Animator* animator = body->Animator()) carried->ApplyTo(*animator);
}

// Puts a gun in the hands, or empties them when neither data nor an upgrade gives a prefab. The
// gun object is rebuilt only when the prefab differs or no gun exists; two upgrades that share a
// prefab reuse the object, which just gets Init again with the new data.
void CharacterBehaviour::SetGun(WeaponData* data, const WeaponUpgrade* upgrade, bool playBounceAnimation,
                                bool playAnimation, bool playParticle) {
    if (!upgrade && data) upgrade = data->GetUpgrade(0);
    // The gun is told while its object still exists, and also when that same object is about to be
    // used again.
    if (BaseGunBehavior* gun = Gun()) gun->OnGunUnloaded();

    const std::string prefab = upgrade ? upgrade->weaponPrefab : std::string();
    // The second test retries a gun that could not be made last time, even though the prefab name
    // has not changed.
    if (prefab != gunPrefabGraphics || !gunBehaviour) {
        gunPrefabGraphics = prefab;
        if (BaseGunBehavior* old = Gun()) Discard(old->gameObject());
        gunBehaviour.reset();
        const engine::ObjectTemplate* gunTemplate = prefab.empty() ? nullptr : engine::Templates::Find(prefab);
        if (gunTemplate) {
            engine::GameObject* gunObject = engine::Instantiate(*gunTemplate, transform());
            gunObject->SetActive(true);
            BaseGunBehavior* gun = gunObject->GetComponentInChildren<BaseGunBehavior>(true);
            if (!gun) {
                // gunBehaviour stays null from here on: the weapon, its upgrade and the reach are
                // still recorded below, but the hands remain empty.
                engine::Log::Error(std::string(kLog) + "The gun \"" + prefab + "\" has no gun behaviour");
                Discard(gunObject);
            } else {
                gunBehaviour = gun;
                // Without a body yet, the gun just waits on the character; SetGraphics places it
                // once a model is there.
                if (BaseCharacterGraphics* model = Graphics()) {
                    gun->InitCharacter(model);
                    gun->PlaceGun(model);
                    gun->UpdateHandRig();
                }
            }
        }
    }
    weapon = data;
    weaponUpgrade = upgrade;
    // The reach first: a gun that reads the detector's radius in its Init (the lava gun) gets its own.
    const float range = upgrade ? upgrade->rangeRadius : 0.0f;
    if (::EnemyDetector* detector = enemyDetector.get()) detector->SetRadius(range);
    if (AimRingBehavior* ring = AimRing()) ring->SetRadius(range);

    if (BaseGunBehavior* gun = Gun()) {
        gun->Init(this, data, upgrade);
        if (playAnimation) {
            engine::Transform* t = gun->transform();
            // The scale is read before the gun is shrunk, so the tween ends at exactly the placed
            // size: 1.0 drops to 0.8 and grows back to 1.0.
            const engine::Vector3 scale = t->localScale();
            t->SetLocalScale(scale * 0.8f);
            Corvane::TransformTweenCases::DOScale(t, scale, 0.15f)->SetEasing(Corvane::Ease::Type::BackOut);
        }
        if (playBounceAnimation) gun->PlayBounceAnimation();
        if (playParticle) gun->PlayUpgradeParticle();
    }
}

void CharacterBehaviour::SetGun(WeaponData* data) { SetGun(data, data ? data->GetUpgrade(0) : nullptr, false, false, false); }

// ---------------------------------------------------------------- dressing and arming

void CharacterBehaviour::CreateCharacter() {
    const dressing::Worn worn = dressing::ReadWorn();
    // The costume pointer is used only when ReadWorn reports no problem; otherwise a fallback body
    // is looked for.
    if (worn.costumeProblem.empty()) {
        SetGraphics(engine::Templates::Find(worn.costume->CostumePrefab), false, false);
    } else {
        // The selected template character's model stands in for a body the lists cannot give.
        const CharacterData* character = CharactersController::SelectedCharacter();
        const CharacterStageData* stage = character ? character->GetCurrentStage() : nullptr;
        const engine::ObjectTemplate* fallback =
            stage && !stage->prefab.empty() && engine::Templates::Has(stage->prefab) ? engine::Templates::Find(stage->prefab)
                                                                                   : nullptr;
        engine::Log::Warning(std::string(kLog) + "No body: " + worn.costumeProblem +
                             (fallback ? "; the default body \"" + fallback->name + "\" is worn." : "; the body stays."));
        // A null fallback makes SetGraphics return at once, which is how the present body stays
        // on, as the log line says.
        SetGraphics(fallback, false, false);
    }
    // Head and backpack hang on roots inside the body, so they can only be attached after the body
    // has been chosen.
    DressHeadAndBackpack();
    CreateGun();
}

void CharacterBehaviour::DressHeadAndBackpack() {
    BaseCharacterGraphics* model = Graphics();
    if (!model) return;
    const dressing::Worn worn = dressing::ReadWorn();
    if (const InventoryManager* inventory = InventoryManager::Instance()) {
        // Cell 0 of the costume items is checked as the head and cell 2 as the backpack. The check
        // only writes to the log and does not alter what is attached.
        CheckWornKind(inventory->CostumeItems, 0, worn.head, "head");
        CheckWornKind(inventory->CostumeItems, 2, worn.backpack, "backpack");
    }
    dressing::Attach(model->HeadRoot.get(), dressing::HeadModel(worn));
    dressing::Attach(model->BackpackRoot.get(), dressing::BackpackModel(worn, false));
}

void CharacterBehaviour::RefreshCharacter(bool IsRefreshAll) {
    // A missing body forces the full path, since head and backpack would have nothing to hang on.
    // The short path leaves body and gun untouched.
    if (IsRefreshAll || !graphics) {
        CreateCharacter();
        return;
    }
    DressHeadAndBackpack();
}

// Turns an item's health into an upgrade index from 0 to 3: the first bound that the remaining
// share reaches, or 3 if it reaches none. Health 30 of 120 is a share of 0.25, which is held
// against each bound in turn. A maximum of zero or less counts as tier 0, which also avoids
// dividing by zero.
int CharacterBehaviour::WearTier(int health, int maxHealth) {
    if (maxHealth <= 0) return 0;
    // Both values become floats first, because dividing the integers would turn every share below
    // 1 into 0.
    const float share = float(health) / float(maxHealth);
    for (int tier = 0; tier < 3; ++tier)
        if (share >= kTierBounds[tier]) return tier;
    return 3;
}

// Arms the character from the weapon cell at GunIndex. An empty cell, or a gun whose data is
// missing or has no upgrades, falls back to GunNullData, which may itself be null and then leaves
// the hands empty.
void CharacterBehaviour::CreateGun() {
    const InventoryItem_Weapon* gun = GunItem(GunIndex);
    WeaponData* data = gun ? gun->Data.get() : nullptr;
    if (gun && (!data || data->upgrades.empty())) {
        engine::Log::Warning(std::string(kLog) + "The gun \"" + gun->title() + "\" has no weapon data; the hands stay empty.");
        data = nullptr;
    }
    if (!data) {
        SetGun(GunNullData, GunNullData ? GunNullData->GetUpgrade(0) : nullptr, false, false, false);
        return;
    }
    const InventoryManager* inventory = InventoryManager::Instance();
    // These dereferences rest on GunItem: it returned a gun, so the inventory exists, the index is
    // in range and the cell is filled.
    const Inventory_Item& cell = *inventory->WeaponItems[size_t(GunIndex)];
    SetGun(data, data->GetUpgrade(WearTier(cell.Health, gun->MaxHealth)), false, false, false);
}

// Tops up both magazines from the inventory, one round at a time, and counts a round only after it
// was taken there. With room for 12, 5 loaded and 4 spare, four rounds move over, the next try
// fails and the magazine stays at 9.
void CharacterBehaviour::InitGun() {
    InventoryManager* inventory = InventoryManager::Instance();
    for (int slot = 0; slot < 2 && inventory; ++slot) {
        const InventoryItem_Weapon* gun = GunItem(slot);
        int* magazine = Magazine(slot);
        if (!gun || !magazine) continue;
        // Rounds already counted stay; the magazine never holds more than the gun takes.
        while (*magazine < gun->MaxCapacity && inventory->TryRemoveAmmo(slot, 1)) *magazine += 1;
    }
    RefreshGun();
    GunHud::MedicineButtonRefresh().Invoke();
}

void CharacterBehaviour::RefreshGun() { GunHud::GunButtonsRefresh().Invoke(); }

int* CharacterBehaviour::Magazine(int slot) {
    if (slot < 0 || slot > 1) return nullptr;
    // Growing the list keeps the counts already there and adds zeros, so the address returned
    // below is valid. A caller should not hold it across a later resize of the list.
    if (GunBulletQuantity.size() < 2) GunBulletQuantity.resize(2, 0);
    return &GunBulletQuantity[size_t(slot)];
}

// Unlike Magazine, this only reads: it never grows the list, and a slot without an entry counts as
// 0 rounds.
int CharacterBehaviour::MagazineRounds(int slot) const {
    return slot >= 0 && size_t(slot) < GunBulletQuantity.size() ? GunBulletQuantity[size_t(slot)] : 0;
}

// Null covers every way of having no gun: no inventory, a slot other than 0 or 1, an empty cell,
// or an item that is not a weapon.
const InventoryItem_Weapon* CharacterBehaviour::GunItem(int slot) const {
    const InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || slot < 0 || slot > 1 || size_t(slot) >= inventory->WeaponItems.size()) return nullptr;
    const InventoryCell& cell = inventory->WeaponItems[size_t(slot)];
    return cell ? dynamic_cast<const InventoryItem_Weapon*>(cell->ItemData) : nullptr;
}

// ---------------------------------------------------------------- level flow

void CharacterBehaviour::Activate(bool check) {
    // With check set, a second call on an active character does nothing; without it, all the steps
    // run again.
    if (check && isActive) return;
    // Must be set before the closing report, because OnCloseEnemyChanged ignores whatever arrives
    // while the character is inactive.
    isActive = true;
    SetEnabled(true);
    if (::EnemyDetector* detector = enemyDetector.get()) detector->gameObject()->SetActive(true);
    if (AimRingBehavior* ring = AimRing()) ring->Show();
    if (BaseCharacterGraphics* model = Graphics()) model->Activate();
    NavMeshController::InvokeOrSubscribe(static_cast<INavMeshAgent*>(this));
    // What the detector reported while the character was inactive was ignored: hear it again.
    if (::EnemyDetector* detector = enemyDetector.get()) detector->ReportClosestEnemy();
}

// Unlike OnNavMeshUpdated, this does not ask whether the agent stands on the mesh, so the caller
// has to know that it does.
void CharacterBehaviour::ActivateAgent() {
    if (engine::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(false);
    }
}

void CharacterBehaviour::ActivateMovement() {
    isMovementActive = true;
    if (AimRingBehavior* ring = AimRing()) ring->Show();
}

void CharacterBehaviour::Disable() {
    if (!isActive) return;
    isActive = false;
    SetEnabled(false);
    DisableAgent();
    if (AimRingBehavior* ring = AimRing()) ring->Hide();
    HideTargetRing();
    if (BaseCharacterGraphics* model = Graphics()) model->Disable();
    // With the target forgotten, the first report after the next Activate counts as a new find and
    // puts the aim point in front of the character again.
    closestEnemyBehaviour.reset();
    if (isMoving) {
        isMoving = false;
        speed = 0.0f;
    }
}

void CharacterBehaviour::DisableAgent() {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

void CharacterBehaviour::SetPosition(engine::Vector3 position) {
    // The aim point goes 10 units along z, straight ahead for the unturned rotation set below, so
    // no old target position twists the character after the jump.
    if (engine::Transform* aim = playerTarget.get()) aim->SetPosition(position + engine::Vector3(0.0f, 0.0f, 10.0f));
    transform()->SetPosition(position);
    transform()->SetRotation(engine::math::Identity());
    // An active agent keeps a position of its own, so it is warped along with the transform. Warp
    // is left out when the agent is off or away from the mesh.
    if (engine::NavMeshAgent* agent = Agent(); agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->Warp(position);
}

// Slides the character along the world's forward axis, whatever way it faces, over the distance
// MoveSpeed would cover: 5 units per second for 2 s is 10 units. The agent is switched off first
// so that it does not contend with the tween for the position.
void CharacterBehaviour::MoveForwardAndDisable(float duration) {
    DisableAgent();
    const engine::Vector3 target =
        transform()->position() + engine::math::Forward() * activeMovementSettings.MoveSpeed * duration;
    // The callback holds a ref instead of a bare this, because the character may be destroyed
    // before the tween ends.
    engine::Ref<CharacterBehaviour> self(this);
    Corvane::TransformTweenCases::DOMove(transform(), target, duration)->OnComplete([self] {
        if (CharacterBehaviour* c = self.get()) c->Disable();
    });
}

void CharacterBehaviour::Unload() {
    if (BaseCharacterGraphics* model = Graphics()) model->Unload();
    if (engine::Transform* target = playerTarget.get()) engine::Destroy(target->gameObject());
    // Cleared by hand so that a following Init sees no aim point and creates a new one.
    playerTarget.reset();
    if (AimRingBehavior* ring = AimRing()) ring->OnPlayerDestroyed();
}

void CharacterBehaviour::OnLevelLoaded() {
    if (BaseGunBehavior* gun = Gun()) gun->OnLevelLoaded();
}

// ---------------------------------------------------------------- targeting and the gun's calls

void CharacterBehaviour::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    if (::EnemyDetector* detector = enemyDetector.get()) detector->TryAddClosestEnemy(enemy);
}

void CharacterBehaviour::SetTargetUnreachable() {
    if (engine::Renderer* renderer = targetRingRenderer.get()) renderer->material()->SetColorValue(targetRingDisabledColor);
}

void CharacterBehaviour::SetTargetActive() {
    if (engine::Renderer* renderer = targetRingRenderer.get()) renderer->material()->SetColorValue(targetRingColor);
}

void CharacterBehaviour::OnGunShooted() {
    if (BaseCharacterGraphics* model = Graphics()) model->OnShoot();
}

// Hides the gun for the length of the jump. SpawnWeapon, set off by the "JumpEnding" animation
// event, brings it back.
void CharacterBehaviour::Jump() {
    if (BaseCharacterGraphics* model = Graphics()) model->Jump();
    if (BaseGunBehavior* gun = Gun()) {
        // Zero is also where the tween in SpawnWeapon starts from, so the gun later grows out of
        // nothing.
        gun->transform()->SetLocalScale(engine::Vector3(0.0f));
        gun->gameObject()->SetActive(false);
    }
}

void CharacterBehaviour::SpawnWeapon() {
    if (BaseCharacterGraphics* model = Graphics()) model->EnableRig();
    BaseGunBehavior* gun = Gun();
    if (!gun) return;
    gun->gameObject()->SetActive(true);
    auto scale = Corvane::TransformTweenCases::DOScale(gun->transform(), 1.0f, 0.2f);
    // The named easing may not be found; the tween then keeps its default one.
    if (auto ease = Corvane::Ease::GetCustomEasingFunction("BackOutLight")) scale->SetCustomEasing(ease);
}

// ---------------------------------------------------------------- read-only

CharacterBehaviour* CharacterBehaviour::GetBehaviour() { return S().characterBehaviour.get(); }

engine::Transform* CharacterBehaviour::Transform() {
    CharacterBehaviour* c = GetBehaviour();
    return c ? c->transform() : nullptr;
}

bool CharacterBehaviour::IsDead() { return S().isDead; }
void CharacterBehaviour::MarkDead(bool dead) { S().isDead = dead; }

// Asks the detector directly, not the target stored by OnCloseEnemyChanged, so the answer does not
// depend on the character being active. Without a character or a detector it is null.
BaseEnemyBehavior* CharacterBehaviour::GetClosestEnemy() {
    CharacterBehaviour* c = GetBehaviour();
    ::EnemyDetector* detector = c ? c->EnemyDetector() : nullptr;
    return detector ? detector->ClosestEnemy() : nullptr;
}

void CharacterBehaviour::DisableNavmeshAgent() {
    if (CharacterBehaviour* c = GetBehaviour()) c->DisableAgent();
}

// Looked up anew on each call, while the getters below return stored refs that turn null when
// their object is gone.
engine::NavMeshAgent* CharacterBehaviour::Agent() const { return GetComponent<engine::NavMeshAgent>(); }
EnemyDetector* CharacterBehaviour::EnemyDetector() const { return enemyDetector.get(); }
AimRingBehavior* CharacterBehaviour::AimRing() const { return aimRingBehavior.get(); }
BaseCharacterGraphics* CharacterBehaviour::Graphics() const { return graphics.get(); }
BaseGunBehavior* CharacterBehaviour::Gun() const { return gunBehaviour.get(); }
BaseEnemyBehavior* CharacterBehaviour::ClosestEnemyBehaviour() const { return closestEnemyBehaviour.get(); }
engine::Transform* CharacterBehaviour::PlayerTarget() const { return playerTarget.get(); }
engine::GameObject* CharacterBehaviour::TargetRing() const { return targetRing.get(); }
