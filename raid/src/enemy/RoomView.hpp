#pragma once
// What the enemies and the balance read of the room and the level they stand in. The level sits above the enemies, so
// this is the one place that knows where those answers come from.
#include <vector>

class BaseEnemyBehavior;

namespace RoomView {

// The living enemies of the room, house enemies included.
std::vector<BaseEnemyBehavior*> AliveEnemies();
bool IsGameplayActive();
// The level number shown on enemy health bars.
int EnemiesLevel();
// Chance of a heal drop from an enemy that drops resources.
float HealSpawnPercent();
// Whether a level is loaded, and the upgrade number it asks for (the balance's power requirement).
bool HasLevelData();
int RequiredUpg();
// The stored world and level numbers (the save object "level").
int WorldIndex();
int LevelIndex();

// The enemies' own list of the living, kept by BaseEnemyBehavior.
void Register(BaseEnemyBehavior* enemy);
void Unregister(BaseEnemyBehavior* enemy);

}  // namespace RoomView
