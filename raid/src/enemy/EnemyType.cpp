/*
 * Converts enemy types to names and back through one table, so both directions agree. A type
 * without an entry here prints as its number and cannot be parsed by name.
 */
#include "raid/enemy/EnemyType.hpp"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<EnemyType, const char*>, 10> kNames{{
    {EnemyType::Pistol, "Pistol"},
    {EnemyType::BatMelee, "BatMelee"},
    {EnemyType::Demo, "Demo"},
    {EnemyType::Sniper, "Sniper"},
    {EnemyType::Rifle, "Rifle"},
    {EnemyType::Cowboy, "Cowboy"},
    {EnemyType::Grenader, "Grenader"},
    {EnemyType::Shotguner, "Shotguner"},
    {EnemyType::BossBomber, "BossBomber"},
    {EnemyType::BossSniper, "BossSniper"},
}};
}  // namespace

std::string ToString(EnemyType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return std::to_string(int(type));
}

bool TryParseEnemyType(const std::string& name, EnemyType& type) {
    // The match is exact, including case, and type is left untouched when nothing fits.
    for (const auto& [value, text] : kNames)
        if (name == text) {
            type = value;
            return true;
        }
    return false;
}
