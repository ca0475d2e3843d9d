#pragma once
// Every enemy kind's record, and the rescale of all of them.
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/enemy/EnemyData.hpp"

class EnemiesDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // The first record of that type; none logs "[Enemies Database] Enemy of type <type> + is not found!"
    // and gives the first record; null for an empty database.
    EnemyData* GetEnemyData(EnemyType type);

    // EnemyStats::InitStatsRelation for every record.
    void InitStatsRealation(int baseCharacterHealth);
    // EnemyStats::SetCurrentCreatureStats for every record with the balance's current preset.
    void SetCurrentCharacterStats(int characterHealth, int weaponDmg);

    std::vector<EnemyData> enemies;
};
