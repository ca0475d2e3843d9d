/*
 * Gives the platform wrappers a log that prints in verbose mode and a guard that runs an action,
 * catches whatever it throws and logs it as an error, so a failed vibration doesn't reach the game
 * code.
 */
#include "framework/haptic/BaseHapticWrapper.hpp"

#include <exception>

#include "engine/core/Log.hpp"
#include "framework/haptic/Haptic.hpp"

namespace Corvane {

void BaseHapticWrapper::Log(std::string_view message) const {
    if (Haptic::VerboseLogging()) engine::Log::Info("[Haptic]: " + std::string(message));
}

void BaseHapticWrapper::Try(const std::function<void()>& action, const std::string& errorMessage) const {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error("[Haptic]: " + errorMessage);
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("[Haptic]: " + errorMessage);
        engine::Log::Error("unknown exception");
    }
}

}  // namespace Corvane
