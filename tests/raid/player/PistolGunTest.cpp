// The raid gun in the player's hands: its cadence, pellets and streams, the line of fire and the facing
// rule, rounds spent per slot and reloaded from the backpack, and the reload's ties to its gun and slot.
#include <cmath>

#include <gtest/gtest.h>

#include "PlayerArena.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UI.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/weapons/GunHud.hpp"

using engine::Vector3;

namespace {

// Arm comes before the helpers that read the gun or its rounds, because the character is null
// until Spawn. Changes to pistolData, streamAngles and aimRotationSpeed go before Arm, since the
// templates read the tuning when they are built.
struct PistolGunTest : PlayerArena {
    // Armed with the arena pistol in slot 0 (and `second` in slot 1), `rounds` loaded from the backpack.
    void Arm(int rounds, const InventoryItem* second = nullptr) {
        // The order matters: Equip starts the inventory that GiveAmmo writes into, and Spawn then
        // arms the character from it. With the rounds already in the backpack the magazines are
        // full at the start: 45 rounds for two pistols give 30 and 15.
        Equip({pistol, second});
        GiveAmmo(rounds);
        Spawn();
    }
    // Physics steps at which a round left the magazine of `slot`, over `steps` steps.
    std::vector<int64_t> ShotSteps(int steps, int slot = 0) {
        std::vector<int64_t> at;
        for (int i = 0; i < steps; ++i) {
            // The count is compared around a single step, so a shot is dated by the step that just
            // ended. A reload in that same step would raise the count and hide the shot.
            const int before = Rounds(slot);
            Steps(1);
            if (Rounds(slot) < before) at.push_back(engine::Time::fixedStepCount());
        }
        return at;
    }
    // The angle is 0 along +z and grows towards +x, so a forward of (1, 0, 1) gives 45.
    static float Yaw(const PlayerBulletBehavior* b) {
        const Vector3 f = b->transform()->forward();
        return std::atan2(f.x, f.z) * engine::math::Rad2Deg;
    }
};

TEST_F(PistolGunTest, FiresOnItsCadenceAndSpendsOneRoundPerShot) {
    Arm(30);
    ASSERT_NE(Pistol(), nullptr);
    EXPECT_EQ(Rounds(), 30);
    // A fire rate of 5 shots a second makes 1 / 5 = 0.2 s between shots.
    EXPECT_FLOAT_EQ(Pistol()->AttackDelay(), 0.2f);

    const std::vector<int64_t> shots = ShotSteps(100);  // two seconds, no target: straight ahead
    ASSERT_GE(shots.size(), 8u);
    const float step = engine::Time::fixedDeltaTime();
    for (size_t i = 1; i < shots.size(); ++i) {
        // Shots fall on physics steps, so a gap may overrun the delay by up to one step but may
        // not undercut it. At 0.02 s a step that is 10 or 11 steps.
        const float gap = float(shots[i] - shots[i - 1]) * step;
        EXPECT_GE(gap, 0.2f - 1e-4f) << "shot " << i;
        EXPECT_LE(gap, 0.2f + step + 1e-4f) << "shot " << i;
    }
    // This holds because the backpack is empty after Arm(30) and two seconds use about 10 rounds,
    // so no reload adds to the count.
    EXPECT_EQ(Rounds(), 30 - int(shots.size()));
}

TEST_F(PistolGunTest, WithTheAttackButtonInUseItFiresOnlyWhileTheButtonIsHeld) {
    GameSettings settings;
    settings.useAttackButton = true;
    settings.Init();
    Arm(30);
    EXPECT_FALSE(character->IsAttackingAllowed());
    EXPECT_TRUE(ShotSteps(30).empty()) << "nothing fires before the button is held";

    AttackButtonBehavior::onStatusChanged().Invoke(true);
    EXPECT_FALSE(ShotSteps(30).empty());
    AttackButtonBehavior::onStatusChanged().Invoke(false);
    // One step passes uncounted, so that a shot still under way at the release does not fail the
    // check below.
    Steps(1);
    EXPECT_TRUE(ShotSteps(30).empty()) << "released, it holds fire";
}

TEST_F(PistolGunTest, PelletsTimesStreamsBulletsForOneRound) {
    streamAngles = {-15.0f, 0.0f, 15.0f};
    // Equal ends leave the pellet count nothing to vary by, and changing each tier makes the test
    // independent of the one in use. Three streams of 5 pellets make 15 bullets for one round.
    for (WeaponUpgrade& u : pistolData->upgrades) u.bulletsPerShot = {5, 5};
    Arm(30);
    Steps(1);
    const std::vector<PlayerBulletBehavior*> flying = Flying();
    EXPECT_EQ(flying.size(), 15u);
    EXPECT_EQ(Rounds(), 29);
    int perStream[3] = {0, 0, 0};
    for (const PlayerBulletBehavior* b : flying)
        for (int s = 0; s < 3; ++s)
            if (std::abs(Yaw(b) - streamAngles[size_t(s)]) < 0.01f) ++perStream[s];
    EXPECT_EQ(perStream[0], 5);
    EXPECT_EQ(perStream[1], 5);
    EXPECT_EQ(perStream[2], 5);
}

TEST_F(PistolGunTest, SpreadTurnsEachBulletWithinItsAngle) {
    for (WeaponUpgrade& u : pistolData->upgrades) {
        u.spread = 10.0f;
        u.bulletsPerShot = {20, 20};
    }
    Arm(30);
    Steps(1);
    // Both start at the far end, so the first bullet replaces them. With no bullet at all the
    // difference below would be -360 and the test would fail.
    float lowest = 180.0f, highest = -180.0f;
    for (const PlayerBulletBehavior* b : Flying()) {
        lowest = std::min(lowest, Yaw(b));
        highest = std::max(highest, Yaw(b));
    }
    EXPECT_GE(lowest, -10.0f - 1e-3f);
    EXPECT_LE(highest, 10.0f + 1e-3f);
    EXPECT_GT(highest - lowest, 5.0f) << "the bullets are spread, not stacked";
}

TEST_F(PistolGunTest, ATargetBehindAWallIsNotFiredAtButNoTargetFiresStraightIntoIt) {
    // The box spans x from -2 to 2, y from -0.5 to 2.5 and z from 3.85 to 4.15, which puts it
    // between the muzzle and the enemy at z = 8.
    Wall({0, 1, 4}, {4, 3, 0.3f});
    ArenaEnemy* enemy = Enemy({0, 0, 8});
    Arm(30);
    Steps(10);
    ASSERT_EQ(character->ClosestEnemyBehaviour(), enemy);
    // Read only now, because until the sensor reports the enemy the gun has no target and may
    // spend rounds straight ahead.
    const int held = Rounds();
    Steps(20);
    EXPECT_EQ(Rounds(), held) << "the wall is in the line of fire";
    EXPECT_TRUE(enemy->hits.empty());

    enemy->transform()->SetPosition({0, 0, 30});  // out of range: no target any more
    Steps(10);
    EXPECT_EQ(character->ClosestEnemyBehaviour(), nullptr);
    EXPECT_LT(Rounds(), 30) << "without a target the gun fires ahead whatever is there";
}

TEST_F(PistolGunTest, ATargetAtFortyDegreesOrMoreFromTheFacingIsNotFiredAt) {
    // Set before Arm, which builds the body with this speed. With the facing fixed on +z, the
    // angle to the enemy is the one each case asks for.
    aimRotationSpeed = 0.0f;  // the body never turns to its target
    ArenaEnemy* enemy = Enemy({0, 0, 30});
    Arm(30);
    struct Case {
        float degrees;
        bool fires;
    } cases[] = {{60.0f, false}, {40.0f, false}, {39.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Measured from the muzzle, where the line of fire starts.
        const float r = c.degrees * engine::math::Deg2Rad;
        const Vector3 muzzle = Pistol()->shootPoint->position();
        // Six units from the muzzle is well inside the range of 12, so the angle alone decides. At
        // 60 degrees the offset is about (5.2, 3.0), at 39 degrees about (3.8, 4.7).
        enemy->transform()->SetPosition({muzzle.x + 6.0f * std::sin(r), 0.0f, muzzle.z + 6.0f * std::cos(r)});
        Steps(5);
        ASSERT_EQ(character->ClosestEnemyBehaviour(), enemy);
        const int before = Rounds();
        // 15 steps are 0.3 s, longer than the 0.2 s between shots, so a gun that is allowed to
        // fire shows it.
        Steps(15);
        EXPECT_EQ(Rounds() < before, c.fires);
    }
}

TEST_F(PistolGunTest, AReloadLoadsWhatTheBackpackHolds) {
    Arm(0);
    // The rounds arrive after the spawn, so the magazine is still empty. Seven is below the
    // capacity of 30, so the reload takes them all, and 0.6 s outlasts its 0.5 s.
    GiveAmmo(7);
    Pistol()->ReloadAmmo();
    EXPECT_TRUE(Pistol()->IsReloading());
    character->Disable();  // holds fire: the reload alone runs on
    Seconds(0.6f);
    EXPECT_FALSE(Pistol()->IsReloading());
    EXPECT_EQ(Rounds(), 7);
    EXPECT_EQ(AmmoInBackpack(), 0);
}

TEST_F(PistolGunTest, RoundsStayWithTheirSlotAcrossAGunSwitch) {
    Arm(45, pistol);  // both slots hold the pistol: 30 and 15
    EXPECT_EQ(Rounds(0), 30);
    EXPECT_EQ(Rounds(1), 15);
    Seconds(0.5f);
    const int left0 = Rounds(0);
    ASSERT_LT(left0, 30);

    // GunIndex selects the slot and CreateGun then mounts its gun, so the two go in this order.
    character->GunIndex = 1;
    character->CreateGun();
    Seconds(0.5f);
    EXPECT_EQ(Rounds(0), left0) << "slot 0 keeps its magazine while slot 1 fires";
    EXPECT_LT(Rounds(1), 15);

    const int left1 = Rounds(1);
    character->GunIndex = 0;
    character->CreateGun();
    Steps(1);
    EXPECT_EQ(Rounds(1), left1);
    // Slot 0 is in hand again and may fire during that step, so its count may fall, while slot 1
    // must match exactly.
    EXPECT_LE(Rounds(0), left0);
}

TEST_F(PistolGunTest, AGunSwitchEndsAReloadWithoutLoadingTheOtherSlot) {
    Arm(0, pistol);
    GiveAmmo(40);
    Pistol()->ReloadAmmo();
    ASSERT_TRUE(Pistol()->IsReloading());
    character->GunIndex = 1;
    character->CreateGun();  // the same template: the same gun object, mounted again
    EXPECT_FALSE(Pistol()->IsReloading());
    Seconds(0.2f);
    EXPECT_EQ(Rounds(0), 0) << "the cancelled reload never finishes";
}

TEST_F(PistolGunTest, AGunHiddenMidReloadReloadsAndFiresAgainWhenShown) {
    Arm(0);
    GiveAmmo(30);
    Pistol()->ReloadAmmo();
    ASSERT_TRUE(Pistol()->IsReloading());
    Pistol()->gameObject()->SetActive(false);  // the body falls and hides the gun
    EXPECT_FALSE(Pistol()->IsReloading());
    // Twice the reload time, so a reload that ran on while hidden would have loaded rounds by now.
    Seconds(1.0f);
    EXPECT_EQ(Rounds(), 0);

    Pistol()->gameObject()->SetActive(true);
    Seconds(1.0f);
    // Loaded rounds may already have been fired, so those gone from the backpack are counted as
    // well as those in the magazine.
    EXPECT_GT(Rounds() + (30 - AmmoInBackpack()), 0) << "the empty magazine reloads by itself";
    EXPECT_LT(AmmoInBackpack(), 30);
}

TEST_F(PistolGunTest, AnEmptyGunWaitsForAmmunitionInsteadOfRetryingEveryStep) {
    Arm(0);
    int refreshes = 0;
    GunHud::GunButtonsRefresh().Add(character, [&refreshes] { ++refreshes; });
    Seconds(1.0f);
    // One second is 50 steps, so a retry on each of them would be far above one.
    EXPECT_EQ(refreshes, 1) << "one failed reload, then it waits";
    EXPECT_FALSE(Pistol()->IsReloading());

    GiveAmmo(10);
    Seconds(1.0f);
    EXPECT_EQ(AmmoInBackpack(), 0) << "the ammunition arrived and went into the magazine";
    EXPECT_GT(refreshes, 1);
}

TEST_F(PistolGunTest, AFullMagazineEndsAReloadAtOnceAndAShotEndsARunningOne) {
    Arm(30);
    GiveAmmo(30);
    Pistol()->ReloadAmmo();
    EXPECT_FALSE(Pistol()->IsReloading()) << "nothing to load";

    Seconds(0.3f);
    ASSERT_LT(Rounds(), 30);
    Pistol()->ReloadAmmo();
    ASSERT_TRUE(Pistol()->IsReloading());
    // 0.25 s lies between the shot delay of 0.2 s and the reload time of 0.5 s. The backpack still
    // holds 30 afterwards, because a reload takes its rounds when it finishes.
    Seconds(0.25f);  // the next shot comes before the reload ends
    EXPECT_FALSE(Pistol()->IsReloading());
    EXPECT_EQ(AmmoInBackpack(), 30);
}

TEST_F(PistolGunTest, TheReloadButtonBindsWhenTheHudComesAfterTheGun) {
    Arm(0);
    GiveAmmo(12);
    Steps(1);  // the automatic reload starts and finishes later
    Seconds(0.6f);
    ASSERT_GT(Rounds(), 0);
    ASSERT_EQ(AmmoInBackpack(), 0);

    engine::GameObject* hud = engine::ui::CreateUIObject("Reload Button");
    auto* button = hud->AddComponent<engine::ui::Button>();
    auto* fill = hud->AddComponent<engine::ui::Image>();
    GunHud::Install(button, fill);
    // About five of the 12 rounds are fired here, which leaves room in the magazine without
    // emptying it. A full magazine would end the reload at once and an empty one would start it
    // without the button.
    Seconds(1.0f);
    ASSERT_GT(Rounds(), 0);
    ASSERT_LT(Rounds(), 12);
    GiveAmmo(5);
    button->onClick.Invoke();
    EXPECT_TRUE(Pistol()->IsReloading());
}

}  // namespace
