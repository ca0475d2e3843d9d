// Enemy records: what loading accepts, the rescale to the player's health and gun under a difficulty
// preset, and the run copy the rescale works on.
#include <memory>

#include <nlohmann/json.hpp>

#include "EngineTest.hpp"
#include "TestRoom.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

// Reads one record from JSON held in memory. A field missing from the JSON keeps its EnemyStats
// default, so a case can give a single field. The "stats" argument is the path that log messages
// put before a field name, as in "stats.hp".
EnemyStats ReadStats(const nlohmann::json& json) {
    EnemyStats stats;
    stats.Read(engine::AssetReader(json, "enemies.json", "stats"));
    return stats;
}

// Fills in only the damage pair. The rescale works with the midpoint of that pair, so Upgrade(14,
// 18) counts as a gun of 16.
WeaponUpgrade Upgrade(int first, int second) {
    WeaponUpgrade u;
    u.damage = {first, second};
    return u;
}

struct EnemyStatsTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        room.Install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::Clear();
    }
    // The weapons service with guns whose upgrade ladders are given; the first is the current weapon.
    void Weapons(std::vector<std::vector<WeaponUpgrade>> ladders) {
        // Each call replaces the database, while the weapons vector keeps growing. Guns of an
        // earlier call stay alive but are not listed in the new database.
        database = std::make_unique<WeaponDatabase>();
        for (size_t i = 0; i < ladders.size(); ++i) {
            auto& w = weapons.emplace_back(std::make_unique<WeaponData>());
            w->id = "gun" + std::to_string(i);
            w->upgrades = ladders[i];
            database->weapons.push_back(w.get());
        }
        engine::GameObject::Create("weapons")->AddComponent<WeaponsController>()->Init(database.get());
    }

    // Holds raw pointers to guns that the weapons vector owns. Fixture members are destroyed after
    // TearDown, so both are still there while the engine objects that were given them are torn
    // down.
    std::unique_ptr<WeaponDatabase> database;
    std::vector<std::unique_ptr<WeaponData>> weapons;
    enemy_test::TestRoom room;
};

TEST_F(EnemyStatsTest, LoadingRefusesValuesTheGameWouldDivideByOrThatBreakAFight) {
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    // The pair -4 and 6 has a positive midpoint of 1 and is refused all the same.
    const Case cases[] = {
        {"hp", 0},
        {"hp", -5},
        {"moveSpeed", 0},
        {"patrollingSpeed", -1},
        {"attackDistance", 0},
        {"eliteHealthMult", -2},
        {"eliteDamageMult", 0},
        {"damage", {{"firstValue", 0}, {"secondValue", 0}}},
        {"damage", {{"firstValue", -4}, {"secondValue", 6}}},
        {"healForPlayer", {{"firstValue", 0}, {"secondValue", 0}}},
    };
    const EnemyStats defaults;
    for (const Case& c : cases) {
        engine::Log::Clear();
        // A JSON object with one key. The refused field must fall back to its default, and the
        // fields left out must show theirs, so one bad value does not spill over into its
        // neighbours.
        const EnemyStats stats = ReadStats({{c.field, c.value}});
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        EXPECT_TRUE(engine::Log::Contains(std::string("stats.") + c.field)) << "the refusal names the field";
        EXPECT_EQ(stats.hp, defaults.hp);
        EXPECT_EQ(stats.moveSpeed, defaults.moveSpeed);
        EXPECT_EQ(stats.patrollingSpeed, defaults.patrollingSpeed);
        EXPECT_EQ(stats.damage, defaults.damage);
        EXPECT_EQ(stats.healForPlayer, defaults.healForPlayer);
        EXPECT_EQ(stats.eliteHealthMult, defaults.eliteHealthMult);
    }
}

TEST_F(EnemyStatsTest, LoadedValuesStartAsTheirOwnRescaleUnderNoPreset) {
    const EnemyStats stats = ReadStats({{"hp", 64.5},
                                        {"damage", {{"firstValue", 4}, {"secondValue", 6}}},
                                        {"healForPlayer", {{"firstValue", 5}, {"secondValue", 9}}}});
    // The rescaled health is a whole number, so 64.5 becomes 64. Hp() below starts from that
    // figure and not from the raw 64.5, and without a preset its multiplier changes nothing.
    EXPECT_EQ(stats.calculatedHp, 64);
    EXPECT_EQ(stats.calculatedDamage, Corvane::DuoInt(4, 6));
    EXPECT_EQ(stats.calculatedHpForPlayer, Corvane::DuoInt(5, 9));
    EXPECT_FLOAT_EQ(stats.Hp(), 64.0f);
    EXPECT_EQ(stats.Damage(), Corvane::DuoInt(4, 6));
}

