// The four template guns and their bullets, mounted as the character mounts any gun: each sets itself
// up by its class, and each follows its own firing rule.
#include <cmath>

#include <gtest/gtest.h>

#include "PlayerArena.hpp"
#include "raid/weapons/LavaBulletBehavior.hpp"
#include "raid/weapons/LavaGunBehavior.hpp"
#include "raid/weapons/MiniGunBehavior.hpp"
#include "raid/weapons/MinigunBulletBehavior.hpp"
#include "raid/weapons/ShotgunBehavior.hpp"
#include "raid/weapons/ShotgunBulletBehavior.hpp"
#include "raid/weapons/TeslaBulletBehavior.hpp"
#include "raid/weapons/TeslaGunBehavior.hpp"

using engine::Vector3;

namespace {

// Registers a bare gun and its bullet as templates, which the fixture does for four pairs of
// classes. Mount() then writes a one-entry weapon asset naming both templates and hands it to the
// character, so the guns go through the same SetGun call as any other. The tests place enemies or
// walls, let time run and read the hits the enemies recorded or the bullets in flight. The
// templates must be registered before a mount, and the bullet is tied to its gun by the " Bullet"
// suffix alone.
template <class Gun, class Bullet>
void RegisterGun(const std::string& name, uint32_t layers, std::function<void(Gun&)> tune = nullptr) {
    engine::Templates::Register(name, [name, layers, tune](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        Gun* gun = go->AddComponent<Gun>();
        engine::Transform* muzzle = engine::GameObject::Create("Muzzle", go->transform())->transform();
        muzzle->SetLocalPosition({0.0f, 0.0f, 0.3f});
        gun->shootPoint = muzzle;
        gun->targetLayers = layers;
        if (tune) tune(*gun);
        return go;
    });
    engine::Templates::Register(name + " Bullet", [name](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name + " Bullet", parent);
        go->SetLayer(engine::LayerMask::NameToLayer("Bullet"));
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.05f);
        go->AddComponent<Bullet>();
        return go;
    });
}

struct TemplateGunsTest : PlayerArena {
    void SetUp() override {
        PlayerArena::SetUp();
        // Layers are numbers and the mask is one bit per layer, hence the shifts. Obstacles are
        // included so that walls can stop or draw fire.
        const uint32_t layers = (1u << enemyLayer) | (1u << obstacleLayer);
        RegisterGun<MiniGunBehavior, MinigunBulletBehavior>("Minigun", layers);
        RegisterGun<ShotgunBehavior, ShotgunBulletBehavior>("Shotgun", layers);
        RegisterGun<TeslaGunBehavior, TeslaBulletBehavior>("Tesla", layers, [](TeslaGunBehavior& g) {
            // Charging is kept well under the one second that the chain test runs.
            g.chargeDuration = 0.3f;
            // Both ends of the range are equal, which fixes the goal at three targets.
            g.targetsHitGoal = {3, 3};
        });
        RegisterGun<LavaGunBehavior, LavaBulletBehavior>("Lava", layers, [](LavaGunBehavior& g) {
            g.explosionRadius = 3.0f;
            g.bulletHeight = {1.0f, 2.0f};
        });
        Equip({});
        Spawn();
    }
    // A weapon asset of one entry mounting the template gun `name`, then mounted.
    WeaponData* Mount(const std::string& name, Corvane::DuoInt damage = {20, 20}, Corvane::DuoInt pellets = {1, 1},
                      float spread = 0.0f) {
        // The default damage, pellet and speed ranges all have equal ends, so a test that does not
        // pass its own range gets exact numbers.
        WeaponData* data = Data("weapon." + name, name, {damage});
        // The minigun is the one gun whose weapon name differs from its template name.
        data->weaponName = name == "Minigun" ? "MINIGUN" : name;
        data->upgrades[0].bulletPrefab = name + " Bullet";
        data->upgrades[0].bulletsPerShot = pellets;
        data->upgrades[0].spread = spread;
        data->upgrades[0].fireRate = 2.0f;
        data->upgrades[0].bulletSpeed = {20.0f, 20.0f};
        // Called last, once the entry is complete, because the gun takes its values from it when
        // it is mounted.
        character->SetGun(data, data->GetUpgrade(0), false, false, false);
        return data;
    }
    template <class T>
    T* Gun() const {
        return dynamic_cast<T*>(character->Gun());
    }
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> out;
        for (T* b : engine::FindObjectsOfType<T>())
            if (b->gameObject()->activeInHierarchy()) out.push_back(b);
        return out;
    }
};

TEST_F(TemplateGunsTest, EveryTemplateGunSetsItselfUpWhateverFormMountsIt) {
    for (const char* name : {"Minigun", "Shotgun", "Tesla", "Lava"}) {
        SCOPED_TRACE(name);
        Mount(name);
        auto* gun = dynamic_cast<TemplateGunBehavior*>(character->Gun());
        ASSERT_NE(gun, nullptr);
        // Fatal before anything is fired: the lava test takes a shell straight from this pool.
        ASSERT_NE(gun->BulletPool(), nullptr) << "its bullets are ready before the first shot";
        EXPECT_EQ(gun->Weapon()->weaponName, std::string(name) == "Minigun" ? "MINIGUN" : name);
        EXPECT_EQ(gun->Damage(), Corvane::DuoInt(20, 20));
    }
    // Read after the loop, so the radius is that of the lava gun, the last one mounted.
    EXPECT_EQ(character->EnemyDetector()->DetectorRadius(), 12.0f);
}

