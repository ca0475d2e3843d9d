// The player's health side: hits through the worn helmet and armour and their wear, the refusals, death
// and the revive, invulnerability, and medicine over time.
#include <gtest/gtest.h>

#include "../player/PlayerArena.hpp"
#include "raid/characters/PlayerHealthHud.hpp"
#include "raid/inventory/InventoryItem_Armour.hpp"
#include "raid/inventory/InventoryItem_Helmet.hpp"
#include "raid/inventory/InventoryItem_Medicine.hpp"
#include "raid/states/IStateMachine.hpp"

namespace {

// A state machine that only counts its starts and stops.
class ProbeMachine final : public engine::Component, public IStateMachine {
public:
    void StartMachine() override {
        playing = true;
        // Counted apart from the flag, so that a machine started a second time can be told from
        // one that simply kept running.
        ++starts;
    }
    void StopMachine() override { playing = false; }
    int GetCurentState() const override { return 0; }
    bool IsPlaying() const override { return playing; }
    bool playing = false;
    int starts = 0;
};

// Adds worn armour, medicine and watchable enemies to the arena. Wear() and UseMedicine() write
// straight into inventory cells, so a test calls them after Equip() and Spawn(), then hits or
// heals the character and reads back its health and the cells. Durability() reports an empty cell
// as kNone, which is how a broken piece shows.
struct PlayerHealthTest : PlayerArena {
    void SetUp() override {
        PlayerArena::SetUp();
        helmet = Item<InventoryItem_Helmet>("Arena Helmet");
        helmet->MaxHealth = 10;
        armour = Item<InventoryItem_Armour>("Arena Armour");
        armour->MaxHealth = 10;
        medicine = Item<InventoryItem_Medicine>("Arena Bandage", 10, 5);
        medicine->AddHealth = 40;
        medicine->AddTime = 2.0f;
        // Subscribed before anything can die, so that the count covers the whole test.
        PlayerHealthHud::Died().Add([this] { ++deaths; });
    }
    void Wear(int helmetAbsorbs, int helmetHealth, int armourAbsorbs, int armourHealth) {
        helmet->LoseDamage = helmetAbsorbs;
        armour->LoseDamage = armourAbsorbs;
        // Armour cell 0 holds the helmet and cell 1 the body armour. With kNone the cell is left
        // as it is, unlike 0, which puts on a piece with no durability left.
        if (helmetHealth != kNone) inventory->ArmorItems[0] = Cell(helmet, 1, helmetHealth);
        if (armourHealth != kNone) inventory->ArmorItems[1] = Cell(armour, 1, armourHealth);
    }
    int Durability(size_t cell) const {
        const InventoryCell& c = inventory->ArmorItems[cell];
        return c->IsEmpty() ? kNone : c->Health;
    }
    // A regular enemy (or a boss) whose state machine the test can watch.
    ProbeMachine* EnemyWithMachine(engine::Vector3 at, EnemyType type = EnemyType::Pistol) {
        ArenaEnemy* enemy = nullptr;
        ProbeMachine* machine = nullptr;
        {
            // The probe is attached inside the scope together with the enemy, so it is in place
            // before the enemy is set up.
            engine::BuildScope scope;
            enemy = BuildEnemy(at, 100.0f);
            machine = enemy->gameObject()->AddComponent<ProbeMachine>();
        }
        // The type is set before Init, so the enemy is already a boss or a regular one when it
        // starts.
        enemy->type = type;
        enemy->Init();
        return machine;
    }
    void UseMedicine(int quantity) {
        // Weapon cell 2 is the medicine slot that StartOnHealth reads.
        inventory->WeaponItems[2] = Cell(medicine, quantity);
        character->StartOnHealth();
    }