TEST_F(EnemyStatsTest, DamageAndHealGrowWithThePlayersHealthAndHealthWithTheGun) {
    // Three different upgrades show which one sets the ratio. With the second, 64 health is 64 /
    // 16 = 4 hits; the first would give 6.4 and the third 3.2.
    Weapons({{Upgrade(10, 10), Upgrade(14, 18), Upgrade(20, 20)}});
    EnemyStats stats;
    stats.hp = 64.0f;  // four hits of the current gun at its second upgrade (midpoint 16)
    stats.damage = {4, 6};
    stats.healForPlayer = {10, 20};
    // Turns the editor values into ratios, using midpoints of the pairs. Damage 4 to 6 counts as
    // 5, so a default player of 100 health survives 100 / 5 = 20 hits. Healing 10 to 20 counts as
    // 15, which is 15 / 5 = 3 times the damage.
    stats.InitStatsRelation(100);
    EXPECT_FLOAT_EQ(stats.enemyDmgToPlayerHp, 20.0f);
    ASSERT_EQ(stats.enemyHpToCreatureDmgRelations.size(), 1u);
    EXPECT_FLOAT_EQ(stats.enemyHpToCreatureDmgRelations[0].enemyHpToCreatureDmg, 4.0f);
    EXPECT_FLOAT_EQ(stats.restoredHpToDamage, 3.0f);

    const DifficultySettings hard{"hard", 1.5f, 2.0f, 0.5f, 2};
    // Applies the ratios to the current player. Health is 4 hits x 30 = 120. The damage midpoint
    // is 200 / 20 = 10, twice the editor's 5, so the pair doubles to 8 and 12. Healing is 3 x 10 =
    // 30, which doubles 10 and 20. The ratios must have been set by InitStatsRelation first.
    stats.SetCurrentCreatureStats(200, 30, hard);
    EXPECT_EQ(stats.calculatedHp, 120) << "four hits of the player's gun";
    EXPECT_EQ(stats.calculatedDamage, Corvane::DuoInt(8, 12)) << "twice the default health, twice the damage";
    EXPECT_EQ(stats.calculatedHpForPlayer, Corvane::DuoInt(20, 40));
    // The preset is applied by the accessors, on top of the calculated values, which stay free of
    // it: 120 x 1.5 = 180, 8 and 12 x 2 = 16 and 24, 20 and 40 x 0.5 = 10 and 20.
    EXPECT_FLOAT_EQ(stats.Hp(), 180.0f);
    EXPECT_EQ(stats.Damage(), Corvane::DuoInt(16, 24));
    EXPECT_EQ(stats.HpForPlayer(), Corvane::DuoInt(10, 20));
}

