/*
 * Reads an enemy's stats and scales its health, damage and healing so that the number of hits
 * needed on either side stays about the same as the player grows. InitStatsRelation stores the
 * ratios found in the authored values, and SetCurrentCreatureStats multiplies them with the
 * current health and weapon damage. Hp, Damage and HpForPlayer then apply the difficulty on top.
 * Before the rescale, or where a ratio is 0, the authored values hold.
 */
#include "raid/enemy/EnemyStats.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/AssetReader.hpp"
#include "raid/weapons/WeaponData.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

int Mid(const Corvane::DuoInt& pair) { return pair.Lerp(0.5f); }

// Toward zero; what does not fit an int becomes its smallest value, as the run-time converts.
int Truncate(double value) {
    // Casting a double that does not fit an int is undefined in C++, so the limits are tested
    // first. The lower one is -2147483649 because a value such as -2147483648.5 still truncates
    // into range.
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) return INT_MIN;
    return int(value);
}

// A positive number, else the error and the default stays.
void Positive(const engine::AssetReader& reader, const char* key, float& out) {
    float value = out;
    if (!reader.Field(key, value)) return;
    if (std::isfinite(value) && value > 0.0f)
        out = value;
    else
        reader.Error(key, "must be above 0, kept " + std::to_string(out));
}

// Works like Positive, except that 0 is accepted.
void NonNegative(const engine::AssetReader& reader, const char* key, float& out) {
    float value = out;
    if (!reader.Field(key, value)) return;
    if (std::isfinite(value) && value >= 0.0f)
        out = value;
    else
        reader.Error(key, "must not be negative, kept " + std::to_string(out));
}

// A range whose ends are at least 0 and whose midpoint is above 0 (the rescale divides by it).
void Range(const engine::AssetReader& reader, const char* key, Corvane::DuoInt& out) {
    Corvane::DuoInt value = out;
    if (!reader.Object(key, [&value](engine::AssetReader& r) { value.Read(r); })) return;
    if (value.firstValue >= 0 && value.secondValue >= 0 && Mid(value) > 0)
        out = value;
    else
        reader.Error(key, "needs ends of 0 or more and a midpoint above 0, kept " + out.ToString());
}

}  // namespace

void EnemyStats::Read(const engine::AssetReader& reader) {
    Positive(reader, "hp", hp);
    Positive(reader, "visionRange", visionRange);
    Positive(reader, "attackDistance", attackDistance);
    NonNegative(reader, "fleeDistance", fleeDistance);
    Range(reader, "damage", damage);
    NonNegative(reader, "aimDuration", aimDuration);
    Positive(reader, "moveSpeed", moveSpeed);
    Positive(reader, "patrollingSpeed", patrollingSpeed);
    NonNegative(reader, "patrollingMutliplier", patrollingMutliplier);
    NonNegative(reader, "patrollingIdleDuration", patrollingIdleDuration);
    Positive(reader, "angularSpeed", angularSpeed);
    NonNegative(reader, "preferedDistanceToPlayer", preferedDistanceToPlayer);
    reader.Field("level", level);
    Positive(reader, "eliteHealthMult", eliteHealthMult);
    Positive(reader, "eliteDamageMult", eliteDamageMult);
    Range(reader, "healForPlayer", healForPlayer);
    Positive(reader, "targetRingSize", targetRingSize);
    reader.Field("hitTextOffsetY", hitTextOffsetY);
    reader.Field("hitTextOffsetForward", hitTextOffsetForward);
    // Has to come last, because the calculated fields are filled from the values just read.
    ResetCalculated();
}

float EnemyStats::Hp() const {
    // A health of 0.5 truncates to 0 and is raised to 1 before the difficulty multiplier applies.
    return difficulty.healthMult * float(rescaled ? calculatedHp : std::max(1, Truncate(hp)));
}

Corvane::DuoInt EnemyStats::Damage() const { return (rescaled ? calculatedDamage : damage) * difficulty.damageMult; }

Corvane::DuoInt EnemyStats::HpForPlayer() const {
    return (rescaled ? calculatedHpForPlayer : healForPlayer) * difficulty.restoredHpMult;
}