    // Lies outside the durabilities used here, including 0.
    static constexpr int kNone = -999;
    InventoryItem_Helmet* helmet = nullptr;
    InventoryItem_Armour* armour = nullptr;
    InventoryItem_Medicine* medicine = nullptr;
    int deaths = 0;
};

TEST_F(PlayerHealthTest, HelmetAndArmourAbsorbTheirSharesAndWearOnEveryAppliedHit) {
    // Absorption is a percentage and the pieces add up: 30 + 50 = 80, so a hit of 10 costs 2. The
    // sum is capped at 100, so 60 + 50 does not turn a hit into healing. Each piece loses one
    // point per applied hit, whatever the damage. A piece with 1 point absorbs and then breaks,
    // while one at 0 breaks first and the full 10 goes through.
    struct Case {
        const char* name;
        int helmetAbsorbs, helmetHealth, armourAbsorbs, armourHealth;
        float damage;
        float health;  // after the hit, from 100
        int helmetAfter, armourAfter;
    } cases[] = {
        {"nothing worn", 0, kNone, 0, kNone, 10, 90, kNone, kNone},
        {"a 30 % helmet", 30, 5, 0, kNone, 10, 93, 4, kNone},
        {"helmet and armour add up", 30, 5, 50, 5, 10, 98, 4, 4},
        {"100 % or more absorbs all", 60, 5, 50, 5, 10, 100, 4, 4},
        {"a last point absorbs and breaks", 30, 1, 0, kNone, 10, 93, kNone, kNone},
        {"a piece at 0 breaks without absorbing", 30, 0, 0, kNone, 10, 90, kNone, kNone},
        {"a hit of 0 still wears", 30, 5, 50, 5, 0, 100, 4, 4},
        {"a negative hit is a hit of 0", 30, 5, 0, kNone, -20, 100, 4, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Equip({pistol});
        Spawn();
        Wear(c.helmetAbsorbs, c.helmetHealth, c.armourAbsorbs, c.armourHealth);
        // The result tells whether the hit was applied, not whether it hurt: it is true for a hit
        // of 0 and for one fully absorbed.
        EXPECT_TRUE(character->TakeDamage(c.damage));
        EXPECT_FLOAT_EQ(character->CurrentHealth(), c.health);
        EXPECT_EQ(Durability(0), c.helmetAfter);
        EXPECT_EQ(Durability(1), c.armourAfter);
        // Character and inventory are both removed, with a frame to finish it, so that worn pieces
        // and health do not carry over into the next case.
        engine::Destroy(character->gameObject());
        engine::Destroy(inventory->gameObject());
        engine::Loop::Frame();
    }
}

TEST_F(PlayerHealthTest, ABrokenHelmetNoLongerReducesTheNextHit) {
    Equip({pistol});
    Spawn();
    Wear(30, 1, 0, kNone);
    character->TakeDamage(10);
    character->TakeDamage(10);
    // The first hit costs 7 and breaks the helmet, the second costs the full 10: 100 - 7 - 10 =
    // 83.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 83.0f);
}

TEST_F(PlayerHealthTest, RefusedHitsChangeNothingAndWearNothing) {
    Equip({pistol});
    // The second argument leaves the character inactive, which is the first ground for refusing a
    // hit.
    Spawn(engine::Vector3(0.0f), false);
    Wear(30, 5, 50, 5);
    EXPECT_FALSE(character->TakeDamage(10)) << "inactive";
    // Activated first, so that the second refusal can come only from the invulnerability.
    character->Activate(false);
    character->MakeInvulnerable(1.0f);
    EXPECT_FALSE(character->TakeDamage(10)) << "invulnerable";
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f);
    EXPECT_EQ(Durability(0), 5);
    EXPECT_EQ(Durability(1), 5);
}

TEST_F(PlayerHealthTest, ASecondInvulnerabilityReplacesTheFirstInsteadOfEndingWithIt) {
    Equip({pistol});
    Spawn();
    // The first span would end at 1.0 s and the second, begun at 0.6 s, ends at 1.6 s. The checks
    // fall at 1.2 s, between the two ends, and at 1.8 s, after both.
    character->MakeInvulnerable(1.0f);
    Seconds(0.6f);
    character->MakeInvulnerable(1.0f);
    Seconds(0.6f);
    EXPECT_TRUE(character->IsInvulnerable()) << "the first span's end must not cut the second short";
    Seconds(0.6f);
    EXPECT_FALSE(character->IsInvulnerable());
    EXPECT_TRUE(character->TakeDamage(5));
}

TEST_F(PlayerHealthTest, AKillingHitKillsOnceStopsRegularEnemiesAndTheReviveStartsOnlyThose) {
    Equip({pistol});
    Spawn();
    ProbeMachine* regular = EnemyWithMachine({20, 0, 0});
    ProbeMachine* boss = EnemyWithMachine({-20, 0, 0}, EnemyType::BossBomber);
    int flashes = 0;
    PlayerHealthHud::Damaged().Add([&] { ++flashes; });

    // 150 against 100 health: health stops at 0 and does not go negative.
    EXPECT_TRUE(character->TakeDamage(150));
    EXPECT_TRUE(CharacterBehaviour::IsDead());
    EXPECT_FALSE(character->IsActive());
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(flashes, 1) << "a killing hit flashes too";
    // The detector is switched off with the player, so a body stops looking for targets; the
    // revive switches it on again.
    EXPECT_FALSE(character->EnemyDetector()->gameObject()->activeSelf());
    EXPECT_FALSE(regular->playing);
    EXPECT_TRUE(boss->playing) << "bosses keep going";
    EXPECT_FALSE(character->TakeDamage(10)) << "a body takes no more hits";
    character->Heal(50);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 0.0f) << "nor heals";
    EXPECT_EQ(deaths, 1);

