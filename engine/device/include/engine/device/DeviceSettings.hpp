#pragma once
// What the game is told about the device it runs on: the platform it says it is (so that the game's
// Android-only branches can run here), the Android API level, whether there is a vibrator, and the program
// that opens links. One asset of type "DeviceSettings" in the content; without one, the defaults below.
#include <string>

#include "engine/assets/Asset.hpp"
#include "engine/core/Application.hpp"

namespace engine {

class DeviceSettings : public Asset {
public:
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;  // "LinuxPlayer", "Android" or "LinuxEditor"
    int androidSdkVersion = 33;
    bool hasVibrator = true;
    std::string linkOpener = "xdg-open";  // run with the link as its only argument

    void Read(AssetReader& reader) override;

    // The first DeviceSettings asset, or the defaults.
    static const DeviceSettings& Current();
    // Hands the platform identity to Application.
    static void Apply();
    static void RegisterAssetTypes();
};

}  // namespace engine
