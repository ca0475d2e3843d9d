#pragma once
// Every enemy kind's record.
//
// Face for the raid boot: the records and GetEnemyData. The enemies owner adds InitStatsRealation and
// SetCurrentCharacterStats (the balance rescale).
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/enemy/EnemyData.hpp"

class EnemiesDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // The first record of that type; none logs "[Enemies Database] Enemy of type <type> + is not found!"
    // and gives the first record (null for an empty database).
    EnemyData* GetEnemyData(EnemyType type);

    std::vector<EnemyData> enemies;
};
