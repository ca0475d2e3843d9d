#pragma once
// A level as the enemies and the balance see it, with the numbers a test sets; installed until the object
// goes or the loop is reset.
#include <vector>

#include "raid/enemy/IEnemyRoom.hpp"

namespace enemy_test {

struct TestRoom final : IEnemyRoom {
    TestRoom() = default;
    ~TestRoom() override {
        if (IEnemyRoom::Current() == this) IEnemyRoom::Install(nullptr);
    }
    TestRoom(const TestRoom&) = delete;
    TestRoom& operator=(const TestRoom&) = delete;
    void Install() { IEnemyRoom::Install(this); }

    std::vector<BaseEnemyBehavior*> GetAliveEnemies() const override { return {}; }
    bool HasLevel() const override { return hasLevel; }
    int EnemiesLevel() const override { return enemiesLevel; }
    float HealSpawnPercent() const override { return healSpawnPercent; }
    int RequiredUpg() const override { return requiredUpg; }
    bool IsGameplayActive() const override { return gameplayActive; }

    bool hasLevel = true;
    int enemiesLevel = 1;
    float healSpawnPercent = 0.0f;
    int requiredUpg = 0;
    bool gameplayActive = true;
};

}  // namespace enemy_test
