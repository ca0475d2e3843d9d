/*
 * Reads the advert SDK's app id, key and rewarded placement from an asset; Current gives the first
 * such asset, or null when there is none.
 */
#include "online/ads/AdvertAccount.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"

void AdvertAccount::Read(engine::AssetReader& reader) {
    reader.Field("AppId", AppId);
    reader.Field("AppKey", AppKey);
    reader.Field("Auto_rewardvideo", Auto_rewardvideo);
}

const AdvertAccount* AdvertAccount::Current() {
    auto all = engine::AssetDatabase::GetAll<AdvertAccount>();
    return all.empty() ? nullptr : all.front();
}

void AdvertAccount::RegisterAssetType() { engine::AssetDatabase::RegisterType<AdvertAccount>("AdvertAccount"); }
