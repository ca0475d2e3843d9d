#pragma once
// Enemy kinds and the animation events of their models.
#include <string>

enum class EnemyType : int {
    Pistol = 0,
    BatMelee = 1,
    Demo = 2,
    Sniper = 3,
    Rifle = 4,
    Cowboy = 10,
    Grenader = 11,
    Shotguner = 12,
    BossBomber = 100,
    BossSniper = 101,
};

enum class EnemyCallbackType : int {
    Hit = 0,
    HitFinish = 1,
    BossLeftStep = 2,
    BossRightStep = 3,
    BossDeathFall = 4,
    BossEnterFall = 5,
    BossKick = 6,
    BossEnterFallFinished = 7,
    ReloadFinished = 8,
    LeftHit = 9,
    RightHit = 10,
};

// "Pistol", "BossBomber", ...; the number for a value without a name.
std::string ToString(EnemyType type);
// The type named `name` (as ToString writes it); false when there is none.
bool TryParseEnemyType(const std::string& name, EnemyType& type);