    // The boss is running both before and after the revive, so only the number of starts can show
    // that it was left alone.
    const int bossStarts = boss->starts;
    character->Resurrection();
    EXPECT_FALSE(CharacterBehaviour::IsDead());
    EXPECT_TRUE(character->IsActive());
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f);
    EXPECT_TRUE(regular->playing);
    EXPECT_EQ(boss->starts, bossStarts) << "only the enemies the death stopped start again";
    EXPECT_TRUE(character->EnemyDetector()->gameObject()->activeSelf());

    character->TakeDamage(30);
    // The player is alive at 70 here, so the call must not refill health.
    character->Resurrection();
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 70.0f) << "a revive acts only on a dead player";
}

TEST_F(PlayerHealthTest, MedicineHealsAfterItsTimeAndTakesOneUnit) {
    for (int quantity : {3, 1}) {
        SCOPED_TRACE(quantity);
        Equip({pistol});
        Spawn();
        character->TakeDamage(60);
        UseMedicine(quantity);
        EXPECT_TRUE(character->OnHealth);
        character->StartOnHealth();  // a second press starts no second use
        // Just short of the 2 s the medicine takes; the next wait passes that point.
        Seconds(1.9f);
        EXPECT_FLOAT_EQ(character->CurrentHealth(), 40.0f) << "nothing before the time is up";
        Seconds(0.3f);
        EXPECT_FALSE(character->OnHealth);
        // 40 + 40 = 80. A second use running beside the first would have brought the character to
        // full health.
        EXPECT_FLOAT_EQ(character->CurrentHealth(), 80.0f) << "healed once";
        // Taking the last unit empties the cell instead of leaving it with a quantity of 0.
        const InventoryCell& slot = inventory->WeaponItems[2];
        if (quantity == 1)
            EXPECT_TRUE(slot->IsEmpty());
        else
            EXPECT_EQ(slot->Quantity, quantity - 1);
        engine::Destroy(character->gameObject());
        engine::Destroy(inventory->gameObject());
        engine::Loop::Frame();
    }
}

TEST_F(PlayerHealthTest, MedicinePausesWithTheRaidAndStopsAtDeathOrWhenItsCellLeaves) {
    Equip({pistol});
    Spawn();
    character->TakeDamage(60);
    UseMedicine(2);
    engine::Time::SetTimeScale(0.0f);
    // Five seconds' worth of frames against a use of 2 s, so a use that ignored the time scale
    // would have finished.
    engine::Loop::RunFrames(300);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(character->OnHealth) << "a paused raid pauses the use";

    // The cell is moved away (the bag screen) and another put in: the use is off, nothing is taken.
    const InventoryCell started = inventory->WeaponItems[2];
    // The new cell holds the same medicine, so the use is tied to the cell it began with and not
    // to the kind of item.
    inventory->WeaponItems[2] = Cell(medicine, 4);
    Seconds(2.5f);
    EXPECT_FALSE(character->OnHealth);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 40.0f);
    // Neither cell pays: the unit is taken only when a use completes, not when it starts.
    EXPECT_EQ(started->Quantity, 2);
    EXPECT_EQ(inventory->WeaponItems[2]->Quantity, 4);

    character->StartOnHealth();
    Seconds(1.0f);
    // One second into the new use, with 40 health left, so this hit kills.
    character->TakeDamage(100);
    EXPECT_FALSE(character->OnHealth) << "death ends the use";
    // Passes the moment at which the use would have ended, to show that nothing is healed or taken
    // late.
    Seconds(2.0f);
    EXPECT_EQ(inventory->WeaponItems[2]->Quantity, 4);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 0.0f);
    character->StartOnHealth();
    EXPECT_FALSE(character->OnHealth) << "no medicine for the dead";
}

TEST_F(PlayerHealthTest, NoMedicineOrFullHealthStartsNothing) {
    Equip({pistol});
    Spawn();
    character->StartOnHealth();
    EXPECT_FALSE(character->OnHealth) << "empty slot";
    inventory->WeaponItems[2] = Cell(medicine, 1);
    character->StartOnHealth();
    EXPECT_FALSE(character->OnHealth) << "full health";
    // A refused use costs no unit.
    EXPECT_EQ(inventory->WeaponItems[2]->Quantity, 1);
}

}  // namespace