// Goes back to the authored values and the default difficulty. The ratios from InitStatsRelation
// are left as they are.
void EnemyStats::ResetCalculated() {
    rescaled = false;
    calculatedHp = std::max(1, Truncate(hp));
    calculatedDamage = damage;
    calculatedHpForPlayer = healForPlayer;
    creatureDamage = 0.0f;
    difficulty = DifficultySettings{};
}

void EnemyStats::InitStatsRelation(int baseCreatureHealth) {
    const int damageMid = Mid(damage);
    // The number of average hits the base character can take: health 100 and a damage midpoint of
    // 20 give 5. A result of 0 marks the ratio as unusable.
    enemyDmgToPlayerHp = baseCreatureHealth > 0 && damageMid > 0 ? float(baseCreatureHealth) / float(damageMid) : 0.0f;

    // Cleared first, so that a second call does not add each weapon twice.
    enemyHpToCreatureDmgRelations.clear();
    if (const WeaponDatabase* weapons = WeaponsController::Database())
        for (const WeaponData* weapon : weapons->Weapons()) {
            // The second upgrade is the reference; a weapon without one leaves the relation unusable.
            float relation = 0.0f;
            if (weapon->upgrades.size() >= 2) {
                const int mid = Mid(weapon->upgrades[1].damage);
                // The number of average shots the enemy can take: health 200 against a midpoint of
                // 25 gives 8.
                if (mid > 0) relation = hp / float(mid);
            }
            enemyHpToCreatureDmgRelations.push_back({weapon, relation});
        }

    const int healMid = Mid(healForPlayer);
    // Healing as a share of the enemy's damage: midpoints of 10 and 20 give 0.5.
    restoredHpToDamage = damageMid > 0 && healMid > 0 ? float(healMid) / float(damageMid) : 0.0f;
}

void EnemyStats::SetCurrentCreatureStats(int characterHealth, int weaponDmg, const DifficultySettings& preset) {
    rescaled = true;
    difficulty = preset;
    creatureDamage = float(weaponDmg);

    // A current weapon that is not in the list leaves the relation at 0, and with it the authored
    // health.
    const WeaponData* current = WeaponsController::GetCurrentWeapon();
    float relation = 0.0f;
    for (const HpToWeaponRelation& r : enemyHpToCreatureDmgRelations)
        if (r.weapon == current) {
            relation = r.enemyHpToCreatureDmg;
            break;
        }
    // With a relation of 8, a gun damage of 40 gives a health of 320.
    const int scaledHp = Truncate(double(creatureDamage) * relation);
    // A gun without damage or an unusable relation keeps the editor health; never less than one point.
    calculatedHp = relation > 0.0f && weaponDmg > 0 && scaledHp > 0 ? scaledHp : std::max(1, Truncate(hp));

    const int damageMid = Mid(damage);
    // Healing is scaled through the damage, so without a usable damage ratio both keep their
    // authored values.
    if (enemyDmgToPlayerHp <= 0.0f || characterHealth <= 0 || damageMid <= 0) {
        calculatedDamage = damage;
        calculatedHpForPlayer = healForPlayer;
        return;
    }
    // The new damage midpoint: health 150 over a ratio of 5 gives 30. Authored ends of 16 and 24,
    // with midpoint 20, then become 24 and 36, so the spread keeps its proportion.
    const double p = double(characterHealth) / double(enemyDmgToPlayerHp);
    calculatedDamage = {Truncate(p * damage.firstValue / damageMid), Truncate(p * damage.secondValue / damageMid)};

    const int healMid = Mid(healForPlayer);
    if (restoredHpToDamage <= 0.0f || healMid <= 0) {
        calculatedHpForPlayer = healForPlayer;
        return;
    }
    // Healing follows the new damage: 30 times a share of 0.5 gives a midpoint of 15, so authored
    // ends of 8 and 12 become 12 and 18.
    calculatedHpForPlayer = {Truncate(p * restoredHpToDamage * healForPlayer.firstValue / healMid),
                             Truncate(p * restoredHpToDamage * healForPlayer.secondValue / healMid)};
}
