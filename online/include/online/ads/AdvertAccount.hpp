#pragma once
// The game's account at the ad service: application id and key and the rewarded placement. The key is a
// secret: nothing logs it or shows it.
//
//   { "type": "AdvertAccount", "name": "AdvertAccount",
//     "AppId": "...", "AppKey": "...", "Auto_rewardvideo": "..." }
#include <string>

#include "engine/assets/Asset.hpp"

class AdvertAccount : public engine::Asset {
public:
    std::string AppId;
    std::string AppKey;
    std::string Auto_rewardvideo;

    void Read(engine::AssetReader& reader) override;
    // The first asset of this type, or null (logged once by the caller).
    static const AdvertAccount* Current();
    static void RegisterAssetType();
};
