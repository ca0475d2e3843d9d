#include "raid/enemy/EnemiesDatabase.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"

namespace {

void ReadType(const engine::AssetReader& reader, const char* key, EnemyType& out) {
    if (!reader.Has(key)) return;
    const auto& v = reader.json().at(key);
    if (v.is_number_integer()) {
        out = EnemyType(v.get<int>());
    } else if (!v.is_string() || !TryParseEnemyType(v.get<std::string>(), out)) {
        reader.Error(key, "expected an enemy type");
    }
}

}  // namespace

void EnemyStats::Read(const engine::AssetReader& reader) {
    reader.Field("hp", hp);
    reader.Field("visionRange", visionRange);
    reader.Field("attackDistance", attackDistance);
    reader.Field("fleeDistance", fleeDistance);
    reader.Object("damage", [this](engine::AssetReader& r) { damage.Read(r); });
    reader.Field("aimDuration", aimDuration);
    reader.Field("moveSpeed", moveSpeed);
    reader.Field("patrollingSpeed", patrollingSpeed);
    reader.Field("patrollingMutliplier", patrollingMutliplier);
    reader.Field("patrollingIdleDuration", patrollingIdleDuration);
    reader.Field("angularSpeed", angularSpeed);
    reader.Field("preferedDistanceToPlayer", preferedDistanceToPlayer);
    reader.Field("level", level);
    reader.Field("eliteHealthMult", eliteHealthMult);
    reader.Field("eliteDamageMult", eliteDamageMult);
    reader.Object("healForPlayer", [this](engine::AssetReader& r) { healForPlayer.Read(r); });
    reader.Field("targetRingSize", targetRingSize);
    reader.Field("hitTextOffsetY", hitTextOffsetY);
    reader.Field("hitTextOffsetForward", hitTextOffsetForward);
}

void EnemyData::Read(const engine::AssetReader& reader) {
    ReadType(reader, "enemyType", enemyType);
    reader.Field("prefab", prefab);
    reader.Object("stats", [this](engine::AssetReader& r) { stats.Read(r); });
    reader.Field("icon", icon);
    reader.Field("iconTint", iconTint);
}

void EnemiesDatabase::Read(engine::AssetReader& reader) {
    reader.Objects("enemies", [this](engine::AssetReader& entry, size_t) { enemies.emplace_back().Read(entry); });
}

EnemyData* EnemiesDatabase::GetEnemyData(EnemyType type) {
    for (EnemyData& data : enemies)
        if (data.enemyType == type) return &data;
    engine::Log::Error("[Enemies Database] Enemy of type " + ToString(type) + " + is not found!");
    return enemies.empty() ? nullptr : &enemies.front();
}
