/*
 * Reads the device description from the content and serves it through Current, which looks the
 * asset up anew on each call and falls back to a static instance. The platform takes a further
 * step: Apply copies it into Application, so a different asset counts there only once Apply runs
 * again.
 */
#include "engine/device/DeviceSettings.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"

namespace engine {

void DeviceSettings::Read(AssetReader& reader) {
    reader.Enum("platform", platform,
                {{"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                 {"Android", RuntimePlatform::Android},
                 {"LinuxEditor", RuntimePlatform::LinuxEditor}});
    reader.Field("androidSdkVersion", androidSdkVersion);
    reader.Field("hasVibrator", hasVibrator);
    reader.Field("linkOpener", linkOpener);
}

const DeviceSettings& DeviceSettings::Current() {
    static const DeviceSettings defaults;
    auto all = AssetDatabase::GetAll<DeviceSettings>();
    return all.empty() ? defaults : *all.front();
}

void DeviceSettings::Apply() { Application::SetPlatform(Current().platform); }

void DeviceSettings::RegisterAssetTypes() { AssetDatabase::RegisterType<DeviceSettings>("DeviceSettings"); }

}  // namespace engine
