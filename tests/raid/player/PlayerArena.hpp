/*
 * Builds a small playable scene for each test and drives the engine loop by physics steps instead
 * of real time. SetUp registers the templates and creates the items and weapon data, but no player
 * exists yet. A test then adjusts the tuning, calls Equip, puts ammunition in the backpack and
 * calls Spawn, whose inventory event dresses and arms the character. The template functions run at
 * that later moment and read the fixture's fields then. Enemies and walls can be added before or
 * after the spawn, and the results are read from magazine counts, flying bullets and the hits an
 * enemy kept.
 */
#pragma once
// The player character on flat ground with what it stands on: an inventory whose equipment lists dress
// and arm it, gun, bullet, body and wear templates made in code, a movement source the test steers, and
// helpers for enemies and walls over real physics.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../inventory/InventoryFixture.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/characters/AimRingBehavior.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharacterGraphics.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/IControlBehavior.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/weapons/GunNullBehavior.hpp"
#include "raid/weapons/PistolBulletBehavior.hpp"
#include "raid/weapons/PistolGunBehavior.hpp"
#include "raid/weapons/WeaponData.hpp"

// An enemy with nothing but its base behaviour; it keeps every hit it takes.
class ArenaEnemy final : public BaseEnemyBehavior {
public:
    // The damage as it was dealt and its direction; the position of the hit is not kept.
    struct Hit {
        float damage;
        engine::Vector3 direction;
    };
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
    void TakeDamage(float damage, engine::Vector3 position, engine::Vector3 direction) override {
        // Recorded before the base call, which may kill the enemy: checked afterwards, the fatal
        // hit would be missing. Hits on a dead enemy or without damage are left out of the list
        // but still passed on.
        if (!IsDead() && damage > 0.0f) hits.push_back({damage, direction});
        BaseEnemyBehavior::TakeDamage(damage, position, direction);
    }
    // Sums the damage dealt, not the health lost, so a last hit of 10 on an enemy with 3 health
    // left adds 10.
    float TotalDamage() const {
        float sum = 0.0f;
        for (const Hit& h : hits) sum += h.damage;
        return sum;
    }
    std::vector<Hit> hits;
};

// The movement intent of a test: whatever it sets.
class ArenaControl final : public engine::Component, public IControlBehavior {
public:
    engine::Vector3 MovementInput() const override { return input; }
    bool IsMovementInputNonZero() const override { return input != engine::Vector3(0.0f); }
    // Switching the control on or off changes nothing here: the input stays in force until the
    // test or ResetControl changes it.
    void EnableMovementControl() override {}
    void DisableMovementControl() override {}
    void ResetControl() override { input = engine::Vector3(0.0f); }
    engine::Vector3 input{0.0f};
};

class PlayerArena : public InventoryFixture {
protected:
    // These names tie the parts together: a template is registered under one, and the costume or
    // weapon data refers to it by the same name.
    static constexpr const char* kBody = "Arena Body";
    static constexpr const char* kOtherBody = "Arena Other Body";
    static constexpr const char* kPistol = "Arena Pistol";
    static constexpr const char* kRifle = "Arena Rifle";
    static constexpr const char* kHands = "Arena Hands";
    static constexpr const char* kBullet = "Arena Bullet";
    static constexpr const char* kRing = "Arena Ring";

    void SetUp() override {
        InventoryFixture::SetUp();
        // Looked up before anything is built, because enemies, walls, the sensor and the gun's
        // target mask all use these two indices.
        enemyLayer = engine::LayerMask::NameToLayer("Enemy");
        obstacleLayer = engine::LayerMask::NameToLayer("Obstacle");
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        // Keeps the tween host alive when a scene is loaded.
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(200, 200, 50, false);
        RegisterTemplates();
        ammo = Item<InventoryItem_Ammo>("9mm", 1, 100);
        // Four tiers with falling damage. Equal ends fix the damage of each, so a test can expect
        // exact numbers.
        pistolData = Data("weapon.arena.pistol", kPistol, {{10, 10}, {8, 8}, {6, 6}, {4, 4}});
        pistol = Gun("Arena Pistol Item", 100, 100, "9mm");
        pistol->Data = engine::AssetRef<WeaponData>(pistolData);
        pistol->MaxCapacity = 30;
        // Half a second is 25 steps of 0.02 s, longer than the 0.2 s between shots, so a shot can
        // come during a reload.
        pistol->ReloadAmmoTime = 0.5f;
        handsData = Data("weapon.arena.hands", kHands, {{0, 0}});
        // Replaces the 12 that Data gives each tier. The list has one entry because one tier was
        // passed; with no tiers this index would be out of range.
        handsData->upgrades[0].rangeRadius = 3.0f;
        costume = Item<InventoryItem_Costume>("Arena Costume");
        costume->CostumePrefab = kBody;
        control = engine::GameObject::Create("[CONTROL]")->AddComponent<ArenaControl>();
        Control::SetControl(control);
    }

