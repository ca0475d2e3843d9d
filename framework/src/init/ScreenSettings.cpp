/*
 * Reads the screen options from an asset and, when the module is created, passes the sleep timeout
 * to the engine.
 */
#include "framework/init/ScreenSettings.hpp"

#include <map>
#include <string>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Screen.hpp"

namespace Corvane {

void ScreenSettings::Read(engine::AssetReader& reader) {
    // Maps the names used in the asset to enum values. The table is static, so it is built on the
    // first read and shared by both frame-rate fields; a new rate needs an entry here before an
    // asset can name it.
    static const std::map<std::string, AllowedFrameRates> rates = {{"Rate30", AllowedFrameRates::Rate30},
                                                                   {"Rate60", AllowedFrameRates::Rate60},
                                                                   {"Rate90", AllowedFrameRates::Rate90},
                                                                   {"Rate120", AllowedFrameRates::Rate120}};
    reader.Field("setFrameRateAutomatically", setFrameRateAutomatically);
    reader.Enum("defaultFrameRate", defaultFrameRate, rates);
    reader.Enum("batterySaveFrameRate", batterySaveFrameRate, rates);
    reader.Field("sleepTimeout", sleepTimeout);
}

void ScreenSettings::CreateComponent() {
    // The frame-rate fields choose nothing yet: even the automatic mode sets no target frame rate.
    engine::Screen::SetSleepTimeout(sleepTimeout);
}

}  // namespace Corvane
