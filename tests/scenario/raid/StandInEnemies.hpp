#pragma once
// Until the enemy kinds are built, the enemy records' templates that content does not provide yet are
// stood in for by a plain enemy, so the raid's rooms can be checked with enemies in them.
#include "engine/core/Templates.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"

class StandInEnemy final : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
};

inline void StandInMissingEnemyTemplates() {
    const GameSettings* settings = GameSettings::GetSettings();
    if (!settings || !settings->EnemiesDatabase()) return;
    for (const EnemyData& record : settings->EnemiesDatabase()->enemies) {
        if (record.prefab.empty() || engine::Templates::Has(record.prefab)) continue;
        const std::string name = record.prefab;
        engine::Templates::Register(name, [name](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            go->AddComponent<StandInEnemy>();
            return go;
        });
    }
}