TEST_F(TemplateGunsTest, TheMinigunHoldsFireWhenItsLineMeetsNothingOrAWall) {
    Mount("Minigun");
    Steps(20);
    EXPECT_TRUE(Active<MinigunBulletBehavior>().empty()) << "no target and nothing ahead: no shot";

    // The wall goes up only after the idle steps, so any bullet found below was fired because of
    // it.
    Wall({0, 1, 20}, {10, 3, 1});
    Steps(5);
    EXPECT_FALSE(Active<MinigunBulletBehavior>().empty()) << "no target, a wall ahead: it fires at it";
}

TEST_F(TemplateGunsTest, TheShotgunsFirstPelletFliesAlongTheFacing) {
    character->transform()->SetRotation(engine::math::Euler(0, 30, 0));
    // Six units along the 30 degree facing, about (3, 0, 5.2), so aiming at the enemy does not
    // turn the character away from it.
    Enemy({6.0f * std::sin(30 * engine::math::Deg2Rad), 0, 6.0f * std::cos(30 * engine::math::Deg2Rad)});
    Mount("Shotgun", {5, 5}, {6, 6}, 40.0f);
    Steps(10);
    std::vector<ShotgunBulletBehavior*> pellets = Active<ShotgunBulletBehavior>();
    ASSERT_GE(pellets.size(), 6u);
    int straight = 0;
    for (ShotgunBulletBehavior* p : pellets) {
        // Compared with the character's present rotation, not with a fixed 30 degrees, so small
        // turns made while aiming do not matter.
        const float yaw = engine::math::EulerAngles(p->transform()->rotation()).y;
        if (std::abs(yaw - engine::math::EulerAngles(character->transform()->rotation()).y) < 0.01f) ++straight;
    }
    // A spread of 40 could scatter all six pellets; one of them has to keep the facing to within
    // 0.01 degrees.
    EXPECT_GE(straight, 1);
}

TEST_F(TemplateGunsTest, ATeslaChainHitsEveryLivingEnemyOnceTheLaterOnesForAThird) {
    ArenaEnemy* near = Enemy({0, 0, 5});
    // About 4.2 units from the first enemy and 8.5 from the player, so it is hit as a later link
    // of the chain.
    ArenaEnemy* far = Enemy({3, 0, 8});
    Mount("Tesla", {100, 100});
    Seconds(1.0f);
    ASSERT_FALSE(near->hits.empty()) << "charged and fired at the held target";
    EXPECT_FLOAT_EQ(near->hits.front().damage, 100.0f);
    ASSERT_FALSE(far->hits.empty());
    // The later share is 0.3 of the damage: 100 gives 30, not 33.3.
    EXPECT_FLOAT_EQ(far->hits.front().damage, 30.0f);
}

TEST_F(TemplateGunsTest, ALavaBlastIsHarderAtItsCentreAndHitsEachLivingEnemyOnce) {
    Mount("Lava", {10, 50});
    auto* gun = Gun<LavaGunBehavior>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->ShootingRadius(), 12.0f);

    // The shell is taken from the pool and set off by hand, which leaves flight and aiming out of
    // the numbers.
    auto* shell = gun->BulletPool()->GetPooledComponent<LavaBulletBehavior>();
    ArenaEnemy* centre = Enemy({0, 0, 6});
    ArenaEnemy* rim = Enemy({3.2f, 0, 6});  // its capsule still reaches into the blast
    ArenaEnemy* outside = Enemy({8, 0, 6});
    ArenaEnemy* dead = Enemy({0.5f, 0, 6.5f}, 1.0f);
    // 5 damage against 1 health kills it, and the recorded hit is then cleared so that only the
    // blast could add another.
    dead->TakeDamage(5.0f, Vector3(0.0f), Vector3(0, 0, 1));
    dead->hits.clear();
    auto* extra = centre->gameObject()->AddComponent<engine::SphereCollider>();  // two colliders, one enemy
    extra->SetCenter({0, 0.5f, 0});

    // Exactly the centre enemy's position, so the direction from blast to enemy has no length.
    // Normalising it unguarded would give NaN, which the direction checks below look for.
    shell->transform()->SetPosition({0, 0, 6});
    shell->Init({10, 50}, 1.0f, centre, -1.0f, false, 12.0f, character, {1, 2}, 3.0f);
    shell->OnEnemyHitted(centre);  // touched in flight, before it moved

    ASSERT_EQ(centre->hits.size(), 1u);
    // The damage range is read by distance: the centre gets the upper end, 50.
    EXPECT_FLOAT_EQ(centre->hits[0].damage, 50.0f);
    const Vector3 d = centre->hits[0].direction;
    EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y) || std::isnan(d.z));
    EXPECT_NEAR(glm::length(d), 1.0f, 1e-4f);
    ASSERT_EQ(rim->hits.size(), 1u);
    // The enemy stands 3.2 away from a blast of radius 3. Its capsule is touched, but the distance
    // is past the radius, so the damage stops at the lower end, 10, and does not fall below it.
    EXPECT_FLOAT_EQ(rim->hits[0].damage, 10.0f);
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_TRUE(dead->hits.empty());
    // Going inactive returns the shell to its reusable state after the blast.
    EXPECT_FALSE(shell->gameObject()->activeSelf());
}

TEST_F(TemplateGunsTest, ALobbedShellLandsNearItsTargetAndExplodesThere) {
    ArenaEnemy* enemy = Enemy({0, 0, 8});
    // Equal ends make the damage 30 anywhere in the blast, so the shell may land a little off its
    // target without changing the result.
    Mount("Lava", {30, 30});
    Seconds(1.5f);
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_FLOAT_EQ(enemy->hits.front().damage, 30.0f);
}

}  // namespace