    // A gun asset whose entries mount `gunTemplate` and fire the arena bullet, one per tier given.
    WeaponData* Data(const std::string& name, const std::string& gunTemplate, std::vector<Corvane::DuoInt> tiers) {
        auto data = std::make_unique<WeaponData>();
        data->id = name;
        for (Corvane::DuoInt damage : tiers) {
            // The tiers differ in damage alone. A test that needs other pellets, spread or range
            // changes the entries before it spawns the player.
            WeaponUpgrade u;
            u.weaponPrefab = gunTemplate;
            u.bulletPrefab = kBullet;
            u.damage = damage;
            u.fireRate = 5.0f;
            u.rangeRadius = 12.0f;
            u.bulletSpeed = {30.0f, 30.0f};
            data->upgrades.push_back(u);
        }
        // The fixture's store takes over the object, and callers keep a plain pointer that they
        // must not delete.
        return Add(std::move(data), "WeaponData", name);
    }

    // The inventory of a raid with the arena costume worn and `guns` in the gun slots, started.
    InventoryManager* Equip(std::vector<const InventoryItem*> guns, std::vector<int> health = {}) {
        // Started first, because the cells below are written straight into the running inventory.
        // The character learns of them when Spawn raises the inventory's event.
        inventory = StartInventory(true);
        inventory->CostumeItems[1] = Cell(costume, 1);
        // Guns after the second are ignored and a null one leaves its slot untouched. Missing
        // health counts as 100, so two guns with health {40} get 40 and 100.
        for (size_t i = 0; i < guns.size() && i < 2; ++i)
            if (guns[i]) inventory->WeaponItems[i] = Cell(guns[i], 1, i < health.size() ? health[i] : 100);
        return inventory;
    }
    // Needs Equip first. The rounds go into the first empty cell as a stack of their own, without
    // topping up an earlier one, and with no empty cell nothing is added.
    void GiveAmmo(int rounds) {
        for (InventoryCell& cell : inventory->BackpackItems)
            if (cell->IsEmpty()) {
                cell = Cell(ammo, rounds);
                return;
            }
    }
    // Adds up all stacks of the arena ammunition. Rounds in a magazine are not included.
    int AmmoInBackpack() const {
        int sum = 0;
        for (const InventoryCell& cell : inventory->BackpackItems)
            if (!cell->IsEmpty() && cell->ItemData == ammo) sum += cell->Quantity;
        return sum;
    }

    // The player at `at` facing +z, built as the level spawns it, dressed and armed by the inventory's
    // start, and active.
    CharacterBehaviour* Spawn(engine::Vector3 at = engine::Vector3(0.0f), bool activate = true) {
        {
            // The scope spans the whole assembly, so the references set after AddComponent are in
            // place when the components wake up.
            engine::BuildScope scope;
            engine::GameObject* go = engine::GameObject::Create("[CHARACTER]");
            go->SetLayer(engine::LayerMask::NameToLayer("Player"));
            go->SetTag("Player");
            go->transform()->SetPosition(at);
            auto* body = go->AddComponent<engine::CapsuleCollider>();
            body->SetRadius(0.4f);
            body->SetHeight(1.8f);
            // The centre at half the height puts the feet at the object's position: the capsule
            // reaches from 0 to 1.8.
            body->SetCenter({0, 0.9f, 0});
            auto* reach = go->AddComponent<engine::SphereCollider>();
            reach->SetIsTrigger(true);
            reach->SetRadius(0.8f);
            character = go->AddComponent<CharacterBehaviour>();

            engine::GameObject* detectorObject = engine::GameObject::Create("Enemy Detector", go->transform());
            detectorObject->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
            auto* trigger = detectorObject->AddComponent<engine::SphereCollider>();
            trigger->SetIsTrigger(true);
            auto* sensor = detectorObject->AddComponent<engine::RangeSensor>();
            // A new or lost target is noticed at the next pulse, up to 0.05 s or about three steps
            // later, so tests run a few steps before they check the target.
            sensor->SetPulseInterval(0.05f);
            // The mask takes one bit per layer, so layer 7 becomes 128. The tag is checked too: an
            // enemy's hit collider shares the layer but carries no tag, so just the enemy itself
            // passes.
            sensor->SetDetectsOnLayers(1u << enemyLayer);
            sensor->SetTagFilter({"Enemy"});
            auto* detector = detectorObject->AddComponent<EnemyDetector>();
            detector->triggerCollider = trigger;
            detector->_RangeSensor = sensor;
            character->enemyDetector = detector;

            engine::GameObject* ringObject = engine::GameObject::Create("Aim Ring", go->transform());
            ringObject->AddComponent<engine::MeshFilter>();
            ringObject->AddComponent<engine::MeshRenderer>();
            character->aimRingBehavior = ringObject->AddComponent<AimRingBehavior>();
            // Find's result is dereferenced, so the ring template must already be registered,
            // which SetUp does.
            character->targetRingPrefab = *engine::Templates::Find(kRing);
            character->GunNullData = handsData;
        }
        CharacterStats stats;
        stats.health = 100;
        // The stats go in before Init, and the inventory's event comes after it, when the
        // character is ready to be dressed and armed. Activation is last, so the character starts
        // with its gun in hand.
        character->SetStats(stats);
        character->Init();
        // Without Equip there is no inventory, and the character stays without costume and gun
        // from it.
        if (inventory) inventory->OnInitEvent.Invoke();
        // Passing false leaves the character built but inactive, for a test that activates it
        // itself.
        if (activate) character->Activate(false);
        return character;
    }