TEST_F(EnemyStatsTest, UnusableInputsKeepTheEditorValues) {
    struct Case {
        const char* what;
        std::vector<std::vector<WeaponUpgrade>> ladders;
        int baseHealth, characterHealth, gunDamage;
        // Health depends on the guns, damage and healing on the player's health. The two flags are
        // separate because one half must still be rescaled when the input of the other is
        // unusable.
        bool hpScaled, damageScaled;
    };
    const Case cases[] = {
        {"a gun with one upgrade", {{Upgrade(10, 10)}}, 100, 200, 30, false, true},
        {"a second upgrade without damage", {{Upgrade(1, 1), Upgrade(0, 0)}}, 100, 200, 30, false, true},
        {"no weapons at all", {}, 100, 200, 30, false, true},
        {"a gun without damage", {{Upgrade(1, 1), Upgrade(16, 16)}}, 100, 200, 0, false, true},
        {"a default character without health", {{Upgrade(1, 1), Upgrade(16, 16)}}, 0, 200, 30, true, false},
        {"a player without health", {{Upgrade(1, 1), Upgrade(16, 16)}}, 100, 0, 30, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before Weapons, which frees the database that the previous case's controller
        // was given.
        engine::Loop::Reset();
        Weapons(c.ladders);
        EnemyStats stats;
        stats.hp = 64.0f;
        stats.damage = {4, 6};
        stats.healForPlayer = {10, 20};
        stats.InitStatsRelation(c.baseHealth);
        stats.SetCurrentCreatureStats(c.characterHealth, c.gunDamage, DifficultySettings{});
        // In the rows that scale health the second upgrade is 16, so 64 / 16 x 30 = 120. Otherwise
        // the editor's 64 stands.
        EXPECT_EQ(stats.calculatedHp, c.hpScaled ? 120 : 64);
        EXPECT_EQ(stats.calculatedDamage, c.damageScaled ? Corvane::DuoInt(8, 12) : Corvane::DuoInt(4, 6));
        // Healing shares the damage flag because it is derived from the damage: without a usable
        // player health neither moves.
        EXPECT_EQ(stats.calculatedHpForPlayer, c.damageScaled ? Corvane::DuoInt(20, 40) : Corvane::DuoInt(10, 20));
    }
}

TEST_F(EnemyStatsTest, TheDatabaseFindsRecordsAndAnEmptyOneGivesNone) {
    EnemiesDatabase db;
    // A null result belongs to an empty database. Once there are records, an unknown type gets the
    // first one and a log entry, as the Grenader lookup below shows.
    EXPECT_EQ(db.GetEnemyData(EnemyType::Sniper), nullptr);
    db.enemies.resize(2);
    db.enemies[0].enemyType = EnemyType::Pistol;
    db.enemies[1].enemyType = EnemyType::Sniper;
    // The result points into the vector itself, so resizing enemies afterwards would invalidate
    // it.
    EXPECT_EQ(db.GetEnemyData(EnemyType::Sniper), &db.enemies[1]);
    engine::Log::Clear();
    EXPECT_EQ(db.GetEnemyData(EnemyType::Grenader), &db.enemies[0]);
    EXPECT_TRUE(engine::Log::Contains("[Enemies Database] Enemy of type Grenader + is not found!"));
}

TEST_F(EnemyStatsTest, TheRescaleWorksOnTheRunCopyAndLeavesTheSharedRecordsAlone) {
    Weapons({{Upgrade(1, 1), Upgrade(16, 16)}});
    auto* shared = new EnemiesDatabase();
    shared->SetIdentity("EnemiesDatabase", "EnemiesDatabase");
    // The asset database takes ownership here. The raw pointer stays usable until the database is
    // cleared in TearDown.
    engine::AssetDatabase::Add(std::unique_ptr<engine::Asset>(shared));
    shared->enemies.resize(1);
    shared->enemies[0].stats.hp = 64.0f;

    engine::GameObject* boot = engine::GameObject::Create("boot");
    auto* balance = boot->AddComponent<BalanceController>();
    auto presets = std::make_unique<BalanceDatabase>();
    presets->difficultyPresets = {{"easy", 1.0f, 1.0f, 1.0f, 1}, {"hard", 2.0f, 1.0f, 1.0f, 2}};
    balance->Init(presets.get());
    // Makes the second preset, "hard", the current one before the rescale. The run record carries
    // its note and its health multiplier of 2.
    BalanceController::UpdateDifficulty(false, 1);
    auto* enemies = boot->AddComponent<EnemyController>();
    // Init builds the run copy from this pointer, so it has to be set first. Afterwards Database()
    // returns the copy and not the shared asset.
    enemies->database = shared;
    enemies->Init();
    ASSERT_NE(EnemyController::Database(), nullptr);
    ASSERT_NE(EnemyController::Database(), shared);
    EnemyController::Database()->SetCurrentCharacterStats(100, 32);

    const EnemyStats& run = EnemyController::Database()->GetEnemyData(EnemyType::Pistol)->stats;
    // 64 health is 4 hits of 16, and 4 x 32 = 128. Hp() then doubles it to 256 under the hard
    // preset.
    EXPECT_EQ(run.calculatedHp, 128);
    EXPECT_EQ(run.difficulty.note, "hard");
    EXPECT_FLOAT_EQ(run.Hp(), 256.0f);
    EXPECT_FALSE(shared->enemies[0].stats.IsRescaled()) << "the data asset is read-only";
    EXPECT_FLOAT_EQ(shared->enemies[0].stats.Hp(), 64.0f);
    EXPECT_EQ(shared->enemies[0].stats.difficulty.note, "Default");
}

}  // namespace
