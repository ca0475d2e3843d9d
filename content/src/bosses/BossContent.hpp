#pragma once
// The bosses, their projectiles and effects, the pick-ups and the chests of the raid, and the boss area
// each raid map places.
//
// Templates: "Enemy BossBomber" and "Enemy BossSniper" (twice a regular enemy's size, tinted by kind),
// "Boss Bomb", "Boss Sniper Bullet"; the pick-ups "Coin Drop" (the coin currency's drop model), "Heal
// Drop" and "Weapon Card Drop" (the drop settings' providers); the chests "Chest Standart" and
// "Chest Rewarded" (the game settings' chest presets).
#include <memory>
#include <vector>

#include "framework/particles/Particle.hpp"

namespace engine {
class Transform;
}

class MapRoom;

namespace content {

struct MapBossArea;

inline constexpr const char* kBossBombTemplate = "Boss Bomb";
inline constexpr const char* kBossSniperBulletTemplate = "Boss Sniper Bullet";
inline constexpr const char* kCoinDropTemplate = "Coin Drop";
inline constexpr const char* kHealDropTemplate = "Heal Drop";
inline constexpr const char* kWeaponCardDropTemplate = "Weapon Card Drop";
inline constexpr const char* kStandardChestTemplate = "Chest Standart";
inline constexpr const char* kRewardedChestTemplate = "Chest Rewarded";

// Every template above.
void RegisterBossContent();
void RegisterBossTemplates();
void RegisterDropTemplates();
void RegisterChestTemplates();

// The bosses' and the bombs' named effects, for the raid scene's particle service.
std::vector<std::shared_ptr<Corvane::Particle>> BossParticles();

// The map's boss area: its ground disc, the boss spawn joined to the map's room (a boss sniper patrols
// three points around the centre), and a standard and a rewarded chest at its edge.
void BuildBossArea(engine::Transform* map, const MapBossArea& area, MapRoom* room);

}  // namespace content
