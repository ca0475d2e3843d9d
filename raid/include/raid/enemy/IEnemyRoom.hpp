#pragma once
// What the combat areas (enemies, their states, guns and bullets, the balance) ask of the room they
// fight in: the living enemies, the level's numbers and whether play is on. The level sits above them,
// so it installs itself here when it builds a level and withdraws when its raid scene goes; without a
// room the answers are empty, zero and false.
#include <vector>

class BaseEnemyBehavior;

class IEnemyRoom {
public:
    virtual ~IEnemyRoom() = default;

    // The room's enemies that are not dead, in spawn order (house enemies included).
    virtual std::vector<BaseEnemyBehavior*> GetAliveEnemies() const = 0;
    // Whether a level is loaded; the numbers below are the loaded level's.
    virtual bool HasLevel() const = 0;
    virtual int EnemiesLevel() const = 0;       // the level number on enemy health bars
    virtual float HealSpawnPercent() const = 0;  // chance of a heal drop from an enemy carrying rewards
    virtual int RequiredUpg() const = 0;        // the upgrade number the level asks for (the balance)
    virtual bool IsGameplayActive() const = 0;

    // The installed room, or null.
    static IEnemyRoom* Current();
    // Null withdraws.
    static void Install(IEnemyRoom* room);
};
