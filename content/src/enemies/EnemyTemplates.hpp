#pragma once
// The enemies' object templates and the effects their scene plays.
//
// Every regular kind has a template "Enemy <Type>" ("Enemy Pistol", "Enemy BatMelee", ...): a capsule
// tinted by its kind on an agent, with its behaviour, its state machine, a vision sensor, an animator
// whose clips raise the attack events, a ragdoll bone the body falls with, its weapon on a rig, a
// floating health bar, and the elite look (a larger capsule, a brighter tint and an outline). The
// searchable body a dead enemy leaves is the template kEnemyBodyTemplate, registered by the loot area;
// until it exists enemies leave none.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Templates.hpp"
#include "raid/enemy/EnemyType.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Corvane {
class FloatingTextController;
class ParticlesController;
}  // namespace Corvane

namespace content {

// One burst of simple particles: sparks, blood, blasts, muzzle flashes.
struct Burst {
    const char* name;
    int count;
    float lifetime, speed, size, gravity, radius;
    engine::Color color;
};
// The particle system of `burst` on `go`, played only when asked.
engine::ParticleSystem* AddBurst(engine::GameObject* go, const Burst& burst);
// A template of one object playing `burst`, for a particle service.
engine::ObjectTemplate BurstTemplate(const Burst& burst);

inline constexpr const char* kEnemyBodyTemplate = "Enemy Body";
inline constexpr const char* kEnemyBulletTemplate = "Enemy Bullet";
inline constexpr const char* kEnemyPelletTemplate = "Enemy Pellet";
inline constexpr const char* kEnemySniperBulletTemplate = "Enemy Sniper Bullet";
inline constexpr const char* kEnemyGrenadeTemplate = "Enemy Grenade";
inline constexpr const char* kEnemyEliteGrenadeTemplate = "Enemy Elite Grenade";
inline constexpr const char* kEnemyHealthBarTemplate = "Enemy Health Bar";

// "Enemy " + the type's name.
std::string EnemyTemplateName(EnemyType type);

// The asset types of the enemies' data (their animator set-ups).
void RegisterEnemyAssetTypes();
void RegisterEnemyTemplates();

// The named effects of the enemies and their projectiles ("Bomber Explosion", "Enemy Melee Hit", ...),
// for the raid scene's particle service.
void AddEnemyParticles(Corvane::ParticlesController& particles);
// The "Hit" floating text over a hit enemy, for the raid scene's floating-text service.
void AddEnemyFloatingTexts(Corvane::FloatingTextController& texts);

}  // namespace content
