#include "raids/RaidContent.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "raid/balance/BalanceDatabase.hpp"
#include "raid/characters/AimRingData.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/characters/CharactersDatabase.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/experience/ExperienceDatabase.hpp"
#include "raid/weapons/WeaponDatabase.hpp"

namespace content {

void RegisterRaidAssetTypes() {
    using engine::AssetDatabase;
    AssetDatabase::RegisterType<CharacterData>("CharacterData");
    AssetDatabase::RegisterType<CharactersDatabase>("CharactersDatabase");
    AssetDatabase::RegisterType<WeaponDatabase>("WeaponDatabase");
    AssetDatabase::RegisterType<EnemiesDatabase>("EnemiesDatabase");
    AssetDatabase::RegisterType<BalanceDatabase>("BalanceDatabase");
    AssetDatabase::RegisterType<ExperienceDatabase>("ExperienceDatabase");
    AssetDatabase::RegisterType<AimRingData>("AimRingData");
}

}  // namespace content