    ArenaEnemy* Enemy(engine::Vector3 at, float health = 1000.0f) {
        ArenaEnemy* enemy = nullptr;
        {
            // The block ends before Init so that Awake has already run; the other way round Awake
            // would mark the enemy dead again.
            engine::BuildScope scope;
            enemy = BuildEnemy(at, health);
        }
        enemy->Init();  // after Awake, which marks a new enemy dead
        return enemy;
    }
    // Builds the enemy but does not start it. The caller opens the build scope around it and calls
    // Init afterwards, as Enemy does.
    ArenaEnemy* BuildEnemy(engine::Vector3 at, float health) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->SetTag("Enemy");
        go->SetLayer(enemyLayer);
        go->transform()->SetPosition(at);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        capsule->SetCenter({0, 1, 0});
        // The enemy's own capsule turns into a trigger when it starts; bullets meet its solid hit collider.
        engine::GameObject* hitObject = engine::GameObject::Create("Hit Collider", go->transform());
        hitObject->SetLayer(enemyLayer);
        auto* hitCapsule = hitObject->AddComponent<engine::CapsuleCollider>();
        hitCapsule->SetRadius(0.5f);
        hitCapsule->SetHeight(2.0f);
        hitCapsule->SetCenter({0, 1, 0});
        auto* enemy = go->AddComponent<ArenaEnemy>();
        enemy->baseHitCollider = hitCapsule;
        EnemyStats stats;
        stats.hp = health;
        EnemyData record;
        record.stats = stats;
        // Each record is allocated on its own, because the enemy is given its address: records
        // stored directly in the vector would move when it grows.
        enemyRecords.push_back(std::make_unique<EnemyData>(record));
        enemy->SetEnemyData(enemyRecords.back().get(), false);
        return enemy;
    }
    // A box on the Obstacle layer (or `layer`), solid unless `trigger`.
    engine::GameObject* Wall(engine::Vector3 at, engine::Vector3 size, bool trigger = false, int layer = -1) {
        engine::GameObject* go = engine::GameObject::Create(trigger ? "Volume" : "Wall");
        // Layer 0 is a valid choice, so -1 stands for the default.
        go->SetLayer(layer >= 0 ? layer : obstacleLayer);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    // Runs frames until `n` more physics steps have passed.
    static void Steps(int n) {
        // A frame may run no physics step or several, so the loop watches the step counter instead
        // of counting frames. It does not stop short but can overshoot when the last frame runs
        // several steps.
        const int64_t goal = engine::Time::fixedStepCount() + n;
        while (engine::Time::fixedStepCount() < goal) engine::Loop::Frame();
    }
    // Adding a half rounds to the nearest step. Without it, 0.6 / 0.02 could come out just under
    // 30 and be cut to 29.
    static void Seconds(float s) { Steps(int(s / engine::Time::fixedDeltaTime() + 0.5f)); }

    // Null when the gun in hand is of another kind, such as the bare hands. The character must
    // have been spawned.
    PistolGunBehavior* Pistol() const { return dynamic_cast<PistolGunBehavior*>(character->Gun()); }
    int Rounds(int slot = 0) const { return character->MagazineRounds(slot); }
    // The arena bullets flying now.
    static std::vector<PlayerBulletBehavior*> Flying() {
        // The search also finds bullets that exist but have stopped flying, so these are filtered
        // out.
        std::vector<PlayerBulletBehavior*> out;
        for (PlayerBulletBehavior* b : engine::FindObjectsOfType<PlayerBulletBehavior>())
            if (b->IsFlying()) out.push_back(b);
        return out;
    }

    // Starting values; SetUp replaces both with the engine's own indices.
    int enemyLayer = 7;
    int obstacleLayer = 6;
    // These plain pointers own nothing. The inventory is null until Equip and the character until
    // Spawn, while SetUp fills the others.
    InventoryManager* inventory = nullptr;
    CharacterBehaviour* character = nullptr;
    ArenaControl* control = nullptr;
    InventoryItem_Ammo* ammo = nullptr;
    InventoryItem_Weapon* pistol = nullptr;
    InventoryItem_Costume* costume = nullptr;
    WeaponData* pistolData = nullptr;
    WeaponData* handsData = nullptr;
    std::vector<std::unique_ptr<EnemyData>> enemyRecords;
    // Tuning of the arena templates, read when they are built.
    float aimRotationSpeed = 1000.0f;
    std::vector<float> streamAngles;

private:
    void RegisterTemplates() {
        using engine::GameObject;
        // Returns the function that builds a body, to be run later. It captures the fixture
        // itself, so it sees changes made after SetUp but must not run once the fixture is gone.
        // The captured names are constants that outlive it.
        auto body = [this](const char* name) {
            return [this, name](engine::Transform* parent) {
                GameObject* go = GameObject::Create(name, parent);
                auto* graphics = go->AddComponent<CharacterGraphics>();
                graphics->HeadRoot = GameObject::Create("HeadRoot", go->transform())->transform();
                graphics->BackpackRoot = GameObject::Create("BackpackRoot", go->transform())->transform();
                // One holder serves all four gun kinds, so the muzzle is in the same place
                // whichever is used: 0.5 plus the muzzle's 0.3 puts it 0.8 ahead of the body, at
                // height 1.2.
                engine::Transform* holder = GameObject::Create("Holder", go->transform())->transform();
                holder->SetLocalPosition({0.3f, 1.2f, 0.5f});
                graphics->minigunHolderTransform = holder;
                graphics->shootGunHolderTransform = holder;
                graphics->teslaHolderTransform = holder;
                graphics->rocketHolderTransform = holder;
                graphics->movementSettings = {10.0f, 5.0f, 100.0f, {1.0f, 1.0f}};
                // The first value is the turning speed while aiming; at 0 the body keeps its
                // facing.
                graphics->movementAimingSettings = {aimRotationSpeed, 4.0f, 100.0f, {1.0f, 1.0f}};
                return go;
            };
        };
        engine::Templates::Register(kBody, body(kBody));
        engine::Templates::Register(kOtherBody, body(kOtherBody));
        for (const char* name : {"Arena Head", "Arena Default Head", "Arena Pack"})
            engine::Templates::Register(name, [name](engine::Transform* parent) { return GameObject::Create(name, parent); });
        // Pistol and rifle behave alike and differ in template name. That is enough to test a
        // switch to a different gun object, whereas two slots with the same template share one.
        auto gun = [this](const char* name) {
            return [this, name](engine::Transform* parent) {
                GameObject* go = GameObject::Create(name, parent);
                auto* gunBehaviour = go->AddComponent<PistolGunBehavior>();
                engine::Transform* muzzle = GameObject::Create("Muzzle", go->transform())->transform();
                muzzle->SetLocalPosition({0.0f, 0.0f, 0.3f});
                gunBehaviour->shootPoint = muzzle;
                // Enemies and obstacles are both in the mask, so a wall in front of an enemy is
                // met first. With layers 7 and 6 it is 128 + 64 = 192. The player's own layer is
                // left out.
                gunBehaviour->targetLayers = (1u << enemyLayer) | (1u << obstacleLayer);
                // At 30 units a second a bullet covers 60 units in this time, far past the range
                // of 12, so it does not vanish before reaching a target.
                gunBehaviour->bulletDisableTime = 2.0f;
                gunBehaviour->bulletStreamAngles = streamAngles;
                return go;
            };
        };
        engine::Templates::Register(kPistol, gun(kPistol));
        engine::Templates::Register(kRifle, gun(kRifle));
        engine::Templates::Register(kHands, [](engine::Transform* parent) {
            GameObject* go = GameObject::Create(kHands, parent);
            go->AddComponent<GunNullBehavior>();
            return go;
        });
        engine::Templates::Register(kBullet, [](engine::Transform* parent) {
            GameObject* go = GameObject::Create(kBullet, parent);
            go->SetLayer(engine::LayerMask::NameToLayer("Bullet"));
            auto* sphere = go->AddComponent<engine::SphereCollider>();
            // A trigger, so bullets do not push what they meet; an enemy's solid hit collider is
            // their counterpart.
            sphere->SetIsTrigger(true);
            sphere->SetRadius(0.05f);
            go->AddComponent<PistolBulletBehavior>();
            return go;
        });
        engine::Templates::Register(kRing, [](engine::Transform* parent) {
            GameObject* go = GameObject::Create(kRing, parent);
            go->AddComponent<engine::MeshFilter>();
            // Each ring gets a material of its own, so recolouring one does not change another.
            go->AddComponent<engine::MeshRenderer>()->sharedMaterial = std::make_shared<engine::Material>(engine::Color::white());
            return go;
        });
    }
};
